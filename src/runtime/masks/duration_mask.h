#pragma once

#include "runtime/masks/mask_base.h"

namespace qelmar {

// Writes a duration by a mask such as "HH:MM:SS" or "+2J j HH h MM m".
//
// A number at the start limits how many fields are shown. Leading fields that are zero are left out with the text
// that follows them, and the last field gets its unit when the mask gives it none.
class CDurationMask final : public CMaskBase {
public:
    // `valueMask` is the layout of the texts handed to Format; empty for that of vDurationToText.
    explicit CDurationMask(std::wstring_view display, std::wstring_view valueMask = {});

    std::wstring Format(std::wstring_view value) const override;
    std::wstring nFormatValue(int64_t milliseconds) const;
    // A duration of 0 with none of its fields left out.
    std::wstring FormatZero() const;

private:
    std::wstring Resolve(std::wstring_view mask) const override;
    void OnContextAttached(CurrencyMode mode) override;
    int64_t ReadValue(std::wstring_view value) const;

    std::wstring valueMask_;
};

// The format object's own mask, else days, hours, minutes and seconds, two at most. `context` may be null.
std::wstring DefaultDurationMask(IFormatObject* context);

}  // namespace qelmar
