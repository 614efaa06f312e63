// Comparing and mapping text: through the host's locale services, or through Windows when it has none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qelmar/host_services.h"

namespace qelmar {

// The GDI character set of the current locale; 0 for the invariant locale.
uint32_t nGetLocaleId();

// The code page in which the host wants this 8-bit text to be read.
uint32_t nGetCodePageOfText(std::string_view text);

// Below, at or above 0, ignoring case and accents.
int32_t nCompareNoCase(std::wstring_view a, std::wstring_view b);
inline bool bEqualsNoCase(std::wstring_view a, std::wstring_view b) { return nCompareNoCase(a, b) == 0; }

// Without case and accents. Empty when the host cannot map the text.
std::wstring FoldText(std::wstring_view text);

// Equal for texts that bEqualsNoCase finds equal: it sums the first three characters, folded.
uint32_t nHashStringNoCase3(std::wstring_view text);
uint32_t nHashStringSum(std::wstring_view text);

// Adds to a mode of MapChar: map in the locale that the host chooses for the character.
inline constexpr uint32_t kMapInCharacterLocale = 1u << 28;

// `mode` is locale_services::kUpperCase, kLowerCase or kFoldCaseAndAccents.
wchar_t MapChar(uint32_t mode, wchar_t character);

// To upper case, in the current locale.
void vMapCharsInPlace(std::wstring& text);

// What is shown in place of a value that does not fit.
inline constexpr std::wstring_view kOverflowText = L"+++++";

// Compares with the first `count` characters of kOverflowText; blanks at the ends do not count.
int32_t nCompareWithOverflowText(std::wstring_view text, size_t count = kOverflowText.size());

}  // namespace qelmar
