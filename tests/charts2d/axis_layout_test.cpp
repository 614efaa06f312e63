/*
 * Checks where an axis chart puts its plot, axes, ticks and labels, and which range and step its
 * axes take. Two tests call free functions with plain numbers; the others fill the fixture's
 * chart, call Paint and then read the layout, the scales and the recorder's texts and strokes.
 * Paint is what works out the layout, so the tests paint again after changing a setting and before
 * reading on. Unless a test changes them, the expected pixels rest on a picture of 400 by 300,
 * labels 5 pixels wide a letter and 10 high, and gaps of 4.
 */
#include "charts2d/axis/axis_ranges.h"
#include "charts2d/axis/nice_step.h"
#include "runtime/ticks.h"
#include "tests/charts2d/axis_chart_test.h"

namespace qelmar {
namespace {

using AxisLayoutTest = AxisChartTest;

// At 2 pixels a unit a step of 10 gives 20 pixels, short of the 30 asked for, so 20 is taken. At 6
// pixels a unit a step of 5 gives exactly 30, yet it is taken only where ten is not allowed. A
// scale that is zero, negative or not a number, or a spacing of 0, yields 1.
TEST_F(AxisLayoutTest, NiceStepsAreOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        double pixelsPerUnit, spacing;
        // At 100 pixels a unit, 30 pixels are 0.3 units, which gives 0.5. The rule for whole steps
        // raises that to 1, and so does a mask without decimals, which could not show halves; a
        // mask with one decimal keeps 0.5.
        StepRules rules;
        double step;
    } cases[] = {
        {2, 30, {}, 20},
        {6, 30, {}, 10},
        {6, 30, {.allowTen = false}, 5},
        {100, 30, {}, 0.5},
        {100, 30, {.whole = true}, 1},
        {100, 30, {.mask = L"999"}, 1},
        {100, 30, {.mask = L"9,9"}, 0.5},
        {0, 30, {}, 1},
        {-4, 30, {}, 1},
        {NAN, 30, {}, 1},
        {2, 0, {}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(dGetNiceStep(c.pixelsPerUnit, c.spacing, c.rules), c.step) << c.pixelsPerUnit;
}

TEST(RoundBounds, MovesToWholeStepsOrToHundredths) {
    const struct {
        Range given;
        double step;
        Range rounded;
    } cases[] = {
        {{2.5, 7.5}, 2, {0, 8}},         {{1, 7.5}, 2, {1, 8}},     {{0.123, 0.987}, 0.2, {0.124, 0.988}},
        {{-0.123, 5}, 0.5, {-0.125, 5}}, {{-0.123, 5}, 2, {-2, 5}},
    };
    for (const auto& c : cases) {
        const Range rounded = RoundBoundsToStep(c.given, c.step);
        // A product such as 62 * 0.002 need not equal the written decimal to the last bit, so the
        // comparison allows for rounding.
        EXPECT_DOUBLE_EQ(rounded.minimum, c.rounded.minimum);
        EXPECT_DOUBLE_EQ(rounded.maximum, c.rounded.maximum);
    }
}

TEST_F(AxisLayoutTest, ThePlotShrinksByWhatItsLabelsNeed) {
    Label({L"A", L"B", L"C", L"D", L"E"});
    AddSeries({10, 40, 20, 30, 50});
    // Before the first Paint there is no scale to convert with, and the answer is 0.
    EXPECT_EQ(graph->nValueToPixelX(3), 0);
    Paint();

    // "50" stands 4 pixels left of the axis and is centred on the top; "E" is centred on the right edge, and
    // three of its five pixels lie beyond it.
    EXPECT_EQ(graph->layout.plot, (Rect{14, 5, 397, 286}));
    // The first point is not among the ends. Four gaps share 383 pixels, 95.75 each, so the second
    // point is at 14 + 95.75, rounded to 110. The values run from 0, not from the smallest, 10: 40
    // of 50 takes 224.8 of the 281 pixels above 286, which gives 61.
    EXPECT_EQ(LineEnds(1), (Points{{110, 61}, {206, 174}, {301, 117}, {397, 5}}));
    // "A" is too narrow to meet the "0" at the corner.
    EXPECT_EQ(recorder.Texts(), (Texts{L"A", L"B", L"C", L"D", L"E", L"0", L"5", L"10", L"15", L"20", L"25", L"30",
                                       L"35", L"40", L"45", L"50"}));
    EXPECT_EQ(recorder.Text(L"50").bounds, (RectF{0, 0, 10, 10}));
    EXPECT_EQ(recorder.Text(L"C").bounds.y, 290);
}

TEST_F(AxisLayoutTest, TitlesStripsAndMarkersTakeTheirRoom) {
    AddSeries({1, 2});
    HideLabels();
    Chart().stripWidth = 6;
    Chart().stripHeight = 16;
    Chart().defaultPointSize = 4;
    graph->working.Text(TextKind::CategoryAxisTitle) = L"when";
    graph->working.Text(TextKind::ValueAxisTitle) = L"what";
    graph->working.Text(TextKind::SecondaryAxisTitle) = L"else";
    Paint();

    EXPECT_EQ(graph->layout.frame, (Rect{0, 0, 400, 300}));
    // On the left a title takes its height of 10 and a gap of 5. The 25 pixels on the right are
    // that 15, the strip's 6 and 4 more; the 35 at the bottom are 15, 16 and 4.
    EXPECT_EQ(graph->layout.plot, (Rect{15, 0, 375, 265}));
    // The last point keeps its size of 4 pixels away from the plot's right and top edges, so that
    // its marker fits inside.
    EXPECT_EQ(LineEnds(1), (Points{{371, 4}}));
    // The title is centred on the plot, not on the picture: (15 + 375) / 2 is 195, and its 20
    // pixels begin at 185.
    EXPECT_EQ(recorder.Text(L"when").bounds, (RectF{185, 270, 20, 10}));
    EXPECT_NEAR(recorder.Text(L"what").Centre().x, 5, 0.01);
    EXPECT_NEAR(recorder.Text(L"else").Centre().x, 385, 0.01);
    EXPECT_EQ(graph->layout[Zone::HorizontalAxisTitle], (Rect{15, 270, 375, 280}));
}

// The inset for the marker appears only with horizontal categories, and at the ends of the axes
// where the maximum lies; with vertical categories the points reach the very edges.
TEST_F(AxisLayoutTest, AxesTurnAndReverseWithinThePlot) {
    const struct {
        bool horizontal, right, up;
        Point start, end;  // the first point, at 0, and the last, at the maximum
    } cases[] = {
        {true, true, true, {0, 300}, {396, 4}},   {true, false, true, {396, 300}, {0, 4}},
        {true, true, false, {0, 4}, {396, 300}},  {false, true, true, {0, 300}, {400, 0}},
        {false, false, true, {400, 300}, {0, 0}}, {false, true, false, {0, 0}, {400, 300}},
    };
    AddSeries({0, 5, 10});
    HideLabels();
    Chart().defaultPointSize = 4;
    for (const auto& c : cases) {
        Chart().categoriesHorizontal = c.horizontal;
        Chart().horizontalRunsRight = c.right;
        Chart().verticalRunsUp = c.up;
        Paint();
        EXPECT_EQ(graph->GetPointPixel(1, 0), c.start);
        EXPECT_EQ(LineEnds(1).back(), c.end);
        // Hits count points from 1, whereas GetPointPixel takes 0 for the first, so the last of
        // three points is 3 here.
        EXPECT_EQ(graph->HitTest(c.end, kAnySeries).point, 3);
        // Selector -2 turns a pixel back into a value and -4 into a category, so both directions
        // of the conversion are checked against each other. A selector such as -5 gives an empty
        // result.
        EXPECT_DOUBLE_EQ(*graph->dGetSpecialCoordinate(c.end, -2), 10);
        EXPECT_EQ(graph->dGetSpecialCoordinate(c.start, -4), 1);
    }
    EXPECT_FALSE(graph->dGetSpecialCoordinate({}, -5));
}

TEST_F(AxisLayoutTest, LabelsFollowTheirAxesToTheFarSides) {
    Label({L"A", L"B", L"C"});
    AddSeries({1, 5, 10});
    Axes().categoryAxisCrossing = Axes().valueAxisCrossing = kAtMaximum;
    Paint();
    // With both crossings at the maximum the axes meet in the top right corner, so the category
    // labels go above the plot and the value labels to its right.
    EXPECT_EQ(graph->axisLayout.valueOrigin, (Point{graph->layout.plot.right, graph->layout.plot.top}));
    EXPECT_EQ(recorder.Text(L"B").bounds.y, 0);
    EXPECT_EQ(recorder.Text(L"5").bounds.x, graph->layout.plot.right + 4);
}

TEST_F(AxisLayoutTest, TheSecondaryAxisHasItsOwnRange) {
    AddSeries({0, 200});
    AddSeries({0, 50}).axis = 1;
    Paint();
    // Each series fills the height of its own axis: 200 and 50 both end at the top, so the two
    // lines coincide.
    EXPECT_EQ(LineEnds(1), LineEnds(2));
    EXPECT_EQ(recorder.Text(L"45").bounds.x, graph->layout.plot.right + 4);

    FixValues(Axes(), 0, 100);
    Paint();
    // Bounds on the primary axis alone carry over in proportion: 0 to 100 is half of the primary
    // data's 0 to 200, so the secondary axis shows half of its 0 to 50.
    EXPECT_EQ(Scale(Axis::Secondary).range, (Range{0, 25}));

    NewChart();
    AddSeries({0, 0});
    AddSeries({0, 50}).axis = 1;
    FixValues(Axes(), 0, 100);
    Paint();
    EXPECT_EQ(Scale(Axis::Secondary).range, (Range{0, 50})) << "primary data of no extent give it no proportion";

    FixValues(graph->working.secondaryAxes, 10, 30);
    Paint();
    // The secondary axis' own bounds take precedence over any proportion to the primary one.
    EXPECT_EQ(Scale(Axis::Secondary).range, (Range{10, 30}));
}

TEST_F(AxisLayoutTest, TwoSidedValuesGrowAwayFromTheMiddle) {
    for (const bool logarithmic : {false, true}) {
        // Sixteen letters of 5 pixels make 80, and a gap of 4 on either side makes 88. Half of
        // that column lies on each side of the middle at 200, even after HideLabels.
        for (const auto& [mode, halfColumn] :
             {std::pair{SecondaryMode::BackToBack, 0}, {SecondaryMode::AroundLabels, (80 + 8) / 2}}) {
            NewChart(ChartType::TwoSidedBar);
            Label({L"sixteen letters."});
            AddSeries({100, 10});
            AddSeries({10, 20}).axis = 1;
            HideLabels();
            Chart().categoriesHorizontal = false;
            Chart().secondaryAxisMode = mode;
            Chart().logarithmic = logarithmic;
            Paint();
            // A logarithmic axis begins at the decade of the smallest value.
            const double origin = logarithmic ? 10 : 0;
            EXPECT_EQ(graph->nValueToPixelY(origin, Axis::Value), 200 + halfColumn);
            EXPECT_EQ(graph->nValueToPixelY(100, Axis::Value), 400);
            EXPECT_EQ(graph->nValueToPixelY(origin, Axis::Secondary), 200 - halfColumn);
            // The secondary data reach only 20, yet 100 stands at the outer edge here too: both
            // sides use one range, so bars of equal value have equal length.
            EXPECT_EQ(graph->nValueToPixelY(100, Axis::Secondary), 0);
        }
    }
}

TEST_F(AxisLayoutTest, TwoSidedCategoryLabelsStandBetweenTheTwoAxes) {
    NewChart(ChartType::TwoSidedBar);
    Label({L"young", L"middle-aged", L"old"});
    AddSeries({30, 40, 20});
    AddSeries({30, 40, 10}).axis = 1;
    Chart().categoriesHorizontal = false;
    Chart().secondaryAxisMode = SecondaryMode::AroundLabels;
    Paint();
    // The longest label, of eleven letters, sets the column: 55 + 8 is 63, and the integer
    // division gives 31 pixels on either side.
    EXPECT_EQ(graph->axisLayout.secondaryOrigin.x, 200 - (55 + 8) / 2);
    EXPECT_EQ(graph->axisLayout.valueOrigin.x, 200 + (55 + 8) / 2);
    EXPECT_NEAR(recorder.Text(L"old").Centre().x, 200, 1);
    EXPECT_EQ(std::ranges::count(recorder.Texts(), L"20"), 2);
}

// Negative values put the zero lines inside the panels; the labels keep to the middle, and the value axes reach it.
TEST_F(AxisLayoutTest, TwoSidedCategoryLabelsStayInTheMiddleWithNegativeValues) {
    for (const SecondaryMode mode : {SecondaryMode::BackToBack, SecondaryMode::AroundLabels}) {
        NewChart(ChartType::TwoSidedBar);
        Label({L"young", L"old"});
        AddSeries({-30, 40});
        AddSeries({30, -20}).axis = 1;
        Chart().categoriesHorizontal = false;
        Chart().secondaryAxisMode = mode;
        Paint();
        const Rect& plot = graph->layout.plot;
        const int32_t middle = (plot.left + plot.right) / 2;
        const double centre = recorder.Text(L"old").Centre().x;
        EXPECT_NEAR(centre, mode == SecondaryMode::BackToBack ? middle - 4 : middle, 2);
        // The smallest value, -30, lies on each side of the labels; 0 at least a fifth of the panel further out.
        const int32_t right = graph->nValueToPixelY(-30, Axis::Value),
                      left = graph->nValueToPixelY(-30, Axis::Secondary);
        EXPECT_LE(left, middle);
        EXPECT_GE(right, middle);
        // Over the shared range from -30 to 40, zero lies about 30/70 of the way out, well beyond
        // the fifth that is asked for.
        EXPECT_GT(graph->nValueToPixelY(0, Axis::Value), right + (plot.right - right) / 5);
        EXPECT_LT(graph->nValueToPixelY(0, Axis::Secondary), left - (left - plot.left) / 5);
    }
}

TEST_F(AxisLayoutTest, ALogarithmicAxisHasATickForEachDecadeInItsRange) {
    AddSeries({1, 100, 1000});
    Chart().logarithmic = true;
    Axes().categoryAxisDisplay = AxisDisplay::Nothing;
    Paint();
    EXPECT_EQ(recorder.Texts(), (Texts{L"1", L"10", L"100", L"1000"}));
    // Zero has no logarithm; it lands on the same pixel as 0.1, which is below the range, instead
    // of giving an infinite position.
    EXPECT_EQ(graph->nValueToPixelY(0), graph->nValueToPixelY(0.1));
    // A decade takes nearly 100 pixels, so a single pixel is more than 2 per cent of the value;
    // the way back through a whole pixel cannot be closer than that.
    EXPECT_NEAR(graph->dPixelToValueY(graph->nValueToPixelY(100)), 100, 3);

    FixValues(Axes(), 100, 10'000);
    Paint();
    EXPECT_FALSE(recorder.HasText(L"1") || recorder.HasText(L"10"));

    // Bounds on either side of 0 would fold the axis over itself: it spans its data, three decades in 300 pixels.
    FixValues(Axes(), -10, 10);
    HideLabels();
    Paint();
    EXPECT_EQ(Scale(Axis::Value).pixelScale, -100);
}

TEST_F(AxisLayoutTest, CrowdedLabelsAreTurnedThinnedOrDropped) {
    AddSeries(Values(20, 1.0));
    Label(Texts(20, L"a long label"));
    Paint();
    // Labels of 60 pixels do not fit side by side on categories of about 20, so they are turned
    // before any is left out.
    EXPECT_EQ(recorder.Text(L"a long label").angle, 90);

    graph->working.Font(FontRole::Labels).font.height = -40;
    Paint();
    EXPECT_EQ(Scale(Axis::Category).step, 2) << "labels of 42 pixels on categories of 21.05";

    NewChart();
    AddSeries({50, 97});
    FixValues(Axes(), 0, 97.35);
    Axes().yStep = 20;
    Paint();
    EXPECT_EQ(recorder.Texts(), (Texts{L"0", L"20", L"40", L"60", L"80"})) << "97.35 is too long";

    FixValues(Axes(), 0, 85);
    Paint();
    EXPECT_FALSE(recorder.HasText(L"85")) << "too near to 80";
}

TEST_F(AxisLayoutTest, NoLabelStandsBeyondTheUsersBound) {
    Label({L"A", L"B", L"C", L"D", L"E", L"F", L"G"});
    AddSeries(Values(7, 1.0));
    FixCategories(1, 5);
    Axes().xStep = 3;
    Axes().valueAxisDisplay = AxisDisplay::Nothing;
    Paint();
    // From 1 in steps of 3 the ticks would be 1, 4 and 7. The last is past the bound of 5, so "G"
    // is not drawn, and the plot's right edge gives up no room for it.
    EXPECT_EQ(recorder.Texts(), (Texts{L"A", L"D"}));
    EXPECT_EQ(graph->layout.plot.right, 400);
}

TEST_F(AxisLayoutTest, ATurnedLabelLongerThanTheChartLeavesRoomForThePlot) {
    Label({L"A", std::wstring(100, L'B'), L"C"});
    AddSeries({1, 2, 3});
    Paint();
    // Turned, the label is 500 pixels long; it gets no more than half of the picture's 300,
    // besides the gap of 4.
    EXPECT_EQ(graph->layout.plot.bottom, 300 - 4 - 150);
    EXPECT_EQ(LineEnds(1).size(), 2u);
}

TEST_F(AxisLayoutTest, SparseLabelsGiveEveryCategoryATick) {
    const struct {
        int32_t firstLabel, period;
        double step;
    } cases[] = {{1, 5, 1}, {1, 4, 10}, {4, 4, 1}};
    for (const auto& c : cases) {
        NewChart();
        AddSeries(Values(121, 1.0));
        Texts labels(121);
        // The first label counts from 1 and the vector from 0. Labels at 1, 6, 11 or at 4, 8, 12
        // give a tick for each category, but labels at 1, 5, 9 leave a step of 10.
        for (size_t i = c.firstLabel - 1; i < labels.size(); i += c.period) labels[i] = L"x";
        Label(labels);
        Axes().xStepAutomatic = false;
        Paint();
        EXPECT_EQ(Scale(Axis::Category).step, c.step) << c.firstLabel << ' ' << c.period;
    }
}

TEST_F(AxisLayoutTest, GridLinesAxisLinesAndMarksStandAtTheTicks) {
    AddSeries({0, 10, 20});
    Axes().yStep = 10;
    Axes().xGrid = Axes().yGrid = true;
    HideLabels();
    Paint();
    const Colour grid = graph->nGetColourKind(ColourKind::Grid);
    // Three categories and the values 0, 10 and 20 give six lines.
    EXPECT_EQ(recorder.Strokes(grid).size(), 6u);
    EXPECT_TRUE(recorder.Strokes(kBlack).empty());

    Chart().reliefDepth = 20;
    Paint();
    EXPECT_EQ(graph->layout.plot, (Rect{0, 20, 380, 300}));
    EXPECT_EQ(recorder.Strokes(grid).size(), 12u) << "each also recedes to the back wall";

    Chart().reliefDepth = 0;
    Axes().categoryAxisDisplay = Axes().valueAxisDisplay = AxisDisplay::Full;
    Paint();
    const Rect plot = graph->layout.plot;
    EXPECT_EQ(graph->layout[Zone::VerticalAxis], (Rect{plot.left - 4, plot.top - 4, plot.left + 4, plot.bottom + 4}));
    // A mark is a stroke three pixels long and flat in the other direction, which tells it from
    // the axis lines.
    const auto isMark = [](const auto& stroke) { return stroke.bounds.width + stroke.bounds.height == 3; };
    EXPECT_EQ(std::ranges::count_if(recorder.Strokes(kBlack), isMark), 2 * 6) << "under the series, and over them";
}

TEST_F(AxisLayoutTest, WithEqualUnitsTheGridRunsOnToTheEdgeInAnyDirection) {
    AddSeries({0, 1, 2, 3});
    HideLabels();
    Chart().equalUnits = EqualUnits::CategoryAndValue;
    Axes().xGrid = true;
    for (const bool right : {true, false}) {
        Chart().horizontalRunsRight = right;
        Paint();
        // One unit takes 100 pixels, since the values 0 to 3 fill the height of 300. The sign
        // depends on the direction, hence the absolute value.
        EXPECT_EQ(std::abs(Scale(Axis::Category).pixelScale), 100);
        // The categories 1 to 4 need only 300 of the 400 pixels. The grid goes on for the
        // remaining unit, which makes four gaps and five lines.
        EXPECT_EQ(recorder.Strokes(graph->nGetColourKind(ColourKind::Grid)).size(), 5u);
    }
}

TEST_F(AxisLayoutTest, TheRangeFromBeforeAZoomIsKeptUntilItIsCleared) {
    AddSeries({0, 5, 10});
    Paint();
    graph->SaveZoomRanges();
    FixCategories(2, 3);
    Paint();
    graph->SaveZoomRanges();
    // The second save does not replace the first, so zooming in steps still leads back to the full
    // range.
    EXPECT_EQ(graph->GetSavedZoomRange(Axis::Category), (Range{1, 3}));
    graph->ClearSavedZoomRanges();
    graph->SaveZoomRanges();
    EXPECT_EQ(graph->GetSavedZoomRange(Axis::Category), (Range{2, 3}));
}

TEST_F(AxisLayoutTest, AStepThatGivesTooManyTicksIsReplacedByTheAutomaticOne) {
    AddSeries({0, 50});
    // Over 0 to 50 a step of 1e-9 would ask for fifty thousand million ticks, and a negative,
    // infinite or NaN step cannot walk the range at all.
    for (const double step : {1e-9, -3.0, double{NAN}, HUGE_VAL}) {
        Axes().yStep = step;
        Paint();
        EXPECT_EQ(Scale(Axis::Value).step, 5) << step;
    }
}

TEST_F(AxisLayoutTest, NoDataOrSettingGivesMoreThanABoundedPicture) {
    const Values data[] = {{},         {7}, {3, 3}, {0, 0}, {{}, {}}, {NAN, 1}, {HUGE_VAL, -HUGE_VAL}, {1e300, -1e300},
                           {1e-300, 0}};
    // The functions look up the chart when they are called, so each one acts on the chart that
    // NewChart has just made. They run last, over the settings common to all combinations.
    const std::function<void()> settings[] = {
        [] {},
        [&] {
            graph->working.display.rect = {0, 0, 1, 1};
        },
        [&] { Chart().logarithmic = true; },
        [&] { FixCategories(-1e300, 1e300), Axes().xStep = 1; },
        [&] { FixCategories(NAN, 4e9), FixValues(Axes(), 1e15, 1e15 + 8); },
        [&] { FixValues(Axes(), 5, -HUGE_VAL), Chart().equalUnits = EqualUnits::CategoryAndValue; },
        [&] { graph->working.zoomX = graph->working.zoomY = 0; },
        [&] { graph->working.zoomX = graph->working.zoomY = -1e300; },
        [&] { Chart().reliefDepth = INT32_MIN, Chart().defaultPointSize = INT32_MAX; },
    };
    for (const Values& values : data) {
        for (const auto& apply : settings) {
            NewChart(ChartType::Area);
            AddSeries(values);
            AddSeries(values).axis = 1;
            Axes().xGrid = Axes().yGrid = true;
            Axes().categoryAxisDisplay = Axes().valueAxisDisplay = AxisDisplay::Full;
            apply();
            Paint();
            // Nothing is expected of the answer; the call only has to return for a pixel at the
            // limits of its type.
            graph->HitTest({INT32_MIN, INT32_MAX}, kAnySeries);
            for (const Axis axis : {Axis::Category, Axis::Value, Axis::Secondary}) {
                // The difference is taken in 64 bits, so that ticks far apart cannot wrap round to
                // a small number and pass.
                EXPECT_LE(int64_t{Scale(axis).ticks.last} - Scale(axis).ticks.first, kMaxTicks + 2);
            }
        }
    }
}

}  // namespace
}  // namespace qelmar
