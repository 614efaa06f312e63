/*
 * Draws each series as markers with an optional line, and finds the point under the cursor.
 * Drawing and hit testing both go through ForEachPoint, which reads the pairs of X and Y and turns
 * them into pixels on the series' own value axis, so both work on the same places. DrawSeries
 * hands each point to SeriesMarkers at once and gathers the line until a gap or the end of the
 * series.
 */
#include "charts2d/renderers/coordinates/scatter_renderer.h"

#include "charts2d/renderers/series_values.h"
#include "drawing/point_list.h"
#include "model/series/category_list.h"
#include "presentation/markers.h"
#include "presentation/shapes.h"
#include "runtime/text/placeholders.h"

namespace qelmar {
namespace {

struct ScatterPoint {
    int32_t point;
    std::array<double, 2> values;
    Point pixel;
};

// In order, those of the drawn points that have both values.
void ForEachPoint(const CAxisGraph& graph, int32_t series, Axis axis, const auto& visit) {
    const SeriesValues<2> values(graph, series);
    const auto [first, last] = graph.axisLayout.drawn;
    for (int32_t point = values.NextFrom(first, last); point <= last; point = values.NextFrom(point + 1, last)) {
        if (const auto place = values.At(point)) {
            visit(ScatterPoint{point, *place, graph.GetPointPixel(place->front(), place->back(), axis)});
        }
    }
}

// Few points of a large series have settings of their own. All the others share one marker, which is looked up once.
class SeriesMarkers {
public:
    SeriesMarkers(const CGraph& graph, int32_t series)
        : graph_(graph), series_(series), alpha_(graph.nGetSeriesAlpha(series)), colours_(graph, series) {}

    void Draw(int32_t point, Point pixel) {
        // A point with settings of its own is looked up each time and must not end up in usual_,
        // or the plain points after it would take on its look.
        if (graph_.seriesList.Categories().Entry(point).StylesPointOf(series_)) return Draw(MarkerOf(point), pixel);
        // The first plain point fills this in, and the later ones reuse it.
        if (!usual_) usual_ = MarkerOf(point);
        Draw(*usual_, pixel);
    }

private:
    struct Marker {
        MarkerShape shape;
        std::optional<int32_t> halfSize;
        MarkerInk ink;
    };

    Marker MarkerOf(int32_t point) const {
        return {graph_.nGetPointOption(series_, point),
                MarkerHalfSize(graph_, series_, point),
                {ChartPen(graph_, colours_.Outline(point)), SolidBrush(colours_.Fill(point), alpha_)}};
    }

    void Draw(const Marker& marker, Point pixel) const {
        // Without a half size the point has no marker, though the line still runs through it.
        if (marker.halfSize) DrawMarkerShape(graph_.Painter(), marker.shape, marker.ink, pixel, *marker.halfSize);
    }

    const CGraph& graph_;
    int32_t series_;
    uint8_t alpha_;
    PointColours colours_;
    std::optional<Marker> usual_;
};

void DrawSeries(const CAxisGraph& graph, int32_t series, Axis axis) {
    CPenRecord pen = ChartPen(graph, graph.nGetCategoryColour(series), graph.nGetSeriesLineWidth(series),
                              graph.nGetSeriesLineStyle(series));
    pen.alpha = graph.nGetSeriesAlpha(series);
    const CurveStyle curve{.smooth = graph.bGetSeriesSmoothing(series),
                           .valuesAlongY = graph.nGetSeriesLineOption(series)};
    const bool isJoined = graph.nGetSeriesMarkerMode(series);

    SeriesMarkers markers(graph, series);
    CPointList line;
    int32_t previous = 0;
    ForEachPoint(graph, series, axis, [&](const ScatterPoint& at) {
        // A missing point breaks the line.
        if (std::exchange(previous, at.point) != at.point - 1)
            std::exchange(line, {}).vDrawCurve(graph.Painter(), pen, curve);
        // With joining off the list stays empty, and the markers are all that is drawn.
        if (isJoined) line.vAdd(at.pixel);
        markers.Draw(at.point, at.pixel);
    });
    // The last run has no gap after it, so it is drawn here.
    line.vDrawCurve(graph.Painter(), pen, curve);
}

}  // namespace

void CScatterRenderer::Draw(CAxisGraph& graph) {
    for (const int32_t series : CSeriesIterator(graph, nGetChartType())) {
        DrawSeries(graph, series, graph.ValueAxisOf(series));
    }
}

CPointInfo CScatterRenderer::HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t) const {
    CPointInfo nearest;
    // The search spans all series and measures in pixels, as two series may use different value
    // axes. Of two points equally near, the one met first stays.
    int64_t nearestDistance = INT64_MAX;
    for (const int32_t series : CSeriesIterator(graph, nGetChartType())) {
        const Axis axis = graph.ValueAxisOf(series);
        ForEachPoint(graph, series, axis, [&](const ScatterPoint& at) {
            const auto [x, y] = at.values;
            // The drawn points are chosen by number, not by place, so some may lie beyond the
            // bounds of the axes. Those cannot be hit.
            if (!IsWithinAxis(graph, Axis::Category, x, x) || !IsWithinAxis(graph, axis, y, y)) return;
            const int64_t distance = SquaredPixelDistance(at.pixel, cursor.pixel);
            if (distance >= nearestDistance) return;
            nearestDistance = distance;
            nearest = ElementOf(series, at.point, at.values);
        });
    }
    // Must come before the series and values of the nearest point are used below.
    if (!nearest.IsElement()) return {};

    // Both values pass through Linear, so the distance is compared with the tolerance on the axis'
    // own scale.
    const auto isNear = [&](Axis axis, double value, double pointed) {
        return std::abs(Linear(graph, axis, value) - Linear(graph, axis, pointed)) < HitTolerance(graph, axis);
    };
    // Taken anew from the winning series, which need not be the last one searched. If its point is
    // too far off on either axis, no other is tried.
    const Axis axis = graph.ValueAxisOf(nearest.series);
    const bool isHit =
        isNear(Axis::Category, nearest.values[0], cursor.x) && isNear(axis, nearest.values[1], cursor.Value(axis));
    return isHit ? nearest : CPointInfo{};
}

std::wstring CScatterRenderer::GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const {
    const CNumberFormat format(graph, TextKind::ValueMask);
    return FillPlaceholders(CoordinateTooltipMask(graph, element, TextKind::ScatterTooltip, L"[%X%]\n[%Y%]"),
                            {{placeholder::kX, NumberText(format, element.values[0])},
                             {placeholder::kY, NumberText(format, element.values[1])}});
}

}  // namespace qelmar
