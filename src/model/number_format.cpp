#include "model/number_format.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "model/graph.h"
#include "runtime/masks/regional_settings.h"
#include "runtime/text/code_pages.h"
#include "runtime/text/locale_text.h"
#include "runtime/text/number_text.h"
#include "runtime/text/scanning.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {
namespace {

constexpr int32_t kPlainDecimals = 6;
// Sixteen digits before the decimal separator, beyond the integers that a real holds exactly.
constexpr double kLeastExponentValue = 1e15;
constexpr double kHeldDigits = 15;

std::wstring HostNumberMask(IFormatObject* host) {
    wchar_t text[format_object::kMaxNumberMaskLength + 1] = {};
    format_object::GetNumberMask(host, text, format_object::kMaxNumberMaskLength);
    return {text, nWcsLenBounded(text, format_object::kMaxNumberMaskLength)};
}

// In a mask that writes amounts, the program's current currency goes before that of the host's formats.
CurrencyMode TakeCurrency(CNumMask& mask, const IExchangeRate* currencies) {
    if (!currencies || currencies->count == 0 || mask.pszGetMask().find(L'$') == std::wstring::npos) {
        return CurrencyMode::FromMask;
    }
    mask.SetCurrencySymbol(*currencies);
    return CurrencyMode::OwnSymbol;
}

// With no zeros at the end of its mantissa.
std::wstring TrimmedExponentText(double value, int32_t decimals, wchar_t decimalSeparator) {
    std::wstring text = ExponentText(value, decimals, decimalSeparator);
    const size_t mark = text.find(L'E');
    std::wstring mantissa = text.substr(0, mark);
    vTrimTrailingZeros(mantissa, decimalSeparator);
    return mantissa + text.substr(mark);
}

}  // namespace

CNumberFormat::CNumberFormat() {
    if (const wchar_t users = vLoadRegionalValues().decimalSeparator) decimalSeparator_ = users;
}

CNumberFormat::CNumberFormat(const CGraph& graph, TextKind kind, std::wstring_view defaultMask) : CNumberFormat() {
    const std::wstring& own = graph.working.Text(kind);
    const std::wstring_view chartMask = own.empty() ? defaultMask : own;
    const HostRef<IFormatObject> host = graph.pGetHostFormat();
    const bool usesHostMask = chartMask.empty() && host && !format_object::bUsesSystemNumbers(host);
    CurrencyMode currency = CurrencyMode::FromMask;
    if (usesHostMask) {
        mask_.emplace(HostNumberMask(host));
    } else if (!chartMask.empty()) {
        currency = TakeCurrency(mask_.emplace(chartMask), graph.ExchangeRate());
    }
    if (mask_ && host) mask_->AttachContext(host, nCharsetToCodePage(nGetLocaleId()), currency);
    trimsMaskedText_ = usesHostMask && mask_->nGetDecimals() > 0;
    grows_ = !usesHostMask && (chartMask == kDefaultNumberMask || chartMask == kCreatedValueMask);
}

std::wstring CNumberFormat::Format(double value) const {
    // By bits, so that -0 and 0 stay apart, and a NaN is found again.
    if (!last_ || std::bit_cast<uint64_t>(last_->first) != std::bit_cast<uint64_t>(value)) {
        last_.emplace(value, FormatAnew(value));
    }
    return last_->second;
}

