// Small operations on plain text that the standard library lacks.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qelmar {

// A text pointer from the host, where null is the empty text.
constexpr std::wstring_view TextOrEmpty(const wchar_t* text) { return text ? text : L""; }

// The units before the terminator; no more than `limit` are read.
size_t nWcsLenBounded(const wchar_t* text, size_t limit);

// Copies what fits and terminates it. Answers the units copied; an empty destination is not written.
size_t nWcsCopyBounded(std::span<wchar_t> destination, std::wstring_view source);

// Left to right, without overlap. An empty `find` occurs nowhere.
template <class Unit>
std::basic_string<Unit> Replaced(std::basic_string_view<Unit> text, std::basic_string_view<Unit> find,
                                 std::basic_string_view<Unit> replacement) {
    std::basic_string<Unit> result;
    for (size_t at = 0; !find.empty() && (at = text.find(find)) != text.npos; text.remove_prefix(at + find.size())) {
        result.append(text.substr(0, at)).append(replacement);
    }
    result.append(text);
    return result;
}
void ReplaceAll(std::wstring& text, std::wstring_view find, std::wstring_view replacement);

// Without the blanks (U+0020 only) at both ends.
template <class Unit>
constexpr std::basic_string_view<Unit> WithoutBlanks(std::basic_string_view<Unit> text) {
    const size_t first = text.find_first_not_of(Unit(' '));
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(Unit(' ')) + 1 - first);
}
constexpr std::wstring_view Trimmed(std::wstring_view text) { return WithoutBlanks(text); }

// The pieces between the separators, empty ones too. An empty text has none.
std::vector<std::wstring_view> SplitFields(std::wstring_view text, std::wstring_view separator);
std::optional<std::wstring_view> FindField(std::wstring_view text, size_t index, std::wstring_view separator);

// printf, where "%s" and "%c" are wide and "%S" and "%hs" narrow. Reals go through number_text.h instead.
std::wstring FormatText(const wchar_t* format, ...);

}  // namespace qelmar
