#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/text/xstring.h"

namespace qelmar {

// A list of texts. An index out of range changes nothing and finds null.
class CXStringArray {
public:
    size_t nGetCount() const { return strings_.size(); }
    CXString* pGetAt(size_t index) { return index < strings_.size() ? &strings_[index] : nullptr; }

    // These answer the new string, which stays in place until the list next changes.
    CXString* pAdd(std::wstring_view text) { return pInsertAt(text, strings_.size()); }
    CXString* pAddN(const wchar_t* text, size_t limit) { return pAdd({text, nWcsLenBounded(text, limit)}); }
    CXString* pInsertAt(std::wstring_view text, size_t index) {
        return index <= strings_.size() ? &*strings_.insert(strings_.begin() + index, CXString(text)) : nullptr;
    }
    CXString* pSetAt(std::wstring_view text, size_t index) {
        return index < strings_.size() ? &(strings_[index] = CXString(text)) : nullptr;
    }

    // Answers the new count.
    size_t nRemoveAt(size_t index) {
        if (index < strings_.size()) strings_.erase(strings_.begin() + index);
        return strings_.size();
    }
    void vRemoveAll() { strings_.clear(); }

    std::optional<size_t> nFindNoCase(std::wstring_view text) const {
        for (size_t index = 0; index < strings_.size(); ++index) {
            if (strings_[index].bEqualsNoCase(text)) return index;
        }
        return std::nullopt;
    }

private:
    std::vector<CXString> strings_;
};

}  // namespace qelmar