std::wstring CNumberFormat::Format(double value, double precision) const {
    // Two digits beyond the first that the precision reaches: a step of 2.5 units of it is shown whole, and what
    // rounding adds lies further on and is trimmed.
    constexpr int32_t kMostDecimals = 40;
    // Ticks do not repeat, so a masked one is written without the memory of the last value, which would only copy it.
    if (mask_) return FormatAnew(value);
    const double magnitude = std::abs(precision);
    if (!(magnitude > 0) || !std::isfinite(magnitude)) return Format(value);
    if (std::abs(value) >= kLeastExponentValue && std::isfinite(value)) return ExponentForm(value, magnitude);
    const double stepDigit = -std::floor(std::log10(magnitude));
    const double wanted = std::max<double>(2 + stepDigit, kPlainDecimals);
    // A real holds fifteen significant digits; the decimals past them are noise of its binary form ("0.400391" for
    // 0.4 in a value of thirteen whole digits), but a tick keeps those that tell it from the next.
    const double held = value == 0 ? wanted : kHeldDigits - 1 - std::floor(std::log10(std::abs(value)));
    const double decimals = std::max(std::min(wanted, held), 1 + stepDigit);
    if (decimals == kPlainDecimals) return Format(value);
    return nFormatFixedDecimals(value, static_cast<int32_t>(std::clamp<double>(decimals, 0, kMostDecimals)),
                                decimalSeparator_);
}

// Past the digits that a real holds exactly, a tick's every digit would be as wide as a line of text and most of them
// noise: it is written with as many digits as tell it from the next tick.
std::wstring CNumberFormat::ExponentForm(double value, double precision) const {
    constexpr double kMostDecimals = 15;
    const double decimals = std::floor(std::log10(std::abs(value))) - std::floor(std::log10(precision)) + 1;
    return TrimmedExponentText(value, static_cast<int32_t>(std::clamp(decimals, 0.0, kMostDecimals)),
                               decimalSeparator_);
}

std::wstring CNumberFormat::FormatAnew(double value) const {
    if (!mask_) return nFormatFixedDecimals(value, kPlainDecimals, decimalSeparator_);

    // The chart counts in percent; a percentage mask takes a fraction.
    const bool percent = mask_->bIsPercent();
    const int32_t decimals = mask_->nGetDecimals() + (percent ? 2 : 0);
    std::wstring text = mask_->Format(nFormatFixedDecimals(percent ? value / 100 : value, decimals));
    if (trimsMaskedText_) vTrimTrailingZeros(text, mask_->nGetDecimalSeparator());
    if (grows_ && text == kOverflowText && std::isfinite(value)) return GrownText(value);
    return text;
}

// The overflow mark would tell a program that stored 9e12 and chose no mask nothing of its number. The mask it started
// with takes more groups of three, as far as a real holds whole numbers exactly; beyond, the number takes an exponent.
std::wstring CNumberFormat::GrownText(double value) const {
    if (std::abs(value) < kLeastExponentValue) {
        CNumMask wide = *mask_;
        wide.SetMasks({}, L"999 999 " + mask_->pszGetMask());
        std::wstring text = wide.Format(nFormatFixedDecimals(value, wide.nGetDecimals()));
        if (text != kOverflowText) return text;
    }
    return TrimmedExponentText(value, static_cast<int32_t>(kHeldDigits) - 1, mask_->nGetDecimalSeparator());
}

std::wstring nFormatFixedDecimals(double value, int32_t decimals, wchar_t decimalSeparator) {
    std::wstring text = FixedText(value, decimals, decimalSeparator);
    vTrimTrailingZeros(text, decimalSeparator);
    // A tick that misses zero by a rounding error must not show a sign.
    if (text == L"-0") text = L"0";
    return text;
}

void vTrimTrailingZeros(std::wstring& text, wchar_t decimalSeparator) {
    // A number may have hundreds of whole digits, and each is read once.
    const wchar_t* const begin = text.data();
    const wchar_t* digits = begin + text.size();
    while (digits != begin && IsDigit(digits[-1])) --digits;
    if (digits == begin || digits == begin + text.size() || digits[-1] != decimalSeparator) return;
    const auto beforeDigits = static_cast<size_t>(digits - begin) - 1;
    const size_t lastKept = text.find_last_not_of(L'0');
    text.resize(lastKept == beforeDigits ? beforeDigits : lastKept + 1);
}

}  // namespace qelmar
