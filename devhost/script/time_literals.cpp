/*
 * Recognises dates, times and durations by their shape and turns them into values. DigitsOf strips
 * a word to its digits, DateDigits and TimeDigits check the ranges, and Field, DateOf and
 * MillisecondsOf cut numbers out of fixed positions. Those three check nothing themselves, so they
 * need digit strings of full length. ReadTimeLiteral tries the forms one after another.
 */
#include "devhost/script/time_literals.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>

namespace qelmar::devhost {
namespace {

// The digits of `word` when it has the shape of `pattern`, in which "9" stands for a digit.
std::optional<std::wstring> DigitsOf(std::string_view word, std::string_view pattern) {
    if (word.size() != pattern.size()) return std::nullopt;
    std::wstring digits;
    for (size_t i = 0; i < word.size(); ++i) {
        const bool isDigit = word[i] >= '0' && word[i] <= '9';
        if (pattern[i] == '9' ? !isDigit : word[i] != pattern[i]) return std::nullopt;
        if (isDigit) digits += word[i];
    }
    return digits;
}

int Field(const std::wstring& digits, size_t start, size_t count) { return std::stoi(digits.substr(start, count)); }

CXDate DateOf(const std::wstring& digits) {
    return {static_cast<uint8_t>(Field(digits, 6, 2)), static_cast<uint8_t>(Field(digits, 4, 2)),
            static_cast<uint16_t>(Field(digits, 0, 4))};
}

uint32_t MillisecondsOf(const std::wstring& digits) {
    // Seconds and milliseconds are read as one five-digit number: 143005250 gives 14 hours, 30
    // minutes and 5250 ms, which is 52205250 in all.
    return Field(digits, 0, 2) * kMsPerHour + Field(digits, 2, 2) * kMsPerMinute + Field(digits, 4, 5);
}

// YYYYMMDD
std::optional<std::wstring> DateDigits(std::string_view word) {
    using namespace std::chrono;
    const auto digits = DigitsOf(word, "9999-99-99");
    if (!digits) return std::nullopt;
    const CXDate date = DateOf(*digits);
    // ok() knows the lengths of months and leap years, so 2024-02-29 passes and 2024-02-30 does
    // not.
    return (year(date.year) / month(date.month) / day(date.day)).ok() ? digits : std::nullopt;
}

// HHMMSSCCC
std::optional<std::wstring> TimeDigits(std::string_view word) {
    for (const std::string_view pattern : {"99:99", "99:99:99", "99:99:99.999"}) {
        auto digits = DigitsOf(word, pattern);
        if (!digits) continue;
        // Fills in missing seconds and milliseconds: 14:30 goes from 1430 to 143000000.
        digits->resize(9, L'0');
        if (Field(*digits, 0, 2) < 24 && Field(*digits, 2, 2) < 60 && Field(*digits, 4, 2) < 60) return digits;
    }
    return std::nullopt;
}

std::optional<int64_t> ReadDuration(std::string_view word) {
    constexpr std::pair<std::string_view, int64_t> kUnits[] = {
        {"d", kMsPerDay}, {"h", kMsPerHour}, {"m", kMsPerMinute}, {"s", kMsPerSecond}, {"ms", 1}};
    const bool negative = word.starts_with('-');
    word.remove_prefix(negative);
    if (word.empty()) return std::nullopt;

    int64_t total = 0;
    // Units run from large to small and each is tried once, so 1d12h is read, but 12h1d leaves
    // "1d" over and fails.
    for (const auto& [unit, milliseconds] : kUnits) {
        uint32_t count = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), count);
        const std::string_view rest = word.substr(end - word.data());
        // Comparing up to the next digit keeps "m" from matching the start of "ms" in 250ms.
        if (error != std::errc() || rest.substr(0, rest.find_first_of("0123456789")) != unit) continue;
        // The product is 64 bits wide, so even the largest count of days fits.
        total += count * milliseconds;
        word = rest.substr(unit.size());
    }
    if (!word.empty()) return std::nullopt;
    return negative ? -total : total;
}

}  // namespace

std::optional<Value> ReadTimeLiteral(std::string_view word) {
    if (const auto date = DateDigits(word)) return Value::Date(*date);
    if (const auto time = TimeDigits(word)) return Value::Time(*time);
    if (const auto duration = ReadDuration(word)) return Value::Duration(*duration);

    // A constant such as TypeDonut gets here too; what stands before its T is no date, so the
    // result is none.
    const size_t separator = word.find('T');
    if (separator == word.npos) return std::nullopt;
    const auto date = DateDigits(word.substr(0, separator));
    const auto time = TimeDigits(word.substr(separator + 1));
    if (!date || !time) return std::nullopt;
    return CXDateTime{DateOf(*date), MillisecondsOf(*time)};
}

}  // namespace qelmar::devhost
