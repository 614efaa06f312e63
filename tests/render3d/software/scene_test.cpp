/*
 * Checks the renderer from its parts up to whole scenes: matrices, the projection to pixels, the
 * lighting of a colour, then the drawing of a mesh. The scene tests fill one mesh, draw it through
 * a bitmap painter while a recorder exists, and compare the recorded items in their drawing order.
 * Mesh and settings last for a whole test, so a second draw repeats what was added before.
 */
#include "render3d/software/scene.h"

#include "devhost/painter/painting_service.h"
#include "devhost/painter/recorder.h"
#include "drawing/colours.h"
#include "drawing/geometry.h"
#include "qelmar/painter.h"
#include "tests/support/engine_test.h"

namespace qelmar {
namespace {

using devhost::DrawnItem;

constexpr Colour kGrey = 0xC8C8C8;
constexpr CCamera3D kCamera = {Matrix4d::Translation({0, 0, 3.36})};

constexpr Colour Grey(uint8_t level) { return Rgb(level, level, level); }

// With row vectors the left factor acts first: the point moves to (2, 3, 4) and scales to (4, 9,
// 16). The other order would give (3, 7, 13).
TEST(VectorMath, RotatesRowVectorsAndComposesFromTheLeft) {
    const struct {
        Matrix4d matrix;
        Vector3d expected;
    } cases[] = {
        {Matrix4d::RotationX(kPi / 2), {1, -3, 2}},
        {Matrix4d::RotationY(kPi / 2), {3, 2, -1}},
        {Matrix4d::RotationZ(kPi / 2), {-2, 1, 3}},
        {Matrix4d::Translation({1, 1, 1}) * Matrix4d::Scaling({2, 3, 4}), {4, 9, 16}},
    };
    for (const auto& [matrix, expected] : cases) {
        EXPECT_TRUE(bVectorsEqual(TransformCoord(Vector3d{1, 2, 3}, matrix), expected)) << expected.x;
    }
    EXPECT_EQ(Normalised(Vector3f{}), Vector3f{});
}

// At z = -3 the scale is 256 / 3 pixels to the unit, so x = 0.5 lies 42.7 pixels left of the
// centre, cut to 42: 100 - 42 = 58. At z = 0 the divisor is 1 and nothing is mirrored. Huge
// results stop at the limit, and a missing coordinate falls on the centre.
TEST(Projection, MirrorsXAndTruncatesTowardTheOrigin) {
    const Projection projection({}, kCamera, {100, 100});
    const struct {
        Vector3d inCamera;
        Point pixel;
    } cases[] = {
        {{0.5, 0.25, -3}, {58, 79}},  // -42.7 and -21.3
        {{0.5, 0.25, 0}, {228, 164}},
        {{1e300, -1e300, -1}, {-kPixelLimit, kPixelLimit}},
        {{kMissingValue, 0, -1}, {100, 100}},
    };
    for (const auto& [inCamera, pixel] : cases) EXPECT_EQ(projection.ptProject(inCamera), pixel) << inCamera.x;
    EXPECT_GT(PixelDistance({INT32_MIN, 0}, {INT32_MAX, 0}), 4e9);
}

TEST(Projection, TurnsColumnVectorsAndSubtractsTheCamera) {
    const Projection projection(Matrix4d::RotationY(kPi / 2), kCamera, {});
    // As a row vector the point would turn to z = -1, not 1.
    EXPECT_TRUE(bVectorsEqual(projection.pTransformPoint({1, 2, 0}), {0, 2, 1 - 3.36}));
}

TEST(Projection, FitsTheCubeToARectangle) {
    Projection projection({}, kCamera, {160, 120});
    // Unfitted, the near corner lies 0.5 * 256 / 2.86 = 44.8 pixels from the middle both ways;
    // fitted, 152 across and 101 down, as each axis is stretched by itself.
    projection.FitCube({10, 20, 310, 220});
    EXPECT_EQ(projection.ptProjectThrough({0, 0, 0}), (Point{162, 121}));
    EXPECT_EQ(projection.ptProjectThrough({0.5, 0.5, 0.5}), (Point{10, 20}));
    EXPECT_EQ(projection.ptProjectThrough({-0.5, -0.5, 0.5}), (Point{314, 222}));
}

TEST(Lighting, ScalesTheLightness) {
    Lighting lighting;
    lighting.vSetLightDirection({0, 0, 5});
    // A zero direction is ignored: the length 5 of the first still counts in the reflection below.
    lighting.vSetLightDirection({});
    EXPECT_EQ(lighting.ShadeDiffuse(kGrey, {0, 0, -2}), kGrey);
    EXPECT_EQ(lighting.ShadeDiffuse(kGrey, {1, 0, 0}), Grey(78));  // 200 * 100 / 255
    EXPECT_EQ(lighting.ShadeDiffuse(0x123456, {}), 0x123456u);

    // The reflection is 2 * 0.8 * (0.6, 0, 0.8) + 5 * (0, 0, 1), at a cosine of 0.1511 to the line of sight.
    lighting.ambient = 20;
    lighting.shininess = 1;
    lighting.highlightStrength = 1;
    EXPECT_EQ(lighting.ShadeWithHighlight(kGrey, {3, 0, 4}, {2, 0, 0}), Grey(150));  // 200 * (0.4 + 0.2 + 0.1511)
    lighting.highlightStrength = 1e300;
    EXPECT_EQ(lighting.ShadeWithHighlight(kGrey, {3, 0, 4}, {2, 0, 0}), kWhite);
}

// Seen from the origin, the plane z = -2 has 128 pixels to the unit.
class Scene : public EngineTest {
protected:
    void AddFacetAt(double z, Colour colour) { mesh.AddFacet({0, 0, z}, {1, 0, z}, {0, 1, z}, {colour}); }
    void AddLineAt(double z, const EdgeStyle& style) { mesh.vAddMeshEdge({0, 0, z}, {1, 0, z}, style); }

