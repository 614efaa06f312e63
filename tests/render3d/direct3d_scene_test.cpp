// The camera, the shapes and the scenes of the Direct3D charts. None of it needs a device.
#include <map>

#include "drawing/geometry.h"
#include "model/factory.h"
#include "model/series/category_list.h"
#include "render3d/direct3d/charts/scene_space.h"
#include "render3d/direct3d/d3d_graph.h"
#include "render3d/direct3d/device/glyphs.h"
#include "render3d/direct3d/frame_layout.h"
#include "render3d/direct3d/scene/solids.h"
#include "render3d/direct3d/scene/wall.h"
#include "runtime/ticks.h"
#include "tests/support/engine_test.h"

namespace qelmar {
namespace {

constexpr double kClose = 1e-5;
constexpr double kGap = kMissingValue;
constexpr Rect kViewport = {100, 50, 500, 350};
constexpr Vector3f kFrontEye = {0.5f, 0.5f, 2};

// The eye is then at (0.5, 0.5, 2).
CViewRecord LevelView() { return {.elevation = -std::atan2(0.5, 2), .distance = std::hypot(0.5, 2)}; }

// Seen from the front, x grows towards the left: the origin appears right of the centre at 300 +
// 120.7, and fractions are dropped, which gives 420. Swapped axes put it at 300 - 120.7, and an
// aspect of 2 halves the distance across to 60.4. Upside down mirrors both directions.
TEST(Direct3DCamera, ProjectsEachOrientation) {
    // At a distance of 2, half the picture spans 2 tan(22.5 degrees) = 0.828. The origin lies 0.5 / 0.828 of that off
    // the centre (300, 200): 120.7 pixels across and 90.5 down.
    const std::pair<CameraRig, Point> cases[] = {
        {{}, {420, 290}},
        {{.axesSwapped = true}, {179, 290}},
        {{.upsideDown = true}, {179, 109}},
        {{.axesSwapped = true, .upsideDown = true}, {179, 109}},
        {{.aspect = 2}, {360, 290}},
    };
    for (const auto& [rig, origin] : cases) {
        EXPECT_EQ(ProjectToScreen(SetupCamera(LevelView(), rig), kViewport, {}), origin);
    }
    const Camera camera = SetupCamera(LevelView(), {});
    EXPECT_FALSE(ProjectToScreen(camera, kViewport, {0, 0, 3})) << "behind the eye";
    EXPECT_FALSE(ProjectToScreen(SetupCamera(LevelView(), {.aspect = 0}), kViewport, {}));
}

TEST(Direct3DCamera, StaysLevelAndOffTheVerticalAsItComesNear) {
    CViewRecord view;
    ChangeDistance(view, {}, 0);
    EXPECT_NEAR(view.elevation, -0.2677, 1e-4);

    view.distance = 0.31;
    SteerByKey(view, {}, Arrow::Up, Steering::Zoom);
    // The least distance is 0.3 as a float, whose exact value as a double this is. A key press
    // from 0.31 stops there.
    EXPECT_EQ(view.distance, 0.30000001192092896);
    // Nearer than 0.5, no angle can bring the eye to the height of 0.5 any more, and the camera
    // must still project the centre.
    EXPECT_TRUE(ProjectToScreen(SetupCamera(view, {}), kViewport, kSceneCentre));

    view.elevation = -1;
    ChangeDistance(view, {.staysLevel = false}, 1);
    EXPECT_EQ(view.elevation, -1);
}

TEST(Direct3DCamera, FollowsADragFromItsStart) {
    const CameraDrag drag{{10, 10}, {.rotation = 1, .elevation = -0.5, .distance = 1}};
    CViewRecord view = drag.start;
    // Each step works from the drag's start and not from the view it is given, so this far move
    // leaves no trace. In a window 300 high, the next one goes 100 across and 30 down: a third and
    // a tenth of half a turn. A height of 0 changes nothing.
    drag.Steer(view, {}, {500, 500}, 300, Steering::Turn);
    drag.Steer(view, {}, {110, 40}, 300, Steering::Turn);
    drag.Steer(view, {}, {200, 200}, /*windowHeight=*/0, Steering::Turn);
    EXPECT_NEAR(view.rotation, 1 + kPi / 3, kClose);
    EXPECT_NEAR(view.elevation, -0.5 - kPi / 10, kClose);
    drag.Steer(view, {}, {10, 60}, 300, Steering::Zoom);
    EXPECT_NEAR(view.distance, 1.5, kClose);
}

TEST(Direct3DCamera, FitsAsNearAsTheOutlineAllows) {
    const auto fitted = [](float reach) {
        CViewRecord view;
        FitDistance(view, {}, std::array{kSceneCentre + Vector3f{reach, 0, 0}}, kViewport, kViewport);
        return view.distance;
    };
    // A point 0.7 beside the centre touches the picture's edge when the eye is 0.7 / tan(22.5
    // degrees) = 1.69 in front of it; with the height of 0.5 that makes a distance of 1.76.
    EXPECT_NEAR(fitted(0.7f), std::hypot(0.5, 0.7 / std::tan(kPi / 8)), 1e-3);
    // Outlines that would need less than 1 or more than 3 are held at these limits: 0.01 alone
    // would ask for about 0.5, and 9 for almost 22.
    EXPECT_NEAR(fitted(0.01f), 1, 1e-4);
    EXPECT_NEAR(fitted(9), 3, 1e-4);
}

TEST(Direct3DIntro, ComesInFromAfarOverASecondAndAHalf) {
    // The first reading is 250 below the largest value and the second has wrapped to 499. Elapsed
    // time therefore has to be an unsigned difference, which stays 750.
    uint32_t clock = UINT32_MAX - 1000;  // it wraps on the way
    std::vector<IntroFrame> frames;
    PlayIntroAnimation(
        {{.rotation = 0.25, .distance = 2}, {.alpha = 100}}, [&] { return clock += 750; },
        [&](const IntroFrame& frame) { return frames.push_back(frame), true; });
    const auto state = [](const IntroFrame& frame) {
        return std::tuple(frame.view.distance, frame.view.rotation, frame.finish.growth, frame.finish.alpha);
    };
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(state(frames[0]), std::tuple(7, 1.25, 0, 255));
    // At 750 of 1500 ms everything is half way: the distance between 7 and 2, the rotation between
    // 1.25 and 0.25, the alpha between 255 and 100 as 177.5 with its fraction dropped. The third
    // reading ends the intro without a frame.
    EXPECT_EQ(state(frames[1]), std::tuple(4.5, 0.75, 0.5, 177));
}

// A frame drawn in 10 ms waits out the rest of its thirtieth of a second; one that takes 50 ms is followed by twice
// that, so that drawing keeps the host's thread busy for a third of the intro at most.
TEST(Direct3DIntro, RestsAfterEachFrameSoThatDrawingTakesAThirdOfTheTime) {
    uint32_t clock = 0;
    std::vector<uint32_t> waits;
    size_t frames = 0;
    PlayIntroAnimation(
        {}, [&] { return clock; },
        [&](const IntroFrame&) {
            clock += ++frames % 2 ? 10 : 50;  // a quick frame, then a slow one
            return true;
        },
        [&](uint32_t milliseconds) {
            waits.push_back(milliseconds);
            clock += milliseconds;
        });
    // Each pair of frames takes 10 + 23 + 50 + 100 ms: eight pairs, then a quick frame at 1464 ms and its wait, and a
    // slow one at 1497 ms that ends the intro without a wait.
    EXPECT_EQ(frames, 18u);
    std::vector<uint32_t> expected;
    for (int32_t pair = 0; pair < 8; ++pair) expected.insert(expected.end(), {23, 100});
    expected.push_back(23);
    EXPECT_EQ(waits, expected);
    EXPECT_EQ(clock, 1547u);
}

TEST(Direct3DFrame, LeavesTheSceneWhatTitleAndLegendDoNotTake) {
    const Rect drawing = {0, 0, 400, 300};
    const Rect title = GetD3DTitleRect(Position::Top, drawing, {100, 20}, 10);
    // The text of 100 is centred in 400, hence 150, while the right side reaches to the drawing's
    // edge. The margin of 10 puts the top 5 down and the bottom at 20 + 10.
    EXPECT_EQ(title, (Rect{150, 5, 400, 30}));
    const auto area = [&](Position position, const Rect& legend) {
        return GetSceneArea({.legendPosition = position}, drawing, legend, title);
    };
    EXPECT_EQ(area(Position::Right, {320, 100, 390, 200}), (Rect{0, 30, 320, 300}));
    EXPECT_EQ(area(Position::Left, {10, 100, 80, 200}), (Rect{80, 30, 400, 300}));
    // A legend at the top comes under the title, so its bottom edge of 40 is added to the title's
    // 30. A bottom edge of 280 makes 310 of 300, which leaves the scene nothing.
    EXPECT_EQ(area(Position::Top, {100, 10, 300, 40}), (Rect{0, 70, 400, 300}));
    EXPECT_EQ(area(Position::Bottom, {100, 260, 300, 290}), (Rect{0, 30, 400, 260}));
    EXPECT_TRUE(area(Position::Top, {100, 10, 300, 280}).IsEmpty());

    EXPECT_EQ(SamplesFor({0, 0, 800, 600}), 4);
    EXPECT_EQ(SamplesFor({0, 0, 1000, 1000}), 3);
    EXPECT_EQ(SamplesFor({0, 0, 1001, 1000}), 2);
    EXPECT_EQ(dViewportScale(300, 0), 1);
}

TEST(Direct3DAxis, WidensToWholeStepsAndIsNeverEmpty) {
    const struct {
        Range data;
        double step;
        SceneAxisRange axis;
    } cases[] = {
        {{0, 7.3}, 2, {0, 8, 2}}, {{-12, -7}, 5, {-15, -5, 5}},
        {{-3, 4}, 5, {-5, 5, 5}}, {{5, 5}, 1, {5, 6, 1}},
        {{0, 0}, 5, {}},          {{0, -3}, 1, {}},
        {{0, 5}, -2, {}},         {{0, INFINITY}, 1, {}},
        {{1e300, 1e300}, 1, {}},
    };
    // Input from which no axis can be made, such as a negative step, gives the default axis. 1e300
    // belongs here because adding 1 changes nothing in a double, so the range cannot be widened.
    for (const auto& [data, step, axis] : cases) EXPECT_EQ(GetNiceAxisRange(data, step), axis) << data.maximum;
    // Below 0 the lines are counted from the minimum and above it from 0: -2 + 3 would be 1 and
    // miss the zero line.
    EXPECT_EQ((SceneAxisRange{-5, 5, 3}.GridValues(kMaxTicks)), (std::vector<double>{-5, -2, 0, 3}));
    EXPECT_EQ((SceneAxisRange{-5, 5, 5}.GridValues(kMaxTicks)), (std::vector<double>{-5, 0, 5}));
    // More steps than room: every second, fifth, tenth, ... step, on round values and 0 still on a line.
    EXPECT_EQ((SceneAxisRange{-10, 10, 1}.GridValues(5)), (std::vector<double>{-10, -5, 0, 5, 10}));
    EXPECT_EQ((SceneAxisRange{-3, 7, 1}.GridValues(4)), (std::vector<double>{0, 5}));
    EXPECT_EQ((SceneAxisRange{-130, 770, 1}.GridValues(10)),
              (std::vector<double>{-100, 0, 100, 200, 300, 400, 500, 600, 700}));
    EXPECT_EQ((SceneAxisRange{20, 1720, 0.5}.GridValues(100)).size(), 68u);  // every 25 from 25 to 1,700
}

TEST(Direct3DSolids, HaveAllTheirStrips) {
    const auto counts = [](auto solid, float width, bool bevel) {
        solid.width = width;
        solid.bevel = bevel;
        const Shape3D shape = solid.Build(kFrontEye);
        return std::pair<int, int>(shape.surface.size(), shape.records.size());
    };
    CD3DPieSector quarter;
    quarter.sweep = 1.57f;
    EXPECT_EQ(counts(CD3DCylinder(), 1, true), std::pair(480, 4));
    EXPECT_EQ(counts(CD3DCylinder(), 1, false), std::pair(240, 2));
    EXPECT_EQ(counts(quarter, 1, true), std::pair(612, 16));
    EXPECT_EQ(counts(CD3DSphere(), 0.04f, false), std::pair(72, 8));
    EXPECT_EQ(counts(CD3DSphere(), 0.06f, false), std::pair(420, 20));
    EXPECT_EQ(counts(CRibbonDrawable(), 1, false), std::pair(12, 3));
}

TEST(Direct3DSolids, AreDrawnFromFarToNear) {
    CD3DBox box;
    box.width = box.height = 1;
    const Shape3D faces = box.Build(kFrontEye);
    EXPECT_EQ(faces.surface.front().normal, (Vector3f{0, 0, -1}));
    EXPECT_EQ(faces.surface.back().normal, (Vector3f{0, 0, 1}));

    Shape3D shape;
    const auto quadAt = [](float z) { return std::array<Vector3f, 4>{{{0, 0, z}, {1, 0, z}, {0, 1, z}, {1, 1, z}}}; };
    shape.AddQuad(quadAt(-5), {0, 0, 1}, 0);
    shape.AddQuad(quadAt(1), {0, 0, -1}, 0);
    shape.SortPrimitivesByDepth(kFrontEye);
    EXPECT_EQ(shape.records.front().centroid.z, 1) << "what faces away comes first, however near";

    Scene scene;
    const CD3DDrawable* bar = &scene.Add(box);
    scene.Add(CD3DWall(&Vector3f::z, {0, 0, -0.1f}, {1, 1, 1}, 0.9f, kWhite, kBlack));
    // A wall seen from outside stands on the far side of the chart, so it always comes first.
    EXPECT_EQ(scene.SortDrawables(kFrontEye).back(), bar);
    EXPECT_EQ(scene.SortDrawables({0.5f, 0.5f, -2}).back(), bar);
}

TEST(Direct3DWall, HasOpaqueColoursInTheDevicesOrder) {
    CD3DWall red(&Vector3f::y, {10, 20, 30}, {3, 9, 2}, 29, 0x0000FF, kColourNotSet);
    red.AddGridLine(&Vector3f::x, 11);
    const Shape3D shape = red.Build({0, 40, 0});
    EXPECT_EQ(shape.surface.back().position, (Vector3f{13, 20, 32}));
    // Red moves from the lowest byte to the third, with full alpha above it, as Direct3D expects
    // colours.
    EXPECT_EQ(shape.surface.back().diffuse, 0xFFFF0000);
    EXPECT_EQ(shape.lines.back().position, (Vector3f{11, 20, 32}));
    EXPECT_EQ(shape.lines.back().colour, 0xFFFFFFFF);
    // Seen from below, the floor and its grid are on the top of the box, not between the eye and the chart.
    const Shape3D fromBelow = red.Build(kFrontEye);
    EXPECT_EQ(fromBelow.surface.back().position, (Vector3f{13, 29, 32}));
    EXPECT_EQ(fromBelow.lines.back().position, (Vector3f{11, 29, 32}));

    CD3DWall invisible(&Vector3f::y, {}, {1, 1, 1}, 1, kTransparent, kBlack);
    invisible.AddGridLine(&Vector3f::x, 0);
    EXPECT_TRUE(invisible.Build(kFrontEye).surface.empty());
    EXPECT_EQ(invisible.Build(kFrontEye).lines.size(), 2u);
}

TEST(Direct3DText, StartsEachLineAfreshInBothDirections) {
    const Rect cell = {0, 0, 4, 6};
    const auto secondLine = [&](TextDirection direction) {
        // At an atlas scale of 0.5 a cell of 4 by 6 covers 8 by 12 pixels. The second glyph of the
        // second line thus begins 8 across and 12 down, or, when turned, 12 across and 8 up.
        // Without a return to the origin, the glyph of the first line would count too.
        TextPen pen{.origin = {100, 200}, .direction = direction, .atlasScale = 0.5f};
        pen.Put(cell);
        pen.NewLine(cell.Height());
        pen.Put(cell);
        const TextVertex topLeft = pen.Put(cell)[1];
        return PointF{topLeft.x + 0.5, topLeft.y + 0.5};
    };
    EXPECT_EQ(secondLine(TextDirection::Horizontal), (PointF{108, 212}));
    EXPECT_EQ(secondLine(TextDirection::Turned), (PointF{112, 192}));
}

TEST(Direct3DText, TheAtlasTakesAnyCharacterAndSaysWhenItIsFull) {
    constexpr int32_t kSide = 64;
    GlyphAtlas atlas(pCreateGdiFont({.height = -16, .faceName = L"Arial"}), kSide);
    ASSERT_TRUE(atlas.Find(L"\uFB01"));
    wchar_t next = L'A';
    // Runs until the atlas has no room, and leaves `next` at the first character that was refused.
    for (; const auto cell = atlas.Find({&next, 1}); ++next) {
        ASSERT_LE(std::max(cell->right, cell->bottom), kSide);
    }
    EXPECT_TRUE(atlas.Find(L"A"));
    atlas.Restart();
    EXPECT_EQ(atlas.Find({&next, 1}).value().top, 0);
}

class Direct3DScene : public EngineTest {
protected:
    using Values = std::vector<std::vector<double>>;

