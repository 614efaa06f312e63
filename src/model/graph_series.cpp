#include "model/graph.h"

#include <algorithm>
#include <limits>

#include "model/series/category_list.h"
#include "runtime/host_services.h"

namespace qelmar {
namespace {

// A series' own switch: 0 off, 1 on, anything else as the chart.
bool OwnOrChart(int32_t own, Bool chartDefault) { return own == 0 || own == 1 ? own : chartDefault; }

// Charts that consist of nothing but points show them without being told.
MarkerShape WithDefaultShape(const CGraph& graph, int32_t series, int32_t shape) {
    const auto onlyPoints = [](ChartType type) { return IsOneOf(type, ChartType::Scatter, ChartType::PointCloud); };
    if (shape == kMarkerNotSet && (onlyPoints(graph.Type()) || onlyPoints(graph.nGetSeriesType(series)))) {
        return MarkerShape::Circle;
    }
    return static_cast<MarkerShape>(shape);
}

// From the last internal series to the first, so that removing one does not move those still to come.
template <class Action>
void ForEachInGroup(const CGraph& graph, int32_t userSeries, Action action) {
    const int64_t width = graph.nGetValuesPerPoint();
    for (int64_t i = 0; i < width; ++i) action(Saturate(width * userSeries - i));
}

}  // namespace

CSeriesDefaults CGraph::SeriesDefaults(PaletteKind kind) const {
    return {pGetPalette(kind), stored.chart.type, nGetSeriesPerColour()};
}

void CGraph::RemoveSeriesGroup(int32_t userSeries) {
    ForEachInGroup(*this, userSeries, [&](int32_t series) { seriesList.nRemoveSeries(series); });
}

void CGraph::ClearSeriesGroup(int32_t userSeries) {
    ForEachInGroup(*this, userSeries, [&](int32_t series) { seriesList.bClearSeries(series); });
}

void CGraph::RemoveAllSeries() {
    seriesList.vRemoveAll();
    seriesList.Categories().Reset();
}

void CGraph::ClearAllSeries() {
    for (int32_t series = nGetSeriesCount(); series >= 1; --series) seriesList.bClearSeries(series);
}

// A number without a series keeps none: it would cost a series for every number up to the far one that a program
// used, and the walks one step for each.
void CGraph::ApplySeriesAttribute(ChartType type, bool toAll) {
    const auto apply = [&](int32_t series) {
        if (!seriesList.bHasSeries(series) || seriesList.bIsSeriesCloneMarked(series)) return;
        Stored(seriesList.bSetStyle(SeriesDefaults(PaletteKind::Chart), series, &CSeriesStyle::type, type));
    };
    if (toAll) {
        // One by one: the old type's grouping of the internal series says nothing about the new type's.
        for (int32_t series = 1; series <= nGetSeriesCount(); ++series) apply(series);
        return;
    }
    for (const int32_t series : CSeriesIterator(*this)) {
        if (nGetSeriesType(series) == ChartType::Any) apply(series);
    }
}

// ---- Counting

int32_t CGraph::nGetSeriesCount() const { return seriesList.nGetCount(); }

int32_t CGraph::nGetFirstSeriesOfType(ChartType type) const {
    return seriesList.nGetFirstSeriesOfType(bPointsBelongToSeries() ? type : ChartType::Any);
}

int32_t CGraph::nGetLastSeriesOfType(ChartType type) const {
    if (nGetSeriesCount() == 0 && IsDesignTime()) return Type() == ChartType::Scatter ? 2 : 4;
    return seriesList.nGetLastSeriesOfType(bPointsBelongToSeries() ? type : ChartType::Any);
}

int32_t CGraph::nGetSeriesCountOfType(ChartType type) const {
    if (type == ChartType::Any || !bPointsBelongToSeries()) return nGetLastSeriesOfType(type);
    int32_t count = 0;
    for (CSeriesIterator walk(*this, type); walk.bIsValid(); walk.vNext()) ++count;
    return count;
}

int32_t CGraph::nGetNthUserSeries(int32_t rank) const {
    for (int32_t passed = 0; const int32_t series : CSeriesIterator(*this)) {
        if (++passed == rank) return series;
    }
    return rank;
}

// The place of the first series at or past `series` among those that the chart walks, counting from one; the count of
// all when none lies there. The numbers between far apart series are passed over at once, as each point asks.
int32_t CGraph::nGetVisibleRank(int32_t series) const {
    // With every series one wide, each number from the first to the last is a step: a colour asks for each point.
    if (bIsEverySeriesOneWide() && !ShowsSampleSeries()) {
        const int32_t first = nGetFirstSeriesOfType(ChartType::Any);
        const int32_t last = nGetLastSeriesOfType(ChartType::Any);
        return last < first ? 0 : std::clamp(series, first, last) - first + 1;
    }
    CSeriesIterator walk(*this);
    const int64_t before = series == std::numeric_limits<int32_t>::min() ? 0 : walk.vPassBeyond(series - 1);
    const int64_t rank = before + (walk.bIsValid() ? 1 : 0);
    return static_cast<int32_t>(std::min<int64_t>(rank, std::numeric_limits<int32_t>::max()));
}

bool CGraph::bHasMixedSeriesTypes() const {
    if (!bPointsBelongToSeries()) return false;
    for (const int32_t series : CSeriesIterator(*this)) {
        if (seriesList.bHasSeries(series) && nGetSeriesType(series) != nGetSeriesType(1)) return true;
    }
    return false;
}

// ---- Attributes

void CGraph::SetPointSize(int32_t series, int32_t point, int32_t size) {
    Stored(seriesList.Categories().bSetPointOptionB(series, point, size));
}

void CGraph::SetSeriesMarkerMode(int32_t series, MarkerMode mode) {
    Stored(seriesList.bSetStyle(SeriesDefaults(), series, &CSeriesStyle::markerMode, mode));
}

void CGraph::SetSeriesProjectionStyle(int32_t series, size_t wall, PenStyle style) {
    CSeriesStyle* own = seriesList.pEditStyle(SeriesDefaults(), series);
    if (Stored(own != nullptr)) own->projectionStyles[wall] = style;
}

PenStyle CGraph::nGetSeriesProjectionStyle(int32_t series, size_t wall) const {
    return seriesList.Style(series).projectionStyles[wall];
}

ChartType CGraph::nGetSeriesType(int32_t series) const {
    return ShowsSampleSeries() ? Type() : seriesList.Style(series).type;
}

uint8_t CGraph::nGetSeriesAlpha(int32_t series) const {
    const int32_t own = seriesList.Style(series).alpha;
    const uint8_t alpha = own < 0 ? working.chart.alpha : Saturate<uint8_t>(own);
    // A wide styled line is never quite opaque, which has the painter draw it on its blending path.
    const bool wideAndStyled = nGetSeriesLineStyle(series) != PenStyle::Solid && nGetSeriesLineWidth(series) > 1;
    return alpha == kOpaque && wideAndStyled ? kOpaque - 1 : alpha;
}

PenStyle CGraph::nGetSeriesLineStyle(int32_t series) const { return seriesList.Style(series).lineStyle; }

LineMode CGraph::nGetSeriesLineMode(int32_t series) const {
    const LineMode own = seriesList.Style(series).lineMode;
    return own == LineMode::AsChart ? working.chart.defaultLineMode : own;
}

bool CGraph::nGetSeriesLineOption(int32_t series) const {
    if (Host().kind == host_kind::kNoEndUser || Host().kind == host_kind::kSimplified) return false;
    const PenStyle style = nGetSeriesLineStyle(series);
    return working.chart.smoothsAlongY || (style != PenStyle::Solid && style != PenStyle::None);
}

bool CGraph::bGetSeriesSmoothing(int32_t series) const {
    return OwnOrChart(seriesList.Style(series).smoothing, working.chart.smoothing);
}

bool CGraph::nGetSeriesMarkerMode(int32_t series) const {
    const MarkerMode own = seriesList.Style(series).markerMode;
    return own == MarkerMode::AsChart ? working.chart.defaultMarkers : own == MarkerMode::On;
}

bool CGraph::nGetSeriesLabelOption(int32_t series, LabelPart part) const {
    const auto index = static_cast<size_t>(part);
    return index < kLabelOptionCount &&
           OwnOrChart(seriesList.Style(series).labelOptions[index], working.labelDefaults[index]);
}

MarkerShape CGraph::nGetSeriesOption(int32_t series) const {
    return WithDefaultShape(*this, series, seriesList.Style(series).markerShape);
}

MarkerShape CGraph::nGetPointOption(int32_t series, int32_t point) const {
    return WithDefaultShape(*this, series, seriesList.nGetPointOptionA(series, point));
}

int32_t CGraph::nGetPointSize(int32_t series, int32_t point) const {
    const int32_t own = seriesList.nGetPointSize(series, point);
    return ScaleX(own < 1 ? working.chart.defaultPointSize : own);
}

}  // namespace qelmar
