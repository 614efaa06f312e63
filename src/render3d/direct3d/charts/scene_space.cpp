#include "render3d/direct3d/charts/scene_space.h"

#include <vector>

#include "charts2d/axis/nice_step.h"
#include "model/graph.h"
#include "presentation/chart_frame.h"
#include "runtime/ticks.h"

namespace qelmar {
namespace {

constexpr int32_t kLeastTickSpacing = 25;
// Of a step: a value that misses a tick by a rounding error lies on it.
constexpr double kTolerance = 1e-9;

double AutomaticStep(CGraph& graph, Axis axis, double span) {
    const bool vertical = axis == Axis::Value;
    const Rect drawing = GetDrawingRect(graph);
    const StepRules rules{.whole = graph.seriesList.Bounds().allInteger,
                          .allowTen = graph.nGetStepOption(axis),
                          .mask = vertical ? graph.working.Text(TextKind::AxisMask) : std::wstring_view()};
    const int32_t length = std::max(vertical ? drawing.Height() : drawing.Width(), 1);
    return dGetAutoStep(span, graph.ScaleY(kLeastTickSpacing), length, rules);
}

}  // namespace

std::vector<double> SceneAxisRange::GridValues(int32_t most) const {
    std::vector<double> values;
    const bool crossesZero = minimum < 0 && maximum > 0;
    constexpr double kClearOfZero = 1e-6;  // of a step
    std::ranges::copy(Ticks(minimum, crossesZero ? -step * kClearOfZero : maximum, step), std::back_inserter(values));
    if (crossesZero) std::ranges::copy(Ticks(0, maximum, step), std::back_inserter(values));
    const size_t room = std::max(most, 1);
    if (values.size() <= room) return values;

    // Every n-th step, n being 1, 2 or 5 times a power of ten: the lines kept fall on round values, 0 among them.
    const double wanted = std::ceil(1.0 * values.size() / room);
    double stride = 1;
    for (double power = 1; stride < wanted; power *= 10) {
        for (const double multiple : {1, 2, 5, 10}) {
            stride = multiple * power;
            if (stride >= wanted) break;
        }
    }
    const double every = step * stride;
    const double first = std::ceil(minimum / every - kTolerance) * every;
    values.clear();
    std::ranges::copy(Ticks(first, maximum, every), std::back_inserter(values));
    return values;
}

SceneAxisRange GetNiceAxisRange(const Range& data, double step) {
    if (!(data.minimum <= data.maximum) || data == Range() || !IsUsableStep(step, data.Span())) return {};
    const double bottom = data.Span() == 0 ? data.minimum : std::floor(data.minimum / step + kTolerance) * step;
    double top = std::ceil(data.maximum / step - kTolerance) * step;
    if (top <= bottom) top = bottom + step;
    return top > bottom && std::isfinite(top - bottom) ? SceneAxisRange{bottom, top, step} : SceneAxisRange{};
}

SceneAxisRange GetNiceAxisRange(CGraph& graph, const Range& data, Axis axis) {
    const double given = axis == Axis::Value ? graph.working.axes.yStep : graph.working.axes.xStep;
    // Widening adds up to two steps, and the grid must still be one that can be walked.
    const bool usable = IsUsableStep(given, data.Span() + 2 * given);
    return GetNiceAxisRange(data, usable ? given : AutomaticStep(graph, axis, data.Span()));
}

std::vector<int32_t> HeldSeries(const CGraph& graph) {
    const CSeriesList& list = graph.seriesList;
    const bool sample = graph.ShowsSampleSeries();
    std::vector<int32_t> held;
    for (CSeriesIterator walk(graph); walk.bIsValid();) {
        const int32_t number = walk.Current();
        if (sample || list.bHasSeries(number)) {
            held.push_back(number);
            walk.vNext();
        } else {
            walk.vPassBeyond(list.nNextSeries(number) - 1);
        }
    }
    return held;
}

// A series that holds no value at a category leaves its piles as they were, and a category where none holds one piles
// nothing above 0: only the series that hold values, at their own categories, can reach further.
Range StackReach(const CGraph& graph, const std::vector<int32_t>& held, Piling piling) {
    Range reach;
    if (held.empty()) return reach;
    CCategoryIterator at(graph, graph.nGetFirstVisibleCategory(), graph.nGetLastVisibleCategory());
    for (; at.bIsValid(); at.vNextWithValue(held)) {
        double piles[2] = {};  // down and up
        for (const int32_t series : held) {
            const double value = at.Value(series).value_or(0);
            double& pile = piles[piling == Piling::InTurn || value >= 0];
            pile += value;
            reach = {std::min(reach.minimum, pile), std::max(reach.maximum, pile)};
        }
    }
    return reach;
}

Range ReachFromZero(const CGraph& graph) {
    return {std::min(graph.dGetDataMinimum(), 0.0), std::max(graph.dGetDataMaximum(), 0.0)};
}

}  // namespace qelmar
