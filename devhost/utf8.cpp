/*
 * Converts between UTF-8 and UTF-16 into a buffer with room for the worst case, then cuts it to
 * the length written.
 */
#include "devhost/utf8.h"

#include <windows.h>

namespace qelmar::devhost {

std::wstring FromUtf8(std::string_view text) {
    const int length = static_cast<int>(text.size());
    // A text never has more UTF-16 units than UTF-8 bytes.
    std::wstring wide(length, L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), length));
    return wide;
}

std::string ToUtf8(std::wstring_view text) {
    // A surrogate pair takes 4 bytes for its 2 units, so it stays below this.
    constexpr int kMostBytesPerUnit = 3;
    const int length = static_cast<int>(text.size());
    const int room = length * kMostBytesPerUnit;
    std::string bytes(room, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), room, nullptr, nullptr));
    return bytes;
}

}  // namespace qelmar::devhost
