#include <algorithm>
#include <functional>
#include <vector>

#include "charts2d/axis/axis_ranges.h"
#include "charts2d/axis/axis_ticks.h"
#include "charts2d/axis/log_ticks.h"
#include "charts2d/axis/nice_step.h"
#include "charts2d/axis/tick_labels.h"
#include "charts2d/renderers/renderer.h"
#include "model/number_format.h"
#include "presentation/chart_frame.h"
#include "presentation/fonts.h"

namespace qelmar {
namespace {

bool IsAutomatic(const CAxisGraph& graph, Axis axis) {
    return graph.nGetStepOption(axis == Axis::Category ? axis : Axis::Value);
}

// On a long axis of a line, scatter or range chart, the labels at the two ends stand for all.
std::vector<IndexRange> MeasuredTicks(const CAxisGraph& graph, IndexRange ticks) {
    constexpr int32_t kLongAxis = 100;
    constexpr int32_t kSample = 10;
    const bool sampled = IsOneOf(graph.Type(), ChartType::Line, ChartType::Scatter, ChartType::Range);
    if (!sampled || int64_t{ticks.last} - ticks.first <= kLongAxis) return {ticks};
    return {{ticks.first, ticks.first + kSample}, {ticks.last - kSample, ticks.last}};
}

// Each label's size, padded as the step needs it.
std::vector<Size> LabelSizes(CAxisGraph& graph, Axis axis, const CNumberFormat& format) {
    const ChartFont font = pSelectFont(graph, FontRole::Labels);
    const bool padded = IsAutomatic(graph, axis) || (axis == Axis::Category && graph.bIsTimeAxis());
    const Size padding = padded ? Size{graph.nGetScaledLabelPadding(), graph.ScaleX(2)} : Size{};
    // Labels far off the drawing are never laid out, so they need no room either.
    std::vector<Size> sizes;
    for (const auto [first, last] : MeasuredTicks(graph, graph.Scale(axis).ticks)) {
        for (const int32_t tick : SeenTickIndices(graph, axis, {first, last}, TickUse::Labelled)) {
            if (!IsNearDrawing(graph, axis, TickAt(graph, axis, tick).pixel)) continue;
            const Size size = font.Measure(graph.Renderer().GetTickLabelText(graph, axis, tick, 0, format));
            sizes.push_back({size.width + padding.width, size.height + padding.height});
        }
    }
    return sizes;
}

// The largest width and the largest height.
Size LargestOf(const std::vector<Size>& sizes) {
    Size largest;
    for (const Size size : sizes)
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
    return largest;
}

Size LargestLabel(CAxisGraph& graph, Axis axis, const CNumberFormat& format) {
    return LargestOf(LabelSizes(graph, axis, format));
}

bool Overruled(bool horizontal, LabelOrientation setting) {
    return setting == LabelOrientation::Horizontal || (horizontal && setting != LabelOrientation::Turned);
}

bool HasHorizontalCategoryLabels(const CAxisGraph& graph, int32_t widest) {
    if (graph.bIsTimeAxis() && !graph.timeAxis.HasWholeLabels()) return graph.CategoriesHorizontal();
    const bool fit = !graph.CategoriesHorizontal() || graph.Scale(Axis::Category).PixelsPerStep() > widest;
    return Overruled(fit, graph.working.axes.categoryLabelOrientation);
}

// Turned, labels of a lying axis longer than half the room left beside the title and the legend would leave the plot
// no room, and those that reach past that room are not written at all: they lie along the axis instead, every few
// ticks labelled, where two of them fit side by side across the chart, or where fewer than two would be written
// turned and the longest fits in the room beside the names of the categories. Labels too long either way stay turned.
// Where a second value axis stands across the plot from the first, each has half of that: a quarter of the room.
bool TooLongToTurn(CAxisGraph& graph, const std::vector<Size>& labels, int32_t names) {
    const Rect& frame = graph.layout.frame;
    const int64_t shares = graph.GetSecondaryMode() == SecondaryMode::FarSide ? 4 : 2;
    const auto tooLong = [&](const Size label) { return shares * label.width > frame.Height(); };
    const int32_t widest = LargestOf(labels).width;
    if (!tooLong({widest, 0})) return false;
    if (2 * int64_t{widest} <= GetDrawingRect(graph, FrameInset::Without).Width()) return true;
    constexpr ptrdiff_t kFewestTurned = 2;
    return std::ranges::count_if(labels, std::not_fn(tooLong)) < kFewestTurned &&
           int64_t{widest} + names <= frame.Width();
}

bool HasHorizontalValueLabels(CAxisGraph& graph, const CAxisScale& scale, const std::vector<Size>& labels,
                              int32_t names) {
    const int32_t widest = LargestOf(labels).width;
    const double pixelsPerDecade = std::trunc(std::abs(scale.pixelScale));
    const double room = graph.bIsLogScale() ? pixelsPerDecade : scale.PixelsPerStep();
    const bool horizontal = graph.CategoriesHorizontal() || room > widest || TooLongToTurn(graph, labels, names);
    return Overruled(horizontal, graph.working.axes.valueLabelOrientation);
}

// True when the step was too narrow for labels of that height.
bool WidenStep(const CAxisGraph& graph, CAxisScale& scale, int32_t labelHeight) {
    if (!(labelHeight > graph.nGetScaledLabelPadding() + scale.PixelsPerStep())) return false;
    const StepRules rules{.whole = graph.seriesList.Bounds().allInteger};
    const double wider = scale.step * std::max(1.0, dGetNiceStep(scale.PixelsPerStep(), labelHeight, rules));
    if (std::isfinite(wider)) scale.step = wider;
    return true;
}

}  // namespace

void ComputeAutomaticSteps(CAxisGraph& graph) {
    const CNumberFormat format(graph, TextKind::AxisMask);
    const Size categoryLabel = LargestLabel(graph, Axis::Category, format);
    CAxisScale& categories = graph.Scale(Axis::Category);
    categories.horizontalLabels = HasHorizontalCategoryLabels(graph, categoryLabel.width);

    const bool standAcross = categories.horizontalLabels != graph.CategoriesHorizontal();
    if (IsAutomatic(graph, Axis::Category) && standAcross && WidenStep(graph, categories, categoryLabel.height)) {
        RetickCategoryAxis(graph);
    }

    bool widened = false;
    for (const Axis axis : {Axis::Value, Axis::Secondary}) {
        if (axis == Axis::Secondary && !graph.HasSecondaryAxis()) break;
        const std::vector<Size> labels = LabelSizes(graph, axis, format);
        const Size label = LargestOf(labels);
        CAxisScale& scale = graph.Scale(axis);
        scale.horizontalLabels = HasHorizontalValueLabels(graph, scale, labels, categoryLabel.width);
        if (IsLogAxis(graph, axis)) {
            // Labels that run across the axis (level ones beside an upright axis, turned ones under a lying one) follow
            // each other by their height; those that run along it, by their length.
            const bool runAcross = graph.CategoriesHorizontal() == scale.horizontalLabels;
            const int32_t least = (runAcross ? label.height : label.width) + graph.nGetScaledLabelPadding();
            if (ChooseLogTicks(graph, axis, std::max(graph.ScaleY(kValueSpacing), least), least, LogMapping::Mapped))
                widened = true;
        } else if (IsAutomatic(graph, axis) && WidenStep(graph, scale, label.height)) {
            widened = true;
        }
    }
    if (widened) RetickValueAxes(graph);
    // A logarithmic axis keeps only some of its decades, and its labels are judged on those: they may lie along it
    // where all of them could not, and the decades kept may write a longer number than any judged before, one that
    // along the axis would stand past the chart's edge however far the plot shrank. Labels that no longer lie along
    // it need a line's height between them, not their length, and the decades are chosen again for that.
    bool rechosen = false;
    for (const Axis axis : {Axis::Value, Axis::Secondary}) {
        if (axis == Axis::Secondary && !graph.HasSecondaryAxis()) break;
        CAxisScale& scale = graph.Scale(axis);
        if (!IsLogAxis(graph, axis)) continue;
        const bool lay = scale.horizontalLabels;
        const std::vector<Size> labels = LabelSizes(graph, axis, format);
        scale.horizontalLabels = HasHorizontalValueLabels(graph, scale, labels, categoryLabel.width);
        if (lay && !scale.horizontalLabels) {
            const int32_t least = LargestOf(labels).height + graph.nGetScaledLabelPadding();
            if (ChooseLogTicks(graph, axis, std::max(graph.ScaleY(kValueSpacing), least), least, LogMapping::Mapped)) {
                rechosen = true;
            }
        }
    }
    if (rechosen) RetickValueAxes(graph);
}

}  // namespace qelmar
