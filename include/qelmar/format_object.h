// How the host's application wants numbers, amounts, dates and durations written. Any text here may be null.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "qelmar/interface.h"

namespace qelmar {

struct NumberSettings {
    uint32_t decimals = 0;
    uint32_t hostOnly[5] = {};
    const wchar_t* decimalSeparator = nullptr;
    const wchar_t* thousandsSeparator = nullptr;
    uint32_t negativeForm = 1;  // 0 to 4, as Windows' LOCALE_INEGNUMBER
};
static_assert(offsetof(NumberSettings, decimalSeparator) == 24 && offsetof(NumberSettings, thousandsSeparator) == 32 &&
              offsetof(NumberSettings, negativeForm) == 40 && sizeof(NumberSettings) == 48);

struct CurrencySettings {
    uint32_t decimals = 0;
    uint32_t hostOnly[3] = {};
    const wchar_t* decimalSeparator = nullptr;
    const wchar_t* thousandsSeparator = nullptr;
    uint32_t positiveForm = 0;  // 0 to 3, as LOCALE_ICURRENCY
    uint32_t negativeForm = 0;  // 0 to 15, as LOCALE_INEGCURR
    const wchar_t* symbol = nullptr;
};
static_assert(offsetof(CurrencySettings, decimalSeparator) == 16 && offsetof(CurrencySettings, positiveForm) == 32 &&
              offsetof(CurrencySettings, symbol) == 40 && sizeof(CurrencySettings) == 48);

struct TimeSettings {
    const wchar_t* morning = nullptr;
    const wchar_t* afternoon = nullptr;
    const wchar_t* hostOnly[5] = {};
    const wchar_t* mask = nullptr;
};
static_assert(offsetof(TimeSettings, mask) == 56 && sizeof(TimeSettings) == 64);

struct DateSettings {
    const wchar_t* hostOnly[5] = {};
    const wchar_t* mask = nullptr;
    const wchar_t* moreHostOnly[7] = {};
    const wchar_t* dayNames = nullptr;    // separated by ";", Monday first
    const wchar_t* monthNames = nullptr;  // separated by ";", January first
};
static_assert(offsetof(DateSettings, mask) == 40 && offsetof(DateSettings, dayNames) == 104 &&
              sizeof(DateSettings) == 120);

struct DurationSettings {
    const wchar_t* hostOnly[5] = {};
    const wchar_t* mask = nullptr;
};
static_assert(offsetof(DurationSettings, mask) == 40 && sizeof(DurationSettings) == 48);

struct IFormatObject : CountedInterface<1, 2> {};

// Each settings record may be null.
namespace format_object {
template <size_t N, class Signature>
using Op = Operation<IFormatObject, N, Signature>;

inline constexpr Op<6, Bool()> bIsRightToLeft;
inline constexpr Op<8, const NumberSettings*()> pGetNumberSettings;
inline constexpr Op<10, const CurrencySettings*()> pGetCurrencySettings;
inline constexpr Op<13, const TimeSettings*()> pGetTimeSettings;
inline constexpr Op<15, const DateSettings*()> pGetDateSettings;
inline constexpr Op<16, Bool()> bUsesSystemNumbers;  // it then has no number mask: numbers are converted plainly
inline constexpr Op<17, Bool()> bUsesSystemCurrency;
inline constexpr Op<18, Bool()> bUsesSystemTime;
inline constexpr Op<19, Bool()> bUsesSystemDate;
inline constexpr Op<20, Bool()> bUsesSystemDiskUnits;
inline constexpr Op<21, const wchar_t*()> pszGetDiskUnits;  // separated by ";", bytes first
inline constexpr Op<25, const DurationSettings*()> pGetDurationSettings;
inline constexpr Op<26, void(wchar_t* buffer, uint32_t maxLength)> GetNumberMask;  // ours

inline constexpr size_t kOperationCount = 27;
inline constexpr uint32_t kMaxNumberMaskLength = 200;  // without the terminator
}  // namespace format_object

// The host's list of currencies. The engine reads it by layout, which is ours, and holds no reference on it.
struct IExchangeRate : Interface {
    using Symbol = std::array<wchar_t, 8>;

    const Symbol* items = nullptr;
    uint16_t count = 0;
    uint16_t current = 0;
};
static_assert(sizeof(IExchangeRate::Symbol) == 16 && sizeof(IExchangeRate) == 24);

}  // namespace qelmar
