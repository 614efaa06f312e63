/*
 * Places the backdrop lines of a chart's walls: WallCorner picks where the walls meet, and AddWall
 * lays each wall's border and grid in its plane as backdrop edges.
 */
#include "render3d/software/wall_mesh.h"

#include "runtime/ticks.h"

namespace qelmar {

Vector3d WallCorner(const Projection& projection) {
    const auto nearness = [&](Vector3d direction) { return projection.TransformDirection(direction).z; };
    // A positive depth counts as nearer, so that axis takes its negative end. An axis at exactly 0
    // gives x the positive end, but y and z the negative one.
    return {nearness({1, 0, 0}) > 0 ? -kHalfCube : kHalfCube, nearness({0, 1, 0}) < 0 ? kHalfCube : -kHalfCube,
            nearness({0, 0, 1}) < 0 ? kHalfCube : -kHalfCube};
}

void AddWall(CMesh3D& mesh, const Wall& wall) {
    const auto addLine = [&](SceneAxis along, double at, SceneAxis across, const EdgeStyle& style) {
        Vector3d from = wall.corner;
        // Only two coordinates are replaced; the third stays the corner's and holds the line in
        // the wall's plane.
        from.*along = at;
        Vector3d to = from;
        from.*across = -kHalfCube;
        to.*across = kHalfCube;
        mesh.vAddMeshEdge(from, to, style);
    };

    EdgeStyle style{.colour = wall.borderColour, .depth = DepthRule::Backdrop, .priority = kWallPriority};
    for (const double end : {-kHalfCube, kHalfCube}) {
        addLine(wall.first.along, end, wall.second.along, style);
        addLine(wall.second.along, end, wall.first.along, style);
    }

    style.colour = wall.gridColour;
    style.gridDashes = true;
    const auto addGrid = [&](const WallGrid& grid, SceneAxis across) {
        style.pen = grid.style;
        // With a cube from -0.5 to 0.5 and a spacing of 0.25 from -0.5, lines fall at -0.25, 0 and
        // 0.25.
        const double first = grid.first > -kHalfCube + kModelTolerance ? grid.first : grid.first + grid.spacing;
        for (const double at : Ticks(first, kHalfCube - kModelTolerance, grid.spacing)) {
            addLine(grid.along, at, across, style);
        }
    };
    addGrid(wall.first, wall.second.along);
    addGrid(wall.second, wall.first.along);
}

}  // namespace qelmar
