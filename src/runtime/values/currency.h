// Conversions of the host's currency type. Decimals after the sixth are dropped from a text, rounded from a real.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qelmar/currency.h"

namespace qelmar {

void vNegateCurrency(CXCurrency& amount);

// amount = amount * 10 + digit; false when that no longer fits.
bool bCurrencyMulAddDigit(CXCurrency& amount, wchar_t digit);

// Nothing when the amount does not fit.
std::optional<CXCurrency> pCurrencyFromText(std::wstring_view text);
std::optional<CXCurrency> bCurrencyFromDouble(double value);

std::wstring pszCurrencyToText(CXCurrency amount);
double dCurrencyToDouble(CXCurrency amount);

}  // namespace qelmar
