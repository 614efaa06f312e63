#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/geometry.h"
#include "render3d/software/marker_mesh.h"
#include "render3d/software/pyramid_graph.h"
#include "render3d/software/sector_mesh.h"
#include "render3d/software/surface_mesh.h"
#include "render3d/software/wall_mesh.h"

namespace qelmar {
namespace {

Projection Turned(const Matrix4d& rotation) { return {rotation, {Matrix4d::Translation({0, 0, 3.36})}, {}}; }

TEST(WallMesh, StandsBehindTheCube) {
    const Matrix4d usual = Matrix4d::RotationX(ToRadians(335)) * Matrix4d::RotationY(ToRadians(40));
    EXPECT_EQ(WallCorner(Turned(usual)), (Vector3d{-0.5, -0.5, -0.5}));
    const Matrix4d opposite = Matrix4d::RotationX(ToRadians(25)) * Matrix4d::RotationY(ToRadians(220));
    EXPECT_EQ(WallCorner(Turned(opposite)), (Vector3d{0.5, 0.5, 0.5}));
}

TEST(WallMesh, HasGridLinesOnlyForAUsableSpacing) {
    const struct {
        double spacing;
        size_t lines;
    } cases[] = {{0.25, 3}, {0.1, 9}, {0.4, 2}, {2, 0}, {0, 0}, {-0.25, 0}, {1e-300, 0}, {kMissingValue, 0}};
    for (const auto& [spacing, lines] : cases) {
        CMesh3D mesh;
        AddWall(mesh, {{0, -0.5, 0}, {&Vector3d::x, spacing}, {&Vector3d::z}});
        EXPECT_EQ(mesh.lines.size(), 4 + lines) << spacing;
    }
}

TEST(MarkerMesh, BuildsSolidsAndProjectsOnlyTheSelectedPoint) {
    const Marker markers[] = {
        {{0.1, 0.2, 0.3}, kWhite, kCubeMarker, 5, 0.1}, {{0, 0, 0}, kWhite, kPyramidMarker, 5, 0.1}, {{0.3, 0.2, 0.1}}};
    CMesh3D mesh;
    AddMarkers(mesh, markers,
               {.connectingStyle = PenStyle::Solid,
                .projectionStyles = {PenStyle::None, PenStyle::Dot, PenStyle::None},
                .wallCorner = {0.5, -0.5, -0.5},
                .onlyFrom = markers[2].position});
    EXPECT_EQ(mesh.triangles.size(), 12u + 6);
    EXPECT_EQ(mesh.lines.size(), 12u + 8 + 2 + 1);
    EXPECT_EQ(mesh.sprites.size(), 1u);
    EXPECT_EQ(mesh.vertices[mesh.lines.back().ends[1]].position, (Vector3d{0.3, 0.2, -0.5}));
}

TEST(SurfaceMesh, FillsGapsFromTheNeighboursAndSharesItsVertices) {
    const Vector3d points[] = {{-0.5, 0.4, -0.5}, {-0.5, 0, 0},   {-0.5, 0, 0.5},      {0, 0, -0.5},
                               {0, 0, 0.5},       {0.5, 0, -0.5}, {0.5 + 1e-6, 0.2, 0}};
    const SurfaceGrid grid(points);
    const double diagonal = std::sqrt(0.5);  // its weight, that of a side being 1
    const double centre = (0.4 * diagonal + 0.2) / (3 * diagonal + 4);
    EXPECT_NEAR(grid.Node(1, 1).y, centre, 1e-12);
    EXPECT_NEAR(grid.Node(2, 2).y, (centre * diagonal + 0.2) / (diagonal + 2), 1e-12);

    SurfaceStyle style{.lineColour = kBlack};
    style.scale.mode = ColourScaleMode::LowerStop;
    style.scale.vAddStop(0, 0x0000FF);
    style.scale.vAddStop(0.11, 0x00FF00);
    CMesh3D mesh;
    AddSurface(mesh, grid, style);
    EXPECT_EQ(mesh.vertices.size(), 9u);
    EXPECT_EQ(mesh.lines.size(), 8u);
    ASSERT_EQ(mesh.triangles.size(), 8u);
    EXPECT_EQ(mesh.triangles.front().corners, (std::array<VertexIndex, 3>{0, 1, 4}));  // along the steep diagonal
    EXPECT_EQ(mesh.triangles.front().style.colour, 0x00FF00u);
    EXPECT_EQ(mesh.triangles.back().style.colour, 0x0000FFu);
}

TEST(SurfaceMesh, ThinsScatteredPointsToItsBudget) {
    std::vector<Vector3d> points;
    for (int i = 0; i < 5000; ++i) points.push_back({i / 4999.0 - 0.5, 0.25, i * 77 % 5000 / 4999.0 - 0.5});
    const SurfaceGrid grid(points);
    ASSERT_EQ(grid.Rows(), 1000u);
    ASSERT_EQ(grid.Columns(), 1000u);
    EXPECT_EQ(grid.Node(0, 0), (Vector3d{-0.5, 0.25, -0.5}));
    EXPECT_TRUE(bVectorsEqual(grid.Node(999, 999), {0.5, 0.25, 0.5}));
}

TEST(PyramidLayout, SizesItsSegments) {
    using enum FunnelMode;
    const struct {
        const char* name;
        std::vector<std::optional<double>> values;
        std::vector<std::pair<double, double>> levels;
        FunnelMode mode = ByHeight;
        bool skipFirst = false;
    } cases[] = {
        {"by height", {3, 1}, {{0, 0.7}, {0.75, 0.95}}},
        {"by volume", {7, 1}, {{0, 0.45}, {0.5, 0.95}}, ByArea},
        {"first is the base", {100, 1}, {{0, 0.95}}, ByHeight, true},
        {"missing counts as 1", {3, std::nullopt}, {{0, 0.7}, {0.75, 0.95}}},
        {"infinite is missing", {3, HUGE_VAL}, {{0, 0.7}, {0.75, 0.95}}},
        {"negative", {7, -1}, {{0, 0.45}, {0.5, 0.95}}, ByArea},
        {"thinner than the gap", {1, 99}, {{0, 0}, {0.01, 0.95}}},
        {"no total", {0, 0}, {}},
        {"unknown mode", {3, 1}, {}, FunnelMode{2}},
    };
    for (const auto& [name, values, expected, mode, skipFirst] : cases) {
        std::vector<CategoryItem> items(values.size());
        for (size_t i = 0; i < items.size(); ++i) items[i].value = values[i];
        const auto levels = LayOutPyramid(items, mode, skipFirst);
        ASSERT_EQ(levels.size(), expected.size()) << name;
        for (size_t i = 0; i < levels.size(); ++i) {
            EXPECT_NEAR(levels[i].segment.bottom, expected[i].first, 1e-9) << name;
            EXPECT_NEAR(levels[i].segment.top, expected[i].second, 1e-9) << name;
        }
    }
    EXPECT_EQ(LayOutPyramid(std::vector<CategoryItem>(100'000), ByHeight, false).size(), 2000u);
    EXPECT_EQ(LayOutPyramid(std::vector<CategoryItem>(100'000), ByHeight, false, 300).size(), 300u);
    EXPECT_EQ(LayOutPyramid(std::vector<CategoryItem>(5), ByHeight, false, 0).size(), 1u) << "no room: one segment";
}

TEST(FunnelMesh, HasOnlyTheFacesThatAreSeen) {
    const auto build = [](double pitch, const FunnelSegment& segment) {
        CMesh3D mesh;
        AddFunnelSegment(mesh, segment, Turned(Matrix4d::RotationX(ToRadians(pitch))));
        return mesh;
    };
    EXPECT_EQ(build(0, {0, 1}).triangles.size(), 1u);
    EXPECT_EQ(build(90, {0, 0.5}).triangles.size(), 50u);
    EXPECT_EQ(build(-90, {0, 0.5}).triangles.size(), 50u + 4 * 10);

    // Without height, a segment at the base is a plate and not a spike.
    for (const CVertex3D& vertex : build(-90, {0, 0}).vertices) EXPECT_EQ(vertex.position.y, -0.5);
    EXPECT_EQ(build(-90, {0, 0}).triangles.size(), 50u + 4 * 10);
}

TEST(SectorMesh, ClosesItsSolid) {
    for (const double hole : {0.0, 0.3}) {
        CMesh3D mesh;
        AddSector(mesh, {.sweep = 1, .holeRatio = hole, .startFace = true, .endFace = true, .bottomFace = true});
        std::map<std::pair<VertexIndex, VertexIndex>, int> facesOnEdge;
        for (const auto& [corners, style] : mesh.triangles)
            for (size_t i = 0; i < 3; ++i) ++facesOnEdge[std::minmax(corners[i], corners[(i + 1) % 3])];
        EXPECT_FALSE(facesOnEdge.empty());
        for (const auto& [edge, faces] : facesOnEdge) EXPECT_EQ(faces, 2) << hole;
    }
}

TEST(SectorMesh, IsPushedOutAlongItsMiddle) {
    const Sector sector{.start = kPi / 4, .sweep = kPi / 2, .holeRatio = 0.4, .pushOut = 0.1};
    EXPECT_TRUE(bVectorsEqual(sector.Centre(), {0.6, 0, -1.5}));
    EXPECT_TRUE(bVectorsEqual(sector.ptLabelAnchor(0.01), {0.94, 0.1, -1.5}));
}

TEST(SectorMesh, IsHitOnEveryPixelInsideIt) {
    // From above, with a radius of 50 pixels around the origin.
    const Projection projection(Matrix4d::RotationX(-kPi / 2), {Matrix4d::Translation({0.5, 1.5, 2.5}), 240}, {});
    const Sector whole{.start = kPi, .sweep = kFullTurn + 0.04};
    const Sector rightHalf{.start = kPi, .sweep = kPi};
    for (int32_t x = -30; x <= 30; ++x) {
        for (int32_t y = -30; y <= 30; ++y) {
            ASSERT_TRUE(whole.bHitTest(projection, {x, y})) << x << " " << y;
            if (x != 0) {
                ASSERT_EQ(rightHalf.bHitTest(projection, {x, y}), x > 0) << x << " " << y;
            }
        }
    }
    for (const Point far : {Point{52, 0}, {65'536, 65'536}, {INT32_MIN, INT32_MAX}}) {
        EXPECT_FALSE(whole.bHitTest(projection, far)) << far.x;
    }
}

}  // namespace
}  // namespace qelmar
