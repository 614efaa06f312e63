/*
 * Reads spatial series from a graph and turns them into meshes and hits. Three neighbouring series
 * of one type hold the x, y and z of the same points, and the constructor collects such triples,
 * in data units, as surfaces or clouds. Bounds, meshes and hit test work from these lists, while
 * colours, sizes and line styles are read from the graph when the meshes are built. A point's
 * place in its list also gives its category, counted from firstCategory_.
 */
#include "render3d/software/series_set.h"

#include "render3d/software/marker_mesh.h"
#include "render3d/software/surface_mesh.h"
#include "render3d/software/wall_mesh.h"

namespace qelmar {
namespace {

constexpr double kHitRadius = 10;
// A solid marker of this point size is as large as the finest cell of the grid.
constexpr double kPointSizeOfCell = 32;

std::optional<Vector3d> ReadPoint(const CGraph& graph, int32_t series, int32_t category) {
    const auto value = [&](int32_t part) {
        return graph.bGetPointValue(series + part, category).value_or(kMissingValue);
    };
    const Vector3d point = {value(0), value(1), value(2)};
    if (std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z)) return point;
    return std::nullopt;
}

std::vector<Vector3d> ReadPoints(const CGraph& graph, int32_t series) {
    std::vector<Vector3d> points;
    for (const auto& at : CCategoryIterator(graph, graph.nGetFirstVisibleCategory(), graph.nGetLastVisibleCategory())) {
        const auto point = ReadPoint(graph, series, at.Category());
        // Stops rather than skips: BuildCloud and HitTest take point i for category firstCategory_
        // + i, and a gap would shift the rest. Starting at category 5 with 8 incomplete, the list
        // holds 5, 6 and 7.
        if (!point) break;
        points.push_back(*point);
    }
    return points;
}

bool StartsTriple(const CGraph& graph, int32_t series) {
    const ChartType type = graph.nGetSeriesType(series);
    // The count is checked before the next types are read. Of 5 series, number 3 may still start a
    // triple, number 4 may not.
    return IsSpatialType(type) && series + 2 <= graph.nGetSeriesCountOfType(ChartType::Any) &&
           graph.nGetSeriesType(series + 1) == type && graph.nGetSeriesType(series + 2) == type;
}

void Widen(Range& range, double value) { range = {std::min(range.minimum, value), std::max(range.maximum, value)}; }

double FinestSpacing(const SpatialAxes& axes) {
    double finest = HUGE_VAL;
    for (const SpatialAxis& axis : {axes.x, axes.y, axes.z}) {
        if (!axis.IsEmpty()) finest = std::min(finest, std::abs(axis.Spacing()));
    }
    return finest;
}

MarkerLines LinesOf(const CGraph& graph, int32_t series, const SpatialView& view, const CPointInfo& selected) {
    MarkerLines lines{
        .width = graph.nGetSeriesLineWidth(series),
        .connectingStyle = graph.nGetSeriesMarkerMode(series) ? graph.nGetSeriesLineStyle(series) : PenStyle::None,
        .connectingColour = graph.nGetCategoryColour(series),
        .projectionAlpha = graph.nGetSeriesAlpha(series),
        .wallCorner = WallCorner(view.projection)};

    const ProjectionLines mode = graph.working.chart.projectionLines;
    // When nothing is selected, or the selected point cannot be read, onlyFrom stays empty and the
    // projection styles below keep their defaults.
    if (mode == ProjectionLines::SelectedPoint && selected.IsElement()) {
        if (const auto point = ReadPoint(graph, selected.series, selected.point)) {
            lines.onlyFrom = view.axes.pDataToScene(*point);
        }
    }
    if (mode == ProjectionLines::EveryPoint || lines.onlyFrom) {
        for (size_t wall = 0; PenStyle & style : lines.projectionStyles) {
            style = graph.nGetSeriesProjectionStyle(series, wall++);
        }
    }
    return lines;
}

}  // namespace

C3DSeriesSet::C3DSeriesSet(const CGraph& graph) : firstCategory_(graph.nGetFirstVisibleCategory()) {
    for (int32_t series = 1; series <= graph.nGetSeriesCountOfType(ChartType::Any); ++series) {
        if (!StartsTriple(graph, series)) continue;
        auto& ofItsType = graph.nGetSeriesType(series) == ChartType::Surface ? surfaces_ : clouds_;
        ofItsType.push_back({series, ReadPoints(graph, series)});
        // Together with the loop's own ++series this passes the whole triple, so that its y and z
        // series are not tried as starts: after 1 comes 4.
        series += kValuesPerSpatialPoint - 1;
    }
}

