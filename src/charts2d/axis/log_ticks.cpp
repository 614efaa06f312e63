#include "charts2d/axis/log_ticks.h"

#include <numbers>
#include <vector>

#include "charts2d/axis/nice_step.h"
#include "charts2d/renderers/renderer.h"
#include "model/iterators.h"
#include "runtime/text/number_text.h"
#include "runtime/ticks.h"

namespace qelmar {
namespace {

// Powers of ten come out of log10 a hair off.
constexpr double kSlack = 1e-9;
constexpr double kMantissas[] = {1, 2, 5};
// The narrowest gap between 1, 2, 5 and 10, in decades: from 1 to 2 and from 5 to 10.
const double kOneTwoFiveGap = std::log10(2.0);

// As the axis maps them: 0 like 0.1.
double Decade(double value) { return value == 0 ? -1 : std::log10(std::abs(value)); }

// Its numbers are the integer exponents that floor and ceil give, which PowerOfTen takes.
int32_t Exponent(double decades) { return Truncate(std::clamp(decades, -400.0, 400.0)); }

// Of the values drawn on that axis; infinite when all are 0 or missing. The X values of a scatter or bubble chart
// lead each of its points, and its sizes follow.
double SmallestMagnitude(const CAxisGraph& graph, Axis axis) {
    const bool leadsWithX = !graph.Renderer().bTicksOnCategories(Axis::Category);
    const auto [first, last] = graph.VisibleCategories();
    double smallest = HUGE_VAL;
    for (const int32_t series : CSeriesIterator(graph)) {
        if (graph.ValueAxisOf(series) != axis) continue;
        const int32_t from = leadsWithX ? series + 1 : series;
        const int32_t to = leadsWithX ? from : series + std::max(graph.nGetValuesPerPoint(series), 1) - 1;
        std::vector<int32_t> members;
        for (int32_t member = from; member <= to; ++member) members.push_back(member);
        // The walk visits the categories where a member has a value, not the numbers between.
        for (CCategoryIterator at(graph, first, last); at.bIsValid(); at.vNextWithValue(members)) {
            for (const int32_t member : members) {
                const auto value = at.Value(member);
                if (value && *value != 0 && std::isfinite(*value)) smallest = std::min(smallest, std::abs(*value));
            }
        }
    }
    return smallest;
}

struct Decades {
    double low;
    double high;
};

Decades DecadesOf(const CAxisGraph& graph, const Range& range) {
    const double a = graph.Linearised(range.minimum);
    const double b = graph.Linearised(range.maximum);
    return {std::min(a, b), std::max(a, b)};
}

int32_t AxisLength(CAxisGraph& graph, const CAxisScale& scale, Axis axis, double decades, LogMapping mapping) {
    if (mapping == LogMapping::Mapped && scale.pixelScale != 0) return Truncate(std::abs(scale.pixelScale) * decades);
    const Rect panel = graph.GetPanelRect(axis);
    return graph.CategoriesHorizontal() ? panel.Height() : panel.Width();
}

IndexRange OneTwoFiveIndices(const Range& range) {
    const auto valueAt = [](int64_t index) { return LogTickValue({LogTicks::Kind::OneTwoFive}, Saturate(index)); };
    int64_t first = 3 * int64_t{Exponent(std::floor(Decade(range.minimum) + kSlack))};
    while (valueAt(first) < range.minimum * (1 - kSlack)) ++first;
    int64_t last = 3 * int64_t{Exponent(std::floor(Decade(range.maximum) + kSlack))} + 2;
    while (last > first && valueAt(last) > range.maximum * (1 + kSlack)) --last;
    return {Saturate(first), Saturate(last)};
}

}  // namespace

bool IsLogAxis(const CAxisGraph& graph, Axis axis) {
    return axis != Axis::Category && graph.bIsLogScale() && !graph.Renderer().bTicksOnCategories(Axis::Value);
}

Range LogDataRange(const CAxisGraph& graph, Axis axis, const Range& data) {
    const double largest = std::max(std::abs(data.minimum), std::abs(data.maximum));
    if (!(largest > 0) || !std::isfinite(largest)) return {1, 10};
    const double smallest = std::min(SmallestMagnitude(graph, axis), largest);
    const double low = PowerOfTen(Exponent(std::floor(Decade(smallest) + kSlack)));
    const double high = PowerOfTen(Exponent(std::ceil(Decade(largest) - kSlack)));
    return {low, high > low ? high : low * 10};
}

namespace {

int64_t TickCount(CAxisScale& scale, const LogTicks& ticks) {
    const LogTicks kept = scale.logTicks;
    scale.logTicks = ticks;
    const IndexRange indices = LogTickIndices(scale);
    scale.logTicks = kept;
    return int64_t{indices.last} - indices.first + 1;
}

// The user's step: in decades across two or more of them, else in the axis' values. Not rounded yet.
std::optional<double> UserLogStep(const CAxisGraph& graph, Axis axis) {
    const double setting = (axis == Axis::Secondary ? graph.working.secondaryAxes : graph.working.axes).yStep;
    return std::isfinite(setting) && setting > 0 ? std::optional(setting) : std::nullopt;
}

// Every `step` decades from a multiple of it; but where that leaves one decade or none within the range and there is
// room, from the lowest decade within it, every `step` decades or, if that is too far, at the two ends of those.
LogTicks WholeDecades(CAxisScale& scale, double step, double lowest, double highest, bool anyDistance,
                      double pixelsPerDecade, int32_t spacing) {
    const LogTicks multiples{LogTicks::Kind::Decades, step};
    if (TickCount(scale, multiples) >= 2) return multiples;
    const double decades = highest - lowest;
    if (!anyDistance && !(decades * pixelsPerDecade >= spacing)) return multiples;
    return LogTicks{LogTicks::Kind::Decades, std::min(step, decades), Exponent(lowest)};
}

LogTicks LogTicksFor(CAxisGraph& graph, Axis axis, int32_t spacing, LogMapping mapping) {
    CAxisScale& scale = graph.Scale(axis);
    const Decades decades = DecadesOf(graph, scale.range);
    const double span = decades.high - decades.low;
    if (!(span > 0) || !std::isfinite(span)) return LogTicks{};

    const std::optional<double> user = UserLogStep(graph, axis);
    const double pixelsPerDecade = AxisLength(graph, scale, axis, span, mapping) / span;
    const double lowest = std::ceil(decades.low - kSlack);
    const double highest = std::floor(decades.high + kSlack);
    if (highest - lowest >= 1) {
        // A step longer than all the decades, such as one left from a linear axis, would leave the axis its two ends
        // and nothing between: it is no step in decades, and the axis takes its own.
        const std::optional<double> decades = user && std::floor(*user + 0.5) <= highest - lowest
                                                  ? std::optional(std::max(1.0, std::floor(*user + 0.5)))
                                                  : std::nullopt;
        const double step = decades.value_or(std::max(1.0, dGetNiceStep(pixelsPerDecade, spacing, {.whole = true})));
        return WholeDecades(scale, step, lowest, highest, decades.has_value(), pixelsPerDecade, spacing);
    }
    // Where the values are largest, their steps are the closest on the screen.
    const double top = std::max(std::abs(scale.range.minimum), std::abs(scale.range.maximum));
    const double pixelsPerUnit = pixelsPerDecade / (top * std::numbers::ln10);
    // The user's step, unless it would leave fewer than two labels within the bounds, or labels that run into each
    // other: those would tell nothing.
    if (user && IsUsableStep(*user, scale.range.Span())) {
        const LogTicks even{LogTicks::Kind::Even, *user};
        if (TickCount(scale, even) >= 2 && *user * pixelsPerUnit >= spacing) return even;
    }
    const StepRules rules{.whole = graph.seriesList.Bounds().allInteger};
    double step = dGetNiceStep(pixelsPerUnit, spacing, rules);
    if (!IsUsableStep(step, scale.range.Span())) step = dGetNiceStep(1, scale.range.Span() / kMaxTicks, {});

    // Whichever shows more.
    const LogTicks even{LogTicks::Kind::Even, step};
    const LogTicks oneTwoFive{LogTicks::Kind::OneTwoFive};
    const bool oneTwoFiveFit = kOneTwoFiveGap * pixelsPerDecade > spacing;
    return oneTwoFiveFit && TickCount(scale, oneTwoFive) > TickCount(scale, even) ? oneTwoFive : even;
}

}  // namespace

bool ChooseLogTicks(CAxisGraph& graph, Axis axis, int32_t spacing, int32_t least, LogMapping mapping) {
    CAxisScale& scale = graph.Scale(axis);
    const LogTicks before = scale.logTicks;
    scale.logTicks = LogTicksFor(graph, axis, spacing, mapping);
    // Two labels that only just stand apart read better than one.
    if (TickCount(scale, scale.logTicks) < 2 && least < spacing) {
        if (const LogTicks closer = LogTicksFor(graph, axis, least, mapping); TickCount(scale, closer) >= 2) {
            scale.logTicks = closer;
        }
    }
    return scale.logTicks != before;
}

IndexRange LogTickIndices(const CAxisScale& scale) {
    const LogTicks& ticks = scale.logTicks;
    const Range& range = scale.range;
    IndexRange indices;
    switch (ticks.kind) {
        case LogTicks::Kind::Decades: {
            const double low = std::min(Decade(range.minimum), Decade(range.maximum));
            const double high = std::max(Decade(range.minimum), Decade(range.maximum));
            indices = {Exponent(std::ceil((low - ticks.origin) / ticks.step - kSlack)),
                       Exponent(std::floor((high - ticks.origin) / ticks.step + kSlack))};
            break;
        }
        case LogTicks::Kind::OneTwoFive: indices = OneTwoFiveIndices(range); break;
        case LogTicks::Kind::Even:
            indices = {Truncate(std::ceil(range.minimum / ticks.step - kSlack)),
                       Truncate(std::floor(range.maximum / ticks.step + kSlack))};
            break;
    }
    indices.last = Saturate(std::clamp<int64_t>(indices.last, indices.first, int64_t{indices.first} + kMaxTicks));
    return indices;
}

double LogTickValue(const LogTicks& ticks, int32_t index) {
    switch (ticks.kind) {
        case LogTicks::Kind::Decades: return PowerOfTen(Exponent(ticks.origin + index * ticks.step));
        case LogTicks::Kind::OneTwoFive: {
            const int32_t decade = index >= 0 ? index / 3 : -((2 - index) / 3);
            return PowerOfTen(decade) * kMantissas[index - 3 * decade];
        }
        case LogTicks::Kind::Even: return index * ticks.step;
    }
    return 0;
}

}  // namespace qelmar
