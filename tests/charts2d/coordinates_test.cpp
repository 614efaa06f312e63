/*
 * Paints charts whose points have coordinates of their own, and checks the recorded fills, strokes
 * and texts against positions worked out by hand. A test makes a chart, adds its internal series,
 * sets options and calls Paint. It then reads the recorder, or asks ElementAt and TooltipAt what
 * lies at a pixel. Each Paint starts a new record, so a test that changes the picture paints again
 * before it looks. Elements are pairs of series and point, both counted from 1.
 */
#include "charts2d/renderers/coordinates/bubble_renderer.h"
#include "charts2d/renderers/coordinates/scale_legend.h"
#include "drawing/colours.h"
#include "drawing/geometry.h"
#include "runtime/errors/error.h"
#include "tests/charts2d/axis_chart_test.h"

namespace qelmar {
namespace {

// The lowest byte is red: 0x0000FF is red, and 0x00FFFF, red with green, is yellow.
constexpr Colour kGreen = 0x00FF00, kYellow = 0x00FFFF, kRed = 0x0000FF;

// Fixture with round numbers for the scales. After Prepare the plot is 400 by 300 pixels with Y
// running up, so the point (10, 10) lies at pixel (100, 200) and (30, 20) at (300, 100).
class CoordinatesTest : public AxisChartTest {
protected:
    // X from 0 to 40 and Y from 0 to 30, at 10 pixels each, in steps of 10.
    void Prepare(ChartType type) {
        // The chart must come first, since the bounds and steps below are set on its axes.
        NewChart(type);
        HideLabels();
        FixCategories(0, 40);
        FixValues(Axes(), 0, 30);
        Axes().xStep = Axes().yStep = 10;
    }

    // Undoes the bounds that Prepare fixed, so that the data decide the ranges. The steps of 10
    // stay.
    void FreeAxes() { Axes().xMinimumFixed = Axes().xMaximumFixed = Axes().yBoundsFixed = false; }

