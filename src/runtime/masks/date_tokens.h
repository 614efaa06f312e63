// The language of date and time masks.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qelmar {

enum class DateField {
    Literal,
    Year,
    ShortYear,
    Month,
    MonthName,
    Day,
    DayName,
    DayInitial,
    Hour,
    Minute,
    Second,
    Hundredths,
    Milliseconds,
    HalfDay,
};

enum class NameCase { AsGiven, FirstUpper, FirstLower, Upper };

struct DateToken {
    std::wstring_view text;
    DateField field = DateField::Literal;
    size_t width = 1;  // in a text that is parsed
    NameCase nameCase = NameCase::AsGiven;

    // A number of one letter has no leading zero; a name of three is abbreviated.
    bool IsUnpadded() const { return text.size() == 1; }
    bool IsAbbreviated() const { return text.size() == 3; }
};

// The letters that a mask knows. The others are literal.
enum class DateLetters { Date, Time, Both };

// Removes the first token of a mask that is not empty.
DateToken nReadMaskToken(std::wstring_view& mask, DateLetters letters);

bool bMaskHasAmPm(std::wstring_view mask);

inline constexpr int32_t kNoon = 12;

// A date and a time taken apart. A field that the text did not give is empty.
struct DateFields {
    using Field = std::optional<int32_t>;
    Field year, month, dayOfWeek, day, hour, minute, second, milliseconds;
};

}  // namespace qelmar
