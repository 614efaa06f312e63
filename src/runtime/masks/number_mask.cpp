/*
 * Turns the text of a number into what a mask shows. Setting the masks or attaching a context
 * resolves keywords to plain mask text, and OnMasksChanged then reads that text into layout_. For
 * each value, Format parses the text, picks a section by sign and leaves the scientific and disk
 * size keywords to their own writers. Otherwise it moves the point where needed, checks that the
 * integer part fits and calls WriteNumber. Whatever changes the display mask must run
 * OnMasksChanged before the next Format.
 */
#include "runtime/masks/number_mask.h"

#include <algorithm>
#include <cmath>

#include "runtime/containers/item_list.h"
#include "runtime/errors/messages.h"
#include "runtime/masks/number_templates.h"
#include "runtime/masks/number_writer.h"
#include "runtime/masks/regional_settings.h"
#include "runtime/numeric.h"
#include "runtime/text/locale_text.h"
#include "runtime/text/number_text.h"
#include "runtime/text/scanning.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {
namespace {

constexpr int kPercentPlaces = 2;
constexpr int kSatoshiPlaces = 8;
constexpr size_t kMaxScientificDigits = 13;
constexpr double kSizeStep = 1024;
constexpr size_t kLargestSizeUnit = 5;
constexpr std::wstring_view kDiskSizeEditMask = L"99 999 999 999 999 999";

// Keeps the groups of a number in order within right-to-left text, where a space would not.
constexpr wchar_t kRightToLeftGroupFiller = L'\uFFA0';

wchar_t FirstUnit(const wchar_t* text) { return text ? *text : L'\0'; }

// A section may name a colour in square brackets, which charts do not apply.
std::wstring WithoutColour(std::wstring_view section) {
    std::wstring text(section);
    const size_t open = text.find(L'[');
    const size_t close = text.find(L']', open);
    if (close != text.npos) text.erase(open, close + 1 - open);
    return text;
}

std::wstring OverflowText(size_t positions = kOverflowText.size()) {
    return std::wstring(kOverflowText.substr(0, positions));
}

// A value that is no plain decimal may still be a real with an exponent. "nan" and "inf" are neither.
std::optional<DecimalNumber> ReadNumber(std::wstring_view value) {
    if (auto number = DecimalNumber::Parse(value)) return number;
    size_t unitsRead = 0;
    const double real = dWcsToDouble(value, &unitsRead);
    // The whole text must have been read, so "12abc" fails, while "1.5E3" goes on as the fixed
    // text of 1500.
    return unitsRead == value.size() ? DecimalNumber::Parse(FixedText(real, kMaxDecimals)) : std::nullopt;
}

}  // namespace

CNumMask::CNumMask(std::wstring_view mask) {
    RegionalValues regional = vLoadRegionalValues();
    thousandsSeparator_ = regional.thousandsSeparator;
    decimalSeparator_ = regional.decimalSeparator;
    currencySymbol_ = std::move(regional.currencySymbol);
    // Called from this constructor, the virtual Resolve and OnMasksChanged are this class's own;
    // from the base constructor they would not be.
    SetMasks({}, mask);
}

void CNumMask::SetCurrencySymbol(const IExchangeRate& currencies) {
    if (!currencies.items) return;
    const auto symbol = pszCurrentItemText({{currencies.items, currencies.count}, currencies.current});
    if (symbol) currencySymbol_ = *symbol;
}

std::wstring CNumMask::Resolve(std::wstring_view mask) const { return ResolveNumberKeyword(mask, context_); }

void CNumMask::OnContextAttached(CurrencyMode mode) {
    const bool ownSymbol = mode == CurrencyMode::OwnSymbol;
    const bool currency = mode != CurrencyMode::FromMask || Contains(pszGetMask(), L"$");
    if (context_) TakeSeparators(currency, ownSymbol);
    if (thousandsSeparator_ == L'\0') thousandsSeparator_ = L' ';

    for (MaskText* mask : {&display_, &edit_}) {
        if (!IsSystemKeyword(mask->requested)) continue;
        const bool withSymbol = ownSymbol || mask->requested == number_keyword::kMoneyWithSymbol;
        mask->resolved = SystemTemplate(context_, currency, withSymbol);
    }
    // The loop has written resolved text directly, past SetMasks, so the layout has to be read
    // again.
    OnMasksChanged();
}

