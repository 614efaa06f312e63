#include "charts2d/renderers/bars/bar_renderer.h"

#include <ranges>

#include "charts2d/axis/axis_ticks.h"
#include "charts2d/axis/time_labels.h"
#include "charts2d/renderers/bars/bar_ink.h"
#include "charts2d/renderers/bars/bar_labels.h"
#include "charts2d/renderers/series_values.h"
#include "model/run_building.h"
#include "presentation/legend.h"
#include "presentation/tooltip_text.h"
#include "runtime/ticks.h"

namespace qelmar {
namespace {

// Bars start at 0, or at the category axis where that lies above 0.
double Baseline(const CAxisGraph& graph, Axis axis) {
    const double crossing = graph.Scale(Axis::Category).crossing;
    if (!(crossing > 0)) return 0;
    return axis == Axis::Secondary ? graph.dPixelToValueY(graph.nValueToPixelY(crossing), axis) : crossing;
}

// Ticks are 31 days apart, so one may fall on any day of the month that it names.
double MiddleOfMonth(const CTimeAxis& time, double value) {
    constexpr uint8_t kMiddleDay = 15;
    const CXDate date = time.vValueToDateTime(value).date;
    return std::max(time.dDateTimeToValue({{kMiddleDay, date.month, date.year}, 0}), time.dGetMin());
}

// Outside its panel a two-sided chart shows nothing of a bar: not in the other panel, nor between the two.
bool IsInPanel(const CAxisGraph& graph, Axis axis, const AxisCursor& cursor) {
    const auto range = PanelRange(graph, axis);
    const double value = cursor.Value(axis);
    return !range || (range->minimum <= value && value <= range->maximum);
}

}  // namespace

// ---- The layout

Grouping CBarRenderer::nGetGroupingMode(const CAxisGraph& graph) {
    const Grouping setting = graph.working.chart.barGrouping;
    return setting == Grouping::None && graph.bIsTimeAxis() ? Grouping::Sum : setting;
}

int32_t CBarRenderer::nGetBarSlotCount(const CAxisGraph& graph) const {
    return graph.nGetSeriesCountOfType(ChartType::GroupedBar);
}

Range CBarRenderer::GetValueRange(CAxisGraph& graph, Axis axis) {
    if (axis == Axis::Category) return CXYRenderer::GetValueRange(graph, axis);
    if (axis == Axis::Value) {
        const bool isWide = graph.bIsTimeAxis() || (bIsGrouped(graph) && MergesCategories() && HasNarrowSlots(graph));
        columnWidth_ = isWide ? std::optional(dGetGroupedCategoryWidth(graph)) : std::nullopt;
        PrepareBars(graph);
    }
    return MeasureValues(graph, axis);
}

Range CBarRenderer::MeasureValues(CAxisGraph& graph, Axis axis) {
    return bIsGrouped(graph) ? MeasureBars(graph, {axis}) : CXYRenderer::GetValueRange(graph, axis);
}

Range CBarRenderer::MeasureBars(CAxisGraph& graph, std::initializer_list<Axis> axes) const {
    const FinalValues finished(graph);
    CValueRange ends;
    const auto widen = [&](const Bars& bars) {
        for (const Bar& bar : bars) {
            if (std::ranges::count(axes, bar.axis) > 0) ends.Widen(bar.to);
        }
    };
    const IndexRange categories = bIsGrouped(graph) ? drawn_ : graph.VisibleCategories();
    WalkColumns(graph, categories, widen);
    WalkFarGroups(graph, categories, widen);
    return RangeWithZero(ends);
}

// Groups are cut from the drawing outwards only as far as they can be seen: a plot of millions of pixels would have
// millions of them. Beyond, only the groups that hold values are cut, each from its first value.
void CBarRenderer::WalkFarGroups(CAxisGraph& graph, IndexRange categories,
                                 const std::function<void(const Bars&)>& visit) const {
    if (!HasGroups() || slots_.byPeriod || !graph.bHasDataToDraw()) return;
    const SeriesInSlots series = OwnSeries(graph);
    if (series.numbers.empty()) return;
    const IndexRange near = CategoriesNearDrawing(graph, categories);
    const IndexRange far[] = {{categories.first, std::min(categories.last, near.first - 1)},
                              {std::max(categories.first, near.last + 1), categories.last}};
    for (const auto [first, last] : far) {
        if (last < first) continue;
        auto groups = std::make_shared<const RunList>(
            RunList{nGetGroupingMode(graph), GroupHeldCategories(graph, graph.nGetFirstSeriesOfType(nGetChartType()),
                                                                 series.numbers, first, last, LeastGroupWidth())});
        for (const auto& at : CCategoryIterator(graph, std::move(groups))) visit(BarsAt(graph, at, series));
    }
}

int32_t CBarRenderer::LeastGroupWidth() const {
    return std::max(TruncatePixel(std::abs(slots_.count * slots_.width)), 1);
}

// A time axis reaches to the end of the last bar.
TickRange CBarRenderer::GetTickRange(const CAxisGraph& graph, Axis axis, Range range) const {
    if (axis == Axis::Category && FillsPeriods(graph)) return PeriodTickRange(graph, range);
    TickRange found = CBarRendererBase::GetTickRange(graph, axis, range);
    if (axis != Axis::Category || !graph.bIsTimeAxis()) return found;

    CCategoryIterator last = Columns(graph, drawn_);
    last.vRestart(Direction::Backward);
    if (const auto start = ColumnStart(graph, last)) {
        found.range.maximum = std::max(found.range.maximum, *start + columnWidth_.value_or(0));
    }
    return found;
}

// The axis runs from the start of the first category's period to the end of the last one's, whole periods that
// bars fill. A tick stands at the start of each.
TickRange CBarRenderer::PeriodTickRange(const CAxisGraph& graph, Range range) const {
    const CTimeAxis& time = graph.timeAxis;
    const double step = graph.Scale(Axis::Category).step;
    if (!graph.bHasFixedXMinimum()) range.minimum = TimePeriodAt(graph, range.minimum).minimum;
    if (!graph.bHasFixedXMaximum()) range.maximum = TimePeriodAt(graph, range.maximum).maximum;
    int64_t last = time.GridPointAtOrBefore(range.minimum, step, range.maximum);
    if (last > 0 && time.GridPoint(range.minimum, step, last) >= range.maximum) --last;
    return {{0, Saturate(std::clamp<int64_t>(last, 0, kMaxTicks))}, range};
}

bool CBarRenderer::FillsPeriods(const CAxisGraph& graph) const {
    return FillsPeriodsOfTime() && graph.bIsTimeAxis() && graph.Scale(Axis::Category).step > 0;
}

void CBarRenderer::PrepareBars(CAxisGraph& graph) {
    slots_ = columnWidth_ ? GroupSlots(graph, *columnWidth_) : CategorySlots(graph);
    slots_.byPeriod = FillsPeriods(graph);
    periods_ = {};
    slots_.first = graph.Renderer().FirstBarSlotOf(graph, *this);
    // Not the graph's range: a line in the same chart widens that.
    drawn_ = GetDrawnCategoryRange(graph);
}

// On a time axis a label stands under the middle of its bar.
double CBarRenderer::dGetCategoryX(const CAxisGraph& graph, Axis axis, double value, int32_t row) const {
    if (axis != Axis::Category || row != 0 || !graph.bIsTimeAxis()) return value;
    if (FillsPeriods(graph)) {
        const Range period = TimePeriodAt(graph, value);
        return period.minimum / 2 + period.maximum / 2;
    }
    const CTimeAxis& time = graph.timeAxis;
    const bool namesMonth = time.TickUnit() == TimeUnit::Month && time.GetKind() == CTimeAxis::Kind::DateTime;
    return namesMonth && !time.HasWholeLabels() ? MiddleOfMonth(time, value) : value + graph.Scale(axis).step / 2;
}

// A tick at the end of the axis begins no bar's period, so it names none.
std::wstring CBarRenderer::GetTickLabelText(const CAxisGraph& graph, Axis axis, int32_t tick, int32_t row,
                                            const CNumberFormat& format) const {
    const bool endsAxis = axis == Axis::Category && row == 0 && FillsPeriods(graph) &&
                          graph.TickValue(axis, tick) >= graph.Scale(axis).range.maximum;
    return endsAxis ? std::wstring() : CBarRendererBase::GetTickLabelText(graph, axis, tick, row, format);
}

// ---- The walk

CBarRenderer::SeriesInSlots CBarRenderer::OwnSeries(const CAxisGraph& graph) const {
    const CSeriesList& list = graph.seriesList;
    const bool sample = graph.ShowsSampleSeries();
    SeriesInSlots found;
    int64_t slot = 0;
    CSeriesIterator walk(graph, nGetChartType());
    if (walk.bIsValid()) found.first = walk.Current();
    while (walk.bIsValid()) {
        const int32_t series = walk.Current();
        if (!sample && !list.bHasSeries(series)) {
            slot += walk.vPassBeyond(list.nNextSeries(series) - 1);
            continue;
        }
        // A series never given a value keeps its slot, but has no bar: grouped, it would have the sum of nothing in
        // every group.
        if (const CPointValues& values = list.Values(series); !sample && values.nFirstSlot() > values.nLastSlot()) {
            ++slot;
            walk.vNext();
            continue;
        }
        found.numbers.push_back(series);
        found.slots.push_back(Saturate(slot++));
        walk.vNext();
    }
    return found;
}

CCategoryIterator CBarRenderer::Columns(const CAxisGraph& graph, IndexRange categories) const {
    if (slots_.byPeriod) {
        const CAxisScale& scale = graph.Scale(Axis::Category);
        const PeriodKey key{categories, scale.range.minimum, scale.step};
        if (!periods_.runs || !(periods_.key == key))
            periods_ = {key, PeriodRuns(graph, nGetGroupingMode(graph), categories)};
        return {graph, periods_.runs};
    }
    if (!HasGroups()) return {graph, categories.first, categories.last};
    // The groups that the drawing can show; those beyond are measured apart.
    const auto [first, last] = CategoriesNearDrawing(graph, categories);
    return graph.pNewRunIterator(nGetGroupingMode(graph), graph.nGetFirstSeriesOfType(nGetChartType()), first, last,
                                 LeastGroupWidth());
}

CBarRenderer::Bars CBarRenderer::BarsOf(const CAxisGraph& graph, const BarColumn& column,
                                        const SeriesInSlots& series) const {
    Bars bars;
    for (size_t i = 0; i < series.numbers.size(); ++i) {
        const int32_t number = series.numbers[i];
        if (const auto value = column.at.Value(number)) {
            Bar& bar = bars.emplace_back(BarIn(column, series.slots[i], number, *value));
            bar.axis = graph.ValueAxisOf(number);
            bar.from = Baseline(graph, bar.axis);
            bar.to = *value;
        }
    }
    return bars;
}

CBarRenderer::Bars CBarRenderer::BarsAt(const CAxisGraph& graph, const CCategoryIterator& at,
                                        const SeriesInSlots& series) const {
    const auto column = ColumnAt(graph, slots_, at);
    return column && series.first != kAnySeries ? BarsOf(graph, *column, series) : Bars();
}

void CBarRenderer::WalkColumns(const CAxisGraph& graph, IndexRange categories,
                               const std::function<void(const Bars&)>& visit, Reach reach) const {
    if (!graph.bHasDataToDraw()) return;
    const SeriesInSlots series = OwnSeries(graph);
    // Only numbers without a series: no value anywhere.
    if (series.numbers.empty() && HasBarsOnlyAtValues()) return;
    CCategoryIterator columns = Columns(graph, categories);
    columns.vRestart(graph.CategoriesRunForward() ? Direction::Forward : Direction::Backward);
    if (reach == Reach::Seen) {
        const auto [first, last] = CategoriesNearDrawing(graph, categories);
        columns.vKeepWithin(first, last);
    }
    // Groups without a value hold bars of 0 (the sum of nothing): where those show nothing, the walk passes over them.
    const bool passesZeros = HasGroups() && ShowsNothingAtZero(graph);
    const auto showsNothing = [&](const Bars& bars) {
        return bars.empty() ||
               (passesZeros && std::ranges::all_of(bars, [](const Bar& bar) { return bar.value == 0; }));
    };
    while (columns.bIsValid()) {
        const Bars bars = BarsAt(graph, columns, series);
        visit(bars);
        showsNothing(bars) && HasBarsOnlyAtValues() ? columns.vNextWithValue(series.numbers)
                                                    : vNextApart(graph, columns, bars, series);
    }
}

void CBarRenderer::vNextApart(const CAxisGraph& graph, CCategoryIterator& at, const Bars& bars,
                              const SeriesInSlots& series) const {
    const int32_t category = at.Category();
    const IndexRange like = LikeColumns(graph, category);
    const bool forward = graph.CategoriesRunForward();
    const int64_t beyond = forward ? int64_t{like.last} - category : int64_t{category} - like.first;
    if (bars.empty() && at.bIsPlainRange() && graph.bIsTimeAxis()) {
        // A category without a time has no column, nor has any up to the next category that has one.
        const Direction direction = forward ? Direction::Forward : Direction::Backward;
        const int64_t next =
            graph.NextPlacedCategory(int64_t{category} + (forward ? 1 : -1), graph.VisibleCategories(), direction);
        return at.vNextAt(Saturate(next));
    }
    if (bars.empty() || beyond <= 0 || !at.bIsPlainRange()) return at.vNext();
    const int32_t pixel = RoundPixel(bars.front().start);
    const auto onPixel = [&](int64_t steps) {
        const auto other = static_cast<int32_t>(forward ? category + steps : category - steps);
        const Bars there = BarsAt(graph, CCategoryIterator(graph, other, other), series);
        return !there.empty() && RoundPixel(there.front().start) == pixel;
    };
    // Along a run of like columns the pixels only move one way.
    const int64_t steps = *std::ranges::partition_point(std::views::iota(int64_t{1}, beyond + 1), onPixel);
    at.vNextAt(static_cast<int32_t>(forward ? category + steps : category - steps));
}

void CBarRenderer::ForEachColumn(const CAxisGraph& graph, const std::function<void(const Bars&)>& visit) const {
    WalkColumns(graph, drawn_, visit, Reach::Seen);
}

// ---- Drawing

void CBarRenderer::Draw(CAxisGraph& graph) {
    BarInk ink(graph, BarInk::Corners::AsChart);
    const auto draw = [&](const Bar& bar) {
        if (bar.IsShown(graph)) ink.DrawBarShape(bar);
    };
    // Each bar covers the relief of the one to its left, or below it.
    ForEachColumn(graph, [&](const Bars& bars) {
        if (graph.CategoriesRunForward()) {
            std::ranges::for_each(bars, draw);
        } else {
            std::ranges::for_each(bars | std::views::reverse, draw);
        }
    });
}

bool CBarRenderer::HasLabelledSeries(const CAxisGraph& graph) const {
    return std::ranges::any_of(OwnSeries(graph).numbers,
                               [&](int32_t series) { return graph.nGetSeriesLabelOption(series, LabelPart::Value); });
}

void CBarRenderer::DrawValueLabels(CAxisGraph& graph) {
    if (!HasLabelledSeries(graph)) return;
    const BarLabeller labeller(graph);
    ForEachColumn(graph, [&](const Bars& bars) {
        for (const Bar& bar : bars) {
            if (graph.nGetSeriesLabelOption(bar.series, LabelPart::Value))
                labeller.PlaceValueLabel(bar, bar.to, bar.value);
        }
    });
}

// ---- The legend

// Horizontal bars are piled from the bottom up, and the legend lists them as they lie.
std::unique_ptr<CLegendWalk> CBarRenderer::NewLegendWalk(const CAxisGraph& graph) const {
    if (graph.Type() != ChartType::HorizontalBar) return CBarRendererBase::NewLegendWalk(graph);
    return std::make_unique<CSeriesLegendWalk>(graph, nGetChartType(), Direction::Backward);
}

// Three rising bars.
bool CBarRenderer::bDrawLegendSymbol(CAxisGraph& graph, int32_t series, const Rect& rect) const {
    constexpr int32_t kBars = 3;
    const CBrushRecord brush = SolidBrush(nGetLegendColour(graph, series), graph.nGetSeriesAlpha(series));
    const int32_t side = std::min(rect.Width(), rect.Height());
    const int32_t rise = (side + kBars - 1) / kBars;
    const int32_t width = rect.Width() / kBars;
    const int32_t bottom = rect.top + (rect.Height() - side) / 2 + kBars * rise;
    for (int32_t bar = 0; bar < kBars; ++bar) {
        const int32_t left = rect.left + bar * (width + 1);
        DrawRectangleWithoutPen(graph.Painter(), brush, {left, bottom - (bar + 1) * rise, left + width, bottom});
    }
    return true;
}

// ---- Queries

CBarRenderer::Bars CBarRenderer::BarsUnder(const CAxisGraph& graph, const AxisCursor& cursor) const {
    if (slots_.width == 0) return {};
    const SeriesInSlots series = OwnSeries(graph);
    if (!HasGroups() && !slots_.byPeriod) {
        // On a time axis a column begins at its category.
        const double half = columnWidth_.value_or(0) / 2;
        const auto category = graph.bIsTimeAxis() ? graph.timeAxis.nFindNearestCategory(cursor.x - half, half)
                                                  : VisibleCategoryAt(graph, cursor);
        // In a mixed chart the lines draw more categories than the bars do.
        return category && drawn_.Contains(*category) ? BarsAt(graph, {graph, *category, *category}, series) : Bars();
    }
    // The cursor is in the drawing.
    CCategoryIterator columns = Columns(graph, drawn_);
    const auto [first, last] = CategoriesNearDrawing(graph, drawn_);
    columns.vKeepWithin(first, last);
    for (const auto& at : columns) {
        const auto column = ColumnAt(graph, slots_, at);
        if (!column) continue;
        const Bar whole{.start = column->start, .width = slots_.count * column->slotWidth + slots_.gap};
        if (whole.Covers(cursor.along.x)) return BarsAt(graph, at, series);
    }
    return {};
}

std::optional<Bar> CBarRenderer::BarAt(const CAxisGraph& graph, const AxisCursor& cursor) const {
    std::optional<Bar> nearest;
    double nearestDistance = HUGE_VAL;
    for (const Bar& bar : BarsUnder(graph, cursor)) {
        if (!bar.IsShown(graph) || !IsInPanel(graph, bar.axis, cursor)) continue;
        // An axis that was left no room draws its bars without length, and reads every pixel as 0: none of them is
        // there to hover, though each starts at 0.
        if (graph.Scale(bar.axis).pixelScale == 0) continue;
        if (!IsWithinAxis(graph, bar.axis, bar.from, bar.to)) continue;
        // From where it is drawn: a two-sided chart's bar from 0 on a logarithmic axis starts at its panel's edge, not
        // where the axis places 0.
        const auto linear = [&](double value) { return Linear(graph, bar.axis, bar.Kept(graph, value)); };
        const double distance = DistanceFromSpan(linear(cursor.Value(bar.axis)), linear(bar.from), linear(bar.to));
        if (IsInReach(bar, cursor) && distance < std::min(nearestDistance, HitTolerance(graph, bar.axis))) {
            nearest = bar;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// A bar that sums several categories of a time axis is named by its period.
std::wstring CBarRenderer::GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const {
    if (IsMissing(element.values[0])) return CBarRendererBase::GetTooltipText(graph, element);
    const auto period = PeriodName(graph, element.point);
    return period ? bBuildTooltipText(graph, TooltipSubject::Point, element.series, element.point, element.values[0],
                                      *period)
                  : CBarRendererBase::GetTooltipText(graph, element);
}

std::optional<CategoryRun> CBarRenderer::PeriodOf(const CAxisGraph& graph, int32_t point) const {
    if (!slots_.byPeriod) return std::nullopt;
    for (const auto& at : Columns(graph, drawn_)) {
        const CategoryRun* group = at.Group();
        if (group && group->from <= point && point < group->to) return *group;
    }
    return std::nullopt;
}

std::optional<std::wstring> CBarRenderer::PeriodName(const CAxisGraph& graph, int32_t point) const {
    const auto run = PeriodOf(graph, point);
    if (!run || run->to - run->from < 2) return std::nullopt;
    const auto period = ColumnPeriod(graph, {graph, run->from, run->to - 1});
    return period ? std::optional(TimePeriodName(graph, *period)) : std::nullopt;
}

CPointInfo CBarRenderer::HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t) const {
    const auto bar = BarAt(graph, cursor);
    return bar ? ElementOf(bar->series, bar->category, std::array{bar->value}) : CPointInfo{};
}

// The middle of the point's bar. Where a column is not one category's, x is that of the category itself.
std::optional<Point> CBarRenderer::bGetCategoryPixel(CAxisGraph& graph, PixelQuery query, int32_t series, int32_t point,
                                                     CXError* error) const {
    const auto pixel = CBarRendererBase::bGetCategoryPixel(graph, query, series, point, error);
    if (!pixel) return std::nullopt;
    const Bars bars = BarsAt(graph, {graph, point, point}, OwnSeries(graph));
    const auto bar = std::ranges::find(bars, series, &Bar::series);
    if (bar == bars.end()) return NoPosition(error);
    return Point{columnWidth_ ? pixel->x : bar->Centre(), graph.nValueToPixelY(bar->Middle(), bar->axis)};
}

// ---- CFloatingBarRenderer

bool CFloatingBarRenderer::bDrawLegendSymbol(CAxisGraph& graph, int32_t series, const Rect& rect) const {
    DrawLegendBoxSymbol(graph, series, rect);
    return true;
}

}  // namespace qelmar
