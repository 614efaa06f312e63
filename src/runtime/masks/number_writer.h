// Lays the digits of a number over one section of a number mask.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qelmar {

// The digits of a number on both sides of its point.
struct DecimalNumber {
    bool negative = false;
    std::wstring integer;
    std::wstring fraction;

    // Nothing when the text is not made of digits, one point, signs and parentheses. An empty text is 0.
    static std::optional<DecimalNumber> Parse(std::wstring_view text);

    bool IsZero() const;
    // Multiplies by a power of ten.
    void MovePoint(int places);
};

struct NumberStyle {
    wchar_t thousandsSeparator;
    wchar_t decimalSeparator;
    std::wstring_view currencySymbol;
    bool hasSections;  // "+" is then a literal sign
    bool parenthesesAreSign;
};

size_t CountIntegerPositions(std::wstring_view section);

// The section must have a position for each integer digit.
std::wstring WriteNumber(const DecimalNumber& number, std::wstring_view section, const NumberStyle& style);

}  // namespace qelmar
