// The life of a graph, and what its virtual operations do in a class that does not replace them.
#include "model/graph.h"

#include "model/graph_links.h"
#include "model/series/category_list.h"
#include "qelmar/barrier.h"
#include "runtime/errors/error.h"

namespace qelmar {
namespace {

// Gives the pixel queries one way to refuse: it notes the status if the caller wants it, and
// returns none.
std::optional<int32_t> NotSupported(CXError* error) {
    if (error) error->vSetError(Status::NotSupported);
    return std::nullopt;
}

}  // namespace

// The links receive a graph that is still under construction: the members declared before `links_`
// exist, but the derived class's part does not.
CGraph::CGraph() : links_(std::make_unique<CGraphLinks>(*this)) {}

CGraph::~CGraph() {
    // The members, `links_` among them, are still alive here, but the derived part is gone, so a
    // virtual call would reach this class's version.
    Guarded([this] { CloseDisplayWindows(); });
}

// ---- Interaction

CPointInfo CGraph::HitTest(Point, int32_t) { return {}; }
// An empty text is an answer of its own; none would mean that the tooltip's text has not changed.
std::optional<std::wstring> CGraph::GetTooltipText() { return std::wstring(); }
intptr_t CGraph::OnWindowMessage(const WindowMessage&, Bool*) { return 0; }
void CGraph::OnClick(Point) {}
void CGraph::OnTypeChanged(ChartType) {}
// These values are where dGetAnimatedValue starts from, so they must be taken before the new ones
// replace them.
void CGraph::SnapshotValues() { seriesList.vSnapshotAll(); }
void CGraph::ReleaseD3DResources() {}

// ---- The kind of chart

CAxisGraph* CGraph::pGetAxisGraph() { return nullptr; }
CTimeAxis* CGraph::pGetTimeAxis() { return nullptr; }
CD3DGraph* CGraph::pGetDirect3DGraph() { return nullptr; }
bool CGraph::bIs2DClass() const { return true; }
// The end user's switch matters only for a 2D class; any other class counts as 3D without it.
bool CGraph::bIs3DView() const { return view3D || !bIs2DClass(); }
int32_t CGraph::nGetSceneState() const { return 0; }
bool CGraph::bIsWholeChart() const { return true; }
bool CGraph::bPointsBelongToSeries() const { return false; }
bool CGraph::bSupportsGradient() const { return true; }
bool CGraph::bRendererUsesTimeAxis() const { return false; }
int32_t CGraph::nGetValuesPerPoint(int32_t) const { return 1; }

// ---- Values and colours

std::optional<double> CGraph::bGetSeriesValue(int32_t series, int32_t point) const {
    return bGetPointValue(series, point);
}

double CGraph::dGetAnimatedValue(int32_t series, int32_t point, double value) const {
    // A stepped time axis animates its window instead of the values.
    if (!animation.IsRunning() || bHasTimeStep()) return value;
    // A point without a snapshot grows from zero.
    const double start = seriesList.GetSnapshotValue(series, point).value_or(0);
    // From 10 to 30, step 2 of 4 gives 10 + 20 * 2 / 4 = 20. The product is a double, so the
    // division keeps its fraction, and IsRunning has ruled out a step count of zero.
    return start + (value - start) * animation.step / animation.stepCount;
}

// The series argument is ignored: the value comes from series 1.
std::optional<double> CGraph::bGetValueByCategoryName(std::wstring_view label, int32_t) {
    const int32_t category = seriesList.Categories().nFindByLabel(label);
    if (category == CCategoryList::kNotFound) return std::nullopt;
    return bGetPointValue(1, category);
}

std::optional<Colour> CGraph::bGetColourByCategoryName(std::wstring_view label, int32_t) {
    const int32_t category = seriesList.Categories().nFindByLabel(label);
    if (category == CCategoryList::kNotFound) return std::nullopt;
    // A known category without a colour gives kColourNotSet, whereas an unknown label gives none.
    return nGetPointOwnColour(1, category);
}

Colour CGraph::nGetSeriesColourOverride(int32_t, int32_t) const { return kColourNotSet; }
Colour CGraph::nGetCellColour(int32_t, int32_t) const { return kColourNotSet; }
double CGraph::dGetCategoryTotal(int32_t) const { return 0; }
std::wstring CGraph::GetDefaultLabelMask() const { return {}; }
double CGraph::dGetStartAngle() const { return working.chart.startAngle; }
int32_t CGraph::nGetSeriesWidthPercent(int32_t number) const { return working.nGetSeriesWidthPercent(number); }
std::wstring CGraph::GetDrillDownRoot() const { return std::wstring(working.multiLevel.root.Text()); }
CGraph* CGraph::pGetLinkedGraph() const { return nullptr; }

// ---- The legend

int32_t CGraph::nGetLegendEntryCount() const { return nGetVisibleCategoryCount(); }

int32_t CGraph::nGetNextCategory(int32_t entry) const {
    // With three values per point the entries are 1, 4, 7 and so on. The sum is made in 64 bits so
    // that it cannot overflow near the largest entry.
    const int64_t next = entry == 0 ? 1 : int64_t{entry} + nGetValuesPerPoint();
    // An empty legend ends at once, since its first entry, 1, is already past a count of 0.
    return next > nGetLegendEntryCount() ? -1 : static_cast<int32_t>(next);
}

std::wstring CGraph::GetVisibleCategoryLabel(int32_t entry) const {
    // Entries count from 1 at the first visible category: if that is 5, entry 1 shows category 5
    // and entry 3 shows category 7.
    return pszGetCategoryLabel(Saturate(int64_t{entry} + nGetFirstVisibleCategory() - 1));
}

std::unique_ptr<CLegendWalk> CGraph::NewLegendWalk() const {
    // The step holds a bare pointer to this graph, so the walk must not outlive it.
    return std::make_unique<CLegendSteps>([this](int32_t entry) { return nGetNextCategory(entry); });
}

// The entries of categories that were never written show the same empty text: from such an entry to the last before
// the next number that holds a category, in the direction that the walk takes, they are one run.
LegendRun CGraph::GetBlankEntries(int32_t entry, int32_t following) const {
    const int64_t last = nGetLegendEntryCount();
    // The default run is one entry long, so these cases make the caller handle just `entry`. A
    // `following` equal to `entry` would also give a step of 0, by which the count below divides.
    if (IsDesignTime() || entry < 1 || entry > last || following == -1 || following == entry) return {};
    const int64_t step = int64_t{following} - entry;
    const int64_t offset = int64_t{nGetFirstVisibleCategory()} - 1;
    const CCategoryList& categories = seriesList.Categories();
    const auto category = Saturate(entry + offset);
    // A search over a single number tells whether that number holds a category.
    if (categories.nNextCategory(category, category) == category) return {};
    // Kept within the walk: at the ends of the numbers there are, "past the last" cannot be told apart.
    const int64_t bound = step > 0 ? std::clamp(categories.nNextCategory(category, Saturate(last + offset)) - offset,
                                                int64_t{entry} + 1, last + 1)
                                   : std::clamp(categories.nPreviousCategory(category, Saturate(1 + offset)) - offset,
                                                int64_t{0}, entry - int64_t{1});
    // The distance to the bound is divided by the step and rounded up. From entry 3 to a category
    // at 8 there are five entries in steps of 1, and (5 - 1) / 2 + 1 = 3 in steps of 2: 3, 5 and
    // 7.
    return {Saturate((std::abs(bound - entry) - 1) / std::abs(step) + 1), Saturate(step)};
}

LegendRun CGraph::GetBlankSeriesEntries(int32_t entry, int32_t next) const {
    if (IsDesignTime() || seriesList.bHasSeries(entry)) return {};
    // When the next entry has a series, the run is `entry` alone and no search is needed.
    if (next == -1 || next == entry || seriesList.bHasSeries(next)) return {};
    const int64_t step = int64_t{next} - entry;
    const int64_t limit = step > 0 ? seriesList.nNextSeries(entry) : seriesList.nPreviousSeries(entry);
    // Counts as in GetBlankEntries, here for a legend that may run downwards: from 9 in steps of
    // -2, with the previous series at 4, the run is 9, 7 and 5, so 3 entries.
    return {Saturate((std::abs(limit - entry) - 1) / std::abs(step) + 1), Saturate(step)};
}

int32_t CGraph::nGetLegendMode() const { return 0; }

// ---- Axes

std::optional<Range> CGraph::GetAxisRange(Axis) const { return std::nullopt; }
std::optional<Range> CGraph::GetSavedZoomRange(Axis) const { return std::nullopt; }
void CGraph::SaveZoomRanges() {}
// All-zero ranges stand for no saved zoom.
void CGraph::ClearSavedZoomRanges() { keptZoomRanges_ = {}; }
CGraph::ZoomRanges CGraph::GetZoomRangesToKeep() const { return keptZoomRanges_; }
void CGraph::KeepZoomRanges(const ZoomRanges& saved) { keptZoomRanges_ = saved; }
Range CGraph::GetDataRange(Axis) { return {}; }
double CGraph::dGetStep(Axis) const { return 0; }
double CGraph::dPixelToValueX(int32_t) const { return -1; }
double CGraph::dPixelToValueY(int32_t) const { return -1; }
int32_t CGraph::nValueToPixelX(double) const { return -1; }
int32_t CGraph::nValueToPixelY(double) const { return -1; }
int32_t CGraph::nGetCategoryAtPixel(Point) { return kNoPoint; }
std::optional<double> CGraph::dGetSpecialCoordinate(Point, int32_t) { return std::nullopt; }

void CGraph::GetPointPositions(int32_t series, int32_t first, std::span<PointPosition> out) {
    for (int32_t point = first; PointPosition & position : out) {
        // Read before the next line moves `point` on, so that the value and the x pixel belong to
        // the same point.
        const auto value = bGetSeriesValue(series, point);
        // A gap still gets its x, and its y of 0 is only a filler that `hasValue` marks as
        // meaningless.
        position = {nValueToPixelX(point++), value ? nValueToPixelY(*value) : 0, value.has_value()};
    }
}

std::optional<int32_t> CGraph::bGetPointPixelX(bool, int32_t, int32_t, CXError* error) { return NotSupported(error); }
std::optional<int32_t> CGraph::bGetPointPixelY(bool, int32_t, int32_t, CXError* error) { return NotSupported(error); }
// These four take no error object; nGetAxisCoordinate reports the refusal for them.
std::optional<int32_t> CGraph::bGetAxisEndPixelX(int32_t) { return std::nullopt; }
std::optional<int32_t> CGraph::bGetAxisEndPixelY(int32_t) { return std::nullopt; }
std::optional<int32_t> CGraph::bGetSeriesMinPixel(int32_t) { return std::nullopt; }
std::optional<int32_t> CGraph::bGetSeriesMaxPixel(int32_t) { return std::nullopt; }

std::optional<int32_t> CGraph::nGetAxisCoordinate(Axis axis, bool secondary, int32_t series, int32_t point,
                                                  CXError* error) {
    std::optional<int32_t> pixel;
    // The axis codes are tested first, because with them `point` names an end of the axis rather
    // than a point of a series.
    if (series == kXAxisCode || series == kYAxisCode) {
        pixel = series == kXAxisCode ? bGetAxisEndPixelX(point) : bGetAxisEndPixelY(point);
    } else if (point == kAtMinimum || point == kAtMaximum) {
        // The category axis has no extreme of a series, so `pixel` stays empty and the request is
        // refused at the end.
        if (axis != Axis::Category)
            pixel = point == kAtMinimum ? bGetSeriesMinPixel(series) : bGetSeriesMaxPixel(series);
    } else if (axis == Axis::Category) {
        pixel = bGetPointPixelX(secondary, series, point, error);
    } else if (axis == Axis::Value) {
        pixel = bGetPointPixelY(secondary, series, point, error);
    } else {
        if (error) error->vSetError(Status::UnknownKind, {static_cast<int32_t>(axis)});
        // Leaves at once, so that NotSupported below does not follow the more exact status with
        // the axis number.
        return std::nullopt;
    }
    // Every branch that found no pixel ends here.
    return pixel ? pixel : NotSupported(error);
}

}  // namespace qelmar
