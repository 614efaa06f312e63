#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/text/text_helpers.h"

namespace qelmar {

// Short texts of which one is the current one.
struct ItemList {
    static constexpr size_t kMaxLength = 7;
    using Item = std::array<wchar_t, kMaxLength + 1>;

    std::span<const Item> items;
    size_t current = 0;
};

// Nothing for a list without items; an empty text when the current one lies past its end.
inline std::optional<std::wstring_view> pszCurrentItemText(const ItemList& list) {
    if (list.items.empty()) return std::nullopt;
    if (list.current >= list.items.size()) return L"";
    const wchar_t* text = list.items[list.current].data();
    return std::wstring_view(text, nWcsLenBounded(text, ItemList::kMaxLength));
}

}  // namespace qelmar
