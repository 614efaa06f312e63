// The axis graph's conversions, and the operations that it passes on to its renderer.
#include "charts2d/axis/axis_graph.h"

#include "charts2d/axis/axis_drawing.h"
#include "charts2d/axis/log_ticks.h"
#include "charts2d/renderers/renderer.h"
#include "model/host_context.h"
#include "model/series/category_list.h"
#include "runtime/errors/error.h"
#include "runtime/text/number_text.h"

namespace qelmar {
namespace {

// The properties of a pixel that the language asks for by a negative number.
enum class Coordinate : int32_t { X = -1, Value = -2, SecondaryValue = -3, Category = -4 };

// Clamping comes first, so the mapping, the values and the returned pixel all start from the same
// limited coordinates. Oriented then gives a point whose x runs along the categories and whose y
// runs along the values. GetPointPixel uses the same call for the way back to the screen.
AxisCursor CursorAt(const CAxisGraph& graph, Point pixel) {
    pixel = {ClampPixel(pixel.x), ClampPixel(pixel.y)};
    const Point along = graph.Oriented(pixel);
    return {pixel, along, graph.dPixelToValueX(along.x), graph.dPixelToValueY(along.y, Axis::Value),
            graph.dPixelToValueY(along.y, Axis::Secondary)};
}

}  // namespace

CAxisGraph::CAxisGraph(std::unique_ptr<CSeriesRenderer> renderer) : renderer_(std::move(renderer)) {}

// Defined here because unique_ptr can only delete a complete type, and the includes above supply
// CSeriesRenderer.
CAxisGraph::~CAxisGraph() = default;

// A series marked for the secondary axis falls back to the value axis when the graph has none, so
// the result can go straight to Scale.
Axis CAxisGraph::ValueAxisOf(int32_t series) const {
    return seriesList.Style(series).bIsOnSecondaryAxis() && HasSecondaryAxis() ? Axis::Secondary : Axis::Value;
}

// A mode outside the enum's range reads as FarSide, so callers compare against known modes only.
SecondaryMode CAxisGraph::GetSecondaryMode() const {
    const SecondaryMode mode = nGetSecondaryAxisMode();
    return mode >= SecondaryMode::None && mode <= SecondaryMode::AroundLabels ? mode : SecondaryMode::FarSide;
}

// The two settings belong to screen directions, not to axes. Which one counts for the categories
// depends on how the graph lies, and ValuesRunForward takes the other one.
bool CAxisGraph::CategoriesRunForward() const {
    return CategoriesHorizontal() ? working.chart.horizontalRunsRight : working.chart.verticalRunsUp;
}

bool CAxisGraph::ValuesRunForward() const {
    return CategoriesHorizontal() ? working.chart.verticalRunsUp : working.chart.horizontalRunsRight;
}

// ---- Values and pixels

double CAxisGraph::Linearised(double value) const {
    // The logarithm of zero is minus infinity, which has no pixel. Zero is put at -1 instead,
    // where 0.1 also lies. The sign is dropped as well: 100 and -100 both become 2.
    constexpr double kLogarithmOfZero = -1;
    if (!bIsLogScale()) return value;
    return value == 0 ? kLogarithmOfZero : std::log10(std::abs(value));
}

// Every axis but an existing secondary one is read on the value scale.
int32_t CAxisGraph::nValueToPixelY(double value, Axis axis) const {
    const bool onSecondary = axis == Axis::Secondary && HasSecondaryAxis();
    return Scale(onSecondary ? Axis::Secondary : Axis::Value).ToPixel(Linearised(value));
}

// On a log scale the power is positive whatever the pixel, so the way back loses the sign: the
// pixel drawn for -100 reads as 100.
double CAxisGraph::dPixelToValueY(int32_t pixel, Axis axis) const {
    const double linear = Scale(axis).ToValue(pixel);
    return bIsLogScale() ? std::pow(10.0, linear) : linear;
}

int32_t CAxisGraph::ValueToPixel(Axis axis, double value) const {
    return axis == Axis::Category ? nValueToPixelX(value) : nValueToPixelY(value, axis);
}

Point CAxisGraph::GetPointPixel(double x, double value, Axis axis) const {
    return Oriented({nValueToPixelX(x), nValueToPixelY(value, axis)});
}

// Without a time axis a category's place is its own number. With one, the result is empty for a
// category that the axis cannot place, and callers treat that point as absent.
std::optional<double> CAxisGraph::CategoryX(int32_t category) const {
    return bIsTimeAxis() ? timeAxis.dGetCategoryValue(*this, category) : category;
}

// Finds the first category at or after `from` in the given direction that has a place on the axis.
// Failure is told by the number just outside the range: within 0 to 9 that is 10 going forward and
// -1 going back, so a caller's loop ends by itself.
int64_t CAxisGraph::NextPlacedCategory(int64_t from, IndexRange within, Direction direction) const {
    const bool forward = direction == Direction::Forward;
    const int64_t beyond = forward ? int64_t{within.last} + 1 : int64_t{within.first} - 1;
    const auto inside = [&](int64_t at) { return within.first <= at && at <= within.last; };
    // Only the near side is clamped. A start past the far end stays there, fails the inside test
    // and gives `beyond`.
    int64_t at = forward ? std::max<int64_t>(from, within.first) : std::min<int64_t>(from, within.last);
    if (!bIsTimeAxis()) return inside(at) ? at : beyond;
    const CCategoryList& categories = seriesList.Categories();
    while (inside(at)) {
        if (const auto timed = timeAxis.NextTimedCategory(at, direction)) {
            // What the axis read may have changed since: a category found there is asked again.
            at = *timed;
            if (inside(at) && CategoryX(static_cast<int32_t>(at))) return at;
            // The category found has lost its place. If the axis still answers for this number,
            // step over it so that the loop moves on; if not, the next turn searches the category
            // list from the same number.
            if (inside(at) && timeAxis.NextTimedCategory(at, direction)) at += forward ? 1 : -1;
            continue;
        }
        const auto number = static_cast<int32_t>(at);
        const int32_t found = forward ? categories.nNextCategory(number, within.last)
                                      : categories.nPreviousCategory(number, within.first);
        if (!inside(found) || (found < number) == forward) break;
        if (CategoryX(found)) return found;
        // The list knows this category but the axis gives it no place, so the search resumes one
        // further on.
        at = int64_t{found} + (forward ? 1 : -1);
    }
    return beyond;
}

// Without a time axis halves round away from zero: 2.5 gives 3 and -0.5 gives -1. The number is
// not checked against the category list, so a caller may get one outside it.
std::optional<int32_t> CAxisGraph::nCategoryAtX(double x) const {
    if (bIsTimeAxis()) return timeAxis.nFindNearestCategory(x, Scale(Axis::Category).step / 8);
    return Truncate(std::round(x));
}

// The last tick stands at the end of the range even when that is no multiple of the step. With a
// step of 20, ticks 0 to 5 and a maximum of 95, tick 5 gives 95, where RegularTickValue gives 100.
// A lone tick is also the first and keeps its regular value.
double CAxisGraph::TickValue(Axis axis, int32_t tick) const {
    const CAxisScale& scale = Scale(axis);
    const bool isFarEnd =
        tick == scale.ticks.last && tick != scale.ticks.first && !TicksOnCategories(axis) && !IsLogAxis(*this, axis);
    return isFarEnd ? scale.range.maximum : RegularTickValue(axis, tick);
}

double CAxisGraph::RegularTickValue(Axis axis, int32_t tick) const {
    if (TicksOnCategories(axis)) {
        const CAxisScale& scale = Scale(axis == Axis::Category ? axis : Axis::Value);
        // Ticks on categories start at the first whole number in the range: with a minimum of 0.4
        // and a step of 2, tick 3 stands at 1 + 6 = 7. A time axis may supply its own value, and
        // this one serves where it has none.
        const double even = std::ceil(scale.range.minimum) + tick * scale.step;
        if (axis != Axis::Category || !bIsTimeAxis()) return even;
        return timeAxis.bGetTickValue(*this, tick, scale.range.minimum, scale.step).value_or(even);
    }

    const CAxisScale& scale = Scale(axis);
    if (IsLogAxis(*this, axis)) return LogTickValue(scale.logTicks, tick);
    // The first tick stands at the minimum, the others at multiples of the step: with a minimum of
    // 5 and a step of 20, ticks 0, 1 and 2 give 5, 20 and 40.
    return tick == scale.ticks.first ? scale.range.minimum : tick * scale.step;
}

bool CAxisGraph::TicksOnCategories(Axis axis) const {
    return renderer_->bTicksOnCategories(axis == Axis::Category ? axis : Axis::Value);
}

// ---- Ranges

std::optional<Range> CAxisGraph::GetAxisRange(Axis axis) const {
    return axis == Axis::Depth ? std::nullopt : std::optional(Scale(axis).range);
}

std::optional<Range> CAxisGraph::GetSavedZoomRange(Axis axis) const { return Scale(axis).savedRange; }

// An empty Range means that nothing is saved. A range already saved is left alone, so zooming
// several times still leads back to the one from before the first zoom, until ClearSavedZoomRanges
// empties it.
void CAxisGraph::SaveZoomRanges() {
    for (const Axis axis : {Axis::Category, Axis::Value}) {
        CAxisScale& scale = Scale(axis);
        if (scale.savedRange == Range{}) scale.savedRange = scale.range;
    }
}

void CAxisGraph::ClearSavedZoomRanges() { Scale(Axis::Category).savedRange = Scale(Axis::Value).savedRange = {}; }

CGraph::ZoomRanges CAxisGraph::GetZoomRangesToKeep() const {
    return {Scale(Axis::Category).savedRange, Scale(Axis::Value).savedRange};
}

// The order is that of GetZoomRangesToKeep: the category range first, then the value range. Change
// both together.
void CAxisGraph::KeepZoomRanges(const ZoomRanges& saved) {
    std::tie(Scale(Axis::Category).savedRange, Scale(Axis::Value).savedRange) = std::tie(saved[0], saved[1]);
}

Range CAxisGraph::GetDataRange(Axis axis) { return renderer_->GetDataRange(axis); }

// ---- Data

void CAxisGraph::SnapshotValues() {
    CGraph::SnapshotValues();
    if (bHasTimeStep()) timeAxis.vSnapshotStepWindow(*this);
}

bool CAxisGraph::bPointsBelongToSeries() const { return renderer_->bPointsBelongToSeries(); }

bool CAxisGraph::bRendererUsesTimeAxis() const { return renderer_->bUsesTimeAxis(*this); }

int32_t CAxisGraph::nGetValuesPerPoint(int32_t series) const { return renderer_->nGetSeriesPerPoint(*this, series); }
bool CAxisGraph::bIsEverySeriesOneWide() const { return renderer_->bIsEverySeriesOneWide(*this); }

// A point without a place on the axis has no value here, even if the series holds one.
std::optional<double> CAxisGraph::bGetSeriesValue(int32_t series, int32_t point) const {
    return CategoryX(point) ? bGetPointValue(series, point) : std::nullopt;
}

double CAxisGraph::dGetAnimatedValue(int32_t series, int32_t point, double value) const {
    const bool moves = animation.IsRunning() && renderer_->bAnimatesValue(*this, series, point);
    return moves ? CGraph::dGetAnimatedValue(series, point, value) : value;
}

Colour CAxisGraph::nGetSeriesColourOverride(int32_t series, int32_t point) const {
    return renderer_->nGetSeriesColour(*this, series, point);
}

Colour CAxisGraph::nGetCellColour(int32_t series, int32_t point) const {
    return renderer_->nGetCellColour(*this, series, point);
}

double CAxisGraph::dGetCategoryTotal(int32_t point) const { return renderer_->dGetCategoryTotal(*this, point); }

std::wstring CAxisGraph::GetDefaultLabelMask() const { return renderer_->GetDefaultLabelMask(); }

// The working name wins over the stored one. The result is null without a name, a host context or
// an owner.
CGraph* CAxisGraph::pGetLinkedGraph() const {
    const std::wstring& linked = working.linkedGraphName.empty() ? stored.linkedGraphName : working.linkedGraphName;
    const CContextOwner* owner = HostContext() ? HostContext()->Owner() : nullptr;
    return owner && !linked.empty() ? owner->pFindGraphByName(linked) : nullptr;
}

// ---- The legend

int32_t CAxisGraph::nGetLegendEntryCount() const { return renderer_->nGetSeriesCount(*this); }

int32_t CAxisGraph::nGetNextCategory(int32_t entry) const { return renderer_->nGetNextSeries(*this, entry); }
std::unique_ptr<CLegendWalk> CAxisGraph::NewLegendWalk() const { return renderer_->NewLegendWalk(*this); }

std::wstring CAxisGraph::GetVisibleCategoryLabel(int32_t entry) const { return renderer_->GetLegendText(*this, entry); }
LegendRun CAxisGraph::GetBlankEntries(int32_t entry, int32_t following) const {
    return renderer_->GetBlankEntries(*this, entry, following);
}

int32_t CAxisGraph::nGetLegendMode() const { return renderer_->nGetLegendMode(); }

void CAxisGraph::DrawLegendSymbol(int32_t entry, const Rect& rect) {
    if (!renderer_->bDrawLegendSymbol(*this, entry, rect)) CGraph::DrawLegendSymbol(entry, rect);
}

// ---- What is at a pixel

CPointInfo CAxisGraph::HitTest(Point pixel, int32_t seriesFilter) {
    // Nothing of a series shows outside the room it is clipped to: a point beyond the bounds is not there to hover.
    // Where the last paint left no room for the plot, none of them is there.
    if (!axisLayout.seriesDrawn) return {};
    if (const auto room = SeriesClip(*this); room && !room->Contains(pixel)) return {};
    return renderer_->HitTest(*this, CursorAt(*this, pixel), seriesFilter);
}

// An empty text means that the pointer is on no series, no text at all means that the tooltip is
// unchanged, and anything else is new text.
std::optional<std::wstring> CAxisGraph::GetTooltipText() {
    const CPointInfo& element = hover.element;
    // Compare before the next line overwrites the series. Leaving a point stores kAnySeries, so
    // coming back to the same point counts as new and builds its text again.
    const bool isShown = element.series == hover.tooltipSeries && element.point == hover.tooltipPoint;
    hover.tooltipSeries = element.series;
    if (element.series == kAnySeries) return std::wstring();
    if (isShown) return std::nullopt;
    hover.tooltipPoint = element.point;
    return renderer_->GetTooltipText(*this, element);
}

int32_t CAxisGraph::nGetCategoryAtPixel(Point pixel) {
    return renderer_->nGetCategoryAtPixel(*this, CursorAt(*this, pixel));
}

// An unknown code gives nothing, but Coordinate::Category without a category nearby gives
// kNoPoint, which is a value.
std::optional<double> CAxisGraph::dGetSpecialCoordinate(Point pixel, int32_t code) {
    const AxisCursor cursor = CursorAt(*this, pixel);
    switch (static_cast<Coordinate>(code)) {
        case Coordinate::X: return cursor.x;
        case Coordinate::Value: return cursor.value;
        case Coordinate::SecondaryValue: return cursor.secondaryValue;
        case Coordinate::Category: return nCategoryAtX(cursor.x).value_or(kNoPoint);
    }
    return std::nullopt;
}

// ---- Where something is

void CAxisGraph::GetPointPositions(int32_t series, int32_t first, std::span<PointPosition> out) {
    const bool timed = bIsTimeAxis();
    const CAxisScale& values = Scale(ValueAxisOf(series));
    const CAxisScale& places = Scale(Axis::Category);
    // Stored values can be read directly only while neither an animation nor the sample stands in
    // for them.
    const bool asStored = !animation.IsRunning() && !ShowsSample();
    const CPointValues& storedValues = seriesList.Values(series);

    int32_t point = first;
    // A point without a place repeats the x of the last placed one, and before any such point this
    // start serves. Places at 40, none and 60 give 40, 40 and 60, the middle one flagged as
    // absent. A missing value leaves 0 as its pixel, so check the flag before using it.
    int32_t x = places.ToPixel(timed ? timeAxis.dGetMin() : first);
    for (PointPosition& position : out) {
        const std::optional<double> place = timed ? timeAxis.dGetCategoryValue(*this, point) : point;
        const std::optional<double> value = asStored ? storedValues.At(point) : bGetPointValue(series, point);
        if (place) x = places.ToPixel(*place);
        position = {x, value ? values.ToPixel(Linearised(*value)) : 0, place && value};
        ++point;
    }
}

std::optional<int32_t> CAxisGraph::bGetPointPixelX(bool secondary, int32_t series, int32_t point, CXError* error) {
    const PixelQuery query = secondary ? PixelQuery::X : PixelQuery::Upright;
    const auto pixel = renderer_->bGetCategoryPixel(*this, query, series, point, error);
    return pixel ? std::optional(pixel->x) : std::nullopt;
}

std::optional<int32_t> CAxisGraph::bGetPointPixelY(bool secondary, int32_t series, int32_t point, CXError* error) {
    const PixelQuery query = secondary ? PixelQuery::Y : PixelQuery::Upright;
    if (const auto pixel = renderer_->bGetCategoryPixel(*this, query, series, point, error)) return pixel->y;
    // An error that the renderer has set is more exact and is kept; NotSupported only fills the
    // gap. `error` may be null.
    if (error && !error->bIsSet()) error->vSetError(Status::NotSupported);
    return std::nullopt;
}

std::optional<int32_t> CAxisGraph::AxisEndPixel(Axis axis, int32_t end) const {
    if (end != kAtMinimum && end != kAtMaximum) return std::nullopt;
    const Range& range = Scale(axis).range;
    return ValueToPixel(axis, end == kAtMinimum ? range.minimum : range.maximum);
}

// X and Y name the category and the value axis here, not the directions on the screen.
std::optional<int32_t> CAxisGraph::bGetAxisEndPixelX(int32_t end) { return AxisEndPixel(Axis::Category, end); }

std::optional<int32_t> CAxisGraph::bGetAxisEndPixelY(int32_t end) { return AxisEndPixel(Axis::Value, end); }

std::optional<int32_t> CAxisGraph::bGetSeriesMinPixel(int32_t series) {
    return nValueToPixelY(seriesList.dGetSeriesMin(series));
}

std::optional<int32_t> CAxisGraph::bGetSeriesMaxPixel(int32_t series) {
    return nValueToPixelY(seriesList.dGetSeriesMax(series));
}

}  // namespace qelmar