void CNumMask::OnMasksChanged() {
    const std::wstring_view mask = pszGetMask();
    const std::vector<std::wstring_view> fields = SplitFields(mask, L";");
    Layout layout = {.hasSections = Contains(mask, L";"), .hasZeroSection = fields.size() > 2};
    for (size_t section = 0; section < layout.sections.size(); ++section) {
        // Without ";" the whole mask serves all three signs. With "9;-9", zero takes "9" and
        // hasZeroSection stays false.
        const std::wstring_view field = section < fields.size() ? fields[section] : mask.substr(0, mask.find(L';'));
        layout.sections[section] = WithoutColour(field);
    }

    const std::wstring& negative = layout.sections[static_cast<size_t>(Section::Negative)];
    // Parentheses must enclose the first digit position: "(9 999)" uses them as the sign, while in
    // "9 (net)" they are plain text.
    const size_t digit = negative.find_first_of(L"09");
    layout.parenthesesAreSign =
        digit != negative.npos && negative.find(L'(') < digit && negative.find(L')', digit) != negative.npos;

    const std::wstring& positive = layout.sections[static_cast<size_t>(Section::Positive)];
    const size_t sign = positive.find(L'%');
    // Only the first "%" is looked at, and neither "\%" nor "%%" makes a percentage. Indexing one
    // past the last unit is allowed and yields a null unit.
    layout.percent = sign != positive.npos && (sign == 0 || positive[sign - 1] != L'\\') && positive[sign + 1] != L'%';

    // Spaces go first, so that grouped decimals count as one run: "9,99 999 $" has 5 decimals.
    const std::wstring packed = Without(positive, L" ");
    if (const size_t separator = packed.find(L','); separator != packed.npos) {
        std::wstring_view decimals = std::wstring_view(packed).substr(separator + 1);
        layout.decimals = Saturate(TakeDigits(decimals).size());
    }
    layout_ = std::move(layout);
}

void CNumMask::TakeSeparators(bool currency, bool keepSymbol) {
    using namespace format_object;
    const NumberSettings* numbers = pGetNumberSettings(context_);
    if (!numbers) return;

    RegionalValues values = vLoadRegionalValues();
    if (currency) {
        if (const auto* own = bUsesSystemCurrency(context_) ? nullptr : pGetCurrencySettings(context_)) {
            values = {FirstUnit(own->decimalSeparator), FirstUnit(own->thousandsSeparator),
                      std::wstring(TextOrEmpty(own->symbol))};
        }
        if (!keepSymbol) currencySymbol_ = values.currencySymbol;
    } else if (!bUsesSystemNumbers(context_)) {
        values = {FirstUnit(numbers->decimalSeparator), FirstUnit(numbers->thousandsSeparator)};
        if (values.thousandsSeparator == L' ' && bIsRightToLeft(context_)) {
            values.thousandsSeparator = kRightToLeftGroupFiller;
        }
    }
    // Replaces separators that the caller set earlier, so a caller's own must be set after the
    // context is attached.
    thousandsSeparator_ = values.thousandsSeparator;
    decimalSeparator_ = values.decimalSeparator;
}

bool CNumMask::bIsSpecialFormat() const {
    return bIsPercent() || ParenthesesAreSign() || HasSections() || Contains(pszGetMask(), L"-") ||
           pszGetMask() == number_keyword::kDiskSize;
}

std::wstring CNumMask::GetEditMask() const {
    if (pszGetMask() == number_keyword::kDiskSize) return std::wstring(kDiskSizeEditMask);
    const std::wstring& negative = GetSection(Section::Negative);
    std::wstring mask = HasSections() ? negative : pszGetMask();
    if (bIsPercent()) mask = Without(mask, L"%");
    // Signs of either kind become one leading "+": the display mask "9 999;(9 999)" gives "+9
    // 999".
    if (negative.find_first_of(L"+-") != negative.npos || ParenthesesAreSign()) mask = L'+' + Without(mask, L"()+-");
    return std::wstring(Trimmed(mask));
}

