/*
 * Checks how range bands and stock quotes are painted, hit and described, with expected pixels
 * worked out by hand. On the fixed scale a value v lies 300 - 10v pixels from the top of a plot
 * 400 pixels wide. Series work in groups: two make a band, four make a quote, in the order low,
 * high, open, close. A test sets up the chart, fills the series and paints; only then does it read
 * the recorded boxes, strokes and texts, or ask for the element and tooltip at a pixel.
 */
#include "charts2d/renderers/line_renderer.h"
#include "drawing/colours.h"
#include "drawing/geometry.h"
#include "runtime/values/dynamic_value.h"
#include "tests/charts2d/axis_chart_test.h"

namespace qelmar {
namespace {

// Values from 0 to 30 at 10 pixels each, in steps of 10.
class SpanTest : public AxisChartTest {
protected:
    // Hidden labels and fixed bounds keep the plot's size independent of the data. Tests about
    // labels or a free scale switch those back on after this call.
    void Prepare(ChartType type) {
        NewChart(type);
        HideLabels();
        FixValues(Axes(), 0, 30);
        Axes().yStep = 10;
    }
};

class RangeTest : public SpanTest {
protected:
    RangeTest() { Prepare(ChartType::Range); }
};

// The upper end of category 3 is missing. Break leaves a gap from 100 to 300, Join spans it, and
// Zero takes the end as 0, which pulls the band's lower edge from pixel 250 down to 300.
TEST_F(RangeTest, AMissingEndBreaksJoinsOrPinchesTheBand) {
    const struct {
        LineMode mode;
        Boxes bands;
    } cases[] = {
        {LineMode::Break, {{0, 100, 100, 150}, {300, 50, 100, 150}}},
        {LineMode::Join, {{0, 50, 400, 200}}},
        {LineMode::Zero, {{0, 50, 400, 250}}},
    };
    AddSeries({5, 5, 5, 10, 10});
    AddSeries({20, 20, {}, 25, 25});
    for (const auto& c : cases) {
        Chart().defaultLineMode = c.mode;
        Paint();
        EXPECT_EQ(FilledBoxes(vLighterColor(kSeriesColours[0])), c.bands);
    }
}

// The option is set on the first series alone, yet both ends get their numbers. Category 2 has its
// ends swapped, so 21 must stand above its pixel and 11 below.
TEST_F(RangeTest, TheLabelsLieOutsideTheBandWhicheverEndIsGreater) {
    AddSeries({10, 21, 12}).labelOptions[0] = 1;
    AddSeries({20, 11, 22});
    Style(1).pointSize = 2;
    Paint();
    EXPECT_EQ(recorder.Texts(), (Texts{L"10", L"20", L"21", L"11", L"12", L"22"}));
    for (const int32_t value : {10, 20, 21, 11}) {
        const bool isAbove = recorder.Text(std::to_wstring(value)).Centre().y < graph->nValueToPixelY(value);
        EXPECT_EQ(isAbove, value >= 20) << value;
    }
}

// The line series does not count when the series are paired. Otherwise 10 would pair with 20;
// instead 1 to 5 fills pixels 290 to 250, and 20 to 25 fills 100 to 50.
TEST_F(RangeTest, BandsOnBothSidesOfALineKeepTheirPairs) {
    AddSeries({1, 1});
    AddSeries({5, 5});
    AddSeries({10, 10}).type = ChartType::Line;
    AddSeries({20, 20});
    AddSeries({25, 25});
    Paint();
    EXPECT_EQ(FilledBoxes(), (Boxes{{0, 50, 400, 50}, {0, 250, 400, 40}}));
}

TEST_F(RangeTest, TheNearestBandOfTheCategoryIsHitAndDescribed) {
    AddSeries({2, 2, 2}).name = L"Low";
    AddSeries({5, 5, {}});
    AddSeries({25, 25, {}});
    AddSeries({20, 20, 20});
    Label({L"a", L"b", L"c"});
    Paint();
    // Pixel 190 is 60 away from the lower band's edge at 250 and 90 away from the upper band's at
    // 100, so the lower band wins, by its first series.
    EXPECT_EQ(ElementAt({200, 190}), (Element{1, 2}));
    EXPECT_EQ(ElementAt({200, 0}), (Element{3, 2}));
    // Each band lacks one end in category 3, so there is nothing to hit.
    EXPECT_EQ(ElementAt({400, 100}), kNoElement);

    EXPECT_EQ(TooltipAt({200, 260}), L"Low = 2 to 5");
    EXPECT_EQ(TooltipAt({200, 60}), L"25 to 20");
    graph->working.vSetElementText(15, L"[%SERIE%] [%CATEGORY%] [%DEBUT%]-[%FIN%]");
    EXPECT_EQ(TooltipAt({0, 260}), L"Low a 2-5");
    // A text of the point's own goes before the general one, and its placeholders are filled in as
    // well.
    graph->seriesList.Categories().bSetPointText(1, 2, L"up to [%FIN%]");
    EXPECT_EQ(TooltipAt({200, 260}), L"up to 5");
}

// Four categories of 100 pixels: a rise, a fall, an open above the high, and no close.
class StockTest : public SpanTest {
protected:
    void Plot(ChartType type) {
        Prepare(type);
        AddSeries({10, 5, 10, 10});
        AddSeries({20, 25, 20, 20});
        AddSeries({12, 22, 21, 12});
        AddSeries({18, 8, 18, {}});
    }