DataBox C3DSeriesSet::GetValueBounds() const {
    // The maximum starts at 0 and never falls below it: values from -5 to -2 give the range -5 to
    // 0, while 3 to 7 stays 3 to 7.
    constexpr Range kNothingYet = {HUGE_VAL, 0};
    DataBox box = {kNothingYet, kNothingYet, kNothingYet};
    for (const auto* ofOneType : {&surfaces_, &clouds_}) {
        for (const Series& series : *ofOneType) {
            for (const auto& [x, y, z] : series.points) {
                Widen(box.x, x);
                Widen(box.y, y);
                Widen(box.z, z);
            }
        }
    }
    return box.x == kNothingYet ? DataBox{} : box;
}

void C3DSeriesSet::BuildMeshes(CMesh3D& mesh, const CGraph& graph, const SpatialView& view,
                               const CPointInfo& selected) const {
    if (!surfaces_.empty()) BuildSurface(mesh, graph, view.axes);
    for (const Series& cloud : clouds_) BuildCloud(mesh, graph, cloud, view, selected);
}

void C3DSeriesSet::BuildSurface(CMesh3D& mesh, const CGraph& graph, const SpatialAxes& axes) const {
    std::vector<Vector3d> inCube;
    for (const Series& series : surfaces_) {
        for (const Vector3d& point : series.points) {
            if (axes.Contains(point)) inCube.push_back(axes.pDataToScene(point));
        }
    }

    // The points of all surfaces went into one grid, which takes the style of the first. front()
    // relies on BuildMeshes having checked that there is one.
    const int32_t first = surfaces_.front().number;
    SurfaceStyle style = {graph.nGetCategoryColour(first), graph.pGetColourScale(first)};
    // The grid is in scene coordinates, so the colour stops have to follow the z axis there.
    style.scale.RescaleStops(axes.z.Scale(), axes.z.Offset());
    if (graph.working.chart.surfaceLines) style.lineColour = graph.working.chart.surfaceLineColour;
    AddSurface(mesh, SurfaceGrid(inCube), style);
}

void C3DSeriesSet::BuildCloud(CMesh3D& mesh, const CGraph& graph, const Series& cloud, const SpatialView& view,
                              const CPointInfo& selected) const {
    const int32_t series = cloud.number;
    const Colour seriesColour = graph.nGetCategoryColour(series);
    const CColorScale& scale = graph.pGetColourScale(series);
    // With a finest spacing of 0.2 this is 0.00625: a marker of size 32 is as large as the cell,
    // one of size 8 measures 0.05.
    const double modelUnit = FinestSpacing(view.axes) / kPointSizeOfCell;

    std::vector<Marker> markers;
    for (int32_t index = 0; const Vector3d& point : cloud.points) {
        // Counted before the test below, so that a point left out still uses up its category.
        const int32_t category = firstCategory_ + index++;
        if (!view.axes.Contains(point)) continue;
        Colour colour = graph.nGetPointColour(series, category);
        // A point in the series' colour is taken to have none of its own, and gets the scale's
        // colour for its z in data units, if there is one.
        if (colour == seriesColour) colour = scale.bGetColour(point.z).value_or(colour);
        const int32_t size = graph.nGetPointSize(series, category);
        markers.push_back(
            {view.axes.pDataToScene(point), colour, graph.nGetPointOption(series, category), size, size * modelUnit});
    }
    AddMarkers(mesh, markers, LinesOf(graph, series, view, selected));
}

CPointInfo C3DSeriesSet::HitTest(const SpatialView& view, Point pixel) const {
    CPointInfo hit;
    double nearest = -HUGE_VAL;
    for (const Series& cloud : clouds_) {
        for (int32_t index = 0; const Vector3d& point : cloud.points) {
            const int32_t category = firstCategory_ + index++;
            if (!view.axes.Contains(point)) continue;  // it is not drawn
            const Vector3d seen = view.projection.pTransformPoint(view.axes.pDataToScene(point));
            // Greater z is nearer, so of overlapping markers the front one wins, and on a tie the
            // first one found.
            if (seen.z > nearest && PixelDistance(view.projection.ptProject(seen), pixel) < kHitRadius) {
                nearest = seen.z;
                hit = {cloud.number, category, {point.x, point.y, point.z, kMissingValue}, {}};
            }
        }
    }
    return hit;
}

}  // namespace qelmar
