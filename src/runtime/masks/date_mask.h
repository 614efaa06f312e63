#pragma once

#include "qelmar/dates.h"
#include "runtime/masks/mask_base.h"

namespace qelmar {

class CDynamicValue;

// Value masks: the forms in which a CDateMask is handed its values.
inline constexpr std::wstring_view kDateValueMask = L"AAAAMMJJ";
inline constexpr std::wstring_view kTimeValueMask = L"HHMMSS";
inline constexpr std::wstring_view kPreciseTimeValueMask = L"HHMMSSCCC";
inline constexpr std::wstring_view kTimestampValueMask = L"AAAAMMJJHHmmSSCCC";

// Writes a date or a time, given as "20240115", by a mask such as "JJ/MM/AAAA" or "H:MM AM".
//
// A date mask knows only the date letters and a time mask only the time letters. With a timestamp value mask both
// are known: "MM" is then the month and "mm" the minutes. A field that the value lacks is shown as underscores.
class CDateMask final : public CMaskBase {
public:
    enum class Kind { Time, Date };

    // An empty value mask stands for kDateValueMask or kTimeValueMask.
    CDateMask(std::wstring_view display, Kind kind, std::wstring_view valueMask = {});

    std::wstring Format(std::wstring_view value) const override;

    // The years that an input field would accept. Formatting does not look at them.
    struct YearRange {
        uint16_t lowest = 1900;
        uint16_t highest = 2999;
    };
    void SetYearRange(const CDynamicValue& lowest, const CDynamicValue& highest);
    YearRange GetYearRange() const { return years_; }

private:
    std::wstring Resolve(std::wstring_view mask) const override;
    void OnContextAttached(CurrencyMode mode) override;
    bool IsTimestamp() const;

    Kind kind_;
    std::wstring valueMask_;
    YearRange years_;
};

// One label each, by a mask that is bound to `context` when there is one.
std::wstring FormatDate(CXDate date, std::wstring_view mask, IFormatObject* context = nullptr);
std::wstring FormatTime(uint32_t millisecondsOfDay, std::wstring_view mask, IFormatObject* context = nullptr);
std::wstring FormatDateTime(CXDateTime moment, std::wstring_view mask, IFormatObject* context = nullptr);

// The format object's own mask, else the user's from the regional settings. `context` may be null.
std::wstring DefaultDateMask(IFormatObject* context);
std::wstring DefaultTimeMask(IFormatObject* context);

}  // namespace qelmar
