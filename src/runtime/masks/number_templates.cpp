/*
 * Builds mask text, not formatted numbers, for the keywords of number masks. A row of digit
 * positions is put in place of the "#" of a form, which adds sign and currency marks.
 * SystemTemplate first asks OwnTemplate for the format object's settings and turns to the regional
 * ones when that returns nothing. The "$" left in a template is replaced later, when a value is
 * written.
 */
#include "runtime/masks/number_templates.h"

#include <algorithm>
#include <span>

#include "runtime/masks/regional_settings.h"
#include "runtime/text/number_text.h"
#include "runtime/text/scanning.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {
namespace {

constexpr std::wstring_view kIntegerDigits = L"99 999 999 999 999 999";
constexpr std::wstring_view kBitcoinDigits = L"9 999 999,99 999 999";
constexpr std::wstring_view kBitcoinSign = L"\u20BF";
constexpr size_t kDigitsOfLargestReal = 309;

// "#" stands for the digits.
constexpr std::wstring_view kNumberForms[] = {L"(#)", L"+#", L"+ #", L"# +", L"# +"};
// The index is the setting's numeric code, in the order Windows uses for currency positions, so
// entries must not be moved. The same holds for the negative forms below.
constexpr std::wstring_view kPositiveAmountForms[] = {L"$#", L"#$", L"$ #", L"# $"};
constexpr std::wstring_view kNegativeAmountForms[] = {L"($#)", L"-$#",  L"$-#",   L"$#-",  L"(#$)", L"-#$",
                                                      L"#-$",  L"#$-",  L"-# $",  L"-$ #", L"# $-", L"$ #-",
                                                      L"$ -#", L"#- $", L"($ #)", L"(# $)"};

std::wstring InForm(std::span<const std::wstring_view> forms, uint32_t form, std::wstring_view otherwise,
                    std::wstring_view digits) {
    // A negative regional code turns into a huge unsigned number, so it also ends up with the
    // fallback form.
    return Replaced<wchar_t>(form < forms.size() ? forms[form] : otherwise, L"#", digits);
}

// Two decimals give "99 999 999 999 999 999,99"; zero or fewer leave out the comma as well.
std::wstring Digits(int64_t decimals) {
    const std::wstring integer(kIntegerDigits);
    return decimals > 0 ? integer + L',' + std::wstring(std::min<int64_t>(decimals, kMaxDecimals), L'9') : integer;
}

int32_t RegionalNumber(RegionalSetting setting) { return ParseInteger(vGetRegionalSetting(setting)); }

std::wstring WithRegionalSymbol(std::wstring_view digits) {
    return InForm(kPositiveAmountForms, RegionalNumber(RegionalSetting::CurrencyPosition), L"# $", digits);
}

std::wstring RegionalTemplate(bool currency, bool withSymbol) {
    const std::wstring digits =
        Digits(RegionalNumber(currency ? RegionalSetting::CurrencyDecimals : RegionalSetting::NumberDecimals));
    if (!withSymbol) return L'+' + digits;

    const std::wstring negativeForm = vGetRegionalSetting(RegionalSetting::NegativeCurrency);
    // Only code 0 stands for parentheses and needs a second section; an empty setting must not
    // pass for it. The other codes share one "+" mask, whatever place they give the sign.
    if (negativeForm.empty() || ParseInteger(negativeForm) != 0) return WithRegionalSymbol(L'+' + digits);
    return WithRegionalSymbol(digits) + L';' + WithRegionalSymbol(L'(' + digits + L')');
}

std::wstring AmountTemplate(const CurrencySettings& settings) {
    const std::wstring digits = Digits(settings.decimals);
    const std::wstring positive = InForm(kPositiveAmountForms, settings.positiveForm, L"$ #", digits);
    const std::wstring negative = InForm(kNegativeAmountForms, settings.negativeForm, L"", digits);
    // When both forms differ only in sign and spaces, one section is enough: "# $" with "-# $"
    // gives "+# $", whose "+" writes a minus for negative values only. Spacing then follows the
    // negative form. "(#$)" stays as it is, since parentheses also show only for negative values.
    if (Without(negative, L"-() ") == Without(positive, L" ")) return Replaced<wchar_t>(negative, L"-", L"+");
    return positive + L';' + negative;
}

// Nothing when the application leaves these settings to the system.
std::optional<std::wstring> OwnTemplate(IFormatObject* context, bool currency, bool withSymbol) {
    using namespace format_object;
    if (!context || (currency ? bUsesSystemCurrency(context) : bUsesSystemNumbers(context))) return {};
    const CurrencySettings* amounts = currency ? pGetCurrencySettings(context) : nullptr;
    if (currency && !amounts) return {};
    if (amounts && withSymbol) return AmountTemplate(*amounts);

    const NumberSettings* numbers = pGetNumberSettings(context);
    if (!numbers) return {};
    // Amounts without a symbol take the sign form of plain numbers but keep the decimals of the
    // currency.
    return InForm(kNumberForms, numbers->negativeForm, L"+#", Digits(amounts ? amounts->decimals : numbers->decimals));
}

}  // namespace

bool IsSystemKeyword(std::wstring_view mask) {
    using namespace number_keyword;
    return mask == kNumber || mask == kMoney || mask == kMoneyWithSymbol;
}

std::wstring SystemTemplate(IFormatObject* context, bool currency, bool withSymbol) {
    const auto own = OwnTemplate(context, currency, withSymbol);
    return own ? *own : RegionalTemplate(currency, withSymbol);
}

std::wstring ResolveNumberKeyword(std::wstring_view mask, IFormatObject* context) {
    using namespace number_keyword;
    if (IsSystemKeyword(mask)) return SystemTemplate(context, mask != kNumber, mask == kMoneyWithSymbol);
    // The "$" is replaced right away, so the mask's currency symbol never takes the place of this
    // sign.
    if (mask == kBitcoin) return Replaced<wchar_t>(WithRegionalSymbol(kBitcoinDigits), L"$", kBitcoinSign);
    if (mask == kScientific) {
        // Values are not laid over this text, as CNumMask::Format has a separate writer for the
        // keyword. It still makes nGetDecimals() return 309.
        return L'+' + std::wstring(kDigitsOfLargestReal, L'9') + L',' + std::wstring(kDigitsOfLargestReal, L'0');
    }
    return std::wstring(mask);
}

}  // namespace qelmar
