// What the keywords of number masks stand for.
#pragma once

#include <string>
#include <string_view>

#include "qelmar/format_object.h"

namespace qelmar {

namespace number_keyword {
inline constexpr std::wstring_view kNumber = L"NumSystemMask";
inline constexpr std::wstring_view kMoney = L"MoneySystemMask";
inline constexpr std::wstring_view kMoneyWithSymbol = L"MoneySystemMask$";
inline constexpr std::wstring_view kBitcoin = L"Bitcoin$";
inline constexpr std::wstring_view kScientific = L"Exposant";
inline constexpr std::wstring_view kDiskSize = L"DiskSize";  // stays as it is: it has a writer of its own
}  // namespace number_keyword

bool IsSystemKeyword(std::wstring_view mask);

// The user's mask for numbers or amounts: the format object's when it has settings of its own, else Windows'.
std::wstring SystemTemplate(IFormatObject* context, bool currency, bool withSymbol);

// Any text that is no keyword comes back unchanged.
std::wstring ResolveNumberKeyword(std::wstring_view mask, IFormatObject* context);

}  // namespace qelmar
