// What the readers of numbers, durations, amounts and masks share.
#pragma once

#include <string>
#include <string_view>

namespace qelmar {

inline constexpr std::wstring_view kDigits = L"0123456789";

constexpr bool IsDigit(wchar_t unit) { return unit >= L'0' && unit <= L'9'; }

// Removes a leading sign, plain or full-width, and answers whether it was a minus.
constexpr bool TakeSign(std::wstring_view& text) {
    const bool negative = text.starts_with(L'-') || text.starts_with(L'\uFF0D');
    if (negative || text.starts_with(L'+') || text.starts_with(L'\uFF0B')) text.remove_prefix(1);
    return negative;
}

// Removes the digits at the start, and answers them.
constexpr std::wstring_view TakeDigits(std::wstring_view& text) {
    const std::wstring_view digits = text.substr(0, text.find_first_not_of(kDigits));
    text.remove_prefix(digits.size());
    return digits;
}

constexpr bool Contains(std::wstring_view text, std::wstring_view part) { return text.find(part) != text.npos; }

inline std::wstring Without(std::wstring text, std::wstring_view unwanted) {
    std::erase_if(text, [&](wchar_t unit) { return unwanted.find(unit) != unwanted.npos; });
    return text;
}

}  // namespace qelmar