    // Makes a new graph and replaces `scene`, so pointers obtained from All() are dead afterwards.
    // Series are numbered from 1 and points from `firstCategory`; a gap is not set but still takes
    // its number.
    void Build(ChartType type, const Values& series, const SceneFinish& finish = {}, int32_t firstCategory = 1) {
        graph = pclCreateGraph(type);
        for (int32_t number = 1; const auto& values : series) {
            for (int32_t point = firstCategory; const double value : values) {
                if (!IsMissing(value)) graph->bSetPointValue(number, point, value);
                ++point;
            }
            ++number;
        }
        graph->stored.axes.xGrid = graph->stored.labelDefaults[0] = true;
        graph->stored.axes.xStep = graph->stored.axes.yStep = step;
        // Copies the settings changed above, so it has to come after them and before the bounds
        // and the scene, which are worked out from the graph.
        graph->working = graph->stored;
        graph->seriesList.bComputeBounds(*graph);
        graph->layout.frame = {0, 0, 800, 500};  // as a paint lays it out
        scene = graph->pGetDirect3DGraph()->BuildScene(finish);
    }

    // Finds drawables by their dynamic type, in the scene's order. Left at its default, it returns
    // bars, cylinders, spheres and sectors, but no walls, lines or ribbons. The pointers belong to
    // the scene.
    template <class Kind = CD3DSolid>
    std::vector<const Kind*> All() const {
        std::vector<const Kind*> found;
        for (const auto& drawable : scene.drawables) {
            if (const auto* kind = dynamic_cast<const Kind*>(drawable.get())) found.push_back(kind);
        }
        return found;
    }

