/*
 * Amounts are two's complement integers of millionths, spread over 16-bit words with the lowest
 * word first. Text is the hub of the conversions: a real passes through decimal text in both
 * directions. Reading multiplies by ten and adds a digit at a time, writing divides by ten until
 * nothing is left, and both work on the magnitude, with the sign applied at the end or taken off
 * at the start.
 */
#include "runtime/values/currency.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "runtime/text/number_text.h"
#include "runtime/text/scanning.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {
namespace {

constexpr size_t kDecimals = 6;
constexpr int kWordBits = 16;

// amount = amount * factor + addend, unsigned. Answers the carry that leaves the top word.
uint32_t MultiplyAdd(CXCurrency& amount, uint32_t factor, uint32_t addend) {
    uint32_t carry = addend;
    for (uint16_t& word : amount.words) {
        // With factor 10 and addend 9, a word of 65535 gives 655359: 65535 stays in the word and 9
        // is carried.
        carry += word * factor;
        word = static_cast<uint16_t>(carry);
        carry >>= kWordBits;
    }
    return carry;
}

// Divides the unsigned amount by ten, and answers the remainder.
wchar_t TakeLastDigit(CXCurrency& amount) {
    uint32_t rest = 0;
    // Long division has to start at the top word. The rest is below 10, so each quotient fits its
    // word again.
    for (uint16_t& word : amount.words | std::views::reverse) {
        rest = rest << kWordBits | word;
        word = static_cast<uint16_t>(rest / 10);
        rest %= 10;
    }
    return kDigits[rest];
}

}  // namespace

void vNegateCurrency(CXCurrency& amount) {
    for (uint16_t& word : amount.words) word = static_cast<uint16_t>(~word);
    MultiplyAdd(amount, 1, 1);
}

bool bCurrencyMulAddDigit(CXCurrency& amount, wchar_t digit) {
    // The amount has already been changed when this answers false.
    return MultiplyAdd(amount, 10, digit - L'0') == 0 && !amount.IsNegative();
}

std::optional<CXCurrency> pCurrencyFromText(std::wstring_view text) {
    text = Trimmed(text);
    const bool negative = TakeSign(text);
    std::wstring millionths(TakeDigits(text));
    // The length is fixed before the fraction is added, so the resize both pads and cuts: "1.5"
    // becomes 1500000 and "0.1234567" becomes 0123456.
    const size_t length = millionths.size() + kDecimals;
    if (text.starts_with(L'.')) millionths += TakeDigits(text = text.substr(1));
    millionths.resize(length, L'0');

    CXCurrency amount;
    for (wchar_t digit : millionths) {
        if (!bCurrencyMulAddDigit(amount, digit)) return {};
    }
    if (negative) vNegateCurrency(amount);
    return amount;
}

std::optional<CXCurrency> bCurrencyFromDouble(double value) {
    return std::isfinite(value) ? pCurrencyFromText(FixedText(value, kDecimals)) : std::nullopt;
}

std::wstring pszCurrencyToText(CXCurrency amount) {
    const bool negative = amount.IsNegative();
    if (negative) vNegateCurrency(amount);

    // Digits arrive lowest first. At least seven are taken, so an amount below one keeps its
    // leading zero: 500000 millionths gives "0000050", and in the end "0.5".
    std::wstring text;
    while (text.size() <= kDecimals || amount != CXCurrency()) text += TakeLastDigit(amount);
    text.insert(kDecimals, 1, L'.');
    if (negative) text += L'-';
    std::ranges::reverse(text);

    // The point stops this trimming, so 100 goes from "100.000000" to "100." and keeps its own
    // zeros.
    text.erase(text.find_last_not_of(L'0') + 1);
    if (text.ends_with(L'.')) text.pop_back();
    return text;
}

double dCurrencyToDouble(CXCurrency amount) { return dWcsToDouble(pszCurrencyToText(amount)); }

}  // namespace qelmar