std::wstring CNumMask::Format(std::wstring_view value) const {
    // Parse refuses "+", so a leading one is dropped. The overflow marker is exempt, so that an
    // empty mask returns it whole.
    if (value.starts_with(L'+') && value != kOverflowText) value.remove_prefix(1);
    if (bIsEmpty()) return std::wstring(value);
    std::optional<DecimalNumber> number = ReadNumber(value);
    if (!number) return OverflowText();

    const bool zero = number->IsZero();
    const bool parentheses = ParenthesesAreSign();
    // Zero never counts as negative, so "-0.00" shows no sign. "(5)" is negative only when the
    // mask uses parentheses as its sign, because Parse merely skips them.
    number->negative = !zero && (number->negative || (parentheses && Contains(value, L"(") && Contains(value, L")")));

    const Section which = zero ? Section::Zero : number->negative ? Section::Negative : Section::Positive;
    const std::wstring& section = GetSection(which);
    if (section.empty()) return zero ? Without(std::wstring(value), L"-") : std::wstring(value);
    if (zero && layout_.hasZeroSection) return ZeroText();

    // Compares the requested keyword, since Resolve has replaced it by a long row of digits,
    // whereas DiskSize resolves to itself. Zero goes in as "0" to lose any minus.
    if (display_.requested == number_keyword::kScientific) return ScientificText(zero ? L"0" : value);
    if (pszGetMask() == number_keyword::kDiskSize) return DiskSizeText(dWcsToDouble(value));
    // 150000000 becomes 1.5 here; under a percentage mask, 0.125 becomes 12.5.
    if (display_.requested == number_keyword::kBitcoin) number->MovePoint(-kSatoshiPlaces);
    if (bIsPercent()) number->MovePoint(kPercentPlaces);

    // Counted after the point has moved, as a percentage gains integer digits: 5 becomes 500 and
    // overflows "99%". NumberWriter subtracts the integer's length from these positions in
    // unsigned arithmetic, so a longer integer would wrap around.
    const size_t positions = CountIntegerPositions(section);
    if (number->integer.size() > positions) return OverflowText(positions);
    return WriteNumber(*number, section,
                       {thousandsSeparator_, decimalSeparator_, currencySymbol_, HasSections(), parentheses});
}

// The digits of a zero section are literal text: in "0,00 $" only the comma and the symbol are
// replaced. When the first "$" is doubled, no "$" is replaced.
std::wstring CNumMask::ZeroText() const {
    std::wstring text = GetSection(Section::Zero);
    std::ranges::replace(text, L',', decimalSeparator_);
    if (text.find(L'$') != text.find(L"$$")) ReplaceAll(text, L"$", currencySymbol_);
    return text;
}

std::wstring CNumMask::ScientificText(std::wstring_view value) const {
    const double real = dWcsToDouble(value);
    if (!std::isfinite(real)) return OverflowText();
    const std::wstring digits = Without(std::wstring(value.substr(0, value.find_first_of(L"Ee"))), L"-.");
    // Zeros at both ends do not count: "1200.50" leaves 120050, with 5 significant digits, so 4
    // follow the point. For "0" both searches give npos, and the result is 1.
    const size_t significant = digits.find_last_not_of(L'0') - digits.find_first_not_of(L'0') + 1;
    return ExponentText(real, Saturate(std::min(significant, kMaxScientificDigits) - 1), decimalSeparator_);
}

std::wstring CNumMask::DiskSizeText(double bytes) const {
    if (!std::isfinite(bytes)) return OverflowText();
    std::wstring names;
    if (context_ && !format_object::bUsesSystemDiskUnits(context_)) {
        names = TextOrEmpty(format_object::pszGetDiskUnits(context_));
    }
    if (names.empty()) names = MessageText(message::kSizeUnits);
    const auto unitName = [&](size_t unit) { return std::wstring(FindField(names, unit, L";").value_or(L"")); };

    if (std::abs(bytes) < kSizeStep) {
        constexpr std::wstring_view kPlural = L"(s)";
        std::wstring name = unitName(0);
        // With the name "byte(s)", 1 gives "1 byte" and 2 gives "2 bytes". 1.5 is below 2 and is
        // then cut, so it gives "1 byte" too.
        if (name.ends_with(kPlural)) name.replace(name.size() - kPlural.size(), name.npos, bytes >= 2 ? L"s" : L"");
        return IntegerText(Truncate(bytes)) + L' ' + name;
    }

    // When the list has no sixth name, division stops at the fifth, however large the value still
    // is.
    const size_t largest = kLargestSizeUnit - unitName(kLargestSizeUnit).empty();
    size_t unit = 0;
    for (; unit < largest && std::abs(bytes) >= kSizeStep; ++unit) bytes /= kSizeStep;
    return FixedText(bytes, 2, decimalSeparator_) + L' ' + unitName(unit);
}

}  // namespace qelmar
