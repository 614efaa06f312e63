// Numbers to text and back. Nothing here depends on the process's C locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qelmar {

// The double nearest to the power; 0 and infinity beyond the range of normal doubles.
double PowerOfTen(int32_t exponent);

// Padded with zeros to `minDigits`, the sign not counted.
std::wstring IntegerText(int64_t value, size_t minDigits = 1);

// As printf's "%.*f" and "%.*E", with exact ties rounded away from zero and an exponent of at least two digits.
// A negative value keeps its sign when it rounds to zero. What is not finite gives "nan", "inf" or "-inf".
// `decimals` is held to 0..kMaxDecimals.
inline constexpr int32_t kMaxDecimals = 340;
std::wstring FixedText(double value, int32_t decimals = 6, wchar_t decimalCharacter = L'.');
std::wstring ExponentText(double value, int32_t decimals, wchar_t decimalCharacter = L'.');

// Reads the decimal number at the start of the text, after any white space: "." is the point, and "D" may stand for
// "E". Without one, answers 0. `unitsRead` receives where the number ends, or 0.
double dWcsToDouble(std::wstring_view text, size_t* unitsRead = nullptr);

// Reads the integer at the start of the text as atoi does, held to the range; 0 without one.
int32_t ParseInteger(std::wstring_view text);

}  // namespace qelmar
