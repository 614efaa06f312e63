/*
 * Checks surfaces and point clouds through what they paint and how they answer the mouse. The
 * tests build a small chart named "c", paint it into a recorder and read texts, fills and strokes
 * back. Hit tests mostly aim at the centres of recorded fills, so a paint has to come before them.
 * Settings written to the chart's own records show from the next paint on.
 */
#include <set>

#include "devhost/painter/gdi.h"
#include "tests/render3d/software/scene_chart_test.h"

namespace qelmar {
namespace {

using Texts = std::vector<std::wstring>;

constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kGrid = 0xE1E1E1;

class SpatialGraph : public SceneChartTest {
protected:
    // X from 0 to 2, Y from 10 to 12 and Z from 20 to 22.
    void CreateSlope(ChartType type = ChartType::Surface) {
        Create(type);
        // Nine points make four cells of two triangles each. Z is 20 + x, so the surface rises
        // along X only.
        for (const double x : {0, 1, 2})
            for (const double y : {10, 11, 12}) Do("XYZValue", "c", x, y, 20 + x);
    }

    // Three red points on the cube's diagonal, from its near bottom corner to its far top corner.
    void CreateCloud() {
        Create(ChartType::PointCloud);
        for (const double at : {0, 1, 2}) Do("TripleValue", "c", 1, at, at, at);
        Do("SeriesColour", "c", 1, kRed);
        Do("TripleSeriesMarkers", "c", 1, 0);
    }

