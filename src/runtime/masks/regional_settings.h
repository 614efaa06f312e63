// The user's regional settings of Windows. Each is read once: later changes are not seen.
#pragma once

#include <string>
#include <string_view>

namespace qelmar {

enum class RegionalSetting {
    CurrencyDecimals,
    CurrencyPosition,
    NumberDecimals,
    CurrencySymbol,
    DecimalSeparator,
    ShortDate,
    ThousandsSeparator,
    TimeFormat,
    NegativeCurrency,
};

// At most 15 characters; a built-in default when the profile lacks the key. An empty value is read again next time.
std::wstring vGetRegionalSetting(RegionalSetting setting);

// A separator is 0 when its setting is empty.
struct RegionalValues {
    wchar_t decimalSeparator = 0;
    wchar_t thousandsSeparator = 0;
    std::wstring currencySymbol;
};
RegionalValues vLoadRegionalValues();

// Forgets what was read and reads through `reader` from now on; null is the Windows profile.
using ProfileReader = std::wstring (*)(const wchar_t* key, const wchar_t* fallback);
void SetProfileReader(ProfileReader reader);

}  // namespace qelmar
