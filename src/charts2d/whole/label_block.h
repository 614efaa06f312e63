// The label of a slice or a segment: its name, its value and its percentage, one under the other.
//
//     const LabelWriter labels(graph);
//     const LabelBlock block = labels.Build(item.label, value, percent);
//     const Size size = labels.Measure(block);
//     labels.Draw(block, {centre.x, centre.y - size.height / 2}, TextAlign::TopCentre);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "charts2d/whole/angles.h"
#include "model/number_format.h"
#include "presentation/text.h"

namespace qelmar {

// An empty line takes no room.
struct LabelBlock {
    std::wstring name;
    std::wstring value;
    std::wstring percent;

    bool IsEmpty() const { return name.empty() && value.empty() && percent.empty(); }
};

// Which lines the labels have.
struct LabelOptions {
    bool name = false;
    bool value = false;
    bool percent = false;

    // The chart's own options.
    static LabelOptions Of(const CGraph& graph);
    bool Any() const { return name || value || percent; }
};

// The options, fonts and number formats of one paint's labels. The caller may change them.
class LabelWriter {
public:
    explicit LabelWriter(const CGraph& graph, double fontScale = 1);

    LabelOptions shown;
    ChartFont nameFont;
    ChartFont numberFont;
    CNumberFormat valueFormat;
    CNumberFormat percentFormat;

    // The lines that are shown. One whose number is absent is left out.
    LabelBlock Build(std::wstring_view name, std::optional<double> value, std::optional<double> percent = {}) const;
    Size Measure(const LabelBlock& block) const;
    // Each line, or as much of it as fits in `width` with an ellipsis after it.
    LabelBlock Fitted(const LabelBlock& block, int32_t width) const;
    // From `top` downward, each line aligned on it by one of the three Top alignments. Answers the y below the block.
    int32_t Draw(const LabelBlock& block, Point top, TextAlign align = TextAlign::TopLeft) const;

private:
    const CGraph& graph_;
};

// The font in its own colour when that can be read on the ground, else in black or white.
ChartFont ReadableOn(Colour ground, const ChartFont& font);

// Which corner or side of a label faces a circle when the label stands outside it, at that angle.
TextAlign nGetLabelAlignment(ClockAngle angle);

// The two halves of an alignment, as TopLeft, TopCentre or TopRight and as TopLeft, MiddleLeft or BottomLeft.
constexpr TextAlign HorizontalPart(TextAlign align) { return TextAlign{static_cast<uint32_t>(align) & 0b0011}; }
constexpr TextAlign VerticalPart(TextAlign align) { return TextAlign{static_cast<uint32_t>(align) & 0b1100}; }

// Keeps labels from covering one another.
class PlacedLabels {
public:
    // Takes the box, unless it overlaps or touches one that was taken before.
    bool Claim(const CRectXYWH& box);

private:
    std::vector<CRectXYWH> boxes_;
};

}  // namespace qelmar