    // The direction counts: a stroke recorded from `to` to `from` does not match. Fractions of a
    // pixel are cut off before comparing.
    bool HasLine(Point from, Point to) const {
        return std::ranges::any_of(recorder.Strokes(), [&](const devhost::DrawnItem& line) {
            return TruncatePoint(line.points.front()) == from && TruncatePoint(line.points.back()) == to;
        });
    }
};

TEST_F(StockTest, ABarHasItsOpenBeforeItAndItsCloseAfter) {
    Plot(ChartType::StockBar);
    Paint();
    EXPECT_TRUE(HasLine({20, 180}, {50, 180}));
    EXPECT_TRUE(HasLine({50, 100}, {50, 200}));
    EXPECT_TRUE(HasLine({50, 120}, {80, 120}));
    // The last two categories start at 200. Neither is drawn, since one opens at 21 above its high
    // of 20 and the other has no close.
    for (const auto& line : recorder.Strokes(kSeriesColours[0])) EXPECT_LT(line.bounds.x, 200);

    // Category 1 is now centred at 350 instead of 50, and the open and close change sides with it.
    Chart().horizontalRunsRight = false;
    Paint();
    EXPECT_TRUE(HasLine({350, 180}, {380, 180}));
    EXPECT_TRUE(HasLine({320, 120}, {350, 120}));
}

TEST_F(StockTest, OnlyAFallingCandleTakesTheSeriesColourAndEachLabelIsAtItsLevel) {
    Plot(ChartType::Candlestick);
    graph->working.labelDefaults[0] = true;
    Paint();
    EXPECT_EQ(FilledBoxes(kWhite), (Boxes{{20, 120, 60, 60}}));
    EXPECT_EQ(FilledBoxes(kSeriesColours[0]), (Boxes{{120, 80, 60, 140}}));
    EXPECT_TRUE(HasLine({150, 50}, {150, 80}));
    EXPECT_TRUE(HasLine({150, 220}, {150, 250}));

    // The upper two texts start at their levels, 50 and 80. The lower two end at theirs: 8 lies at
    // 220 and 5 at 250, so their tops are 10 pixels higher.
    const std::pair<const wchar_t*, double> tops[] = {{L"25", 50}, {L"22", 80}, {L"8", 210}, {L"5", 240}};
    for (const auto& [text, top] : tops) {
        EXPECT_EQ(recorder.Text(text).bounds.x, 151) << text;
        EXPECT_EQ(recorder.Text(text).bounds.y, top) << text;
    }
}

TEST_F(StockTest, TheValueAxisLeavesOutZeroAndCarriesTheCategoriesAtItsEnd) {
    Plot(ChartType::Candlestick);
    Axes().yBoundsFixed = false;
    Axes().yStep = 5;
    Paint();
    EXPECT_EQ(Scale(Axis::Value).range, (Range{5, 25}));
    EXPECT_EQ(graph->axisLayout.valueOrigin, (Point{0, 300}));
}

// The times are in milliseconds. The closest two are 20 and 30 seconds, 10,000 apart, and a body
// takes 60 per cent of that, hence the 6000. The axis must also leave room at both ends for half a
// body.
TEST_F(StockTest, OnATimeAxisCandlesAreWholeAndAsWideAsTheClosestTwoAllow) {
    Prepare(ChartType::Candlestick);
    Chart().timeAxis = true;
    for (const double value : {5, 25, 20, 10}) AddSeries(Values(4, value));
    for (int32_t category = 1; const int64_t seconds : {0, 20, 30, 80}) {
        SetTime(category++, CDynamicValue::FromDuration(1000 * seconds));
    }
    Paint();
    const Boxes bodies = FilledBoxes(kSeriesColours[0]);
    ASSERT_EQ(bodies.size(), 4u);
    EXPECT_NEAR(bodies[1].width, 6000 * Scale(Axis::Category).pixelScale, 1);
    EXPECT_GT(bodies.front().x, 0);
    EXPECT_LT(bodies.back().x + bodies.back().width, 400);
    EXPECT_EQ(graph->axisLayout.valueOrigin.x, 0);
    EXPECT_EQ(ElementAt({graph->nValueToPixelX(30'000), 150}), (Element{1, 3}));
}

TEST_F(StockTest, AQuoteThatIsDrawnIsHitWithinHalfAStep) {
    Plot(ChartType::StockBar);
    Paint();
    // Half a step is 50 pixels here. The first quote reaches from 100 to 200, so 60 is within
    // reach of it, while 40 and 260 are 60 pixels away. The last two pixels lie on quotes that are
    // not drawn.
    const std::pair<Point, Element> cases[] = {{{50, 150}, {1, 1}},     {{50, 60}, {1, 1}},  {{50, 40}, kNoElement},
                                               {{50, 260}, kNoElement}, {{101, 10}, {1, 2}}, {{250, 150}, kNoElement},
                                               {{350, 150}, kNoElement}};
    for (const auto& [pixel, element] : cases) EXPECT_EQ(ElementAt(pixel), element) << pixel.x << ' ' << pixel.y;

    graph->working.vSetElementText(3, L"[%MIN%] [%MAX%] [%OPEN%] [%CLOSE%]");
    EXPECT_EQ(TooltipAt({150, 150}), L"5 25 22 8");
}

}  // namespace
}  // namespace qelmar
