#pragma once

#include <string>
#include <string_view>

#include "runtime/text/inserts.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {

// A wide text whose editing operations forgive any index or count. An argument may point into the text itself.
class CXString {
public:
    CXString() = default;
    CXString(std::wstring_view text) : text_(text) {}
    CXString(const wchar_t* text) : text_(TextOrEmpty(text)) {}

    static CXString WithEqualsSuffix(std::wstring_view text) { return CXString(std::wstring(text) + L" = "); }

    const wchar_t* pszGet() const { return text_.c_str(); }
    const std::wstring& Text() const { return text_; }
    operator std::wstring_view() const { return text_; }
    size_t nGetLength() const { return text_.size(); }
    wchar_t nGetAt(size_t index) const { return index < text_.size() ? text_[index] : L'\0'; }

    // A text ends at its first terminator, whatever length it is given with.
    void vEmpty() { text_.clear(); }
    void vAssign(std::wstring_view text) { text_.assign(UpToTerminator(text)); }
    void vAssignAtMost(const wchar_t* text, size_t limit) { vAssign({text, nWcsLenBounded(text, limit)}); }
    void vAssignChar(wchar_t unit) { vAssign({&unit, 1}); }
    void vAppend(std::wstring_view text) { text_.append(UpToTerminator(text)); }
    void vAppendChar(wchar_t unit) { vAppend({&unit, 1}); }
    void vPrependChar(wchar_t unit);
    void vDelete(size_t index, size_t count);
    void vTruncate(size_t length) { vDelete(length, std::wstring::npos); }
    void vSetLengthFill(size_t length, wchar_t fill) { text_.resize(length, fill); }
    void vReplace(std::wstring_view find, std::wstring_view replacement) { ReplaceAll(text_, find, replacement); }
    void vReplaceChar(wchar_t from, wchar_t to) { vReplace({&from, 1}, {&to, 1}); }

    template <class... Args>
    void vFormat(const wchar_t* format, Args... args) {
        text_ = FormatText(format, args...);
    }
    void vFormatMessage(std::wstring_view format, Inserts inserts) { text_ = FillInserts(format, inserts); }

    // std::wstring::npos when there is no occurrence.
    size_t nFind(std::wstring_view text, size_t start = 0) const;
    bool bEqualsNoCase(std::wstring_view other) const;
    bool bIsLetterL() const { return text_ == L"L"; }
    // Without such a field, `out` stays as it is.
    bool bExtractField(size_t index, std::wstring_view separator, CXString& out) const;

private:
    static std::wstring_view UpToTerminator(std::wstring_view text) { return text.substr(0, text.find(L'\0')); }

    std::wstring text_;
};

}  // namespace qelmar
