#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "qelmar/settings.h"
#include "runtime/masks/number_mask.h"

namespace qelmar {

class CGraph;

// How a chart writes the numbers of one kind: by its own mask, else by the host's, else plainly with the user's
// decimal separator. Making one asks the host, so make it once, outside a loop.
class CNumberFormat {
public:
    // The plain form.
    CNumberFormat();
    // `defaultMask` stands in when the chart's mask of that kind is empty.
    CNumberFormat(const CGraph& graph, TextKind kind, std::wstring_view defaultMask = {});

    std::wstring Format(double value) const;
    // The same, but a plain number keeps as many decimals as a difference of `precision` needs to show, so that two
    // ticks that tiny steps part do not read alike, and one too large for its digits to be exact is written with an
    // exponent. A mask keeps its own decimals. The labels of axes, flat and in 3D.
    std::wstring Format(double value, double precision) const;

private:
    std::wstring FormatAnew(double value) const;
    std::wstring ExponentForm(double value, double precision) const;
    std::wstring GrownText(double value) const;

    std::optional<CNumMask> mask_;
    bool trimsMaskedText_ = false;
    // A mask the chart started with, which the program has left as it was, holds a number too long for it.
    bool grows_ = false;
    wchar_t decimalSeparator_ = L'.';
    // Labels of equal values come in runs, the missing values of a series above all, and a long mask or a number of
    // hundreds of digits is dear to write.
    mutable std::optional<std::pair<double, std::wstring>> last_;
};

inline std::wstring nFormatNumberAsKind(const CGraph& graph, double value, TextKind kind) {
    return CNumberFormat(graph, kind).Format(value);
}

// Rounded to `decimals`, without the zeros that end the fraction.
std::wstring nFormatFixedDecimals(double value, int32_t decimals, wchar_t decimalSeparator = L'.');

// Removes the zeros that end a text's fraction, and the separator when no digit is left behind it.
void vTrimTrailingZeros(std::wstring& text, wchar_t decimalSeparator);

}  // namespace qelmar
