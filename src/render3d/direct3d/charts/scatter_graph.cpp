#include "render3d/direct3d/charts/scatter_graph.h"

#include <optional>

#include "presentation/chart_frame.h"
#include "render3d/direct3d/scene/solids.h"
#include "render3d/direct3d/scene/wall.h"

namespace qelmar {
namespace {

// In widths of the chart. The rows share a floor that is a tenth as deep as it is wide, and each sphere's centre lies
// in the middle of its row.
constexpr double kRowDepth = 1.0 / 50;
constexpr double kRowGap = kRowDepth / 4;
constexpr double kWidthsPerDepth = 10;

enum Coordinate { kX, kY };

// Calls `visit` with each visible point where `series` has a value, in their order. The walk passes over the numbers
// that were never written at once, however far apart the points are.
void ForEachWrittenPoint(const CGraph& graph, int32_t series, const auto& visit) {
    const int32_t first = graph.nGetFirstVisibleCategory(), last = graph.nGetLastVisibleCategory();
    for (int32_t point = graph.nNextPointWithValue(series, first, last); first <= point && point <= last;
         point = graph.nNextPointWithValue(series, point + 1, last)) {
        if (!visit(point) || point == last) return;
    }
}

// It includes 0, which a missing value counts as.
Range RangeOf(const CGraph& graph, Coordinate coordinate) {
    Range range;
    for (const int32_t series : CSeriesIterator(graph)) {
        ForEachWrittenPoint(graph, series + coordinate, [&](int32_t point) {
            const double value = graph.bGetPointValue(series + coordinate, point).value_or(0);
            range = {std::min(range.minimum, value), std::max(range.maximum, value)};
            return true;
        });
    }
    return range;
}

std::vector<FloorMark> ValueMarks(const CGraph& graph, const SceneAxisRange& across) {
    const CNumberFormat format(graph, TextKind::AxisMask);
    std::vector<FloorMark> marks;
    for (const double value : across.GridValues(MostMarks(graph.layout.frame.Width()))) {
        const float x = 1 - across.Share(value);
        marks.push_back({x, x, format.Format(value, across.step)});
    }
    return marks;
}

}  // namespace

Scene C3DScatterGraph::BuildScene(const SceneFinish& finish) {
    const SceneAxisRange across = GetNiceAxisRange(*this, RangeOf(*this, kX), Axis::Category);
    const int32_t rows = std::max(nGetSeriesCountOfType(ChartType::Any) / 2, 1);
    const double depth = rows * kRowDepth + (rows - 1) * kRowGap;
    const SceneSpace space = {.values = GetNiceAxisRange(*this, RangeOf(*this, kY), Axis::Value),
                              .depthExtent = depth,
                              .zScale = kWidthsPerDepth * depth};
    Site site(*this, space, {.marks = ValueMarks(*this, across)}, finish);

    const Rect drawing = GetDrawingRect(*this);
    const int32_t length = std::max(drawing.Width(), drawing.Height());
    if (length <= 0) return std::move(site.scene);
    const float radius = ToScene(2.0 * nGetPointSize(kAnySeries, kNoPoint) / length);
    for (int32_t row = 0; const int32_t series : CSeriesIterator(*this)) {
        AddPair(site, across, series, space.Z(row++ * (kRowDepth + kRowGap) + kRowDepth / 2), radius);
    }
    return std::move(site.scene);
}

void C3DScatterGraph::AddPair(Site& site, const SceneAxisRange& across, int32_t series, float z, float radius) const {
    Vector3f previous;
    std::optional<int32_t> previousPoint;  // the point drawn last, while there is no gap since it
    ForEachWrittenPoint(*this, series + kX, [&](int32_t point) {
        if (site.scene.IsFull()) return false;
        const auto x = bGetPointValue(series + kX, point);
        const auto y = bGetPointValue(series + kY, point);
        const bool joined = previousPoint && *previousPoint == point - 1;
        previousPoint.reset();
        if (!x || !y) return true;
        const Vector3f centre = {1 - across.Share(*x), site.space.Y(*y), z};
        AddSolid<CD3DSphere>(site, series, *x, centre).width = 2 * radius;
        if (joined && nGetSeriesMarkerMode(series)) {
            site.scene.Add(CD3DLine(centre, previous, nGetCategoryColour(series)));
        }
        previous = centre;
        previousPoint = point;
        return true;
    });
}

}  // namespace qelmar
