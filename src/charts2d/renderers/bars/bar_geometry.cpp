/*
 * Works out where bars stand along the category axis, in signed pixels, and which pixels and
 * values they cover. Slots come first, for a category or for a group; ColumnAt then places a
 * column from them, and BarIn takes one bar out of the column, with its two value ends still to be
 * set. Scale and spacing are read from the graph on each call, so results hold only while these
 * stay the same.
 */
#include "charts2d/renderers/bars/bar_geometry.h"

#include <algorithm>

#include "charts2d/renderers/renderer.h"

namespace qelmar {
namespace {

constexpr double kCategoryToBarsRatio = 3.22;  // with the automatic spacing
constexpr double kLeastWidth = 5;              // the gap goes before a bar gets narrower

// Lengths are worked out as if the axis ran towards larger pixels.
double PixelsPerUnit(const CAxisGraph& graph) { return std::abs(graph.Scale(Axis::Category).pixelScale); }

// No bars, or an axis without a scale, give empty slots, hence the tests for a count of 0 further
// down. Three bars in 60 pixels on an axis that runs backwards get a width of -20 and a negative
// gap.
BarSlots SlotsIn(const CAxisGraph& graph, double room, int32_t gap) {
    const int32_t count = graph.Renderer().nGetBarSlotCount(graph);
    if (count <= 0 || PixelsPerUnit(graph) == 0) return {};
    const int32_t sign = graph.Scale(Axis::Category).pixelScale < 0 ? -1 : 1;
    return {count, sign * room / count, sign * gap};
}

std::optional<BarSlots> SlotsIfWideEnough(const CAxisGraph& graph, double room, int32_t gap) {
    const BarSlots slots = SlotsIn(graph, room, gap);
    // Wide gaps can make the room negative, which the absolute width alone would let pass: 10
    // pixels less two gaps of 40 is -70.
    return room > 0 && std::abs(slots.width) >= kLeastWidth ? std::optional(slots) : std::nullopt;
}

std::optional<BarSlots> SpacedSlots(const CAxisGraph& graph) {
    const double category = PixelsPerUnit(graph);
    if (const int32_t gap = graph.nGetSpacing(); gap != kSpacingNotSet) {
        return SlotsIfWideEnough(graph, category - 2.0 * gap, gap);
    }
    // The bars of a two-sided chart touch, as those of a population pyramid do.
    const double room = graph.Type() == ChartType::TwoSidedBar ? category : category / kCategoryToBarsRatio;
    // A category of 100 pixels leaves 31.06 for the bars and a gap of 34 on either side.
    return SlotsIfWideEnough(graph, room, TruncatePixel((category - room) / 2));
}

// A group covers all its categories: the last one has also taken in those that were left over.
double SlotWidth(const CAxisGraph& graph, const BarSlots& slots, const CCategoryIterator& at, double start) {
    const CategoryRun* group = at.Group();
    if (!group || slots.count == 0) return slots.width;
    const double pixelsPerUnit = graph.Scale(Axis::Category).pixelScale / slots.count;
    // The group's end is exclusive: from 1 to 4 at 20 pixels a category, two bars get 30 each.
    if (!graph.bIsTimeAxis()) return (group->to - group->from) * pixelsPerUnit;
    const double toLastTime = (graph.CategoryX(group->to - 1).value_or(start) - start) * pixelsPerUnit;
    // Both lengths carry the axis' sign, so their quotient compares sizes in either direction.
    return toLastTime / slots.width > 1 ? toLastTime : slots.width;
}

}  // namespace

// The pixels that the bar is drawn on, so that each of them hits it.
bool Bar::Covers(int32_t pixel) const {
    if (width == 0) return false;
    // The far end is exclusive, so that bars sharing an edge do not share a pixel: start 10 and
    // width 5 cover 10 to 14.
    const int32_t from = RoundPixel(start), to = RoundPixel(start + width);
    return std::min(from, to) <= pixel && pixel < std::max(from, to);
}

double Bar::Kept(const CAxisGraph& graph, double value) const {
    const auto range = PanelRange(graph, axis);
    return range ? std::clamp(value, range->minimum, range->maximum) : value;
}

BarSpan Bar::Span(const CAxisGraph& graph) const {
    return {RoundPixel(start), graph.nValueToPixelY(Kept(graph, from), axis), RoundPixel(start + width),
            graph.nValueToPixelY(Kept(graph, to), axis)};
}

bool Bar::IsShown(const CAxisGraph& graph) const {
    const auto range = PanelRange(graph, axis);
    if (!range) return true;
    const auto [low, high] = std::minmax(from, to);
    // A bar of no length still counts at a bound, while a longer one must reach inside: in 0 to
    // 100, one from 100 to 120 is not shown.
    if (low == high) return range->minimum <= low && low <= range->maximum;
    return high > range->minimum && low < range->maximum;
}

std::optional<Range> PanelRange(const CAxisGraph& graph, Axis axis) {
    if (!graph.IsTwoSided()) return std::nullopt;
    const Range range = graph.Scale(axis).range;
    // std::clamp needs ordered bounds, so a reversed range counts as none.
    return range.minimum <= range.maximum ? std::optional(range) : std::nullopt;
}

Bar BarIn(const BarColumn& column, int32_t slot, int32_t series, double value) {
    return {.series = series,
            .category = column.at.Category(),
            .value = value,
            .start = column.start + (column.firstSlot + slot) * column.slotWidth,
            .width = column.slotWidth};
}

BarSlots CategorySlots(const CAxisGraph& graph) {
    return SpacedSlots(graph).value_or(SlotsIn(graph, PixelsPerUnit(graph), 0));
}

bool HasNarrowSlots(const CAxisGraph& graph) { return !SpacedSlots(graph); }

double dGetGroupedCategoryWidth(const CAxisGraph& graph) {
    // A step of months counts 31 days for each. Columns that wide would merge every shorter month with the next.
    constexpr double kShortestMonth = 28.0 / 31;
    const double step = graph.Scale(Axis::Category).step;
    if (!graph.bIsTimeAxis()) return step;
    switch (graph.timeAxis.GetMode()) {
        case CTimeAxis::Mode::DateOnly: return static_cast<double>(nTimeUnitMilliseconds(TimeUnit::Day));
        case CTimeAxis::Mode::TimeOnly: return static_cast<double>(nTimeUnitMilliseconds(TimeUnit::Second));
        default: return graph.timeAxis.TickUnit() >= TimeUnit::Month ? step * kShortestMonth : step;
    }
}

BarSlots GroupSlots(const CAxisGraph& graph, double columnWidth) {
    const double room = columnWidth * PixelsPerUnit(graph);
    const bool isSpaced = graph.bIsTimeAxis() && graph.timeAxis.HasWholeLabels();
    const int32_t gap = isSpaced ? std::max(graph.nGetSpacing(), 0) : 0;
    // The gap comes off once, as ColumnAt puts none before such a column on a time axis: 40 pixels
    // with a gap of 4 give two bars 18 each and leave 4 free after them.
    return SlotsIfWideEnough(graph, room - gap, gap).value_or(SlotsIn(graph, room, 0));
}

Range TimePeriodAt(const CAxisGraph& graph, double value) {
    const CAxisScale& scale = graph.Scale(Axis::Category);
    const CTimeAxis& time = graph.timeAxis;
    const int64_t point = time.GridPointAtOrBefore(scale.range.minimum, scale.step, value);
    return {time.GridPoint(scale.range.minimum, scale.step, point),
            time.GridPoint(scale.range.minimum, scale.step, point + 1)};
}

// If categories 1 and 2 fall in one period, 3 has no time, and 4 and 5 fall in the next, the runs
// are 1 to 4 and 4 to 6, ends exclusive, with middles 2 and 5. Without any times the list is
// empty.
std::shared_ptr<const RunList> PeriodRuns(const CAxisGraph& graph, Grouping grouping, IndexRange categories) {
    auto list = std::make_shared<RunList>(RunList{grouping, {}});
    const auto close = [&](int32_t from, int32_t to) { list->runs.push_back({from + (to - from) / 2, from, to}); };
    std::optional<double> period;
    int32_t from = categories.first;
    for (int64_t at = graph.NextPlacedCategory(categories.first, categories); at <= categories.last;
         at = graph.NextPlacedCategory(at + 1, categories)) {
        const auto category = static_cast<int32_t>(at);
        const auto time = graph.CategoryX(category);
        if (!time) continue;
        const double start = TimePeriodAt(graph, *time).minimum;
        // Only neighbours are compared: a period that comes back after another one gets a second
        // run.
        if (period && start != *period) {
            close(from, category);
            from = category;
        }
        period = start;
    }
    if (period) close(from, categories.last + 1);
    return list;
}

std::optional<Range> ColumnPeriod(const CAxisGraph& graph, const CCategoryIterator& at) {
    const auto start = ColumnStart(graph, at);
    return start ? std::optional(TimePeriodAt(graph, *start)) : std::nullopt;
}

std::optional<double> ColumnStart(const CAxisGraph& graph, const CCategoryIterator& at) {
    if (!at.bIsValid()) return std::nullopt;
    const CategoryRun* group = at.Group();
    const int32_t first = group ? group->from : at.Category();
    // A category reaches half a unit to either side of its number, so category 3 starts at 2.5.
    if (!graph.bIsTimeAxis()) return first - 0.5;

    const IndexRange members{first, group ? group->to - 1 : first};
    const int64_t placed = graph.NextPlacedCategory(first, members);
    return placed <= members.last ? graph.CategoryX(static_cast<int32_t>(placed)) : std::nullopt;
}

// The column keeps a reference to the iterator, which must outlive it; BarIn reads the category
// through it.
std::optional<BarColumn> ColumnAt(const CAxisGraph& graph, const BarSlots& slots, const CCategoryIterator& at) {
    const CAxisScale& scale = graph.Scale(Axis::Category);
    const auto toPixel = [&](double value) { return value * scale.pixelScale + scale.pixelOffset; };
    if (slots.byPeriod) {
        const auto period = ColumnPeriod(graph, at);
        if (!period || slots.count == 0) return std::nullopt;
        const double from = toPixel(period->minimum), to = toPixel(period->maximum);
        // A period from pixel 100 to 160 with a gap of 5 gives two bars 25 each, the first at 105.
        return BarColumn{at, from + slots.gap, (to - from - 2.0 * slots.gap) / slots.count, slots.first};
    }
    const auto start = ColumnStart(graph, at);
    if (!start) return std::nullopt;
    return BarColumn{at, *start * scale.pixelScale + scale.pixelOffset + (graph.bIsTimeAxis() ? 0 : slots.gap),
                     SlotWidth(graph, slots, at, *start), slots.first};
}

}  // namespace qelmar
