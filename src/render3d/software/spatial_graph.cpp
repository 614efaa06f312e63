/*
 * Paints surfaces and point clouds in a walled cube, and answers hits and range queries from the
 * state that the last paint left. A paint lays out the axes, reserves room for their labels, fits
 * the scene into the rest, then draws the labels, and the walls and data as one mesh. Mouse
 * messages go to the scene, which passes a click back to the graph and has the chart painted
 * again.
 */
#include "render3d/software/spatial_graph.h"

#include "charts2d/whole/whole_graph.h"
#include "presentation/chart_frame.h"
#include "render3d/software/spatial_labels.h"
#include "render3d/software/wall_mesh.h"

namespace qelmar {

void CSpatialGraph::Paint() {
    // Cleared first, so that a paint that ends early leaves no points to be hit.
    drawn_ = {};
    if (!BeginChartFrame(*this)) return;

    C3DSeriesSet series(*this);
    const DataBox bounds = series.GetValueBounds();
    axes_ = LayOutSpatialAxes(*this, bounds, layout.plot);
    if (axes_.z.IsEmpty()) return;

    const SpatialLabels labels(*this, axes_);
    if (const Rect room = labels.RoomForCube(layout.plot); !room.IsEmpty()) {
        // The first layout served to measure the labels. The cube now gets a smaller room, where
        // fewer ticks may fit, so automatic steps are chosen again before anything is drawn.
        axes_ = LayOutSpatialAxes(*this, bounds, room);
        scene_.vSetUpForSpatialGraph(working.chart, room);
        labels.Draw(axes_, scene_.projection);

        CMesh3D mesh;
        AddWalls(mesh);
        series.BuildMeshes(mesh, *this, View(), selected_);
        scene_.vDraw(mesh, Painter());
        drawn_ = std::move(series);
    }
    DrawFloatingTitleAndLegend(*this);
}

void CSpatialGraph::AddWalls(CMesh3D& mesh) const {
    struct AxisLines {
        WallGridBits bit;
        WallGrid grid;
        // A wall whose mask lacks the bit still needs the direction of the axis, so only the other
        // fields fall back to their defaults.
        WallGrid In(uint32_t mask) const { return mask & bit ? grid : WallGrid{grid.along}; }
    };
    const CAxesRecord& settings = working.axes;
    const auto lines = [](WallGridBits bit, SceneAxis along, const SpatialAxis& axis, PenStyle style) {
        return AxisLines{bit, {along, axis.Spacing(), style, axis.FirstTickInCube()}};
    };
    const AxisLines x = lines(kWallGridX, &Vector3d::x, axes_.x, settings.xGridStyle);
    const AxisLines y = lines(kWallGridY, &Vector3d::z, axes_.y, settings.yGridStyle);
    const AxisLines z = lines(kWallGridZ, &Vector3d::y, axes_.z, settings.zGridStyle);

    const auto add = [&](uint32_t mask, const AxisLines& first, const AxisLines& second) {
        AddWall(mesh, {WallCorner(scene_.projection), first.In(mask), second.In(mask),
                       nGetColourKind(ColourKind::AxisLine), nGetColourKind(ColourKind::Grid)});
    };
    add(settings.floorGrid, x, y);
    add(settings.backWallGrid, x, z);
    add(settings.sideWallGrid, z, y);
}

CPointInfo CSpatialGraph::HitTest(Point pixel, int32_t seriesFilter) {
    CPointInfo hit = drawn_.HitTest(View(), pixel);
    return seriesFilter < 0 || hit.series == seriesFilter ? hit : CPointInfo{};
}

std::optional<std::wstring> CSpatialGraph::GetTooltipText() {
    return TooltipIfChanged(hover, [this](const CPointInfo& element) { return PointTooltip(*this, element); });
}

intptr_t CSpatialGraph::OnWindowMessage(const WindowMessage& message, Bool* handled) {
    // The repaint in this call may replace this graph, so no member may be used after it.
    if (working.chart.mouseRotation) scene_.nOnMouseMessage(*this, message, handled);
    return 0;
}

void CSpatialGraph::OnClick(Point pixel) {
    // A click that hits no element keeps the earlier selection.
    if (CPointInfo hit = HitTest(pixel, kAnySeries); hit.IsElement()) selected_ = std::move(hit);
}

int32_t CSpatialGraph::nGetValuesPerPoint(int32_t series) const {
    return IsSpatialType(series == kAnySeries ? Type() : nGetSeriesType(series)) ? kValuesPerSpatialPoint : 1;
}

int32_t CSpatialGraph::nGetLegendEntryCount() const {
    return ShowsSampleSeries() ? kValuesPerSpatialPoint : nGetSeriesCount();
}

std::optional<Range> CSpatialGraph::GetAxisRange(Axis axis) const {
    switch (axis) {
        case Axis::Category: return axes_.x.range;
        // The value axis is the data's Y, which runs into the depth; Axis::Depth is the upright Z.
        case Axis::Value: return axes_.y.range;
        case Axis::Depth: return axes_.z.range;
        default: return std::nullopt;
    }
}

}  // namespace qelmar
