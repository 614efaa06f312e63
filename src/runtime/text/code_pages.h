// Between UTF-16 and text in a code page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/text/host_string.h"

namespace qelmar {

namespace code_page {
inline constexpr uint32_t kSystem = 0;
inline constexpr uint32_t kUtf16 = 1200;
inline constexpr uint32_t kUtf16BigEndian = 1201;
inline constexpr uint32_t kWestern = 1252;
inline constexpr uint32_t kUtf32 = 12000;
inline constexpr uint32_t kUtf32BigEndian = 12001;
inline constexpr uint32_t kUtf8 = 65001;
}  // namespace code_page

// code_page::kSystem for a GDI character set that has no code page of its own.
uint32_t nCharsetToCodePage(uint32_t charset);

wchar_t nCp1252ToWide(char byte);
std::optional<char> nWideToCp1252(wchar_t unit);
inline bool bIsCp1252Char(wchar_t unit) { return nWideToCp1252(unit).has_value(); }
bool bIsCp1252Text(std::wstring_view text);

// Empty when nothing can be converted. Bytes that do not make a whole last unit are dropped.
std::wstring MultiByteToWide(std::string_view bytes, uint32_t codePage);

// Through Windows, for its 8-bit code pages and UTF-8. Empty when nothing can be converted.
std::string WideToMultiByte(std::wstring_view text, uint32_t codePage);

// A failure leaves `out` empty: WrongType when nothing could be converted.
ERuntimeStatus nHostStrFromAnsi(CHostString& out, std::string_view bytes, uint32_t codePage);

}  // namespace qelmar
