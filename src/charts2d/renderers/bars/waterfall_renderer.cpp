/*
 * Turns the values of one series into a staircase of floating bars. MeasureValues sends the
 * visible categories through a Staircase, which keeps the running level, and stores the resulting
 * runs in steps_ with their extent in categories_. Bars, labels and colours are then looked up
 * there by category, so the value axis has to be measured before they are asked for. On a time
 * axis the steps of a period are merged into one before they become a bar.
 */
#include "charts2d/renderers/bars/waterfall_renderer.h"

#include "charts2d/renderers/bars/bar_ink.h"
#include "charts2d/renderers/bars/bar_labels.h"
#include "drawing/geometry.h"
#include "drawing/painting.h"
#include "drawing/pens.h"
#include "model/series/category_list.h"
#include "presentation/legend.h"

namespace qelmar {
namespace {

// Makes the step of each category in turn. A category is marked by its attribute.
class Staircase {
public:
    explicit Staircase(bool subtotalsHaveColour) : subtotalsHaveColour_(subtotalsHaveColour) {}

    // Call once for each category in ascending order, because each step builds on the level left
    // by the last. Values 5 and -2 followed by a total give bars from 0 to 5, 3 to 5 and 0 to 3,
    // numbered 5, -2 and 3.
    CWaterfallStep Next(WaterfallStep mark, std::optional<double> value) {
        const bool isFirst = std::exchange(isFirst_, false);
        const double before = level_;
        CWaterfallStep step = mark == WaterfallStep::Total      ? Total()
                              : mark == WaterfallStep::Subtotal ? Subtotal()
                                                                : Change(value);
        step.before = before;
        step.after = level_;
        // An unknown mark moves the level like none, but is labelled like a total.
        if (mark != WaterfallStep::Plain && mark != WaterfallStep::Subtotal) {
            // One end of a total is 0, so the other end is the level: a bar from -4 to 0 has a
            // high of 0 and is numbered -4.
            step.number = step.high != 0 ? step.high : step.low;
        }
        // The first category counts as a total whatever its mark. Dropping the group keeps its
        // value out of the next subtotal: after 5 and -2 that is -2, not 3.
        if (isFirst) {
            step.kind = WaterfallStep::Total;
            group_.reset();
        }
        return step;
    }

private:
    // The changes since the first category, the last total or the last subtotal.
    struct Group {
        // The level at which the group began, where the subtotal's bar starts too.
        double start = 0;
        double sum = 0;
    };

    // Orders the ends, so that low never exceeds high for a fall. Equal ends count as a decrease.
    static CWaterfallStep Between(double start, double end) {
        return {.low = std::min(start, end),
                .high = std::max(start, end),
                .kind = end > start ? WaterfallStep::Increase : WaterfallStep::Decrease};
    }

    // A category without a value adds 0 but still opens a group, and is numbered with the level it
    // stands on.
    CWaterfallStep Change(std::optional<double> value) {
        if (!group_) group_ = Group{.start = level_};
        group_->sum += value.value_or(0);
        // The new level is worked out before the exchange stores it, and start receives the old
        // one.
        const double start = std::exchange(level_, level_ + value.value_or(0));
        CWaterfallStep step = Between(start, level_);
        step.number = value.value_or(step.high);
        return step;
    }

    // Leaves the level alone and ignores the category's value. Ending the group makes the next
    // subtotal count from here.
    CWaterfallStep Total() {
        group_.reset();
        CWaterfallStep step = Between(0, level_);
        step.kind = WaterfallStep::Total;
        return step;
    }

    // Leaves the level alone, as its changes are already in it. With no change since the last
    // total or subtotal there is no group, and the step is 0 from 0 to 0. Without a colour of its
    // own it keeps the kind of a rise or a fall.
    CWaterfallStep Subtotal() {
        const Group group = std::exchange(group_, std::nullopt).value_or(Group{});
        CWaterfallStep step = Between(group.start, group.start + group.sum);
        step.number = group.sum;
        if (subtotalsHaveColour_) step.kind = WaterfallStep::Subtotal;
        return step;
    }

