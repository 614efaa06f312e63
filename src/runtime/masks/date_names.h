#pragma once

#include <string>

#include "qelmar/format_object.h"
#include "runtime/masks/date_tokens.h"

namespace qelmar {

// The names of days, months and half days: the application's, the system's when it asks for those, else the
// module's messages. A day or a month that does not exist has an empty name.
class DateNames {
public:
    enum class Length {
        Full,
        Short,   // three letters
        Fitted,  // also short, but a name of four letters stays whole and the system abbreviates in its own way
    };

    DateNames(IFormatObject* context, uint32_t codePage) : context_(context), codePage_(codePage) {}

    std::wstring vGetDayName(int32_t dayOfWeek, Length length, NameCase nameCase) const;
    std::wstring vGetMonthName(int32_t month, Length length, NameCase nameCase) const;
    std::wstring vGetAmPmText(bool morning) const;

    // The month that a name token spells so. An abbreviation is also found in its other lengths and in any case.
    std::optional<int32_t> nFindMonthByName(std::wstring_view name, const DateToken& token) const;

    static Length LengthOf(const DateToken& token) { return token.IsAbbreviated() ? Length::Short : Length::Full; }

private:
    bool UsesSystemNames() const;
    std::wstring ListedName(const wchar_t* DateSettings::*list, int32_t index, uint32_t firstMessage) const;

    IFormatObject* context_;
    uint32_t codePage_;
};

}  // namespace qelmar