    // bGetAxes redirects the pointer from the local record to the chart's own, so a write through
    // the reference changes the chart. The chart has to exist by then.
    CAxesRecord& Axes() const {
        CAxesRecord wanted;
        CAxesRecord* record = &wanted;
        chart::bGetAxes(Chart(), &record);
        return *record;
    }
};

TEST_F(SpatialGraph, LabelsEachAxisAlongItsEdge) {
    CreateSlope();
    Do("AxisTitle", "c", "Up", Axis::Depth);
    Paint();
    // The texts come in drawing order: X, Y, Z, then the title. In this view X and Y run from
    // their high end.
    EXPECT_EQ(recorder.Texts(), (Texts{L"2", L"1", L"0", L"12", L"11", L"10", L"20", L"21", L"22", L"Up"}));
    const auto at = [&](const wchar_t* text) { return recorder.Text(text).Centre(); };
    EXPECT_LT(at(L"0").x, at(L"2").x);
    EXPECT_LT(at(L"12").x, at(L"10").x);
    EXPECT_LT(at(L"22").y, at(L"20").y);
    EXPECT_LT(at(L"20").x, SceneBounds().x);
    EXPECT_LT(at(L"Up").x, at(L"21").x);
    EXPECT_GE(recorder.Text(L"12").bounds.y, 0);
    EXPECT_EQ(Triangles().size(), 8u);

    Params().reverseDepth = false;
    // A single label set by the caller replaces all the numbers of its axis, here 0, 1 and 2. With
    // the depth no longer reversed, Y is listed from its low end.
    Do("AddAxisLabel", "c", Axis::Category, 1.0, "one");
    Paint();
    EXPECT_EQ(recorder.Texts(), (Texts{L"one", L"10", L"11", L"20", L"21", L"22", L"Up"}));
}

TEST_F(SpatialGraph, KeepsALongYLabelInThePicture) {
    CreateSlope();
    Do("AddAxisLabel", "c", Axis::Value, 10.0, "the nearest row");
    Paint();
    const RectF label = recorder.Text(L"the nearest row").bounds;
    // The label begins beyond the right edge of the scene, so the scene has to leave it room
    // within the 640 pixels.
    EXPECT_GE(label.x, SceneBounds().x + SceneBounds().width);
    EXPECT_LE(label.x + label.width, 640);
}

TEST_F(SpatialGraph, ReplacesAnUnusableStep) {
    CreateSlope();
    // No usable number of labels follows from such steps: 1e-300 would need 2e300 of them to get
    // from 0 to 2. Nine texts mean that each axis fell back to three labels.
    for (const double step : {-3.0, 1e-300, HUGE_VAL, kMissingValue}) {
        Axes().xStep = Axes().yStep = Axes().zStep = step;
        Paint();
        EXPECT_EQ(recorder.Texts().size(), 9u) << step;
    }
}

TEST_F(SpatialGraph, GivesEachAxisItsOwnGridStyle) {
    CreateSlope();
    Axes().sideWallGrid = kWallGridY | kWallGridZ;
    Axes().yStep = 0.5;
    Axes().zGridStyle = PenStyle::Dash;
    Paint();
    const auto grid = recorder.Strokes(kGrid);
    // Lines are drawn only between the ends of an axis: Y at 10.5, 11 and 11.5, and Z at 21, the
    // dashed one.
    EXPECT_EQ(grid.size(), 4u);
    EXPECT_EQ(std::ranges::count(grid, true, &devhost::DrawnItem::dashed), 1);
}

// A cloud without any extent in Z draws nothing at all, while one that is flat in X still shows
// its markers, though no labels. A point that is not finite ends the data, so the finite fourth
// point behind the gap is left out too. In the huge case the X range, 3.4e308, overflows a double;
// the markers must survive that.
TEST_F(SpatialGraph, CopesWithDegenerateData) {
    const struct {
        const char* name;
        std::vector<std::array<double, 3>> points;
        size_t markers;
        bool labelled;
    } cases[] = {
        {"no point", {}, 0, false},
        {"no finite point", {{1, HUGE_VAL, 1}}, 0, false},
        {"one point", {{1, 1, 1}}, 0, false},
        {"flat Z", {{1, 1, 5}, {2, 2, 5}}, 0, false},
        {"flat X", {{1, 1, 1}, {1, 2, 2}}, 2, false},
        {"ends at a gap", {{1, 1, 1}, {2, 2, 2}, {3, -HUGE_VAL, 3}, {4, 4, 4}}, 2, true},
        {"huge", {{-1.7e308, 1, 1}, {1.7e308, 2, 2}}, 2, false},
    };
    for (const auto& [name, points, markers, labelled] : cases) {
        Create(ChartType::PointCloud);
        for (const auto& [x, y, z] : points) Do("XYZValue", "c", x, y, z);
        Do("SeriesColour", "c", 1, kRed);
        Paint();
        EXPECT_EQ(recorder.Fills(kRed).size(), markers) << name;
        EXPECT_EQ(recorder.Items().empty(), markers == 0) << name;
        EXPECT_EQ(!recorder.Texts().empty(), labelled) << name;
        control->Close();
        Call("DeleteChart", "c");
    }
}

TEST_F(SpatialGraph, DrawsNoSceneWhereTheLabelsTakeAllTheRoom) {
    CreateSlope();
    control->Resize({20, 20});
    Paint();
    EXPECT_TRUE(recorder.Items().empty());
}

TEST_F(SpatialGraph, LeavesOutPointsBeyondFixedBoundsAndReportsItsRanges) {
    CreateSlope();
    Do("AxisBounds", "c", 0, 1, Axis::Category);
    Paint();
    // Only the two cells between X = 0 and X = 1 remain. The Z range still covers all the data:
    // the drawn part ends at 21, yet 22 is reported.
    EXPECT_EQ(Triangles().size(), 4u);
    double minimum = 0, maximum = 0;
    chart::GetAxisRangeZ(Chart(), &minimum, &maximum);
    EXPECT_EQ(std::pair(minimum, maximum), std::pair(20.0, 22.0));
}

TEST_F(SpatialGraph, ColoursByHeightUnlessAPointHasItsOwnColour) {
    CreateCloud();
    // The colour stops outrank the series colour, and a point's own colour outranks both. At Z =
    // 1, halfway between the stops, green is 200 / 2 = 100, or 0x64.
    Do("SeriesColourStop", "c", 1, kBlack, 0.0);
    Do("SeriesColourStop", "c", 1, 0x00C800, 2.0);
    Do("TripleValue", "c", 1, 2.0, 0.0, 1.0, kBlue);
    Do("SeriesColour", "c", 1, kRed);
    Paint();
    for (const Colour colour : {kBlack, 0x006400u, 0x00C800u, kBlue}) EXPECT_EQ(recorder.Fills(colour).size(), 1u);
}

TEST_F(SpatialGraph, EachCloudTakesThePaletteColourOfItsOwnNumber) {
    Create(ChartType::PointCloud);
    for (const int32_t cloud : {1, 2, 3}) Do("TripleValue", "c", cloud, 1.0 * cloud, 1.0 * cloud, 1.0 * cloud);
    Paint();
    // The first three colours of the palette; the fourth and the seventh would be green and a paler lavender.
    for (const Colour colour : {0xFF9999u, 0x663399u, 0x35ABFDu}) EXPECT_EQ(recorder.Fills(colour).size(), 1u);
    // Each cloud occupies three series, so clouds 2 and 3 start at series 4 and 7; those numbers
    // must not pick the colour.
    for (const Colour colour : {0x00CC00u, 0xFFCCCCu}) EXPECT_TRUE(recorder.Fills(colour).empty());
}

TEST_F(SpatialGraph, ListsEachCloudOnceFromTheFirstPaintOn) {
    Do("CreateChart", "c", ChartType::PointCloud);
    Do("LegendPosition", "c", Position::Right);
    for (const int32_t cloud : {1, 2}) Do("TripleValue", "c", cloud, 1.0, 1.0, 1.0);
    for (int32_t series = 1; series <= 6; ++series) Do("SeriesName", "c", series, std::to_string(series));
    Draw("c");
    // Cloud 2 begins at series 4 and is listed under that name. The other names belong to the
    // further series of the two clouds and must not appear.
    EXPECT_EQ(recorder.Texts(), (Texts{L"1", L"4"}));
}

TEST_F(SpatialGraph, FindsTheNearestPointAroundThePixel) {
    CreateCloud();
    Do("ElementText", "c", 1, 2, "middle");
    Paint();
    const PointF middle = recorder.Fills(kRed).at(1).Centre();
    EXPECT_EQ(PointAt({middle.x + 9, middle.y}), 2);
    EXPECT_EQ(PointAt({middle.x + 11, middle.y}), kNoPoint);
    // Cut to 16 bits, this x would fall back onto the point and hit it.
    EXPECT_EQ(PointAt({middle.x + 65'536, middle.y}), kNoPoint);
    EXPECT_EQ(TooltipAt(middle), L"middle");

    // Seen from the front, this one hides the middle one.
    Params().viewAngleX = Params().viewAngleZ = 0;
    Do("TripleValue", "c", 1, 1.0, 0.0, 1.0);
    Do("SeriesColour", "c", 1, kRed);
    Paint();
    // Fills run from far to near, so number 1 is the middle point. Point 4 lies on the same line
    // of sight through the cube's middle, and the nearer of the two wins.
    EXPECT_EQ(PointAt(recorder.Fills(kRed).at(1).Centre()), 4);
}

TEST_F(SpatialGraph, NeitherDrawsNorFindsAPointBeyondABound) {
    CreateCloud();
    Do("ElementText", "c", 1, 3, "the hidden one");
    Do("AxisBounds", "c", -1, 1.5, Axis::Category);
    Paint();
    std::set<int32_t> drawn;
    for (const auto& fill : recorder.Fills(kRed)) drawn.insert(PointAt(fill.Centre()));
    EXPECT_EQ(drawn, (std::set<int32_t>{1, 2}));
    // Nothing lies farther than the hit radius, 10 pixels, from this grid.
    std::set<int32_t> found;
    for (int32_t y = 0; y < 480; y += 8) {
        for (int32_t x = 0; x < 640; x += 8) found.insert(PointAt({x + 0.5, y + 0.5}));
    }
    EXPECT_EQ(found, (std::set<int32_t>{kNoPoint, 1, 2}));
}

TEST_F(SpatialGraph, ProjectsThePointThatIsClicked) {
    CreateCloud();
    Do("TripleSeriesLineStyle", "c", 1, 0, 2);
    const auto dashedLines = [&] {
        Paint();
        return std::ranges::count(recorder.Strokes(kRed), true, &devhost::DrawnItem::dashed);
    };
    Params().mouseRotation = true;
    Params().projectionLines = ProjectionLines::SelectedPoint;
    EXPECT_EQ(dashedLines(), 0);
    // The count above has just painted, which is what puts the markers into the recorder.
    const Point middle = TruncatePoint(recorder.Fills(kRed).at(1).Centre());
    control->Click(middle);
    EXPECT_EQ(dashedLines(), 1);
    // A click that hits no point leaves the selection as it was.
    control->Click({1, 1});
    EXPECT_EQ(dashedLines(), 1);
    Params().projectionLines = ProjectionLines::EveryPoint;
    EXPECT_GE(dashedLines(), 2);
}

TEST_F(SpatialGraph, TurnsUnderADragWhenThatIsAllowed) {
    const auto angles = [&] { return std::array{Params().viewAngleX, Params().viewAngleY, Params().viewAngleZ}; };
    CreateSlope();
    Paint();
    control->Drag({100, 100}, {200, 200});
    EXPECT_EQ(angles(), (std::array{335.0, 0.0, 40.0}));

    Params().mouseRotation = true;
    Paint();
    const RectF before = SceneBounds();
    // The turn is half a degree for each pixel, measured from the press at (100, 100): 60 pixels
    // up take X from 335 to 365, wrapped to 5, and 120 to the left take Y from 0 to -60, wrapped
    // to 300. The first move, 9 pixels each way, is too short to count.
    control->Relay(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    EXPECT_TRUE(chart::nGetSceneState(Chart()));
    EXPECT_FALSE(control->Relay(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(91, 91)));
    recorder.Clear();
    // The pointer has left the control, so x has to be read as a signed 16-bit number: -20, not
    // 65516. The move itself redraws the chart, without antialiasing to the end of the drag; the
    // release draws it once more with it.
    EXPECT_TRUE(control->Relay(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-20, 40)));
    EXPECT_EQ(angles(), (std::array{5.0, 300.0, 40.0}));
    EXPECT_NE(SceneBounds(), before);
    EXPECT_FALSE(recorder.Strokes(kBlack).at(0).antialias);

    recorder.Clear();
    control->Relay(WM_LBUTTONUP, 0, MAKELPARAM(-20, 40));
    EXPECT_FALSE(chart::nGetSceneState(Chart()));
    EXPECT_TRUE(recorder.Strokes(kBlack).at(0).antialias);
}

}  // namespace
}  // namespace qelmar
