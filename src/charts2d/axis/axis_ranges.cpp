#include "charts2d/axis/axis_ranges.h"

#include "charts2d/axis/log_ticks.h"
#include "charts2d/axis/nice_step.h"
#include "charts2d/axis/time_labels.h"
#include "charts2d/renderers/renderer.h"
#include "runtime/ticks.h"

namespace qelmar {
namespace {

enum class Rounding { None, ToStep };

// Spans and sums of such bounds are finite, and none is NaN.
double Tamed(double bound) {
    constexpr double kLargestBound = 1e305;
    return std::isnan(bound) ? 0 : std::clamp(bound, -kLargestBound, kLargestBound);
}

Range Tamed(const Range& range) { return {Tamed(range.minimum), Tamed(range.maximum)}; }

bool IsWhole(double value) { return value == std::floor(value); }

// ---- Bounds

Range FixedValueBounds(const CAxesRecord& axes) {
    const Range bounds = Tamed(Range{axes.yMinimum, axes.yMaximum});
    return {bounds.minimum, std::max(bounds.minimum, bounds.maximum)};
}

// A logarithmic axis maps the size of a value, whatever its sign: between bounds on either side of 0, or at 0, it
// would fold over itself, and between two bounds below 0 it would run backwards, the larger size at the bottom; either
// way it holds no tick. It then spans its data, as without bounds.
bool HoldsFixedBounds(const CAxisGraph& graph, Axis axis) {
    const CAxesRecord& axes = axis == Axis::Secondary ? graph.working.secondaryAxes : graph.working.axes;
    if (!axes.yBoundsFixed) return false;
    const Range bounds = FixedValueBounds(axes);
    return !IsLogAxis(graph, axis) || bounds.minimum > 0;
}

void ApplyCategoryBounds(CAxisGraph& graph, Rounding rounding) {
    CAxisScale& scale = graph.Scale(Axis::Category);
    auto& [minimum, maximum] = scale.range;
    const CAxesRecord& axes = graph.working.axes;
    const bool timed = graph.bIsTimeAxis();

    if (graph.bHasFixedXMaximum() || graph.bHasTimeStep()) {
        maximum = Tamed(timed ? graph.timeAxis.bGetUserMaximum(graph).value_or(maximum) : axes.xMaximum);
        minimum = std::min(minimum, maximum);
    }
    if (graph.bHasFixedXMinimum() || graph.bHasTimeStep()) {
        minimum = Tamed(timed ? graph.timeAxis.bGetUserMinimum(graph).value_or(minimum) : axes.xMinimum);
        maximum = std::max(minimum, maximum);
    }
    if (rounding == Rounding::ToStep && !graph.bHasFixedXMinimum() && !graph.bHasFixedXMaximum()) {
        scale.range = Tamed(RoundBoundsToStep(scale.range, scale.step));
    }
}

// A free secondary axis follows the user's bounds of the primary one, as if both had been zoomed together. False when
// it should but has no extent to do so with.
bool ApplySecondaryBounds(CAxisGraph& graph, const Range& primaryData) {
    Range& primary = graph.Scale(Axis::Value).range;
    Range& secondary = graph.Scale(Axis::Secondary).range;
    if (graph.Type() == ChartType::TwoSidedBar) {
        primary = secondary = Union(primary, secondary);
    } else if (graph.HasSecondaryAxis() && HoldsFixedBounds(graph, Axis::Secondary)) {
        secondary = FixedValueBounds(graph.working.secondaryAxes);
    } else if (graph.HasSecondaryAxis() && HoldsFixedBounds(graph, Axis::Value) && primaryData.Span() != 0) {
        const double ratio = secondary.Span() / primaryData.Span();
        if (ratio == 0) return false;
        secondary = Tamed(Range{secondary.minimum + (primary.minimum - primaryData.minimum) * ratio,
                                secondary.maximum + (primary.maximum - primaryData.maximum) * ratio});
    }
    return true;
}

// The control's scroll strips show the window within all the data.
void PublishStepWindow(CAxisGraph& graph) {
    graph.Scale(Axis::Category).savedRange = {graph.timeAxis.dGetMin(), graph.timeAxis.dGetMax()};
    const Range x = graph.Scale(Axis::Category).range;
    const Range y = graph.Scale(Axis::Value).range;
    if (graph.rangeListener) range_listener::SetXRange(graph.rangeListener, x.minimum, x.maximum);
    if (graph.rangeListener) range_listener::SetYRange(graph.rangeListener, y.minimum, y.maximum);
}

void ApplyAxisBounds(CAxisGraph& graph, Rounding rounding = Rounding::None) {
    ApplyCategoryBounds(graph, rounding);

    CAxisScale& values = graph.Scale(Axis::Value);
    const Range data = values.range;
    if (HoldsFixedBounds(graph, Axis::Value)) {
        values.range = FixedValueBounds(graph.working.axes);
    } else if (rounding == Rounding::ToStep && !IsLogAxis(graph, Axis::Value)) {
        values.range = Tamed(RoundBoundsToStep(data, values.step));
    }
    if (ApplySecondaryBounds(graph, data) && graph.bHasTimeStep()) PublishStepWindow(graph);
}

// A value axis of no extent would have one tick, and a single label says nothing about its scale. It reaches to 0,
// or to 1 from a 0, as the value axes of most charts do, before its step is chosen for that reach. The proportion in
// which a secondary axis follows the bounds of the primary one is that of their data, as they came.
Range WithExtent(Range data) {
    if (data.minimum != data.maximum) return data;
    if (data.minimum > 0) return {0, data.maximum};
    return {data.minimum, data.maximum < 0 ? 0.0 : 1.0};
}

void GiveValueAxesExtent(CAxisGraph& graph) {
    for (const Axis axis : {Axis::Value, Axis::Secondary}) {
        if (axis == Axis::Secondary && !graph.HasSecondaryAxis()) continue;
        if (HoldsFixedBounds(graph, axis) || IsLogAxis(graph, axis)) continue;
        graph.Scale(axis).range = WithExtent(graph.Scale(axis).range);
    }
}

// ---- Steps and ticks

// The step, or a wider one if it would give too many ticks, or ticks whose indices are no 32-bit numbers.
double DrawableStep(const CAxisGraph& graph, Axis axis, double step) {
    constexpr double kLargestIndex = 1 << 30;
    const Range& range = graph.Scale(axis).range;
    double finest = std::abs(range.Span()) / TickLimit(graph, axis);
    if (!graph.Renderer().bTicksOnCategories(axis)) {
        finest = std::max(finest, std::max(std::abs(range.minimum), std::abs(range.maximum)) / kLargestIndex);
    }
    return step > 0 && step >= finest ? Tamed(step) : dGetNiceStep(1, finest, {});
}

void ComputeAxisSteps(CAxisGraph& graph) {
    const TickSteps steps = graph.Renderer().ComputeTickSteps(graph);
    graph.Scale(Axis::Category).step = DrawableStep(graph, Axis::Category, steps.category);
    graph.Scale(Axis::Value).step = DrawableStep(graph, Axis::Value, steps.value);
    if (graph.HasSecondaryAxis()) {
        graph.Scale(Axis::Secondary).step = DrawableStep(graph, Axis::Secondary, steps.secondary);
    }
    for (const Axis axis : {Axis::Value, Axis::Secondary}) {
        if (IsLogAxis(graph, axis))
            ChooseLogTicks(graph, axis, graph.ScaleY(kValueSpacing), graph.ScaleY(kValueSpacing), LogMapping::Plot);
    }
}

void ComputeTicks(CAxisGraph& graph, Axis axis, bool minimumFixed, bool maximumFixed) {
    CAxisScale& scale = graph.Scale(axis);
    if (IsLogAxis(graph, axis)) {
        scale.ticks = LogTickIndices(scale);
        return;
    }
    const TickRange found = graph.Renderer().GetTickRange(graph, axis, scale.range);
    // The step was chosen for the range alone. Mixed renderers count from different origins, and may span more.
    constexpr int32_t kTicksFromRounding = 4;
    const int32_t furthest = Truncate(found.ticks.first + TickLimit(graph, axis) + kTicksFromRounding);
    scale.ticks = {found.ticks.first, std::min(found.ticks.last, furthest)};
    if (!minimumFixed) scale.range.minimum = Tamed(found.range.minimum);
    if (!maximumFixed) scale.range.maximum = Tamed(found.range.maximum);
}

// ---- Crossings

void ComputeValueAxisCrossings(CAxisGraph& graph) {
    double& primary = graph.Scale(Axis::Value).crossing;
    double& secondary = graph.Scale(Axis::Secondary).crossing;
    const Range& categories = graph.Scale(Axis::Category).range;
    const double slot = graph.CategorySlot();

    switch (graph.working.axes.valueAxisCrossing) {
        case kAtMinimum:
            primary = categories.minimum;
            secondary = categories.maximum;
            break;
        case kAtMaximum:
            primary = categories.maximum + slot;
            secondary = categories.minimum - slot;
            break;
        default:
            primary = graph.Renderer().dGetAxisCrossing(graph, Axis::Value);
            secondary = graph.Renderer().dGetAxisCrossing(graph, Axis::Secondary);
    }
}

double CategoryAxisCrossing(const CAxisGraph& graph) {
    switch (graph.working.axes.categoryAxisCrossing) {
        case kAtMinimum: return graph.Scale(Axis::Value).range.minimum;
        case kAtMaximum: return graph.Scale(Axis::Value).range.maximum;
        default: return graph.Renderer().dGetAxisCrossing(graph, Axis::Category);
    }
}

void ComputeLabelSides(CAxisGraph& graph) {
    const CAxisScale& categories = graph.Scale(Axis::Category);
    const CAxisScale& values = graph.Scale(Axis::Value);
    const bool categoryAxisAtMaximum = graph.working.axes.categoryAxisCrossing == kAtMaximum;
    const bool valueAxisAtMaximum = graph.working.axes.valueAxisCrossing == kAtMaximum;

    // A value axis at the far end of the categories has its own labels beyond it; those of the categories stay put.
    bool above = categoryAxisAtMaximum || (categories.range.Span() > 0 && values.crossing == categories.range.maximum &&
                                           categories.range.maximum > 0 && !valueAxisAtMaximum);
    bool right = valueAxisAtMaximum || (values.range.Span() > 0 && categories.crossing == values.range.maximum &&
                                        values.range.maximum > 0 && !categoryAxisAtMaximum);
    if (!graph.CategoriesHorizontal()) std::swap(above, right);
    graph.axisLayout.labelsAbove = graph.working.chart.verticalRunsUp ? above : !above;
    graph.axisLayout.labelsRight = graph.working.chart.horizontalRunsRight ? right : !right;
}

// ---- The data's own ranges

// A zoom with a time step changes the window's length. While it ends at the last category, the window keeps moving.
void SettleStepWindow(CAxisGraph& graph) {
    if (!graph.bHasTimeStep()) return;
    if (const auto span = graph.timeAxis.bGetUserSpan(graph)) {
        graph.stored.chart.timeStep = graph.working.chart.timeStep = Saturate(*span);
    }
    if (graph.timeAxis.bStepWindowHolds(graph)) graph.ResetAxisBounds(Axis::Category);
}

void ComputeDrawnCategories(CAxisGraph& graph) {
    graph.axisLayout.drawn = graph.Renderer().GetDrawnCategoryRange(graph);
}

void ComputeVisibleValueRange(CAxisGraph& graph) {
    ApplyAxisBounds(graph);
    ComputeDrawnCategories(graph);
    const auto [first, last] = graph.axisLayout.drawn;
    CValueRange visible;
    for (const int32_t series : CSeriesIterator(graph)) {
        // A series pays for the values that it holds in the range, not for the numbers between them.
        const int32_t own[] = {series};
        for (CCategoryIterator at(graph, first, last); at.bIsValid(); at.vNextWithValue(own)) {
            if (const auto value = at.Value(series)) visible.Widen(*value);
        }
    }
    graph.axisLayout.visibleValues = visible;
}

void ReadDataRange(CAxisGraph& graph, Axis axis) {
    const Range data = graph.Renderer().GetValueRange(graph, axis);
    graph.Scale(axis).range = Tamed(IsLogAxis(graph, axis) ? LogDataRange(graph, axis, data) : data);
}

// For what has to know the room of a category before the layout is done.
void MapCategoriesAhead(CAxisGraph& graph) {
    ApplyAxisBounds(graph);
    graph.ComputeAxisMapping();
    if (graph.bIsTimeAxis()) vChooseTimeUnits(graph);
}

void PrepareDataRanges(CAxisGraph& graph) {
    SettleStepWindow(graph);
    graph.timeAxis.bPrepare(graph);

    ReadDataRange(graph, Axis::Category);
    if (graph.bHasTimeStep()) ComputeVisibleValueRange(graph);
    if (graph.Renderer().bIsGrouped(graph)) {
        MapCategoriesAhead(graph);
        ComputeAxisSteps(graph);
        ComputeDrawnCategories(graph);
    }
    ReadDataRange(graph, Axis::Value);
    ReadDataRange(graph, Axis::Secondary);
    if (graph.bIsTimeAxis()) MapCategoriesAhead(graph);
}

// As much as the largest marker at the last category needs; but no more than half the room, or the axes would run
// backwards past their start, for markers so large that they are cut off anyway.
int32_t AxisEndReserve(const CAxisGraph& graph) {
    int32_t reserve = 0;
    if (!graph.CategoriesHorizontal()) return reserve;
    for (const int32_t series : CSeriesIterator(graph)) {
        reserve = std::max(reserve, graph.nGetPointSize(series, graph.axisLayout.drawn.last));
    }
    const Rect& room = graph.layout.plot;
    return std::clamp(reserve, 0, std::max(0, std::min(room.Width(), room.Height()) / 2));
}

}  // namespace

void SettleAxes(CAxisGraph& graph) {
    PrepareDataRanges(graph);
    ApplyAxisBounds(graph);
    GiveValueAxesExtent(graph);
    ComputeAxisSteps(graph);
    if (bRoundsBoundsToStep(graph.Type()) && !graph.bIsTimeAxis()) {
        ApplyAxisBounds(graph, Rounding::ToStep);
        ComputeAxisSteps(graph);
    }
    RetickCategoryAxis(graph);
    RetickValueAxes(graph);
    ComputeLabelSides(graph);
    ComputeDrawnCategories(graph);
    graph.axisLayout.endReserve = AxisEndReserve(graph);
}

void RetickCategoryAxis(CAxisGraph& graph) {
    ComputeTicks(graph, Axis::Category, graph.bHasFixedXMinimum(), graph.bHasFixedXMaximum());
    ComputeValueAxisCrossings(graph);
}

void RetickValueAxes(CAxisGraph& graph) {
    const bool fixed = HoldsFixedBounds(graph, Axis::Value);
    const bool secondaryFixed = HoldsFixedBounds(graph, Axis::Secondary);
    ComputeTicks(graph, Axis::Value, fixed, fixed);
    if (graph.Type() == ChartType::TwoSidedBar && graph.HasSecondaryAxis()) {
        // Back to back, the two sides are read against each other: the secondary one keeps the range of the value axis,
        // within its bounds or widened to its step, and has the ticks of its own step within it.
        graph.Scale(Axis::Secondary).range = graph.Scale(Axis::Value).range;
        ComputeTicks(graph, Axis::Secondary, true, true);
    } else if (graph.HasSecondaryAxis()) {
        ComputeTicks(graph, Axis::Secondary, secondaryFixed, secondaryFixed);
    }
    graph.Scale(Axis::Category).crossing = CategoryAxisCrossing(graph);
}

bool bRoundsBoundsToStep(ChartType type) {
    return IsOneOf(type, ChartType::Line, ChartType::Scatter, ChartType::Area, ChartType::Range);
}

Range RoundBoundsToStep(Range range, double step) {
    if (step == 0) return range;
    const auto wholeSteps = [step](double bound) { return std::trunc(std::trunc(bound) / step); };
    if (IsWhole(step) && !IsWhole(range.maximum)) range.maximum = (wholeSteps(range.maximum) + 1) * step;
    if (IsWhole(step) && !IsWhole(range.minimum)) return {(wholeSteps(range.minimum) - 1) * step, range.maximum};

    const double unit = std::min(step, 1.0);
    const auto toHundredths = [unit](double bound) {
        const double hundredths = bound / unit * 100;
        return (bound > 0 ? std::ceil(hundredths) : std::floor(hundredths)) * unit / 100;
    };
    return {toHundredths(range.minimum), toHundredths(range.maximum)};
}

double TickLimit(const CAxisGraph& graph, Axis axis) {
    const bool listsCategories = axis == Axis::Category && !graph.bIsTimeAxis() && !graph.bRendererUsesTimeAxis();
    return listsCategories ? std::max(kMaxTicks, graph.nGetVisibleCategoryCount()) : kMaxTicks;
}

}  // namespace qelmar
