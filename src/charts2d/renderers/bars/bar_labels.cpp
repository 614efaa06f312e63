#include "charts2d/renderers/bars/bar_labels.h"

#include <algorithm>

namespace qelmar {
namespace {

bool IsOnAxis(const CAxisGraph& graph, Axis axis, int32_t pixel) {
    const auto [minimum, maximum] = graph.Scale(axis).range;
    const auto [low, high] = std::minmax({graph.nValueToPixelY(minimum, axis), graph.nValueToPixelY(maximum, axis)});
    return low <= pixel && pixel <= high;
}

// How far a pixel of a value axis lies above the category axis, or to its right.
int32_t PastCategoryAxis(const CAxisGraph& graph, Axis axis, int32_t pixel) {
    const bool hasOwn = axis == Axis::Secondary && graph.IsTwoSided();
    const Point origin = hasOwn ? graph.axisLayout.secondaryOrigin : graph.axisLayout.valueOrigin;
    return graph.CategoriesHorizontal() ? origin.y - pixel : pixel - origin.x;
}

}  // namespace

BarLabeller::BarLabeller(const CAxisGraph& graph)
    : graph_(graph),
      font_(pSelectFont(graph, FontRole::Values)),
      format_(graph, TextKind::ValueMask),
      margin_(graph.ScaledMargin(Margin::InnerLabel)),
      lineHeight_(font_.Measure(L"0").height) {}

void BarLabeller::PlaceValueLabel(const Bar& bar, double level, double number) const {
    const int32_t pixel = graph_.nValueToPixelY(level, bar.axis);
    const int32_t past = PastCategoryAxis(graph_, bar.axis, pixel);
    const bool forward = past == 0 ? graph_.ValuesRunForward() : past > 0;
    if (PassesInnerEdge(bar, pixel, number, forward)) {
        // Beyond the end of a negative bar lie the category labels: the number stands on the other side of 0.
        return WriteBeside(bar, bar.from, number, !forward, 3 * margin_);
    }
    WriteBeside(bar, level, number, forward, 3 * margin_);
}

bool BarLabeller::PassesInnerEdge(const Bar& bar, int32_t pixel, double number, bool forward) const {
    const AxisLayout& axes = graph_.axisLayout;
    if (!graph_.IsTwoSided() || !graph_.ValuesRunForward() || axes.primaryInnerEdge == 0) return false;
    const bool isLeft = bar.axis == Axis::Secondary;
    if (forward != isLeft) return false;
    const int32_t width = font_.Measure(format_.Format(number)).width + 3 * margin_;
    return isLeft ? pixel + width > axes.secondaryInnerEdge : pixel - width < axes.primaryInnerEdge;
}

void BarLabeller::PlaceInMiddle(const Bar& bar) const { Write(bar, bar.Middle(), bar.value, {}, TextAlign::Centre); }

void BarLabeller::DrawRangeLabels(const Bar& bar) const {
    WriteBeside(bar, bar.from, bar.from, !graph_.ValuesRunForward(), margin_);
    WriteBeside(bar, bar.to, bar.to, graph_.ValuesRunForward(), margin_);
}

void BarLabeller::WriteBeside(const Bar& bar, double level, double number, bool forward, int32_t sideMargin) const {
    const int32_t depth = graph_.nGetReliefDepth();
    if (graph_.CategoriesHorizontal()) {
        Write(bar, level, number, {0, forward ? -margin_ - depth : margin_},
              forward ? TextAlign::BottomCentre : TextAlign::TopCentre);
    } else {
        Write(bar, level, number, {forward ? sideMargin + depth : -sideMargin, 0},
              forward ? TextAlign::MiddleLeft : TextAlign::MiddleRight);
    }
}

void BarLabeller::Write(const Bar& bar, double level, double number, Point shift, TextAlign align) const {
    const int32_t pixel = graph_.nValueToPixelY(level, bar.axis);
    if (!IsOnAxis(graph_, bar.axis, pixel)) return;
    const std::wstring text = format_.Format(number);
    const AxisLayout& axes = graph_.axisLayout;
    const int32_t length = font_.Measure(text).width;
    if (axes.longestBarLabelWritten && length > *axes.longestBarLabelWritten) return;
    axes.longestBarLabel = std::max(axes.longestBarLabel, length);
    const TextDirection direction = HorizontalIf(graph_.working.chart.labelsInside);
    const Point anchor = graph_.Oriented({WithinPlot(bar.Centre(), direction), pixel});
    const Point at{anchor.x + shift.x, anchor.y + shift.y};
    if (!written_.bIsNew(text, at, align, direction)) return;
    const Size size = DrawTextInRect(graph_, font_, text, at, align, direction);
    if (graph_.layout.measuringLabels) NotePastFoot(at, size, align);
}

// A bar at the first or last of very many categories lies on the plot's edge, and a number centred on it would stand
// half outside, over the value axis' labels: it is moved in along the category axis, as far as it fits.
int32_t BarLabeller::WithinPlot(int32_t centre, TextDirection direction) const {
    // Across its line a number is as high as the line, so that it needs no measuring: thousands may be written.
    const bool upright = graph_.CategoriesHorizontal();
    if (upright == (direction == TextDirection::Horizontal)) return centre;
    const Rect& plot = graph_.layout.plot;
    const int32_t low = upright ? plot.left : plot.top;
    const int32_t high = upright ? plot.right : plot.bottom;
    const int32_t half = lineHeight_ / 2;
    if (high - low < 2 * half) return centre;
    return std::clamp(centre, low + half, high - half);
}

// A number beyond the end of a lying negative bar at the plot's edge stands where the category labels would: they make
// way.
void BarLabeller::NotePastFoot(Point at, Size size, TextAlign align) const {
    const Rect& plot = graph_.layout.plot;
    if (align != TextAlign::MiddleRight || graph_.CategoriesHorizontal()) return;
    int32_t& most = graph_.axisLayout.valueLabelsPastFoot;
    most = std::max(most, std::min(plot.left - (at.x - size.width), (plot.right - plot.left) / 4));
}

}  // namespace qelmar
