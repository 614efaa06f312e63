// Texts with numbered inserts, in the notation of Windows' FormatMessage.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace qelmar {

// One argument of a message. It does not own its text.
struct Insert {
    Insert(std::wstring_view text) : value(text) {}
    Insert(const std::wstring& text) : value(std::wstring_view(text)) {}
    Insert(const wchar_t* text) : value(std::wstring_view(text ? text : L"")) {}
    Insert(std::integral auto number) : value(static_cast<int64_t>(number)) {}

    std::variant<std::wstring_view, int64_t> value;
};

// Written in braces at the call: {name, 12}.
using Inserts = std::initializer_list<Insert>;

// "%1" to "%99" take the insert of that number, with an optional printf type ("%1!03d!"); a missing one is empty,
// and leaves one blank where it stood between two.
// "%%" is a percent sign, "%n" a line break, "%t" a tab, and "%0" ends the text.
std::wstring FillInserts(std::wstring_view format, Inserts inserts);

}  // namespace qelmar
