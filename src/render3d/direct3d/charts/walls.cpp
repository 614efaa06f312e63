/*
 * Encloses a chart in a back wall, a side wall and a floor, and gives them grid lines and labels.
 * The marks of the horizontal axis are made beforehand, for categories by CategoryMarks, and
 * arrive in the plan; AddWalls then sizes the box, adds the walls to the scene and hands
 * references to them to the helpers that fill them. The box's corners replace the scene's outline.
 */
#include "render3d/direct3d/charts/walls.h"

#include "model/graph.h"
#include "model/number_format.h"
#include "render3d/direct3d/scene/wall.h"
#include "runtime/numeric.h"
#include "runtime/ticks.h"

namespace qelmar {
namespace {

// The floor lies just below the bars' feet.
constexpr float kFloorY = -0.001f;
constexpr Dimension kX = &Vector3f::x;
constexpr Dimension kY = &Vector3f::y;
constexpr Dimension kZ = &Vector3f::z;

struct Room {
    CD3DWall& back;
    CD3DWall& side;
    CD3DWall& floor;
    float frontZ;
};

// Both walls get lines at the same heights, but only the side wall gets labels, at its front edge.
// These come with the grid: without yGrid there are none, whereas the floor's labels do not depend
// on xGrid.
void AddValueGrid(const Room& room, const CGraph& graph, const SceneSpace& space) {
    const CNumberFormat format(graph, TextKind::AxisMask);
    const TextAlign align = graph.working.chart.horizontalRunsRight ? TextAlign::MiddleRight : TextAlign::MiddleLeft;
    for (const double value : space.values.GridValues(MostMarks(graph.layout.frame.Height()))) {
        const float y = kFloorY + space.Y(value);
        room.back.AddGridLine(kY, y);
        room.side.AddGridLine(kY, y);
        room.side.labels.push_back(
            {format.Format(value, space.values.step), {room.side.position.x, y, room.frontZ}, align});
    }
}

void AddFloorLabels(const Room& room, const CGraph& graph, const WallPlan& plan) {
    const TextAlign align = graph.working.chart.verticalRunsUp ? TextAlign::TopCentre : TextAlign::BottomCentre;
    for (const FloorMark& mark : plan.marks) {
        if (!mark.label.empty()) room.floor.labels.push_back({mark.label, {mark.labelX, kFloorY, room.frontZ}, align});
    }
}

void AddFloorGrid(const Room& room, const WallPlan& plan) {
    for (const FloorMark& mark : plan.marks) {
        room.back.AddGridLine(kX, mark.lineX);
        room.floor.AddGridLine(kX, mark.lineX);
    }
    // A single row has no other to be told from, so it gets no depth lines.
    if (plan.rowsZ.size() == 1) return;
    for (const float z : plan.rowsZ) {
        room.side.AddGridLine(kZ, z);
        room.floor.AddGridLine(kZ, z);
    }
}

std::vector<Vector3f> CornersOf(Vector3f corner, Vector3f box) {
    std::vector<Vector3f> corners;
    for (const float x : {0.0f, box.x})
        for (const float y : {0.0f, box.y})
            for (const float z : {0.0f, box.z}) corners.push_back(corner + Vector3f{x, y, z});
    return corners;
}

}  // namespace

int32_t MostMarks(int32_t pixels) {
    // Marks a few pixels of the drawing apart are still told apart; closer ones would cover the walls, and each costs a
    // line and a label in every frame of the introduction.
    constexpr int32_t kLeastSpacing = 4;
    // 400 pixels allow 100 marks if kMaxTicks does; fewer than 4 pixels still allow one, so the
    // result can be a divisor.
    return std::clamp(pixels / kLeastSpacing, 1, kMaxTicks);
}

std::vector<FloorMark> CategoryMarks(const CGraph& graph, CategoryLabels labels,
                                     const std::function<float(double rank)>& lineAt) {
    const int32_t first = graph.nGetFirstVisibleCategory();
    return CategoryMarks(graph, labels, lineAt, graph.nGetVisibleCategoryCount(),
                         [&](int32_t rank) { return first + rank - 1; });
}

std::vector<FloorMark> CategoryMarks(const CGraph& graph, CategoryLabels labels,
                                     const std::function<float(double rank)>& lineAt, int32_t count,
                                     const std::function<int32_t(int32_t rank)>& categoryOf) {
    const int32_t most = MostMarks(graph.layout.frame.Width());
    // With 250 columns and room for 100 marks, 2.5 rounds up to a stride of 3: ranks 1, 4, 7 and
    // on to 250, which makes 84 marks.
    const double stride = std::ceil(1.0 * count / most);
    std::vector<FloorMark> marks;
    for (const double rank : Ticks(1, count, stride)) {
        const float x = lineAt(rank);
        marks.push_back({x, labels == CategoryLabels::OnLines ? x : (lineAt(rank - 1) + x) / 2,
                         graph.pszGetCategoryLabel(categoryOf(Truncate(rank)))});
    }
    return marks;
}

void AddWalls(Scene& scene, const CGraph& graph, const SceneSpace& space, const WallPlan& plan) {
    const Vector3f corner = {-plan.margin, kFloorY, plan.backZ};
    // With a margin of 0.05 the box is 1.1 wide and 1.051 high; taking kFloorY off the height puts
    // the top at 1.05.
    const Vector3f box = {1 + 2 * plan.margin, 1 + plan.margin - kFloorY, 2 * plan.margin + space.Z(space.depthExtent)};
    // A high x is on the left of the screen, so the side wall moves there when the axis runs
    // right.
    const Vector3f sideCorner = corner + Vector3f{graph.working.chart.horizontalRunsRight ? box.x : 0, 0, 0};
    const CViewRecord& view = graph.stored.view;
    const Colour grid = graph.nGetColourKind(ColourKind::Grid);
    const float otherSide = graph.working.chart.horizontalRunsRight ? corner.x : corner.x + box.x;
    const Room room = {.back = scene.Add(CD3DWall(kZ, corner, box, corner.z + box.z, view.planeColourZ, grid)),
                       .side = scene.Add(CD3DWall(kX, sideCorner, box, otherSide, view.planeColourX, grid)),
                       .floor = scene.Add(CD3DWall(kY, corner, box, corner.y + box.y, view.planeColourY, grid)),
                       .frontZ = corner.z + box.z};

    if (graph.working.axes.yGrid) AddValueGrid(room, graph, space);
    if (graph.working.axes.xGrid) AddFloorGrid(room, plan);
    AddFloorLabels(room, graph, plan);
    scene.outline = CornersOf(corner, box);
}

}  // namespace qelmar
