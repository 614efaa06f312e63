#include "charts2d/axis/axis_ticks.h"

#include "runtime/ticks.h"

namespace qelmar {

Tick TickAt(const CAxisGraph& graph, Axis axis, int32_t index) {
    const double value = graph.TickValue(axis, index);
    return {index, value, graph.ValueToPixel(axis, value)};
}

std::vector<Tick> AxisTicks(const CAxisGraph& graph, Axis axis) {
    const CAxisScale& scale = graph.Scale(axis);
    const bool mayStray = axis == Axis::Category || graph.bIsLogScale();
    std::vector<Tick> ticks;
    for (int64_t index = scale.ticks.first; index <= scale.ticks.last; ++index) {
        const Tick tick = TickAt(graph, axis, Saturate(index));
        const bool repeats = !ticks.empty() && tick.value == ticks.back().value;
        const bool isOutside = tick.value < scale.range.minimum || tick.value > scale.range.maximum;
        if (!mayStray || !(repeats || isOutside)) ticks.push_back(tick);
    }
    return ticks;
}

std::vector<Tick> ContinuedTicks(const CAxisGraph& graph, Axis axis) {
    const auto [first, last] = graph.Scale(axis).ticks;
    std::vector<Tick> ticks;
    const bool continues = graph.working.chart.equalUnits == EqualUnits::CategoryAndValue && axis != Axis::Secondary;
    if (!continues || last < 2 || first >= last) return ticks;

    int32_t previous = TickAt(graph, axis, last).pixel;
    for (int32_t beyond = 1; beyond <= kMaxTicks; ++beyond) {
        const Tick tick = TickAt(graph, axis, Saturate(int64_t{last} + beyond));
        if (tick.pixel == previous || !IsInPlot(graph, axis, tick.pixel)) break;
        ticks.push_back(tick);
        previous = tick.pixel;
    }
    return ticks;
}

std::vector<Tick> MarkedTicks(const CAxisGraph& graph, Axis axis) {
    std::vector<Tick> ticks = AxisTicks(graph, axis);
    if (!graph.bHasFixedXMinimum() && !graph.bHasFixedXMaximum()) {
        for (const Tick& tick : ContinuedTicks(graph, axis)) ticks.push_back(tick);
    }
    return ticks;
}

bool IsInPlot(const CAxisGraph& graph, Axis axis, int32_t pixel) {
    const Rect& plot = graph.layout.plot;
    return IsHorizontal(graph, axis) ? plot.left <= pixel && pixel <= plot.right
                                     : plot.top <= pixel && pixel <= plot.bottom;
}

}  // namespace qelmar