    bool subtotalsHaveColour_;
    bool isFirst_ = true;
    double level_ = 0;
    // Empty from a total, a subtotal or the first category until the next change.
    std::optional<Group> group_;
};

// Gives both arms of a conditional the same type, as one StepOf returns a pointer and the other an
// optional.
std::optional<CWaterfallStep> CopyOf(const CWaterfallStep* step) { return step ? std::optional(*step) : std::nullopt; }

// Joins equal neighbouring steps into runs. For the values 5, none, none, 2 in plain categories
// the runs start at 0, 1 and 3: the first gap has a step unlike that of the 5, and the second gap
// shares it.
std::vector<CWaterfallRun> BuildSteps(const CAxisGraph& graph) {
    const int32_t series = graph.nGetFirstSeriesOfType(ChartType::Waterfall);
    const auto [first, last] = graph.VisibleCategories();
    const CCategoryList& categories = graph.seriesList.Categories();
    Staircase staircase(graph.nGetWaterfallColour(WaterfallStep::Subtotal) != kColourDefault);
    std::vector<CWaterfallRun> steps;
    // On a time axis a category without a time is drawn nowhere: a change of its own would lift the steps after it,
    // and the value axis, by what no step shows.
    const IndexRange visible{first, last};
    // The wider type lets the position move past the last category without overflow.
    for (int64_t at = graph.NextPlacedCategory(first, visible); at <= last;) {
        const auto category = static_cast<int32_t>(at);
        const auto mark = static_cast<WaterfallStep>(categories.Entry(category).attribute);
        const auto value = graph.bGetPointValue(series, category);
        const CWaterfallStep step = staircase.Next(mark, value);
        // A category of its own, with its colour or its text, starts a run of its own.
        const bool ownCategory = categories.nNextCategory(category, category) == category;
        // The comparison includes the levels before and after, so two changes of the same size do
        // not merge.
        if (steps.empty() || ownCategory || !(steps.back().step == step)) steps.push_back({category, step});
        // Up to the next value or category of its own, each category leaves the level where it is, as this one did.
        const bool level = !value && mark == WaterfallStep::Plain && category != last;
        const int64_t next = level ? std::min(graph.nNextPointWithValue(series, category + 1, last),
                                              categories.nNextCategory(category + 1, last))
                                   : at + 1;
        at = graph.NextPlacedCategory(next, visible);
    }
    return steps;
}

// Uses the ends of the bars, not their numbers: a change of 2 from a level of 100 needs an axis
// that reaches 102.
Range RangeOf(const std::vector<CWaterfallRun>& steps) {
    Range range;
    for (const auto& [first, step] : steps) range = Union(range, {step.low, step.high});
    return range;
}

}  // namespace

Range CWaterfallRenderer::MeasureValues(CAxisGraph& graph, Axis axis) {
    if (axis != Axis::Value) return CXYRenderer::GetValueRange(graph, axis);
    // Only the primary value axis rebuilds the steps. This comes before the final values are
    // switched on below, so the stored steps follow the animation while the returned range does
    // not.
    steps_ = BuildSteps(graph);
    categories_ = graph.VisibleCategories();
    if (!graph.animation.IsRunning()) return RangeOf(steps_);
    // The bars grow while the axis stays put.
    const FinalValues finished(graph);
    return RangeOf(BuildSteps(graph));
}

// Finds the last run that starts at or before the category: with runs at 0, 1 and 3, category 2
// belongs to the one at 1. Null outside the measured categories or before the first run. The
// pointer goes stale when the steps are rebuilt.
const CWaterfallRun* CWaterfallRenderer::RunOf(int32_t category) const {
    if (!categories_.Contains(category)) return nullptr;
    const auto after = std::ranges::upper_bound(steps_, category, {}, &CWaterfallRun::first);
    return after == steps_.begin() ? nullptr : &*std::prev(after);
}

const CWaterfallStep* CWaterfallRenderer::StepOf(int32_t category) const {
    const CWaterfallRun* run = RunOf(category);
    return run ? &run->step : nullptr;
}

// With runs at 0, 1 and 3, category 2 gives 1 to 2. The last run has no successor to end it, so it
// reaches to the last measured category.
IndexRange CWaterfallRenderer::LikeColumns(const CAxisGraph&, int32_t category) const {
    const CWaterfallRun* run = RunOf(category);
    if (!run) return {category, category};
    const bool isLast = run == &steps_.back();
    return {run->first, isLast ? categories_.last : std::next(run)->first - 1};
}

// The period ends before run.to. Changes of 5 and -2 from a level of 10 give a bar from 10 to 13,
// numbered 3; the 15 in between is not shown.
std::optional<CWaterfallStep> CWaterfallRenderer::StepOf(const CAxisGraph& graph, const CategoryRun& run) const {
    const CWaterfallStep* first = StepOf(run.from);
    const CWaterfallStep* last = StepOf(run.to - 1);
    if (!first || !last) return std::nullopt;
    // The mark comes from the category, because the kind of a step cannot tell: the first category
    // is always a total there, and a subtotal without a colour passes for a rise or a fall.
    const auto mark = static_cast<WaterfallStep>(graph.seriesList.Categories().Entry(run.to - 1).attribute);
    if (run.to - run.from < 2 || mark == WaterfallStep::Total || mark == WaterfallStep::Subtotal) return *last;
    const bool starts = run.from == categories_.first;
    return CWaterfallStep{.low = std::min(first->before, last->after),
                          .high = std::max(first->before, last->after),
                          .number = last->after - first->before,
                          .kind = starts                        ? WaterfallStep::Total
                                  : last->after > first->before ? WaterfallStep::Increase
                                                                : WaterfallStep::Decrease,
                          .before = first->before,
                          .after = last->after};
}

// Gives one bar or none. Its value is the step's number while its ends are the step's low and
// high, so a change of -2 from 5 still runs upwards from 3 to 5.
CBarRenderer::Bars CWaterfallRenderer::BarsOf(const CAxisGraph& graph, const BarColumn& column,
                                              const SeriesInSlots& series) const {
    const CategoryRun* period = Slots().byPeriod ? column.at.Group() : nullptr;
    const auto step = period ? StepOf(graph, *period) : CopyOf(StepOf(column.at.Category()));
    if (!step) return {};
    Bar bar = BarIn(column, 0, series.first, step->number);
    bar.from = step->low;
    bar.to = step->high;
    return {bar};
}

void CWaterfallRenderer::Draw(CAxisGraph& graph) {
    BarInk ink(graph, BarInk::Corners::Square);
    ForEachColumn(graph, [&](const Bars& bars) {
        for (const Bar& bar : bars) ink.DrawPlainBar(bar, nGetSeriesColour(graph, bar.series, bar.category));
    });
}

void CWaterfallRenderer::DrawValueLabels(CAxisGraph& graph) {
    if (!graph.nGetSeriesLabelOption(kAnySeries, LabelPart::Value)) return;
    const BarLabeller labeller(graph);
    ForEachColumn(graph, [&](const Bars& bars) {
        // The high end goes in with the step's number, also for a fall: from 5 to 3 it passes 5
        // and -2.
        for (const Bar& bar : bars) labeller.PlaceValueLabel(bar, bar.to, bar.value);
    });
}

// There is one staircase, whichever series is asked for.
std::optional<Point> CWaterfallRenderer::bGetCategoryPixel(CAxisGraph& graph, PixelQuery query, int32_t, int32_t point,
                                                           CXError* error) const {
    return CBarRenderer::bGetCategoryPixel(graph, query, graph.nGetFirstSeriesOfType(nGetChartType()), point, error);
}

bool CWaterfallRenderer::bDrawLegendSymbol(CAxisGraph& graph, int32_t series, const Rect& rect) const {
    std::vector<WaterfallStep> kinds = {WaterfallStep::Total, WaterfallStep::Increase, WaterfallStep::Decrease};
    if (graph.nGetWaterfallColour(WaterfallStep::Subtotal) != kColourDefault) {
        kinds.insert(kinds.begin() + 1, WaterfallStep::Subtotal);
    }
    // A kind without a colour of its own takes that of the series.
    const auto colourOf = [&](WaterfallStep kind) {
        const Colour ofKind = graph.nGetWaterfallColour(kind);
        return ofKind == kColourDefault ? graph.nGetCategoryColour(series) : ofKind;
    };
    // The box and its frame in the colour of the totals, then the other kinds side by side within the frame.
    DrawLegendBoxSymbol(graph, series, rect, colourOf(kinds.front()));
    const Rect inside = Inset(rect, 1, 1);
    const int64_t width = inside.Width();
    const int64_t count = std::ssize(kinds);
    // Starts at 1, since the box already shows the totals. Neighbours compute their shared edge
    // alike, so rounding leaves no gap: a width of 10 and three kinds give 3 to 6 and 6 to 10.
    for (int64_t i = 1; i < count; ++i) {
        const Rect part = {ClampPixel(inside.left + width * i / count), inside.top,
                           ClampPixel(inside.left + width * (i + 1) / count), inside.bottom};
        DrawRectangleWithoutPen(graph.Painter(), SolidBrush(colourOf(kinds[i])), part);
    }
    return true;
}

// Looks up the merged step of a period just as the bars do, so that colour and bar agree. Where
// neither the point nor its kind sets a colour, the caller gets kColourNotSet.
Colour CWaterfallRenderer::nGetSeriesColour(const CAxisGraph& graph, int32_t series, int32_t point) const {
    if (const Colour own = graph.nGetPointOwnColour(series, point); own != kColourNotSet) return own;
    const auto run = PeriodOf(graph, point);
    const auto step = run ? StepOf(graph, *run) : CopyOf(StepOf(point));
    const Colour ofKind = step ? graph.nGetWaterfallColour(step->kind) : kColourDefault;
    return ofKind == kColourDefault ? kColourNotSet : ofKind;
}

}  // namespace qelmar
