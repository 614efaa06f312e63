/*
 * Measures, copies, splits and formats wide text. Fields are views into the caller's text, which
 * must outlive them; replacing and formatting build new strings.
 */
#include "runtime/text/text_helpers.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>

namespace qelmar {

size_t nWcsLenBounded(const wchar_t* text, size_t limit) {
    size_t length = 0;
    while (text && length < limit && text[length] != L'\0') ++length;
    return length;
}

size_t nWcsCopyBounded(std::span<wchar_t> destination, std::wstring_view source) {
    if (destination.empty()) return 0;
    // One unit stays free for the terminator: a destination of 5 takes 4.
    const size_t length = source.copy(destination.data(), destination.size() - 1);
    destination[length] = L'\0';
    return length;
}

void ReplaceAll(std::wstring& text, std::wstring_view find, std::wstring_view replacement) {
    // The result is built apart before it is assigned, so `find` and `replacement` may point into
    // `text`.
    if (text.find(find) != text.npos) text = Replaced<wchar_t>(text, find, replacement);
}

std::vector<std::wstring_view> SplitFields(std::wstring_view text, std::wstring_view separator) {
    std::vector<std::wstring_view> fields;
    if (text.empty()) return fields;
    // An empty separator would match at 0 forever; here it leaves the whole text as one field.
    for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator counts even when empty: "a;;b;" gives "a", "", "b" and "".
    fields.push_back(text);
    return fields;
}

std::optional<std::wstring_view> FindField(std::wstring_view text, size_t index, std::wstring_view separator) {
    const auto fields = SplitFields(text, separator);
    if (index >= fields.size()) return std::nullopt;
    return fields[index];
}

// These are the two functions of the C library in which a wide "%s" takes a wide text.
std::wstring FormatText(const wchar_t* format, ...) {
    va_list toMeasure;
    va_start(toMeasure, format);
    const int length = _vscwprintf(format, toMeasure);
    va_end(toMeasure);

    std::wstring text(std::max(length, 0), L'\0');
    // Measuring used up the first list, so writing needs its own.
    va_list toWrite;
    va_start(toWrite, format);
    _vsnwprintf(text.data(), text.size(), format, toWrite);
    va_end(toWrite);
    return text;
}

}  // namespace qelmar