    std::vector<DrawnItem> Drawn() {
        const devhost::Recorder recorder;
        const Size size = {640, 480};
        scene.vDraw(mesh, Adopt(painting_service::pMakeBitmapPainter(devhost::MakePaintingService(), &size,
                                                                     painting_service::kBitmapFormat, nullptr)));
        return recorder.Items();
    }

    std::vector<Colour> DrawnColours() {
        std::vector<Colour> colours;
        for (const DrawnItem& item : Drawn()) colours.push_back(item.colour);
        return colours;
    }

    CScene3D scene{.projection = {{}, {}, {320, 240}}, .lighting = {}};
    CMesh3D mesh;
};

// Backdrops come first, then what lies behind solids, then the rest by depth. The slanted facet is
// ordered by its farthest vertex, z = -3, so it precedes everything at -2. There wall lines go
// before facets, facets keep the order they were added in, and edge lines follow. The white
// elements have a missing or infinite depth.
TEST_F(Scene, DrawsFromFarToNearThenByPriorityAndDropsWhatIsNotFinite) {
    scene.lighting.ambient = 255;
    AddLineAt(-2, {.colour = Grey(7), .priority = kEdgePriority});
    AddFacetAt(-1, Grey(8));
    AddFacetAt(kMissingValue, kWhite);
    AddFacetAt(-2, Grey(5));
    AddFacetAt(-2, Grey(6));
    AddLineAt(-2, {.colour = Grey(4), .priority = kWallPriority});
    mesh.AddFacet({0, 0, -1}, {1, 0, -1}, {0, 1, -3}, {Grey(3), kOpaque, DepthRule::FarthestVertex});
    AddLineAt(-HUGE_VAL, {.colour = kWhite, .depth = DepthRule::Backdrop});
    AddLineAt(-1, {.colour = Grey(2), .depth = DepthRule::BehindSolids});
    AddLineAt(-1, {.colour = Grey(1), .depth = DepthRule::Backdrop});
    EXPECT_EQ(DrawnColours(), (std::vector{Grey(1), Grey(2), Grey(3), Grey(4), Grey(5), Grey(6), Grey(7), Grey(8)}));
}

// The second triangle lies along the light and gives vertices 0 and 1 the ambient level 78; vertex
// 2 belongs to the facet alone and keeps its full 200.
TEST_F(Scene, LightsASharedVertexByItsLastTriangle) {
    scene.shadingMode = ShadingMode::Smooth;
    scene.lighting.vSetLightDirection({0, 0, 1});
    AddFacetAt(-2, kGrey);
    mesh.vAddTriangle(0, 1, mesh.AddVertex({0, 0, -1}), {kGrey});
    EXPECT_EQ(Drawn().at(0).shades, (std::vector{Grey(78), Grey(78), kGrey}));
}

TEST_F(Scene, DrawsTrianglesAsItsModesSay) {
    // The light runs along the facet, which leaves only the ambient part: 203 * 51 / 255 = 40.6
    // without highlights, 203 * 51 / 100 = 103.5 with them, both cut down.
    scene.lighting.vSetLightDirection({1, 0, 0});
    scene.lighting.ambient = 51;
    scene.lighting.highlightStrength = 0;
    AddFacetAt(-2, Grey(203));
    EXPECT_EQ(DrawnColours(), std::vector{Grey(40)});
    scene.shadingMode = ShadingMode::FlatWithHighlights;
    EXPECT_EQ(DrawnColours(), std::vector{Grey(103)});
    scene.renderMode = RenderMode::Wire;
    EXPECT_EQ(DrawnColours(), std::vector{kBlack});
    scene.renderMode = RenderMode::Vertices;
    EXPECT_EQ(DrawnColours(), (std::vector{kBlack, kBlack, kBlack}));
}

TEST_F(Scene, DrawsTheSilhouetteOfAnEdgePair) {
    using enum CEdgePair3D::Choice;
    const auto drawnRows = [&](CEdgePair3D::Choice choice, double secondHeight) {
        mesh = {};
        const auto edgeAt = [&](double y) { return Edge{mesh.AddVertex({0, y, -2}), mesh.AddVertex({1, y, -2})}; };
        // Rows are 240 - 128 * y: the edge at y = 1 is in row 112, the one at 0.5 in row 176.
        // Edges equally far from the vertex on opposite sides are both drawn.
        mesh.edgePairs.push_back({{edgeAt(1), edgeAt(secondHeight)}, mesh.AddVertex({0, 0, -2}), choice, {}});
        std::vector<int32_t> rows;
        for (const DrawnItem& line : Drawn()) rows.push_back(Truncate(line.bounds.y));
        return rows;
    };
    EXPECT_EQ(drawnRows(Farther, 0.5), std::vector{112});
    EXPECT_EQ(drawnRows(Nearer, 0.5), std::vector{176});
    EXPECT_EQ(drawnRows(Farther, -1), (std::vector{112, 368}));
}

TEST_F(Scene, ShadesABall) {
    // The size 5 is a radius in pixels around (320, 240). The shades step by 64, from 150 + 64
    // down to 150 - 128.
    mesh.sprites.push_back({mesh.AddVertex({0, 0, -2}), Grey(150), kBallMarker, 5});
    const DrawnItem ball = Drawn().at(0);
    EXPECT_EQ(ball.shades, (std::vector{Grey(214), Grey(150), Grey(86), Grey(22)}));
    EXPECT_NEAR(ball.bounds.x, 315, 0.2);
    EXPECT_NEAR(ball.bounds.height, 10, 0.4);
}

}  // namespace
}  // namespace qelmar
