/*
 * Builds, measures, shortens and draws the labels of slices and segments, and decides where they
 * may stand. A LabelWriter loads the options, fonts and formats once, and its methods then work on
 * the LabelBlock that Build returns. A line that is empty in the block is skipped by Fitted and
 * Draw alike, so that leaving out a part needs no further flag.
 */
#include "charts2d/whole/label_block.h"

#include "drawing/colours.h"
#include "model/graph.h"

namespace qelmar {

LabelOptions LabelOptions::Of(const CGraph& graph) {
    return {.name = graph.nGetSeriesLabelOption(kAnySeries, LabelPart::Category),
            .value = graph.nGetSeriesLabelOption(kAnySeries, LabelPart::Value),
            .percent = graph.nGetSeriesLabelOption(kAnySeries, LabelPart::Percentage)};
}

// The writer keeps a reference to the graph for drawing, so the graph must outlive it.
LabelWriter::LabelWriter(const CGraph& graph, double fontScale)
    : shown(LabelOptions::Of(graph)),
      nameFont(pSelectFont(graph, FontRole::Labels, fontScale)),
      numberFont(pSelectFont(graph, FontRole::Values, fontScale)),
      valueFormat(graph, TextKind::ValueMask),
      percentFormat(graph, TextKind::PercentMask),
      graph_(graph) {}

LabelBlock LabelWriter::Build(std::wstring_view name, std::optional<double> value,
                              std::optional<double> percent) const {
    LabelBlock block;
    if (shown.name) block.name = name;
    // Only an absent number drops the line; a value of 0 is still written.
    if (shown.value && value) block.value = valueFormat.Format(*value);
    if (shown.percent && percent) block.percent = percentFormat.Format(*percent);
    return block;
}

Size LabelWriter::Measure(const LabelBlock& block) const {
    return MeasureTextLines(nameFont, numberFont, block.name, block.value, block.percent);
}

LabelBlock LabelWriter::Fitted(const LabelBlock& block, int32_t width) const {
    const auto fitted = [&](const ChartFont& font, const std::wstring& line) {
        return line.empty() ? line : FittedText(font, line, width);
    };
    return {fitted(nameFont, block.name), fitted(numberFont, block.value), fitted(numberFont, block.percent)};
}

int32_t LabelWriter::Draw(const LabelBlock& block, Point top, TextAlign align) const {
    const auto drawLine = [&](const ChartFont& font, const std::wstring& line) {
        // `top` is this call's own copy and moves down by the height of each line drawn. The sum
        // is made in 64 bits and clamped, so it cannot overflow.
        if (!line.empty()) top.y = ClampPixel(int64_t{top.y} + DrawTextInRect(graph_, font, line, top, align).height);
    };
    drawLine(nameFont, block.name);
    drawLine(numberFont, block.value);
    drawLine(numberFont, block.percent);
    return top.y;
}

ChartFont ReadableOn(Colour ground, const ChartFont& font) {
    return font.In(nContrastingColor(ground, font.TextColour()));
}

TextAlign nGetLabelAlignment(ClockAngle angle) {
    using enum TextAlign;
    // One entry for each eighth of a turn from 12 o'clock. The ninth repeats the first, because
    // angles just short of a full turn round up to 8: 350 degrees is 7.78 eighths. At 90 degrees
    // the index is 2, and the label's left side faces the circle.
    constexpr TextAlign kByOctant[] = {BottomCentre, BottomLeft,  MiddleLeft,  TopLeft,     TopCentre,
                                       TopRight,     MiddleRight, BottomRight, BottomCentre};
    // An infinite angle or NaN has no octant and would give no valid index.
    if (!std::isfinite(angle.radians)) return Centre;
    return kByOctant[Round(angle.Normalised().radians / (kPi / 4))];
}

bool PlacedLabels::Claim(const CRectXYWH& box) {
    // Earlier claims win, so the order of the calls decides which labels stay. A refused box is
    // not kept and blocks no later one.
    if (std::ranges::any_of(boxes_, [&](const CRectXYWH& taken) { return bRectsOverlap(box, taken); })) return false;
    boxes_.push_back(box);
    return true;
}

}  // namespace qelmar