    // A scatter series takes two entries, x and y, a bubble or heat map series three, with the
    // size or value last, and a candlestick series four. Elements name a series by its first
    // entry, so the second scatter series is 3 and the second bubble series 4.
    void Plot(const std::vector<Values>& internalSeries) {
        for (const Values& values : internalSeries) AddSeries(values);
    }
};

TEST_F(CoordinatesTest, TheMiddleOfWhatIsDrawnHitsItHoweverTheAxesLie) {
    const std::pair<ChartType, std::vector<Values>> charts[] = {
        {ChartType::Scatter, {{1, 4, -2}, {3, 1, 2}}},
        {ChartType::Bubble, {{1, 4, -2}, {3, 1, 2}, {5, 7, 6}}},
        {ChartType::HeatMap, {{1, 4, -2}, {3, 1, 2}, {5, 7, 6}}},
        {ChartType::Candlestick, {{1, 4, 7}, {4, 7, 10}, {2, 6, 8}, {3, 5, 9}}},
    };
    for (const auto& [type, data] : charts) {
        // The three bits of turn give all eight ways the axes can lie. Turn 5, for example, has
        // horizontal categories, runs left and runs up.
        for (int32_t turn = 0; turn < 8; ++turn) {
            NewChart(type);
            Plot(data);
            Chart().defaultPointSize = 3;
            Chart().categoriesHorizontal = turn & 1;
            Chart().horizontalRunsRight = (turn & 2) != 0;
            Chart().verticalRunsUp = (turn & 4) != 0;
            Paint();
            std::vector<Element> hits;
            for (const auto& fill : recorder.Fills()) hits.push_back(ElementAt(TruncatePoint(fill.Centre())));
            // The order of painting may change with the axes, so the hits are sorted. Three
            // different elements then mean one fill for each point, with none hidden or hit twice.
            std::ranges::sort(hits);
            EXPECT_EQ(hits, (std::vector<Element>{{1, 1}, {1, 2}, {1, 3}})) << static_cast<int>(type) << ' ' << turn;
        }
    }
}

TEST_F(CoordinatesTest, AnyDataGivesAPictureAndAnswersTheMouse) {
    // No values, a single zero, a range of no height, numbers near the limits of a double, and
    // infinities with a NaN among them.
    const Values odd[] = {{}, {0}, {7, 7, 7}, {1e300, -1e300, 1e-300}, {HUGE_VAL, std::nan(""), -HUGE_VAL, 1}};
    using enum ChartType;
    for (const ChartType type : {Scatter, Bubble, HeatMap, Range, Candlestick, StockBar}) {
        for (const Values& values : odd) {
            for (const int32_t side : {1, 300}) {
                NewChart(type);
                // Five is no multiple of two, three or four, so the last scatter, bubble or
                // candlestick series is left incomplete.
                Plot(std::vector(5, values));
                graph->working.display.rect = {0, 0, side, side};
                graph->working.labelDefaults.fill(true);
                Chart().legendPosition = side == 1 ? Position::None : Position::Right;
                Chart().defaultPointSize = 3;
                // A range of 7 alone holds seven billion such steps. The limit on recorded items
                // below fails if each one is painted.
                Axes().xStep = 1e-9;
                Paint();
                TooltipAt({150, 150});
                // Differences from these pixels do not fit in 32 bits. The text itself is ignored;
                // the call only has to return.
                TooltipAt({INT32_MIN, INT32_MAX});
                EXPECT_LT(recorder.Items().size(), 2000u) << static_cast<int>(type);
            }
        }
    }
}

TEST_F(CoordinatesTest, ASeriesOnTheSecondaryAxisIsMeasuredAndHitThere) {
    // The width is the number of entries a series takes. For a scatter series the loop below
    // leaves out the third, the size.
    for (const auto& [type, width] : {std::pair{ChartType::Scatter, 2}, {ChartType::Bubble, 3}}) {
        // Bubbles have a secondary axis only in a mixed chart.
        Prepare(ChartType::Line);
        FreeAxes();
        // With no size, bubbles ask for no room at the ends of the axes, and the exact ranges
        // below hold for both types.
        Chart().bubbleSizePercent = 0;
        for (const auto& triple : {std::vector<Values>{{40}, {30}, {1}}, {{10, 20}, {1000, 3000}, {1, 1}}}) {
            for (int32_t i = 0; i < width; ++i) AddSeries(triple[i]).type = type;
        }
        const int32_t second = width + 1;
        Style(second).axis = 1;
        graph->working.secondaryAxes.yStep = 1000;
        Paint();
        EXPECT_EQ(Scale(Axis::Value).range, (Range{0, 30}));
        EXPECT_EQ(Scale(Axis::Secondary).range, (Range{0, 3000}));
        // The point is asked for as series 2 here, but is hit as entry 3 or 4. Its y of 1000 is a
        // third of the secondary range of 3000, so it lies 100 pixels above the bottom, at 200.
        EXPECT_EQ(graph->bGetPointPixelX(false, 2, 1, nullptr), 100);
        EXPECT_EQ(graph->bGetPointPixelY(false, 2, 1, nullptr), 200);
        // A bubble of no size is not drawn, nor hit: given a disc, it makes room for it at the axes' ends.
        Chart().bubbleSizePercent = 100;
        Paint();
        // The axes may have grown for the discs, so the position is asked for again.
        const auto x = graph->bGetPointPixelX(false, 2, 1, nullptr), y = graph->bGetPointPixelY(false, 2, 1, nullptr);
        ASSERT_TRUE(x && y);
        EXPECT_EQ(ElementAt({*x, *y}), (Element{second, 1}));
    }
}

// ---- Scatter

TEST_F(CoordinatesTest, AMissingCoordinateBreaksTheScatterLineAndHasNoPosition) {
    Prepare(ChartType::Scatter);
    Plot({{30, 10, 20, 5, 40}, {5, 10, {}, 20, 25}});
    Paint();
    // Point 3 has no y. The first line ends at point 2, (10, 10), and a new one starts at point 4
    // and ends at point 5, (40, 25).
    EXPECT_EQ(LineEnds(1), (Points{{100, 200}, {400, 50}}));
    // The smallest x is 5 and the smallest y is 5, yet both data ranges begin at 0.
    EXPECT_EQ(graph->GetDataRange(Axis::Category), (Range{0, 40}));
    EXPECT_EQ(graph->GetDataRange(Axis::Value), (Range{0, 25}));
    CXError error;
    EXPECT_FALSE(graph->bGetPointPixelX(true, 1, 3, &error));
    EXPECT_TRUE(error.bIsSet());

    // This setting governs the lines too: with it off, no stroke of the series is left.
    Chart().defaultMarkers = false;
    Paint();
    EXPECT_EQ(LineEnds(1), Points{});
}

TEST_F(CoordinatesTest, OnlyThePointsWithSettingsOfTheirOwnLookDifferent) {
    Prepare(ChartType::Scatter);
    Plot({{5, 10, 15, 20, 25}, {5, 5, 5, 5, 5}});
    Chart().defaultPointSize = 2;
    CCategoryList& categories = graph->seriesList.Categories();
    // Point 1 gets a colour, point 3 a size, and point 4 loses its marker through a setting for
    // any series. Five points thus give four fills.
    categories.bSetPointColour(1, 1, kYellow);
    categories.bSetPointOptionB(1, 3, 6);
    categories.bSetPointOptionA(kAnySeries, 4, kNoMarker);
    Paint();
    std::vector<std::pair<Colour, int32_t>> markers;
    for (const auto& fill : recorder.Fills()) markers.emplace_back(fill.colour, Round(fill.bounds.width));
    const Colour usual = kSeriesColours[0];
    // A marker is twice its size plus one pixel wide: size 2 gives 5 and size 6 gives 13.
    EXPECT_EQ(markers, (decltype(markers){{kYellow, 5}, {usual, 5}, {usual, 13}, {usual, 5}}));
}

TEST_F(CoordinatesTest, TheNearestScatterPointIsHitWithinHalfAStep) {
    Prepare(ChartType::Scatter);
    Plot({{10, 14}, {10, 10}, {30}, {20}});
    Style(1).name = L"S";
    Label({L"", L"b"});
    Paint();
    // Half a step is 5, or 50 pixels, measured on each axis by itself: (349, 51) is 49 away from
    // (300, 100) both ways and still hits, while 51 on one axis misses. Pixel 120 is as far from
    // the point at 100 as from the one at 140, and the first wins.
    const std::pair<Point, Element> cases[] = {{{120, 200}, {1, 1}},
                                               {{121, 200}, {1, 2}},
                                               {{349, 51}, {3, 1}},
                                               {{351, 100}, kNoElement},
                                               {{300, 49}, kNoElement}};
    for (const auto& [pixel, element] : cases) EXPECT_EQ(ElementAt(pixel), element) << pixel.x << ' ' << pixel.y;

    // This series has no name and its point an empty label, so the tooltip holds the coordinates
    // alone.
    EXPECT_EQ(TooltipAt({300, 100}), L"30\n20");
    EXPECT_EQ(TooltipAt({140, 200}), L"14\n10\r\nS\r\nb");
    graph->working.vSetElementText(4, L"[%SERIES%]: [%Y%] at [%X%]");
    EXPECT_EQ(TooltipAt({100, 200}), L"S: 10 at 10");
}

TEST_F(CoordinatesTest, ANumericXAxisHasNoTicksThatItsMaskCannotWrite) {
    NewChart(ChartType::Scatter);
    Plot({{0.5, 2.5}, {10, 20}});
    // The mask has no decimal places, so ticks at halves could not be told apart from whole ones.
    graph->working.Text(TextKind::AxisMask) = L"999";
    // Leaves only the texts of the X axis in the record.
    Axes().valueAxisDisplay = AxisDisplay::Nothing;
    Paint();
    EXPECT_EQ(recorder.Texts(), (Texts{L"0", L"1", L"2", L"3"}));
}

// ---- Bubbles

TEST(BubbleSizes, TheRadiusTheAreaOrTheVolumeFollowsTheSize) {
    using enum BubbleSizeMode;
    // Each case gives the mode, the largest size and its radius, then the size asked for. A
    // quarter of the area, an eighth of the volume or half of the radius each halve 40 to 20. A
    // negative size has no radius, nor has any size when the largest is zero or below.
    const struct {
        BubbleSizes sizes;
        double z;
        std::optional<double> radius;
    } cases[] = {
        {{Area, 100, 40}, 25, 20},  {{Volume, 100, 40}, 12.5, 20}, {{Radius, 100, 40}, 50, 20},
        {{Area, 100, 40}, -1, {}},  {{Volume, 100, 40}, -1, {}},   {{Radius, 0, 40}, 0, {}},
        {{Radius, -5, 40}, -5, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.sizes.dGetBubbleRadius(c.z), c.radius) << c.z;
}

TEST_F(CoordinatesTest, BubblesAreSizedLabelledAndHitFromTheTop) {
    Prepare(ChartType::Bubble);
    Plot({{10, 30, 20}, {10, 20, 20}, {100, 25, -4}, {12}, {10}, {25}});
    Style(1).labelOptions = {1, 0, 1, 0};
    Label({L"abcd"});
    Paint();
    // Size 100 gets the largest radius, 30, and size 25 half of it, as the area follows the size.
    // The bubble of size -4 is not drawn.
    EXPECT_EQ(FilledBoxes(), (Boxes{{70, 170, 60, 60}, {285, 85, 30, 30}, {105, 185, 30, 30}}));
    EXPECT_EQ(recorder.Texts(), (Texts{L"abcd", L"100", L"25"}));
    // Characters are 5 pixels wide and 10 high. The two lines meet at the centre of the bubble, y
    // 200, and each is centred on x 100.
    EXPECT_EQ(recorder.Text(L"abcd").bounds, (RectF{90, 190, 20, 10}));
    EXPECT_EQ(recorder.Text(L"100").bounds, (RectF{93, 200, 15, 10}));

    // The pixel (75, 175) is inside the box but 35 from the centre, outside the disc. At (110,
    // 200) two bubbles overlap and the one painted last is hit. The bubble with the negative size
    // would be at (200, 100).
    const std::pair<Point, Element> cases[] = {
        {{70, 200}, {1, 1}}, {{75, 175}, kNoElement}, {{110, 200}, {4, 1}}, {{200, 100}, kNoElement}};
    for (const auto& [pixel, element] : cases) EXPECT_EQ(ElementAt(pixel), element) << pixel.x << ' ' << pixel.y;
    EXPECT_EQ(TooltipAt({70, 200}), L"(10;10): 100\r\nabcd");
    graph->working.vSetElementText(5, L"[%Z%] at [%X%]");
    EXPECT_EQ(TooltipAt({300, 100}), L"25 at 30");
}

// The largest radius is 30 pixels, which is 3 on both axes.
TEST_F(CoordinatesTest, TheAxesMakeRoomForTheLargestBubble) {
    Prepare(ChartType::Bubble);
    FreeAxes();
    Axes().xStep = Axes().yStep = 2;
    Plot({{2, 40}, {4, 30}, {1, 1}});
    Paint();
    // The data range 0 to 40 widened by 3 is -3 to 43, and the step of 2 rounds it outwards to -4
    // and 44. On the value axis 33 becomes 34, and 0 is low enough for the bubble at 4.
    EXPECT_EQ(Scale(Axis::Category).range, (Range{-4, 44}));
    EXPECT_EQ(Scale(Axis::Value).range, (Range{0, 34}));
    // The room for the bubbles widens the scale, not the range of the data.
    EXPECT_EQ(graph->GetDataRange(Axis::Category), (Range{0, 40}));
}

TEST_F(CoordinatesTest, NewBubblesGrowInPlaceAndOldOnesMove) {
    Prepare(ChartType::Bubble);
    Plot({{10}, {10}, {100}});
    // At step 1 of 4 a new bubble has a quarter of its size, 25 of 100, and so half its radius,
    // 15, with its centre already in place.
    graph->animation = {.stepCount = 4, .step = 1};
    Paint();
    EXPECT_EQ(FilledBoxes(), (Boxes{{85, 185, 30, 30}}));

    // The old values must be kept before the change, as the movement starts from them. A quarter
    // of the way from 10 to 30 is 15, so the centre is at pixel 150, and the radius stays 30.
    graph->SnapshotValues();
    graph->bSetPointValue(1, 1, 30);
    graph->animation = {.stepCount = 4, .step = 1};
    Paint();
    EXPECT_EQ(FilledBoxes(), (Boxes{{120, 170, 60, 60}}));
}

// ---- Heat maps

// Four columns and three rows of 100 pixels; the last point lies over the one before.
class HeatMapTest : public CoordinatesTest {
protected:
    // The third point has no value, so its cell at column 3, row 2 stays empty. Points 4 and 5
    // share column 4, row 3.
    HeatMapTest() {
        NewChart(ChartType::HeatMap);
        HideLabels();
        Plot({{1, 2, 3, 4, 4}, {1, 1, 2, 3, 3}, {0, 50, {}, 75, 100}});
    }
};

TEST_F(HeatMapTest, CellsTakeTheColoursOfTheScale) {
    Chart().emptyCellColour = kColourAutomatic;
    Paint();
    EXPECT_EQ(FilledBoxes(kGreen), (Boxes{{0, 200, 100, 100}}));
    EXPECT_EQ(FilledBoxes(kYellow), (Boxes{{100, 200, 100, 100}}));
    EXPECT_EQ(FilledBoxes(kRed), (Boxes{{300, 0, 100, 100}}));
    // Five points less the one without a value. The covered cell of 75 is painted as well.
    EXPECT_EQ(recorder.Fills().size(), 4u);
    // 75 lies halfway between yellow at 50 and red at 100, so green falls from 255 to 127.
    EXPECT_EQ(graph->nGetCellColour(1, 4), Rgb(255, 127, 0));
    EXPECT_EQ(graph->nGetCellColour(1, 3), kColourNotSet);

    Chart().emptyCellColour = 0x808080;
    graph->working.colourScale.vAddStop(0, kWhite);
    Paint();
    // The colour for empty cells fills the whole plot first, and the cells are painted over it.
    EXPECT_EQ(recorder.Fills().front().colour, 0x808080u);
    EXPECT_EQ(recorder.Fills().front().bounds, (RectF{0, 0, 400, 300}));
    // A single stop gives its colour to all values, whichever side of it they lie on.
    EXPECT_EQ(recorder.Fills(kWhite).size(), 4u);

    // A stop of the series' own goes before the scale of the chart.
    graph->pGetPointAttribute(1)->vAddStop(0, kRed);
    Paint();
    EXPECT_EQ(recorder.Fills(kRed).size(), 4u);
}

TEST_F(HeatMapTest, ACellShowsBothItsTextsOrNeither) {
    Style(1).labelOptions = {1, 0, 1, 0};
    // 21 characters of 5 pixels need 105, more than the 100 of a cell, so the first cell loses its
    // value 0 along with its name.
    Label({std::wstring(21, L'w'), L"ok"});
    Paint();
    EXPECT_EQ(recorder.Texts(), (Texts{L"ok", L"50", L"75", L"100"}));
    EXPECT_EQ(recorder.Text(L"ok").bounds, (RectF{145, 240, 10, 10}));
}

TEST_F(HeatMapTest, HeadersStandAtTheirCellsAndNameThemInTooltips) {
    Axes().categoryAxisDisplay = Axes().valueAxisDisplay = AxisDisplay::LabelsOnly;
    graph->working.axisLabels.vAdd(Axis::Category, 4, L"Thu");
    graph->working.axisLabels.vAdd(Axis::Value, 3, L"Late evening");
    Paint();
    EXPECT_EQ(recorder.Texts(), (Texts{L"1", L"2", L"3", L"Thu", L"1", L"2", L"Late evening"}));
    // The expected places are taken from the painted cell of value 100, not from fixed pixels.
    const PointF cell = recorder.Fills(kRed).at(0).Centre();
    EXPECT_NEAR(recorder.Text(L"Thu").Centre().x, cell.x, 1);
    EXPECT_NEAR(recorder.Text(L"Late evening").Centre().y, cell.y, 1);

    EXPECT_EQ(TooltipAt(TruncatePoint(cell)), L"(Thu;Late evening): 100");
    // Cell n spans n - 1 to n on its axis, so (2.5, 1.5) is the empty cell in column 3, row 2, and
    // (1.5, 0.5) below is the cell of 50.
    EXPECT_EQ(ElementAt(graph->GetPointPixel(2.5, 1.5)), kNoElement);
    graph->working.vSetElementText(7, L"[%Z%]!");
    EXPECT_EQ(TooltipAt(graph->GetPointPixel(1.5, 0.5)), L"50!");
}

// Half of 300 pixels holds 10 rows, and half of 400 holds 20 boxes.
TEST_F(HeatMapTest, TheLegendShowsTheScaleWhateverWasPaintedBefore) {
    Chart().legendPosition = Position::Right;
    Paint();
    // Ten rows over 0 to 100 make steps of 10, and with both ends there are eleven entries, the
    // largest on top.
    EXPECT_EQ(recorder.Texts(), (Texts{L"100", L"90", L"80", L"70", L"60", L"50", L"40", L"30", L"20", L"10", L"0"}));
    EXPECT_NEAR(recorder.Fills(kYellow).at(0).Centre().y, recorder.Text(L"50").Centre().y, 1);

    Chart().legendPosition = Position::Bottom;
    Paint();
    // Twenty boxes make steps of 5 and 21 entries, of which only the two ends are labelled.
    EXPECT_EQ(graph->nGetLegendEntryCount(), 21);
    EXPECT_EQ(recorder.Texts(), (Texts{L"0", L"100"}));
    EXPECT_LT(recorder.Text(L"0").bounds.x, recorder.Fills(kGreen).at(0).bounds.x);
    EXPECT_GT(recorder.Text(L"100").bounds.x, recorder.Fills(kRed).at(0).bounds.x);
}

// An empty range, an infinite one, and a height of 28 pixels with the flag set each give no
// entries. With the flag off, even 20 by 20 pixels and a last argument of 0 give eleven.
TEST(ScaleLegend, HasNoEntriesWithoutARangeOrRoom) {
    EXPECT_EQ(ScaleLegend({0, 0}, true, {400, 300}, 10).Count(), 0);
    EXPECT_EQ(ScaleLegend({0, HUGE_VAL}, true, {400, 300}, 10).Count(), 0);
    EXPECT_EQ(ScaleLegend({0, 100}, true, {400, 28}, 10).Count(), 0);
    EXPECT_EQ(ScaleLegend({0, 100}, false, {20, 20}, 0).Count(), 11);
}

}  // namespace
}  // namespace qelmar
