#include "render3d/software/spatial_axes.h"

#include "charts2d/axis/nice_step.h"
#include "runtime/ticks.h"

namespace qelmar {
namespace {

// Automatic ticks are at least this many pixels apart, before the zoom, were their axis as long as the rectangle.
constexpr double kTickRoom = 29.3;
constexpr double kDepthTickRoom = kTickRoom * 2 / 3;

// A tick that is this share of a step away from 0 is there by rounding.
constexpr double kZeroTolerance = 1e-9;

SpatialAxis WithStep(const CGraph& graph, SpatialAxis axis, double setting, double mostTicks) {
    const double span = axis.range.Span();
    const StepRules rules{
        .whole = graph.seriesList.Bounds().allInteger, .allowTen = graph.nGetStepOption(axis.kind), .mask = {}};
    axis.step = IsUsableStep(setting, span) ? setting : dGetNiceStep(1 / span, 1 / mostTicks, rules);
    return axis;
}

DataBox WithFixedBounds(const CGraph& graph, DataBox box) {
    const CAxesRecord& settings = graph.working.axes;
    if (graph.bHasFixedXMinimum()) box.x.minimum = settings.xMinimum;
    if (graph.bHasFixedXMaximum()) box.x.maximum = settings.xMaximum;
    if (settings.yBoundsFixed) box.y = {settings.yMinimum, settings.yMaximum};
    if (settings.zBoundsFixed) box.z = {settings.zMinimum, settings.zMaximum};
    return box;
}

}  // namespace

double SpatialAxis::LowestMultiple() const { return std::ceil(range.minimum / step - kZeroTolerance); }

double SpatialAxis::HighestMultiple() const { return std::floor(range.maximum / step + kZeroTolerance); }

int32_t SpatialAxis::TickCount() const {
    if (IsEmpty() || !IsUsableStep(step, range.Span())) return 0;
    const int32_t count = Truncate(std::max(HighestMultiple() - LowestMultiple() + 1, 0.0));
    // A depth axis that counts up stops short of its maximum.
    const bool stopsShort = kind == Axis::Value && !reversed && count > 0;
    return stopsShort && range.maximum - TickValue(count - 1) < step * kZeroTolerance ? count - 1 : count;
}

double SpatialAxis::TickValue(int32_t index) const {
    const double multiple = reversed ? HighestMultiple() - index : LowestMultiple() + index;
    // A tick that misses 0 by a rounding error is 0.
    return multiple == 0 ? 0 : multiple * step;
}

SpatialAxes LayOutSpatialAxes(const CGraph& graph, const DataBox& data, const Rect& rect) {
    const DataBox box = WithFixedBounds(graph, data);
    const CAxesRecord& settings = graph.working.axes;
    const double width = rect.Width() / graph.working.zoomX;
    const double height = rect.Height() / graph.working.zoomX;
    const bool depthReversed = graph.working.chart.reverseDepth;
    // The projection mirrors x, so X is reversed to grow to the right.
    return {WithStep(graph, {Axis::Category, box.x, /*reversed=*/true}, settings.xStep, width / kTickRoom),
            WithStep(graph, {Axis::Value, box.y, depthReversed}, settings.yStep, width / kDepthTickRoom),
            WithStep(graph, {Axis::Depth, box.z}, settings.zStep, height / kTickRoom)};
}

}  // namespace qelmar
