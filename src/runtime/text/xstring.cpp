/*
 * Edits the held text, checking indexes before standard calls that would throw, and leaves
 * comparing and splitting to the free functions.
 */
#include "runtime/text/xstring.h"

#include "runtime/text/locale_text.h"

namespace qelmar {

void CXString::vPrependChar(wchar_t unit) {
    // The new first unit would be a terminator, which ends the text there.
    if (unit == L'\0') return vEmpty();
    text_.insert(text_.begin(), unit);
}

void CXString::vDelete(size_t index, size_t count) {
    if (index < text_.size()) text_.erase(index, count);
}

size_t CXString::nFind(std::wstring_view text, size_t start) const {
    // An empty text contains nothing here, not even an empty text.
    return text_.empty() ? std::wstring::npos : text_.find(text, start);
}

bool CXString::bEqualsNoCase(std::wstring_view other) const {
    return text_.empty() ? other.empty() : qelmar::bEqualsNoCase(other, text_);
}

bool CXString::bExtractField(size_t index, std::wstring_view separator, CXString& out) const {
    const auto field = FindField(text_, index, separator);
    if (field) out.vAssign(*field);
    return field.has_value();
}

}  // namespace qelmar
