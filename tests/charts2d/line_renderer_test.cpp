/*
 * Builds small charts, paints them and compares the recorded strokes, fills and texts, or the
 * graph's own answers, with pixel positions worked out by hand. The fixture makes a fresh line
 * chart with a fixed value axis, and tests then add series and change settings before painting.
 * Painting comes before hit tests, tooltips over an element and position queries, because those
 * are asked of the painted layout. Expected numbers rest on the fixture's scale: value v lies at y
 * = 300 - 10v, and categories spread evenly from x = 0 to x = 400.
 */
#include "charts2d/renderers/line_renderer.h"

#include "drawing/colours.h"
#include "runtime/errors/error.h"
#include "tests/charts2d/axis_chart_test.h"

namespace qelmar {
namespace {

// Values from 0 to 30 at 10 pixels each, in steps of 10.
class LineTest : public AxisChartTest {
protected:
    LineTest() { Prepare(ChartType::Line); }

    // Tests call this again to start over with another chart type; the series of the previous
    // chart are gone afterwards, so loops can add theirs afresh.
    void Prepare(ChartType type) {
        NewChart(type);
        HideLabels();
        FixValues(Axes(), 0, 30);
        // At 10 pixels per value a step is 100 pixels high, which gives the hit test its vertical
        // reach of 50.
        Axes().yStep = 10;
    }
};

TEST_F(LineTest, AMissingPointBreaksJoinsOrDropsToZero) {
    const struct {
        LineMode mode;
        Points ends;
    } cases[] = {
        {LineMode::Break, {{100, 200}, {400, 100}}},
        {LineMode::Join, {{100, 200}, {300, 150}, {400, 100}}},
        {LineMode::Zero, {{100, 200}, {200, 300}, {300, 150}, {400, 100}}},
    };
    // Five points lie 100 pixels apart. LineEnds leaves out where a piece starts, so (0, 250) is
    // never listed, and in Break mode neither is (300, 150), where the second piece begins.
    AddSeries({5, 10, {}, 15, 20});
    for (const auto& c : cases) {
        Chart().defaultLineMode = c.mode;
        Paint();
        EXPECT_EQ(LineEnds(1), c.ends);
    }
}

TEST_F(LineTest, AJoinedLineRunsOnToPointsOutOfViewWithoutLabellingThem) {
    AddSeries({1, {}, {}, {}, {}, 10, 20, {}, {}, {}, {}, 2}).lineMode = LineMode::Join;
    Style(1).labelOptions[0] = 1;
    Style(1).pointSize = 1;
    // Only categories 5 to 8 are in view, yet the line must start from point 1 and run on to point
    // 12, the nearest points with values on either side.
    FixCategories(5, 8);
    Paint();
    EXPECT_EQ(LineEnds(1),
              (Points{graph->GetPointPixel(6, 10), graph->GetPointPixel(7, 20), graph->GetPointPixel(12, 2)}));
    EXPECT_EQ(recorder.Texts(), (Texts{L"10", L"20"}));
}

TEST_F(LineTest, AnAreaReachesToZeroAndTheFirstLiesOnTop) {
    Prepare(ChartType::Area);
    FixValues(Axes(), -10, 20);
    AddSeries({5, 10, 5});
    AddSeries({-5, -10, -5});
    Paint();
    const auto fills = recorder.Fills();
    ASSERT_EQ(fills.size(), 2u);
    // With the axis from -10 to 20, zero lies at y = 200. The negative second series is filled
    // first, from 200 down to 300, so the first series is painted last and ends up on top.
    EXPECT_EQ(fills[0].bounds, (RectF{0, 200, 400, 100}));
    EXPECT_EQ(fills[1].bounds, (RectF{0, 100, 400, 100}));
    EXPECT_EQ(fills[1].colour, vLighterColor(kSeriesColours[0]));

    Chart().gradient = true;
    Paint();
    EXPECT_EQ(recorder.Fills().back().shades, (std::vector{kSeriesColours[0], nLightenColour(kSeriesColours[0])}));
}

TEST_F(LineTest, EveryPieceOfASmoothLineHasTheSameShape) {
    AddSeries({0, 20, 0, {}, 0, 20, 0}).smoothing = 1;
    Chart().smoothsAlongY = false;
    Paint();
    const auto curves = recorder.Strokes(kSeriesColours[0]);
    ASSERT_EQ(curves.size(), 2u);
    ASSERT_EQ(curves[0].points.size(), curves[1].points.size());
    // The two pieces lie at different x, so only the heights are compared, with a pixel of
    // tolerance.
    for (size_t i = 0; i < curves[0].points.size(); ++i) EXPECT_NEAR(curves[0].points[i].y, curves[1].points[i].y, 1);
}

TEST_F(LineTest, ADenseSeriesIsBoundedByThePanelAndKeepsItsPeak) {
    Values values(100'000, 5.0);
    values[61'803] = 25;
    AddSeries(values);
    for (const bool horizontal : {true, false}) {
        Chart().categoriesHorizontal = horizontal;
        Paint();
        const Points ends = LineEnds(1);
        EXPECT_LE(ends.size(), 300u);
        // Points count from 1, so index 61'803 is point 61'804. Thinning the line must keep this
        // peak, and keep it once.
        EXPECT_EQ(std::ranges::count(ends, graph->GetPointPixel(61'804, 25)), 1);
    }
    Style(1).lineWidth = 1000;
    Paint();
    EXPECT_EQ(LineEnds(1).size(), 2u);
}

TEST_F(LineTest, TheNearestLineIsHitWithinHalfAStep) {
    AddSeries({10, 10, 10});
    AddSeries({20, 14, 10});
    Paint();
    // Points are 200 pixels apart. At x = 240 the second line has fallen to y = 168 while the
    // first stays at 200, so 185 is nearer the first (15 against 17) and 175 nearer the second.
    EXPECT_EQ(ElementAt({0, 100}), std::pair(2, 1));
    EXPECT_EQ(ElementAt({240, 185}), std::pair(1, 2));
    EXPECT_EQ(ElementAt({240, 175}), std::pair(2, 2));
    // Naming a series limits the search to it, even where another line is nearer.
    EXPECT_EQ(ElementAt({240, 185}, 2), std::pair(2, 2));
    // Both lines meet here, and the first series wins the tie.
    EXPECT_EQ(ElementAt({400, 200}), std::pair(1, 3));
    EXPECT_EQ(ElementAt({400, 249}), std::pair(1, 3));
    EXPECT_EQ(ElementAt({400, 251}), kNoElement);
    EXPECT_EQ(ElementAt({501, 200}), kNoElement);
}

TEST_F(LineTest, ATooltipIsBuiltOnceAndIsEmptyOverNothing) {
    Label({L"Jan", L"Feb"});
    AddSeries({10, 20}).name = L"Web";
    Paint();
    FindElementAt(*graph, {400, 100});
    EXPECT_EQ(graph->GetTooltipText(), L"Feb\r\nWeb = 20");
    // The text is handed out once per element; nullopt means nothing has changed, whereas an empty
    // string means the pointer is over no element.
    EXPECT_EQ(graph->GetTooltipText(), std::nullopt);
    FindElementAt(*graph, {400, 290});
    EXPECT_EQ(graph->GetTooltipText(), L"");
    FindElementAt(*graph, {400, 100});
    EXPECT_EQ(graph->GetTooltipText(), L"Feb\r\nWeb = 20");
}

TEST_F(LineTest, ATooltipOfSeveralValuesPrefersThePointsOwnText) {
    Label({L"Mon"});
    AddSeries({10}).name = L"Shares";
    const CPointInfo element{.series = 1, .point = 1, .values = {10, 20, 12, 18}};
    EXPECT_TRUE(BuildMultiValueText(*graph, element).starts_with(L"Mon\r\n"));
    graph->working.Text(TextKind::MinMaxTooltip) = L"[%SERIES%] [%CATEGORIE%]: [%MIN%]-[%MAX%]";
    EXPECT_EQ(BuildMultiValueText(*graph, element), L"Shares Mon: 10-20");
    // The point's own text takes precedence over the chart's template, and its placeholders are
    // filled in the same way.
    graph->seriesList.Categories().bSetPointText(1, 1, L"[%OPEN%] to [%FIN%]");
    EXPECT_EQ(BuildMultiValueText(*graph, element), L"12 to 18");
}

TEST_F(LineTest, PositionsOfPointsEndsAndExtremes) {
    AddSeries({10, {}, 20});
    Paint();
    EXPECT_EQ(graph->bGetPointPixelX(false, 1, 3, nullptr), 400);
    EXPECT_EQ(graph->bGetPointPixelY(false, 1, 3, nullptr), 100);
    EXPECT_EQ(graph->bGetAxisEndPixelY(kAtMinimum), 300);
    EXPECT_EQ(graph->bGetSeriesMinPixel(1), 200);
    // A point without a value still has a place along the categories; only its y is refused, with
    // a different error from that of an unknown series.
    EXPECT_EQ(graph->bGetPointPixelX(true, 1, 2, nullptr), 200);

    CXError missing, unknown;
    EXPECT_FALSE(graph->bGetPointPixelY(true, 1, 2, &missing));
    EXPECT_STREQ(missing.pszGetMessage(), CXError(Status::NoPointValue).pszGetMessage());
    EXPECT_FALSE(graph->bGetPointPixelY(true, 9, 1, &unknown));
    EXPECT_STREQ(unknown.pszGetMessage(), CXError(Status::NotSupported).pszGetMessage());
}

TEST_F(LineTest, ValuesMoveDuringAnAnimationAndTheAxisStays) {
    Axes().yBoundsFixed = false;
    AddSeries({10, 30});
    graph->animation = {.stepCount = 4, .step = 1};
    Paint();
    EXPECT_EQ(Scale(Axis::Value).range, (Range{0, 30}));
    // After one step of four, 30 has grown to 7.5, which is y = 225. The axis range comes from the
    // full values, so it doesn't move with them.
    EXPECT_EQ(LineEnds(1), (Points{{400, 225}}));
}

TEST_F(LineTest, EachSeriesOfAMixedChartIsDrawnAsItsOwnType) {
    AddSeries({5, 5}).name = L"line";
    AddSeries({10, 10}).type = ChartType::Area;
    AddSeries({15, 15}).type = ChartType::Pie;
    AddSeries({20, 20});
    Paint();
    EXPECT_EQ(recorder.Fills().size(), 1u);
    // Series without a type of their own follow the chart's, so 1 and 4 are lines. The pie series
    // isn't drawn as a line but still counts in the legend.
    EXPECT_EQ(LineEnds(1), (Points{{400, 250}}));
    EXPECT_EQ(LineEnds(3), Points{});
    EXPECT_EQ(LineEnds(4), (Points{{400, 100}}));
    EXPECT_EQ(ElementAt({400, 200}), std::pair(2, 2));
    EXPECT_EQ(graph->nGetLegendEntryCount(), 4);
    EXPECT_EQ(graph->nGetNextCategory(4), -1);
    EXPECT_EQ(graph->GetVisibleCategoryLabel(1), L"line");
}

TEST_F(LineTest, AMixedChartCountsItsBarSlotsAndSkipsIncompleteGroups) {
    using enum ChartType;
    // Grouped bars take a slot each, while a stacked bar and a waterfall share one. Types that
    // can't be drawn here, or too few candlestick series, take none.
    const struct {
        std::vector<ChartType> types;
        int32_t slots;
        bool hasSlots, drawsFirstSeries;
    } cases[] = {
        {{Line, Line, GroupedBar, Line}, 1, true, true},
        {{StackedBar, GroupedBar, GroupedBar}, 3, true, true},
        {{GroupedBar, GroupedBar, StackedBar}, 3, true, true},
        {{StackedBar, Waterfall}, 1, true, true},
        {{Scatter, Line}, 0, false, false},
        {{Candlestick, Candlestick, Candlestick}, 0, false, false},
    };
    for (const auto& c : cases) {
        Prepare(Line);
        for (const ChartType type : c.types) AddSeries({5, 10}).type = type;
        Paint();
        EXPECT_EQ(graph->Renderer().nGetBarSlotCount(*graph), c.slots);
        EXPECT_EQ(graph->Renderer().bIsBarFamily(), c.hasSlots);
        // Lines show up as strokes and bars as fills, so either one counts as drawn.
        EXPECT_EQ(!LineEnds(1).empty() || !recorder.Fills(kSeriesColours[0]).empty(), c.drawsFirstSeries);
    }
}

}  // namespace
}  // namespace qelmar
