/*
 * Answers requests for regional settings from a process-wide cache, filling an entry through the
 * current reader when it is first needed. SetProfileReader changes the reader and empties the
 * cache together, so values of two readers do not mix.
 */
#include "runtime/masks/regional_settings.h"

#include <windows.h>

#include <array>

namespace qelmar {
namespace {

constexpr size_t kMaxLength = 15;

struct ProfileKey {
    const wchar_t* name;
    const wchar_t* fallback;
};

// In the order of RegionalSetting.
constexpr ProfileKey kKeys[] = {
    {L"iCurrDigits", L"0"}, {L"iCurrency", L"3"},          {L"iDigits", L"0"},
    {L"sCurrency", L"€"},   {L"sDecimal", L","},           {L"sShortDate", L"dd/MM/yyyy"},
    {L"sThousand", L" "},   {L"sTimeFormat", L"HH:mm:ss"}, {L"iNegCurr", L"8"},
};

// Empty until read.
using CRegionalSetting = std::array<wchar_t, kMaxLength + 1>;

constinit std::array<CRegionalSetting, std::size(kKeys)> cache = {};
constinit ProfileReader profileReader = nullptr;

std::wstring ReadWindowsProfile(const wchar_t* key, const wchar_t* fallback) {
    CRegionalSetting buffer = {};
    GetProfileStringW(L"intl", key, fallback, buffer.data(), static_cast<DWORD>(buffer.size()));
    return buffer.data();
}

}  // namespace

std::wstring vGetRegionalSetting(RegionalSetting setting) {
    const auto index = static_cast<size_t>(setting);
    CRegionalSetting& entry = cache[index];
    if (entry[0] == 0) {
        const ProfileReader read = profileReader ? profileReader : ReadWindowsProfile;
        // copy() adds no terminator. The entry's last unit, beyond kMaxLength, stays zero and ends
        // the text.
        read(kKeys[index].name, kKeys[index].fallback).copy(entry.data(), kMaxLength);
    }
    return entry.data();
}

RegionalValues vLoadRegionalValues() {
    // Index 0 of an empty string is its null unit, which gives the 0 of a missing separator. Only
    // the first unit of a longer separator is kept.
    return {.decimalSeparator = vGetRegionalSetting(RegionalSetting::DecimalSeparator)[0],
            .thousandsSeparator = vGetRegionalSetting(RegionalSetting::ThousandsSeparator)[0],
            .currencySymbol = vGetRegionalSetting(RegionalSetting::CurrencySymbol)};
}

void SetProfileReader(ProfileReader reader) {
    profileReader = reader;
    // Masks that already exist keep the separators and symbol they copied earlier.
    cache = {};
}

}  // namespace qelmar
