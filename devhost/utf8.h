/*
 * Converts whole strings between UTF-8 and the platform's UTF-16 wide strings.
 */
#pragma once

#include <string>
#include <string_view>

namespace qelmar::devhost {

std::wstring FromUtf8(std::string_view text);
std::string ToUtf8(std::wstring_view text);

}  // namespace qelmar::devhost
