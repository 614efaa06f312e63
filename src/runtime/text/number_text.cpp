#include "runtime/text/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "runtime/numeric.h"
#include "runtime/text/scanning.h"

namespace qelmar {
namespace {

using Limits = std::numeric_limits<double>;

// std::to_chars rounds a tie to even. With this many more digits in view, a tie can be told from the doubles next to
// it.
constexpr int32_t kGuardDigits = 24;

using PowerTable = std::array<double, Limits::max_exponent10 - Limits::min_exponent10 + 1>;

// Read from their decimal spelling: std::pow and repeated multiplication are both inexact.
PowerTable MakePowersOfTen() {
    PowerTable powers;
    int32_t exponent = Limits::min_exponent10;
    for (double& power : powers) {
        char spelling[8] = "1e";
        std::from_chars(spelling, std::to_chars(spelling + 2, std::end(spelling), exponent++).ptr, power);
    }
    return powers;
}

// The digits of a number, with the guard digits, in a buffer of their own: a number written takes one allocation, that
// of its text, however many digits it has.
class GuardedDigits {
public:
    GuardedDigits(double magnitude, std::chars_format format, int32_t decimals)
        : length_(
              std::to_chars(buffer_.data(), buffer_.data() + buffer_.size(), magnitude, format, decimals + kGuardDigits)
                  .ptr -
              buffer_.data()) {}

    std::string_view View() const { return {buffer_.data(), length_}; }
    void Cut(size_t length) { length_ = length; }
    char& First() { return buffer_.front(); }

    // Drops the guard digits, rounding half up. True when a carry leaves the first digit, so that all have become
    // zeros.
    bool RoundOffGuard() {
        bool carry = buffer_[length_ - kGuardDigits] >= '5';
        length_ -= kGuardDigits;
        if (buffer_[length_ - 1] == '.') --length_;
        for (size_t i = length_; carry && i-- > 0;) {
            if (buffer_[i] == '.') continue;
            carry = buffer_[i] == '9';
            buffer_[i] = carry ? '0' : static_cast<char>(buffer_[i] + 1);
        }
        return carry;
    }

private:
    std::array<char, Limits::max_exponent10 + kMaxDecimals + 2 * kGuardDigits> buffer_;
    size_t length_;
};

std::wstring SignedText(double value, std::string_view carry, std::string_view digits, wchar_t decimalCharacter) {
    const bool negative = std::signbit(value);
    std::wstring text(negative + carry.size() + digits.size(), L'-');
    wchar_t* out = text.data() + negative;
    for (const std::string_view part : {carry, digits}) {
        for (const char digit : part) *out++ = digit == '.' ? decimalCharacter : digit;
    }
    return text;
}

std::wstring NonFiniteText(double value) { return std::isnan(value) ? L"nan" : value < 0 ? L"-inf" : L"inf"; }

// Takes the white space and the sign from the front of a number; true for a minus.
bool TakeSpaceAndSign(std::wstring_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(L" \t\n\v\f\r\u00A0\u3000"), text.size()));
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+')) text.remove_prefix(1);
    return negative;
}

// The front of the text as far as it can belong to a real, in the form that std::from_chars reads.
std::string RealSpelling(std::wstring_view text) {
    std::string spelling;
    for (const wchar_t unit : text.substr(0, text.find_first_not_of(L"0123456789.+-eEdD"))) {
        spelling += unit == L'd' || unit == L'D' ? 'e' : static_cast<char>(unit);
    }
    return spelling;
}

// For a number that no double holds: is it too large, rather than too small?
bool IsTooLarge(std::wstring_view number) {
    const size_t mark = std::min(number.find_first_of(L"eEdD"), number.size());
    const int64_t exponent = mark < number.size() ? ParseInteger(number.substr(mark + 1)) : 0;
    const auto point = static_cast<int64_t>(std::min(number.find(L'.'), mark));
    const auto firstSignificant = static_cast<int64_t>(number.find_first_of(L"123456789"));
    return exponent + point - firstSignificant > 0;
}

}  // namespace

double PowerOfTen(int32_t exponent) {
    static const PowerTable kPowers = MakePowersOfTen();
    if (exponent < Limits::min_exponent10) return 0;
    if (exponent > Limits::max_exponent10) return Limits::infinity();
    return kPowers[exponent - Limits::min_exponent10];
}

std::wstring IntegerText(int64_t value, size_t minDigits) {
    const uint64_t magnitude = value < 0 ? -static_cast<uint64_t>(value) : value;
    char buffer[std::numeric_limits<uint64_t>::digits10 + 1];
    std::wstring text(buffer, std::to_chars(buffer, std::end(buffer), magnitude).ptr);
    if (text.size() < minDigits) text.insert(0, minDigits - text.size(), L'0');
    if (value < 0) text.insert(0, 1, L'-');
    return text;
}

std::wstring FixedText(double value, int32_t decimals, wchar_t decimalCharacter) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    GuardedDigits digits(std::abs(value), std::chars_format::fixed, std::clamp(decimals, 0, kMaxDecimals));
    const bool carry = digits.RoundOffGuard();
    return SignedText(value, carry ? "1" : "", digits.View(), decimalCharacter);
}

std::wstring ExponentText(double value, int32_t decimals, wchar_t decimalCharacter) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    GuardedDigits digits(std::abs(value), std::chars_format::scientific, std::clamp(decimals, 0, kMaxDecimals));
    const std::string_view spelled = digits.View();
    const size_t mark = spelled.find('e');
    int32_t exponent = ParseInteger(std::wstring(spelled.begin() + mark + 1, spelled.end()));
    digits.Cut(mark);
    if (digits.RoundOffGuard()) {
        digits.First() = '1';
        ++exponent;
    }
    return SignedText(value, "", digits.View(), decimalCharacter) + (exponent < 0 ? L"E" : L"E+") +
           IntegerText(exponent, 2);
}

double dWcsToDouble(std::wstring_view text, size_t* unitsRead) {
    if (unitsRead) *unitsRead = 0;
    std::wstring_view number = text;
    const bool negative = TakeSpaceAndSign(number);
    if (number.starts_with(L'-') || number.starts_with(L"0x") || number.starts_with(L"0X")) return 0;

    const std::string spelling = RealSpelling(number);
    double magnitude = 0;
    const auto [end, error] = std::from_chars(spelling.data(), spelling.data() + spelling.size(), magnitude);
    if (error == std::errc::invalid_argument) return 0;

    const size_t length = end - spelling.data();
    if (error == std::errc::result_out_of_range)
        magnitude = IsTooLarge(number.substr(0, length)) ? Limits::infinity() : 0;
    if (unitsRead) *unitsRead = text.size() - number.size() + length;
    return negative ? -magnitude : magnitude;
}

int32_t ParseInteger(std::wstring_view text) {
    const bool negative = TakeSpaceAndSign(text);
    int64_t magnitude = 0;
    for (size_t i = 0; i < text.size() && IsDigit(text[i]) && magnitude <= INT32_MAX; ++i) {
        magnitude = magnitude * 10 + (text[i] - L'0');
    }
    return Saturate(negative ? -magnitude : magnitude);
}

}  // namespace qelmar
