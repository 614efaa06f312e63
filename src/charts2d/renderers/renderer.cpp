/*
 * Answers what the layout of an axis chart asks of its chart type: value ranges, tick steps, tick
 * numbers, crossings and label texts. The graph's scales are the shared state. A step is worked
 * out from the span of a scale's range, and tick numbers, labels and hit tolerances are then read
 * from the stored step, so the range must be in place before the step and the step before the
 * ticks. Renderers for categories replace the answers for the category axis and hand the value
 * axes back to the base. The free functions at the end serve the renderers in choosing steps,
 * testing for hits and building tooltips.
 */
#include "charts2d/renderers/renderer.h"

#include "charts2d/axis/axis_ranges.h"
#include "charts2d/axis/log_ticks.h"
#include "charts2d/axis/nice_step.h"
#include "charts2d/axis/time_labels.h"
#include "model/number_format.h"
#include "model/series/category_list.h"
#include "presentation/tooltip_text.h"
#include "runtime/errors/error.h"
#include "runtime/errors/messages.h"
#include "runtime/text/placeholders.h"
#include "runtime/ticks.h"

namespace qelmar {
namespace {

// The least room between two automatic ticks, before the zoom.
constexpr int32_t kCategorySpacing = 20;
constexpr int32_t kStackedCategorySpacing = 10;  // on a vertical axis

// The secondary axis has a setting of its own. The setting comes back raw: whether it is finite,
// positive and not too fine is for IsUsable to decide.
double StepSetting(const CAxisGraph& graph, Axis axis) {
    if (axis == Axis::Category) return graph.working.axes.xStep;
    return (axis == Axis::Secondary ? graph.working.secondaryAxes : graph.working.axes).yStep;
}

// The order of the tests matters: a step of 0, a negative one or NaN is turned down before the
// division. What remains is a limit on density: a span of 1000 at a step of 0.5 asks for 2000
// steps and passes only if TickLimit is at least that.
bool IsUsable(const CAxisGraph& graph, Axis axis, double step) {
    return std::isfinite(step) && step > 0 && graph.Scale(axis).range.Span() / step <= TickLimit(graph, axis);
}

// The steps of both value axes, each as long as `length` of its panel.
TickSteps WithValueSteps(CAxisGraph& graph, double categoryStep, int32_t (Rect::*length)() const) {
    // A usable user step wins outright, so AutomaticStep, which may report an error to the host,
    // runs only when there is none.
    const auto stepOf = [&](Axis axis) {
        if (const auto step = UserStep(graph, axis)) return *step;
        return AutomaticStep(graph, axis, graph.ScaleY(kValueSpacing), (graph.GetPanelRect(axis).*length)());
    };
    // Without a secondary axis its step is 0 and no automatic step is sought for it.
    return {categoryStep, stepOf(Axis::Value), graph.HasSecondaryAxis() ? stepOf(Axis::Secondary) : 0};
}

// Labels that stand far apart would mostly fall between the ticks of an automatic step.
bool HasSparseLabels(const CAxisGraph& graph) {
    // Four blanks in a row make a long gap between labels. At the start three are enough, because
    // the first category is counted once before the loop and again within it.
    constexpr int32_t kLongestDenseGap = 3;
    const auto [first, last] = graph.VisibleCategories();
    if (first > last) return false;
    const CCategoryList& categories = graph.seriesList.Categories();
    const auto isBlank = [&](int32_t category) { return categories.pszGetLabel(category).empty(); };

    // A gap at the start counts one more, and the last category ends none.
    int64_t gap = isBlank(first) ? 1 : 0;
    bool hasLongGap = false;
    // The loop stops short of the last category, so its label has to be looked at here. A chart
    // whose only label is the last one still counts as labelled.
    bool hasLabel = !isBlank(last);
    for (int32_t category = first; category < last;) {
        // With a long gap found, only the question of a label is open. It is settled once one has
        // been seen, or once the walk is past the last category with settings, where none can
        // follow.
        if (hasLongGap && (hasLabel || category > categories.nLastWithSettings())) break;
        // The numbers where no category was ever made are blank, and are passed over at once.
        if (const int32_t made = std::min(categories.nNextCategory(category, last - 1), last); made > category) {
            // A stretch without categories joins the running gap in one step: from 5 to 1000 it
            // adds 995. The sum is 64 bits wide, as such stretches can span most of the 32-bit
            // numbers.
            gap += int64_t{made} - category;
            hasLongGap = hasLongGap || gap > kLongestDenseGap;
            category = made;
            continue;
        }
        // A label ends the gap, so a gap of 0 right after this line means that this category has
        // one. The next line relies on that.
        gap = isBlank(category) ? gap + 1 : 0;
        hasLabel = hasLabel || gap == 0;
        hasLongGap = hasLongGap || gap > kLongestDenseGap;
        ++category;
    }
    return hasLongGap && hasLabel;
}

// The choices run from the most explicit to the most general: the user's whole step, the time
// axis' own step, a step of 1 for sparse labels, and last a step that gives the labels room.
double CategoryStep(CAxisGraph& graph) {
    if (const auto step = UserStep(graph, Axis::Category, StepUnit::Whole)) return *step;
    if (graph.bIsTimeAxis()) return dGetTimeTickStep(graph);
    // The setting is rounded before it is compared, so 0.3 counts as unset too. A setting such as
    // 5 that UserStep turned down as too fine is not unset, and goes on to the automatic step.
    const bool isUnset = Round(StepSetting(graph, Axis::Category)) == 0;
    if (isUnset && IsUsable(graph, Axis::Category, 1) && HasSparseLabels(graph)) return 1;

    // Horizontal categories need room for the width of their labels.
    const int32_t spacing = graph.CategoriesHorizontal() ? graph.nGetCategoryLabelExtent(graph.ScaleX(kCategorySpacing))
                                                         : graph.ScaleX(kStackedCategorySpacing);
    return AutomaticStep(graph, Axis::Category, spacing, graph.GetPanelRect().Width(), StepUnit::Whole);
}

// The visible categories less those at either end whose time lies off the axis. An end stays if that leaves none.
// A number without a category has no time: the walk passes over the stretches where none was ever made.
IndexRange GetTimeAxisDrawnRange(const CAxisGraph& graph) {
    const Range& shown = graph.Scale(Axis::Category).range;
    const IndexRange visible = graph.VisibleCategories();
    const CCategoryList& categories = graph.seriesList.Categories();
    IndexRange drawn = visible;
    drawn.first = categories.nNextCategory(drawn.first, visible.last);
    // A category without a position reads as minus infinity here and as plus infinity in the walk
    // from the other end. Either way it counts as off the axis and is stepped over. The bound is
    // tested first, so no position is asked for beyond the visible categories.
    while (drawn.first <= visible.last && graph.CategoryX(drawn.first).value_or(-HUGE_VAL) < shown.minimum)
        drawn.first = categories.nNextCategory(drawn.first + 1, visible.last);
    drawn.last = categories.nPreviousCategory(drawn.last, visible.first);
    while (drawn.last >= visible.first && graph.CategoryX(drawn.last).value_or(HUGE_VAL) > shown.maximum)
        drawn.last = categories.nPreviousCategory(drawn.last - 1, visible.first);
    // Each end falls back on its own: a walk that ran out of the visible range gives up its result
    // for the bound it started from.
    return {visible.Contains(drawn.first) ? drawn.first : visible.first,
            visible.Contains(drawn.last) ? drawn.last : visible.last};
}

// The line, not the first, that the placeholder ends.
void EraseLineOf(std::wstring& mask, const Placeholder& placeholder) {
    // The erased part runs from the line break before the placeholder up to the placeholder's end.
    // Text after it on the same line stays, and a placeholder on the first line, with no break
    // before it, is left alone.
    const size_t found = mask.rfind(placeholder.spelling);
    const size_t start = found == mask.npos ? found : mask.rfind(L"\r\n", found);
    if (start != mask.npos) mask.erase(start, found + placeholder.spelling.size() - start);
}

}  // namespace

// ---- CSeriesRenderer

TickSteps CSeriesRenderer::ComputeTickSteps(CAxisGraph& graph) const {
    // X shows numbers here, so the step need not be whole, unlike that of a category axis.
    std::optional<double> step = UserStep(graph, Axis::Category);
    if (!step) {
        const int32_t spacing = graph.nGetCategoryLabelExtent(graph.ScaleY(kValueSpacing));
        step = AutomaticStep(graph, Axis::Category, spacing, graph.GetPanelRect().Width());
    }
    return WithValueSteps(graph, *step, &Rect::Height);
}

// Widens the range outwards to whole steps: 3 to 47 at a step of 10 gives the ticks 0 to 5 and the
// range 0 to 50. The step is read from the scale and divided by, so it must already be stored
// there and must not be 0.
TickRange CSeriesRenderer::GetTickRange(const CAxisGraph& graph, Axis axis, Range range) const {
    const double step = graph.Scale(axis).step;
    const IndexRange ticks{Truncate(std::floor(range.minimum / step)), Truncate(std::ceil(range.maximum / step))};
    return {ticks, {ticks.first * step, ticks.last * step}};
}

// Where the times have no zero, a value axis stands at the start of those shown, wherever the bounds or the bars'
// periods put that.
double CSeriesRenderer::dGetAxisCrossing(const CAxisGraph& graph, Axis axis) const {
    // The range is that of the axis being crossed: the value axis for the category axis, and the
    // category axis for both value axes.
    const auto [minimum, maximum] = graph.Scale(axis == Axis::Category ? Axis::Value : Axis::Category).range;
    if (axis == Axis::Secondary && graph.GetSecondaryMode() == SecondaryMode::FarSide)
        return std::max(minimum, maximum);
    const bool fromStart = axis != Axis::Category && graph.bIsTimeAxis() && graph.timeAxis.HasNoZero();
    // Holds 0 within the range: -5 to 5 is crossed at 0, 20 to 80 at 20, and -50 to -10 at -10.
    return std::min(std::max(minimum, fromStart ? minimum : 0.0), maximum);
}

// A logarithmic axis' ticks of powers of ten and their 1, 2 and 5 are told apart by their first digit; any other
// by its step.
std::wstring CSeriesRenderer::GetTickLabelText(const CAxisGraph& graph, Axis axis, int32_t tick, int32_t,
                                               const CNumberFormat& format) const {
    const double value = graph.TickValue(axis, tick);
    const CAxisScale& scale = graph.Scale(axis);
    // Evenly spaced ticks on a logarithmic axis keep a step of their own in logTicks, which then
    // takes the place of the scale's step in the formatting.
    const bool byValue = IsLogAxis(graph, axis) && scale.logTicks.kind != LogTicks::Kind::Even;
    return format.Format(value, byValue ? value : IsLogAxis(graph, axis) ? scale.logTicks.step : scale.step);
}

int32_t CSeriesRenderer::nGetSeriesCount(const CAxisGraph& graph) const {
    return graph.nGetSeriesCountOfType(nGetChartType());
}

std::unique_ptr<CLegendWalk> CSeriesRenderer::NewLegendWalk(const CAxisGraph& graph) const {
    return std::make_unique<CSeriesLegendWalk>(graph, nGetChartType());
}

// A missing series keeps its place among the others: between two series the walk counts every number without one.
LegendRun CSeriesRenderer::GetBlankEntries(const CAxisGraph& graph, int32_t entry, int32_t following) const {
    return graph.GetBlankSeriesEntries(entry, following);
}

std::wstring CSeriesRenderer::GetLegendText(const CAxisGraph& graph, int32_t entry) const {
    return graph.seriesList.Style(entry).name;
}

std::wstring CSeriesRenderer::GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const {
    const double found = element.values[0];
    // The value that the hit test found comes first. If the element carries none, the graph is
    // asked for the point's value, and without that either the tooltip is empty.
    const auto value = IsMissing(found) ? graph.bGetPointValue(element.series, element.point) : found;
    return value ? bBuildTooltipText(graph, TooltipSubject::Point, element.series, element.point, *value)
                 : std::wstring();
}

std::optional<Point> CSeriesRenderer::bGetCategoryPixel(CAxisGraph&, PixelQuery, int32_t, int32_t,
                                                        CXError* error) const {
    // Chart types that do not override this report that the query is not supported, which differs
    // from the default reason, a point without a value.
    return NoPosition(error, Status::NotSupported);
}

// ---- CXYRenderer

Range CXYRenderer::GetValueRange(CAxisGraph& graph, Axis axis) {
    const CDataBounds& bounds = graph.seriesList.Bounds();
    switch (axis) {
        case Axis::Value:
            // With a secondary axis each value axis covers only its own series. Without one, a
            // chart with a time step covers the values in view, and any other covers all its data.
            if (graph.HasSecondaryAxis()) return RangeWithZero(bounds.primary);
            if (graph.bHasTimeStep()) return RangeWithZero(graph.axisLayout.visibleValues);
            return RangeWithZero({graph.dGetDataMinimum(), graph.dGetDataMaximum()});
        case Axis::Category: {
            if (graph.bIsTimeAxis()) return graph.timeAxis.ShownRange();
            // The axis starts at category 1 or lower, even when the first visible category comes
            // later. The next line keeps the end from falling below the start.
            const double first = std::min(graph.nGetFirstVisibleCategory(), 1);
            return {first, std::max<double>(graph.nGetLastVisibleCategory(), first)};
        }
        case Axis::Secondary: return RangeWithZero(bounds.secondary);
        default: return {};
    }
}

TickSteps CXYRenderer::ComputeTickSteps(CAxisGraph& graph) const {
    // The value axes run across the categories, so their length is the panel's height when the
    // categories are horizontal and its width otherwise.
    return WithValueSteps(graph, CategoryStep(graph), graph.CategoriesHorizontal() ? &Rect::Height : &Rect::Width);
}

TickRange CXYRenderer::GetTickRange(const CAxisGraph& graph, Axis axis, Range range) const {
    if (axis != Axis::Category) return CSeriesRenderer::GetTickRange(graph, axis, range);
    const CAxisScale& scale = graph.Scale(axis);
    const double start = std::ceil(scale.range.minimum);
    // This has to come before the division below, which takes all steps to be equally long.
    if (graph.bIsTimeAxis() && graph.timeAxis.HasCalendarSteps(scale.step)) return CalendarTickRange(graph);
    const double steps = (std::floor(scale.range.maximum) - start) / scale.step;
    // From 1 to 12 at a step of 3 there are 3.67 steps. Rounded down, the last tick is number 3,
    // at 10; rounded up, it is number 4, at 13, and the range grows with it.
    const int32_t last = Truncate(graph.working.axes.roundLastTickUp ? std::ceil(steps) : std::floor(steps));
    return {{0, last}, {start, start + last * scale.step}};
}

// Months and years differ in length, so the ticks are counted on the calendar.
TickRange CXYRenderer::CalendarTickRange(const CAxisGraph& graph) {
    const CAxisScale& scale = graph.Scale(Axis::Category);
    const CTimeAxis& time = graph.timeAxis;
    const auto [minimum, maximum] = scale.range;
    const double start = std::ceil(minimum);
    const double end = std::floor(maximum);
    // The count of calendar steps up to the end, kept from going below 0.
    int64_t last = std::max<int64_t>(time.GridPointAtOrBefore(minimum, scale.step, end), 0);
    // A further tick is added only if the last one falls short of the end; otherwise rounding up
    // would append an empty step to an axis that already ends on a tick.
    const bool endsBetween = last == 0 || time.GridPoint(minimum, scale.step, last) < end;
    if (graph.working.axes.roundLastTickUp && end > start && endsBetween) ++last;
    // The count is capped at kMaxTicks while still 64 bits wide, before it is narrowed.
    const int32_t held = Saturate(std::min<int64_t>(last, kMaxTicks));
    return {{0, held}, {start, held > 0 ? time.GridPoint(minimum, scale.step, held) : start}};
}

IndexRange CXYRenderer::GetDrawnCategoryRange(const CAxisGraph& graph) const {
    if (graph.bIsTimeAxis()) return GetTimeAxisDrawnRange(graph);
    const Range& shown = graph.Scale(Axis::Category).range;
    // Bounds between categories round inwards: 1.5 to 4.5 draws 2 to 4. Bounds that enclose no
    // category give a first above the last, which is an empty range.
    return {std::max(graph.nGetFirstVisibleCategory(), Truncate(std::ceil(shown.minimum))),
            std::min(graph.nGetLastVisibleCategory(), Truncate(std::floor(shown.maximum)))};
}

std::wstring CXYRenderer::GetTickLabelText(const CAxisGraph& graph, Axis axis, int32_t tick, int32_t row,
                                           const CNumberFormat& format) const {
    if (axis != Axis::Category) return CSeriesRenderer::GetTickLabelText(graph, axis, tick, row, format);
    const double x = graph.TickValue(axis, tick);
    // Only time labels make use of the row.
    return graph.bIsTimeAxis() ? FormatTimeLabel(graph, x, row) : graph.pszGetCategoryLabel(Truncate(x));
}

std::optional<Point> CXYRenderer::bGetCategoryPixel(CAxisGraph& graph, PixelQuery query, int32_t, int32_t point,
                                                    CXError* error) const {
    // This refusal leaves the error untouched, while a point without a position sets one.
    if (query == PixelQuery::Upright && !graph.CategoriesHorizontal()) return std::nullopt;
    const auto x = graph.CategoryX(point);
    if (!x) return NoPosition(error);
    return Point{graph.nValueToPixelX(*x), 0};
}

int32_t CXYRenderer::nGetCategoryAtPixel(const CAxisGraph& graph, const AxisCursor& cursor) const {
    // Without a time axis the number is only rounded, so it may be one that has no category or is
    // not visible.
    return graph.bIsTimeAxis() ? graph.nCategoryAtX(cursor.x).value_or(kNoPoint) : Round(cursor.x);
}

// ---- CBarRendererBase

TickRange CBarRendererBase::GetTickRange(const CAxisGraph& graph, Axis axis, Range range) const {
    if (axis != Axis::Category) return CSeriesRenderer::GetTickRange(graph, axis, range);
    const CAxisScale& scale = graph.Scale(axis);
    const double start = std::ceil(scale.range.minimum);
    // The 1 makes this a count of categories and not of the gaps between them. From 1 to 10 at a
    // step of 3 there are 10 categories, so 4 steps: ticks 0 to 3 stand at 1, 4, 7 and 10, and a
    // maximum that is not fixed becomes 1 + 4 * 3 - 1 = 12, the last category of the last step.
    const double steps = std::ceil((std::floor(scale.range.maximum) - start + 1) / scale.step);
    // A time axis spends a tick on its minimum, so its last category may need one more.
    const bool needsMore = graph.bIsTimeAxis() && graph.RegularTickValue(axis, Truncate(steps)) <= range.maximum;
    // The range may change only from here on, as the test above needs the maximum that was passed
    // in. Fixed bounds stay as they are.
    if (!graph.bHasFixedXMinimum()) range.minimum = start;
    if (!graph.bHasFixedXMaximum()) range.maximum = start + steps * scale.step - 1;
    return {{0, Truncate(needsMore ? steps : steps - 1)}, range};
}

double CBarRendererBase::dGetAxisCrossing(const CAxisGraph& graph, Axis axis) const {
    return axis == Axis::Category && Floats() ? graph.Scale(Axis::Value).range.minimum
                                              : CXYRenderer::dGetAxisCrossing(graph, axis);
}

// ---- For the renderers' own use

std::nullopt_t NoPosition(CXError* error, Status reason) {
    // Callers that want no reason pass null.
    if (error) error->vSetError(reason);
    return std::nullopt;
}

std::optional<int32_t> VisibleCategoryAt(const CAxisGraph& graph, const AxisCursor& cursor) {
    const auto category = graph.nCategoryAtX(cursor.x);
    // Being visible is not enough: the category must be among those drawn as well.
    const bool isShown =
        category && graph.VisibleCategories().Contains(*category) && graph.axisLayout.drawn.Contains(*category);
    return isShown ? category : std::nullopt;
}

namespace {

// Bounds close together may leave no two ticks a whole step apart, a bound counting as a tick: the widest room between
// two neighbours is then all of a step that the axis shows.
double WidestTickRoom(const CAxisGraph& graph, Axis axis) {
    const CAxisScale& scale = graph.Scale(axis);
    const auto [first, last] = scale.ticks;
    const double step = std::abs(scale.step);
    // With three or more gaps at least one lies between two regular ticks and is a whole step
    // wide, so nothing need be measured. With fewer, ticks at 12, 20 and 23 and a step of 10 give
    // 8. The difference is taken in 64 bits so that it cannot overflow.
    if (int64_t{last} - first >= 3 || std::abs(scale.range.Span()) == 0) return step;
    double widest = 0;
    for (int32_t tick = first; tick < last; ++tick) {
        widest = std::max(widest, std::abs(graph.TickValue(axis, tick + 1) - graph.TickValue(axis, tick)));
    }
    return widest > 0 ? std::min(widest, step) : step;
}

}  // namespace

double HitTolerance(const CAxisGraph& graph, Axis axis) {
    const CAxisScale& scale = graph.Scale(axis);
    if (!IsLogAxis(graph, axis)) return WidestTickRoom(graph, axis) / 2;
    // The ticks of a logarithmic axis stand unevenly: the closest two set the reach.
    double closest = 1;
    // Ticks at 1, 2, 5 and 10 lie about 0.30, 0.40 and 0.30 decades apart, which gives a reach of
    // about 0.15. The reach is never more than half a decade, since the search starts from 1, and
    // ticks that coincide are passed over so that it cannot become 0.
    for (int32_t tick = scale.ticks.first; tick < scale.ticks.last; ++tick) {
        const double gap = std::abs(Linear(graph, axis, graph.RegularTickValue(axis, tick + 1)) -
                                    Linear(graph, axis, graph.RegularTickValue(axis, tick)));
        if (gap > 0) closest = std::min(closest, gap);
    }
    return closest / 2;
}

double Linear(const CAxisGraph& graph, Axis axis, double value) {
    return axis == Axis::Category ? value : graph.Linearised(value);
}

bool IsWithinAxis(const CAxisGraph& graph, Axis axis, double from, double to) {
    // A series on the secondary axis is measured against the primary scale while the chart has no
    // secondary axis.
    const bool ownScale = axis == Axis::Category || (axis == Axis::Secondary && graph.HasSecondaryAxis());
    const Range shown = graph.Scale(ownScale ? axis : Axis::Value).range;
    const auto [low, high] = std::minmax(Linear(graph, axis, shown.minimum), Linear(graph, axis, shown.maximum));
    const auto [start, end] = std::minmax(Linear(graph, axis, from), Linear(graph, axis, to));
    // A value on a bound is drawn on the plot's edge; a bar that only touches a bound from beyond it is not drawn.
    const double slack = (high - low) * 1e-9;
    if (start == end) return end >= low - slack && start <= high + slack;
    return end > low + slack && start < high - slack;
}

Range RangeOfData(const CAxisGraph& graph) {
    const Range data{graph.dGetDataMinimum(), graph.dGetDataMaximum()};
    // The comparison also fails for NaN, so such data gives the default range as well.
    return data.minimum <= data.maximum ? data : Range{};
}

// Values from 5 to 20 give 0 to 20, and values from -8 to -2 give -8 to 0.
Range RangeWithZero(const CValueRange& values) { return {std::min(0.0, values.lowest), std::max(0.0, values.highest)}; }

std::optional<double> UserStep(const CAxisGraph& graph, Axis axis, StepUnit unit) {
    const double setting = StepSetting(graph, axis);
    // Halves round up, so 2.5 becomes 3. A setting below 0.5 becomes 0, which IsUsable turns down,
    // and the step is then automatic.
    const double step = unit == StepUnit::Whole ? std::floor(setting + 0.5) : setting;
    return IsUsable(graph, axis, step) ? std::optional(step) : std::nullopt;
}

double AutomaticStep(CAxisGraph& graph, Axis axis, int32_t spacing, int32_t length, StepUnit unit) {
    const bool isCategory = axis == Axis::Category;
    // The secondary axis has no option of its own and follows that of the value axis. It is left
    // out of the report below, so one chart does not report the same option twice.
    const bool askedFor = graph.nGetStepOption(isCategory ? axis : Axis::Value);
    if (!askedFor && axis != Axis::Secondary) {
        graph.ReportError(isCategory ? Status::AutomaticCategoryStep : Status::AutomaticValueStep);
    }

    StepRules rules{.whole = unit == StepUnit::Whole || graph.seriesList.Bounds().allInteger, .allowTen = askedFor};
    // The axis mask is about decimals, which whole steps do not have, so it is passed on only for
    // the others.
    if (unit != StepUnit::Whole) rules.mask = graph.working.Text(TextKind::AxisMask);
    return dGetAutoStep(graph.Scale(axis).range.Span(), spacing, length, rules);
}

std::wstring NumberText(const CNumberFormat& format, double value) {
    return IsMissing(value) ? std::wstring() : format.Format(value);
}

std::wstring OwnTooltipMask(const CGraph& graph, const CPointInfo& element, TextKind kind) {
    const std::wstring own = graph.seriesList.pszGetPointText(element.series, element.point);
    return own.empty() ? graph.working.Text(kind) : own;
}

std::wstring BuildMultiValueText(CAxisGraph& graph, const CPointInfo& element, std::optional<std::wstring> name) {
    // The order of the element's values is fixed: low, high, open, close. Whoever fills in the
    // element must keep to it.
    const auto [low, high, open, close] = element.values;
    const std::wstring label = name ? *name : graph.pszGetCategoryLabel(element.point);
    std::wstring mask = OwnTooltipMask(graph, element, TextKind::MinMaxTooltip);
    if (mask.empty()) {
        mask = MessageText(message::kStockTooltip, {label, label.empty() ? L"" : L"\r\n"});
        // Only the built-in text loses the line of a missing open or close. It must go before the
        // numbers are filled in, since the line is found by its placeholder. In a mask of the
        // user's own the line stays and the number is left empty.
        if (IsMissing(open)) EraseLineOf(mask, placeholder::kStart);
        if (IsMissing(close)) EraseLineOf(mask, placeholder::kEnd);
    } else {
        mask = FillPlaceholders(mask, {{placeholder::kSeries, graph.seriesList.Style(element.series).name},
                                       {placeholder::kCategory, label}});
    }

    const CNumberFormat format(graph, TextKind::ValueMask);
    return FillPlaceholders(mask, {{placeholder::kMinimum, NumberText(format, low)},
                                   {placeholder::kMaximum, NumberText(format, high)},
                                   {placeholder::kStart, NumberText(format, open)},
                                   {placeholder::kEnd, NumberText(format, close)}});
}

}  // namespace qelmar
