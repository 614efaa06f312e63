#pragma once

#include <array>

#include "runtime/masks/mask_base.h"

namespace qelmar {

// Writes a number, given as "-1234.5", by a mask such as "+9 999,99 $".
//
// "9" is a digit and "0" a digit that pads; a space groups and "," starts the decimals; "+", "-" and parentheses place
// the sign; "$" is the currency and "%" makes a percentage. Up to three sections separated by ";" serve positive,
// negative and zero values. The keywords are NumSystemMask, MoneySystemMask, MoneySystemMask$, Bitcoin$, Exposant and
// DiskSize. Surplus decimals are cut, not rounded: the caller rounds to nGetDecimals().
class CNumMask final : public CMaskBase {
public:
    explicit CNumMask(std::wstring_view mask);

    std::wstring Format(std::wstring_view value) const override;
    bool bIsEmpty() const override { return pszGetMask().empty(); }
    bool bIsSpecialFormat() const override;
    std::wstring GetEditMask() const override;

    int32_t nGetDecimals() const { return layout_.decimals; }
    bool bIsPercent() const { return layout_.percent; }

    wchar_t nGetThousandsSeparator() const { return thousandsSeparator_; }
    wchar_t nGetDecimalSeparator() const { return decimalSeparator_; }
    const std::wstring& pszGetCurrencySymbol() const { return currencySymbol_; }
    void SetThousandsSeparator(wchar_t separator) { thousandsSeparator_ = separator; }
    void SetDecimalSeparator(wchar_t separator) { decimalSeparator_ = separator; }
    void SetCurrencySymbol(std::wstring_view symbol) { currencySymbol_ = symbol; }
    // That of the current currency, when the list has any.
    void SetCurrencySymbol(const IExchangeRate& currencies);

private:
    std::wstring Resolve(std::wstring_view mask) const override;
    void OnContextAttached(CurrencyMode mode) override;
    void OnMasksChanged() override;
    void TakeSeparators(bool currency, bool keepSymbol);

    enum class Section { Positive, Negative, Zero };
    const std::wstring& GetSection(Section section) const { return layout_.sections[static_cast<size_t>(section)]; }
    bool HasSections() const { return layout_.hasSections; }
    bool ParenthesesAreSign() const { return layout_.parenthesesAreSign; }

    std::wstring ZeroText() const;
    std::wstring ScientificText(std::wstring_view value) const;
    std::wstring DiskSizeText(double bytes) const;

    // What the display mask says, read once from it.
    struct Layout {
        std::array<std::wstring, 3> sections;  // by Section, without their colours; a missing one is the first
        bool hasSections = false;
        bool hasZeroSection = false;
        bool parenthesesAreSign = false;
        bool percent = false;
        int32_t decimals = 0;
    };
    Layout layout_;
    wchar_t thousandsSeparator_;
    wchar_t decimalSeparator_;
    std::wstring currencySymbol_;
};

}  // namespace qelmar
