// The placeholders of tooltip and label masks.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace qelmar {

struct Placeholder {
    std::wstring_view spelling;
    std::wstring_view otherSpelling;  // empty when there is only one
};

namespace placeholder {
inline constexpr Placeholder kSeries{L"[%SERIE%]", L"[%SERIES%]"};
inline constexpr Placeholder kCategory{L"[%CATEGORIE%]", L"[%CATEGORY%]"};
inline constexpr Placeholder kValue{L"[%VALEUR%]", L"[%VALUE%]"};
inline constexpr Placeholder kPercent{L"[%%%]"};
inline constexpr Placeholder kX{L"[%X%]"};
inline constexpr Placeholder kY{L"[%Y%]"};
inline constexpr Placeholder kZ{L"[%Z%]"};
inline constexpr Placeholder kMinimum{L"[%MIN%]"};
inline constexpr Placeholder kMaximum{L"[%MAX%]"};
inline constexpr Placeholder kStart{L"[%DEBUT%]", L"[%OPEN%]"};
inline constexpr Placeholder kEnd{L"[%FIN%]", L"[%CLOSE%]"};
}  // namespace placeholder

struct PlaceholderValue {
    Placeholder placeholder;
    std::wstring_view text;
};

// Replaces every occurrence, one placeholder after the other: a value may bring in a placeholder that is filled later.
//
//     FillPlaceholders(mask, {{placeholder::kSeries, name}, {placeholder::kValue, FixedText(value, 2)}})
std::wstring FillPlaceholders(std::wstring_view mask, std::initializer_list<PlaceholderValue> values);

bool HasPlaceholder(std::wstring_view mask, const Placeholder& placeholder);

}  // namespace qelmar