    Shape3D Floor() const { return All<CD3DWall>().at(2)->Build(kFrontEye); }

    double step = 1;
    std::unique_ptr<CGraph> graph;
    Scene scene;
};

TEST_F(Direct3DScene, BarsStandSideBySideBetweenTheirGridLines) {
    // 3 x 2 bars of 15, with two gaps of 3.1, are 96.2 wide.
    for (const int32_t firstCategory : {1, 7}) {
        // Starting at category 7 must give the same scene: empty categories before the first value
        // take no room.
        Build(ChartType::GroupedBar3D, {{1, 2, 3}, {4, kGap, 8}}, {}, firstCategory);
        const auto bars = All();
        ASSERT_EQ(bars.size(), 5u);
        // The first bar stands at the left of the picture, where x is 1, and a position names the
        // side with the smaller x. Bars come category by category, so bars[1] is the second
        // series' 4 on an axis to 8.
        EXPECT_NEAR(bars[0]->position.x, 1 - 15 / 96.2, kClose);
        EXPECT_NEAR(bars[0]->width, 15 / 96.2, kClose);
        EXPECT_NEAR(bars[1]->position.x, 1 - 30.1 / 96.2, kClose);
        EXPECT_NEAR(bars[1]->height, 0.5, kClose);
        EXPECT_NEAR(bars[2]->position.x, 1 - 48.2 / 96.2, kClose);
        EXPECT_NEAR(Floor().lines[0].position.x, 1 - 31.7 / 96.2, kClose);
    }
    // Growth cuts the bars off instead of scaling them: of 0.3, 0.7 and 1, the first keeps its
    // height and the second stops at 0.4.
    Build(ChartType::GroupedBar3D, {{3, 7, 10}}, {.growth = 0.4f});
    EXPECT_NEAR(All()[0]->height, 0.3, kClose);
    EXPECT_NEAR(All()[1]->height, 0.4, kClose);
}

TEST_F(Direct3DScene, StacksCarryTheirTotalAndRowsGoBack) {
    // The positive values pile up and the negative ones down from 0, which lies at 3 / 5 of the axis from -3 to 2.
    Build(ChartType::StackedCylinder3D, {{2}, {-3}});
    const auto stack = All();
    ASSERT_EQ(stack.size(), 4u);
    EXPECT_NEAR(stack[0]->position.y, 0.6, kClose);
    EXPECT_NEAR(stack[0]->height, 0.4, kClose);
    EXPECT_NEAR(stack[1]->position.y, 0, kClose);
    EXPECT_NEAR(stack[1]->height, 0.6, kClose);
    EXPECT_TRUE(stack[0]->bevel && !stack[1]->bevel);
    // The last two solids carry the totals of the negative and the positive part. The check of the
    // records shows that such a solid has a label but builds nothing to draw.
    EXPECT_EQ(stack[2]->GetLabel().value().text, L"-3");
    EXPECT_EQ(stack[3]->GetLabel().value().text, L"2");
    EXPECT_NEAR(stack[3]->position.y, 1, kClose);
    EXPECT_TRUE(stack[2]->Build(kFrontEye).records.empty());

    Build(ChartType::DepthBar3D, {{1, 1}, {1, 1}, {1, 1}, {1, 1}});
    // Two categories are 2 * 15 + 3 = 33 wide, and each row stands 18 behind the one before, a bar
    // of 15 and a gap of 3. The back wall is another 0.05 behind the last row.
    EXPECT_NEAR(All()[3]->position.z, -3 * 18 / 33.0, kClose);
    EXPECT_NEAR(All<CD3DWall>()[0]->position.z, -0.05 - 3 * 18 / 33.0, kClose);
}

TEST_F(Direct3DScene, AStepThatCannotBeWalkedBecomesTheAutomaticOne) {
    for (const double unusable : {-2.0, 1e-300, double{NAN}}) {
        step = unusable;
        Build(ChartType::GroupedBar3D, {{97}});
        EXPECT_NEAR(All()[0]->height, 0.97, kClose) << step;
    }
}

TEST_F(Direct3DScene, GroupsTheCategoriesOfBarsThatWouldBeMoreThanASceneHolds) {
    // 1500 bars are more than the scene's 1000: each column stands for two categories and shows their sum. A stack
    // also carries its totals, so that its columns stand for five.
    std::vector<double> many(1500, 1);
    many[1200] = 40;
    const struct {
        ChartType type;
        size_t columns;
        double sum;
    } cases[] = {
        {ChartType::GroupedBar3D, 750, 2}, {ChartType::DepthCylinder3D, 750, 2}, {ChartType::StackedBar3D, 300, 5}};
    for (const auto& [type, columns, sum] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        Build(type, {many});
        std::vector<const CD3DSolid*> shown;
        for (const auto* bar : All()) {
            // Totals of a stack are hidden solids and would otherwise be counted as columns.
            if (!bar->hidden) shown.push_back(bar);
        }
        ASSERT_EQ(shown.size(), columns);
        // An ordinary column adds up as many ones as it has categories; the peak's has 39 more and
        // sets the axis. In groups of two that is 2 / 41.
        EXPECT_NEAR(shown[0]->height, sum / (sum + 39), kClose);
        EXPECT_NEAR(shown[1200 / (1500 / columns)]->height, 1, kClose) << "the peak's column is the highest";
        EXPECT_NEAR(shown.back()->position.x, 0, kClose) << "the last category is drawn";
        EXPECT_LE(scene.drawables.size(), Scene::kMaxDrawables);
    }
    Build(ChartType::GroupedBar3D, {many, many});
    EXPECT_EQ(All().size(), 2 * 500u) << "three categories to a column";
    // A column takes the label of its middle category.
    graph->seriesList.Categories().bSetLabel(2, {L"second"});
    scene = graph->pGetDirect3DGraph()->BuildScene({});
    EXPECT_EQ(Floor().labels.at(0).text, L"second");
}

TEST_F(Direct3DScene, AGroupOfMinMaxBarsReachesOverAllItsRanges) {
    std::vector<double> lows(1500, 10), highs(1500, 20);
    lows[1001] = 5;
    highs[1002] = 30;
    Build(ChartType::MinMax3D, {lows, highs});
    const auto bars = All();
    ASSERT_EQ(bars.size(), 750u);
    // On an axis from 5 to 30.
    EXPECT_NEAR(bars[500]->position.y, 0, kClose);
    // Column 500 covers indices 1000 and 1001 and reaches from 5 to 20, 15 of 25; the next has 10
    // to 30, 20 of 25.
    EXPECT_NEAR(bars[500]->height, 0.6, kClose);
    EXPECT_NEAR(bars[501]->height, 0.8, kClose);
}

TEST_F(Direct3DScene, DrawsEverySeriesToItsEnd) {
    // Ten years of months in five series, the last of which begins in the sixth year.
    Values months(5, std::vector<double>(123, 1));
    std::fill_n(months[4].begin(), 60, kGap);
    for (const ChartType type : {ChartType::Line3D, ChartType::DepthArea3D, ChartType::StackedArea3D}) {
        Build(type, months);
        const auto ribbons = All<CRibbonDrawable>();
        // A ribbon joins two neighbouring values: 123 give 122, and the 63 left to the last series
        // give 62.
        EXPECT_EQ(ribbons.size(), 4 * 122u + 62u) << static_cast<int>(type);
        // Each series has a colour of its own, and the last category lies at x = 0.
        std::map<Argb, float> reach;
        for (const auto* ribbon : ribbons) {
            const auto [at, fresh] = reach.try_emplace(ribbon->bottomColour, ribbon->position.x);
            at->second = std::min(at->second, ribbon->position.x);
        }
        ASSERT_EQ(reach.size(), 5u);
        for (const auto& [colour, x] : reach) EXPECT_NEAR(x, 0, kClose) << colour;
    }
}

TEST_F(Direct3DScene, KeepsEveryPeakOfASeriesTooLongForTheScene) {
    // Of 1500 values, the ribbons keep the lowest and the highest of each bucket, wherever they lie.
    std::vector<double> wave(1500);
    for (size_t at = 0; at < wave.size(); ++at) wave[at] = 10 + static_cast<double>(at % 7);
    wave[777] = 40;
    wave[1203] = -5;
    for (const ChartType type : {ChartType::Line3D, ChartType::DepthArea3D, ChartType::StackedArea3D}) {
        SCOPED_TRACE(static_cast<int>(type));
        Build(type, {wave});
        const auto ribbons = All<CRibbonDrawable>();
        ASSERT_LE(scene.drawables.size(), Scene::kMaxDrawables);
        ASSERT_GT(ribbons.size(), 900u);
        float top = -1, bottom = 2, last = 1;
        for (const auto* ribbon : ribbons) {
            const float value = ribbon->position.y + ribbon->height;
            top = std::max(top, value), bottom = std::min(bottom, value);
            last = std::min(last, ribbon->position.x);
        }
        // On an axis from -5 to 40.
        EXPECT_NEAR(top, 1, kClose);
        EXPECT_NEAR(bottom, 0, kClose);
        EXPECT_NEAR(last, 0, kClose);
    }
    // Every series keeps its own peaks, and those of a stack are where its tops are.
    Build(ChartType::StackedArea3D, {wave, std::vector<double>(1500, 1), wave});
    float top = -1;
    for (const auto* ribbon : All<CRibbonDrawable>()) top = std::max(top, ribbon->position.y + ribbon->height);
    EXPECT_NEAR(top, 1, kClose) << "80 + 1 on an axis to 81";
}

TEST_F(Direct3DScene, AMinMaxBarNeedsTwoSeriesAndChecksTheOthers) {
    Build(ChartType::MinMax3D, {{2, 4, 7, 2}, {6, 8, 5, 10}, {kGap, 9, kGap, 3}});
    const auto bars = All();
    // Only the first and the fourth category get a bar: in the second, 9 lies beyond the range
    // from 4 to 8, and in the third the low 7 is above the high 5. A gap in the third series does
    // no harm.
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_NEAR(bars[0]->height, 0.5, kClose);
    // Each of the four categories takes 18, so all are 72 wide, and the last bar keeps 1.5 free at
    // the end. Its label is the span, 10 - 2.
    EXPECT_NEAR(bars[1]->position.x, 1.5 / 72, kClose);
    EXPECT_EQ(bars[1]->label, L"8");
}

TEST_F(Direct3DScene, ScatterPointsRunTheWayOfTheirAxis) {
    step = 5;
    // The first series gives the x values and the second the heights; the third has no spheres of
    // its own. On the axis from -5 to 15, 0 is a quarter of the way from the left, hence x = 0.75.
    Build(ChartType::Scatter3D, {{-5, 0, kGap, 15}, {10, 5, 1, 0}, {1, 2, 3, 4}});
    const auto spheres = All();
    ASSERT_EQ(spheres.size(), 3u);
    // Each centre stands on its line, in the middle of the floor's depth.
    EXPECT_NEAR(spheres[1]->position.x, 0.75, kClose);
    EXPECT_NEAR(spheres[1]->position.y, 0.5, kClose);
    EXPECT_NEAR(spheres[1]->position.z, 0.05, kClose);
    EXPECT_EQ(All<CD3DLine>().size(), 1u) << "a gap breaks the line";
    const Shape3D floor = Floor();
    EXPECT_EQ(floor.labels.at(1).text, L"0");
    EXPECT_NEAR(floor.labels[1].at.x, 0.75, kClose);
    EXPECT_EQ(floor.lines.size(), 2 * floor.labels.size());
}

TEST_F(Direct3DScene, PieSectorsCloseTheCircleWhateverTheSigns) {
    Build(ChartType::Pie3D, {{1, -1, 0, 2}});
    const auto sectors = All<CD3DPieSector>();
    ASSERT_EQ(sectors.size(), 4u);
    // Sizes count without their sign: of 1 + 1 + 0 + 2 = 4, each 1 is a quarter. The circle starts
    // at pi, so the second sector begins at 1.5 pi and the last ends at 3 pi.
    EXPECT_NEAR(sectors[1]->start, 1.5 * kPi, kClose);
    EXPECT_NEAR(sectors[1]->sweep, kPi / 2, kClose);
    EXPECT_EQ(sectors[1]->label, L"-1");
    EXPECT_GT(sectors[2]->fGetDepthKey(kFrontEye), 0);
    EXPECT_NEAR(sectors[3]->start + sectors[3]->sweep, 3 * kPi, kClose);

    // Half grown, the circle is swept for pi only: a quarter for the first value, a quarter of the
    // second's half, and nothing for the third.
    Build(ChartType::Pie3D, {{1, 2, 1}}, {.growth = 0.5f});
    ASSERT_EQ(All().size(), 2u);
    EXPECT_NEAR(All<CD3DPieSector>()[1]->sweep, kPi / 2, kClose);

    Build(ChartType::Pie3D, {{0, 0}});
    EXPECT_TRUE(scene.drawables.empty());
}

TEST_F(Direct3DScene, RibbonsStackAndEndAtGaps) {
    Build(ChartType::StackedArea3D, {{1, 3, 2}, {1, 1, 1}});
    auto ribbons = All<CRibbonDrawable>();
    ASSERT_EQ(ribbons.size(), 4u);
    // Ribbons come segment by segment, so this is the upper series between its first two
    // categories. `position` belongs to the end with the smaller x, where the series below reaches
    // 3 of 4; `rightBase` is at the other end, on 1 of 4. Right thus means larger x, which is the
    // left of the picture.
    EXPECT_NEAR(ribbons[1]->position.y, 0.75, kClose);
    EXPECT_NEAR(ribbons[1]->rightBase, 0.25, kClose);
    EXPECT_TRUE(ribbons[0]->hasRightEnd && !ribbons[0]->hasLeftEnd);
    EXPECT_TRUE(!ribbons[2]->hasRightEnd && ribbons[2]->hasLeftEnd);

    Build(ChartType::Line3D, {{1, 2, kGap, 3, 4}});
    ribbons = All<CRibbonDrawable>();
    ASSERT_EQ(ribbons.size(), 2u);
    for (const auto* ribbon : ribbons) EXPECT_EQ(ribbon->Build(kFrontEye).records.size(), 6u);
    EXPECT_NEAR(ribbons[0]->position.y, 0.5 - 0.02, kClose);

    // The row, from z = 0.05, has the walls' margin of 0.05 before and behind it.
    Build(ChartType::StackedArea3D, {{5}});
    EXPECT_TRUE(All().empty());
    EXPECT_NEAR(All<CD3DWall>()[0]->position.z, 0, kClose);
}

TEST_F(Direct3DScene, DrawsADepthLineBehindEachRowAndNoneForOneRow) {
    const auto depthLines = [&] {
        std::vector<float> lines;
        const Shape3D floor = Floor();
        for (size_t end = 0; end + 1 < floor.lines.size(); end += 2) {
            // Both ends at one z mean a line across the floor; lines between categories run in
            // depth and are left out.
            if (floor.lines[end].position.z == floor.lines[end + 1].position.z) {
                lines.push_back(floor.lines[end].position.z);
            }
        }
        return lines;
    };
    // Three categories are 30 wide. From z = 0.05 back, each row is 3 deep and 0.3 from the next: a line runs in
    // the middle of each gap, and one behind the last row.
    Build(ChartType::DepthArea3D, {{1, 3, 2}, {2, 4, 3}, {3, 5, 4}});
    const auto lines = depthLines();
    ASSERT_EQ(lines.size(), 3u);
    // A row with its gap takes 3.3 and half a gap is 0.15, so the second line is at 0.05 - 3.45 /
    // 30 = -0.065.
    for (size_t row = 0; row < lines.size(); ++row) EXPECT_NEAR(lines[row], 0.05 - (row * 3.3 + 0.15) / 30, kClose);

    for (const ChartType type :
         {ChartType::GroupedBar3D, ChartType::StackedBar3D, ChartType::StackedArea3D, ChartType::Line3D}) {
        Build(type, {{1, 2}, {3, 4}});
        EXPECT_TRUE(depthLines().empty()) << static_cast<int>(type);
    }
}

}  // namespace
}  // namespace qelmar
