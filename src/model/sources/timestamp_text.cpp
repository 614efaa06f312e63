/*
 * Turns a timestamp's text into a date and a time by reducing the punctuated form to bare digits.
 * Text that doesn't fit that form goes to the digit parsers unchanged.
 */
#include "model/sources/timestamp_text.h"

#include <optional>
#include <string>

#include "runtime/values/date_text.h"

namespace qelmar {
namespace {

// The two strings are matched by position, so they must keep the same length and order.
wchar_t Narrowed(wchar_t unit) {
    constexpr std::wstring_view kWide = L"\uFF0D\uFF1A\uFF0E\uFF0B\u3002";
    constexpr std::wstring_view kNarrow = L"-:.+.";
    const size_t at = kWide.find(unit);
    return at == kWide.npos ? unit : kNarrow[at];
}

// Takes pieces off the front of a text and collects their digits.
struct Scanner {
    // In the pattern, "9" stands for a digit. Takes all of it or nothing.
    bool Take(std::wstring_view pattern) {
        if (rest.size() < pattern.size()) return false;
        std::wstring found;
        for (size_t i = 0; i < pattern.size(); ++i) {
            const bool wantsDigit = pattern[i] == L'9';
            if (wantsDigit ? rest[i] < L'0' || rest[i] > L'9' : Narrowed(rest[i]) != pattern[i]) return false;
            if (wantsDigit) found += rest[i];
        }
        // Added only after the whole pattern has matched, so a failed attempt leaves the scanner
        // ready for the next one.
        digits += found;
        rest.remove_prefix(pattern.size());
        return true;
    }

    std::wstring_view rest;
    std::wstring digits;
};

std::optional<std::wstring> DigitsOfPunctuated(std::wstring_view text) {
    Scanner scanner{text};
    if (!scanner.Take(L"9999-99-99")) return std::nullopt;
    if (scanner.Take(L"T99:99:99") || scanner.Take(L" 99:99:99")) {
        // A short fraction is padded to three digits: "2024-03-05T14:30:15.5" gives
        // 20240305143015500.
        if (!scanner.Take(L".999")) {
            if (scanner.Take(L".99")) scanner.digits += L"0";
            if (scanner.Take(L".9")) scanner.digits += L"00";
        }
    }
    // What follows a Z or a sign is not read, so "+02:00" is accepted but does not shift the time.
    const bool ended = scanner.rest.empty() || scanner.Take(L"Z") || scanner.Take(L"+") || scanner.Take(L"-");
    return ended ? std::optional(scanner.digits) : std::nullopt;
}

}  // namespace

CXDateTime ParseTimestamp(std::wstring_view text) {
    const std::wstring digits = DigitsOfPunctuated(text).value_or(std::wstring(text));
    // A text with no digits beyond the date gets time 0.
    return {nParseDateYYYYMMDD(digits), digits.size() > kDateDigits ? nParseTimeHHMMSS(digits.substr(kDateDigits)) : 0};
}

}  // namespace qelmar
