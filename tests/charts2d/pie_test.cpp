/*
 * Checks the classic pie, donut, half pie, relief pie and the pie of GDI by their pixels, their
 * recorded drawing calls and their hits. Painted gives an image and Record fills the recorder;
 * hits and tooltips are then held against the chart as it was drawn, so a test draws before it
 * asks. Slices are sized by absolute value and run clockwise from the start angle. The derived
 * fixtures start the host with other flags, under which flat pies become a simplified full disc
 * unless the painter has to take over.
 */
#include <algorithm>
#include <limits>

#include "drawing/colours.h"
#include "qelmar/table.h"
#include "runtime/host_services.h"
#include "tests/charts2d/round_chart_test.h"

namespace qelmar {
namespace {

using enum ChartType;

// Without labels the radius is 239.
class PieTest : public RoundChartTest {
protected:
    using RoundChartTest::RoundChartTest;

    // The colours in the order of painting, from the last recording. Each category has its own
    // colour, so this is also the order of the slices.
    std::vector<Colour> FillOrder() const {
        std::vector<Colour> colours;
        for (const auto& fill : recorder->Fills()) colours.push_back(fill.colour);
        return colours;
    }

    // Of the pixels on a ring around the centre, those of that colour.
    static int32_t CountOnRing(const devhost::Image& image, Colour colour, double distance) {
        int32_t count = 0;
        // One sample for each degree, so the result is out of 360 whatever the distance. Close to
        // the centre the same pixel is counted more than once.
        for (int32_t degrees = 0; degrees < 360; ++degrees) count += ColourAt(image, At(degrees, distance)) == colour;
        return count;
    }
};

TEST_F(PieTest, EachSliceIsDrawnAndHitAtItsAngles) {
    // The values 1, -1 and 2 count as 1, 1 and 2 of 4, which makes 90, 90 and 180 degrees, while
    // the empty and the zero category get no slice. In a half pie the same shares are 45, 45 and
    // 90 degrees, starting 90 before the start angle: 292 is the middle of 270 to 315. Its centre
    // moves a quarter of the plot towards the flat side, except at 30 degrees.
    const struct {
        ChartType type;
        int32_t startAngle;
        Point centre;
        double middles[3];
    } cases[] = {
        {Pie, 0, kCentre, {45, 135, 270}},           {Pie, 200, kCentre, {245, 335, 110}},
        {Donut, 0, kCentre, {45, 135, 270}},         {PlainPie, 90, kCentre, {135, 225, 0}},
        {HalfPie, 0, {320, 360}, {292, 337, 45}},    {HalfPie, 90, {160, 240}, {22, 67, 135}},
        {HalfPie, 180, {320, 120}, {112, 157, 225}}, {HalfPie, 270, {480, 240}, {202, 247, 315}},
        {HalfPie, 30, kCentre, {322, 7, 75}},
    };
    // The values start at category 3, so the empty one is 4, the zero 5 and the negative one 6.
    constexpr int32_t kCategories[] = {3, 6, 7};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " from " << c.startAngle);
        NewChart(c.type, {1, {}, 0, -1, 2}, 3);
        Do("StartAngle", "c", c.startAngle);
        const devhost::Image image = Painted();
        for (size_t i = 0; i < std::size(kCategories); ++i) {
            EXPECT_EQ(ColourAt(image, At(c.middles[i], 235, c.centre)), ColourOf(kCategories[i]));
            EXPECT_EQ(Hit(At(c.middles[i], 235, c.centre)), kCategories[i]);
            EXPECT_EQ(Hit(At(c.middles[i], 242, c.centre)), kNoPoint);
        }
        if (c.type == HalfPie) {
            // Fifty pixels behind the flat side, opposite the middle slice, there is no half disc
            // to hit.
            EXPECT_EQ(Hit(At(c.middles[1] + 180, 50, c.centre)), kNoPoint);
        }
    }
}

TEST_F(PieTest, ABoundaryBelongsToTheEarlierSliceAndAPushedSliceIsHitWhereItIsDrawn) {
    NewChart(Pie, {1, 1, 2});
    Do("SeriesWidth", "c", 3, 20);
    const devhost::Image image = Painted();
    // Ninety degrees is the border of the first two slices and goes to the first. The third is
    // pushed to the left by 20, so it reaches to 239 + 20 = 259 and leaves a white gap next to the
    // centre.
    EXPECT_EQ(Hit(At(90, 100)), 1);
    EXPECT_EQ(Hit(At(270, 259)), 3);
    EXPECT_EQ(Hit(At(270, 260)), kNoPoint);
    EXPECT_EQ(ColourAt(image, At(270, 10)), kWhite);
    EXPECT_EQ(Hit(At(270, 10)), kNoPoint);
    EXPECT_EQ(ColourAt(image, At(270, 255)), ColourOf(3));
}

// Along spokes from the middle of the plot, a pixel is hit exactly where a slice is drawn, and as that slice; pixels
// within two of an edge, where GDI's and the painter's rounding differ, may go either way. A donut's hole, where
// nothing is drawn, is no slice's and shows no tooltip.
TEST_F(PieTest, APushedSliceIsHitWhereItIsDrawnAndNotWhereItWasPushedFrom) {
    const struct {
        ChartType type;
        Values values;
        int32_t pushed;
        int32_t startAngle;
    } cases[] = {
        {Pie, {7}, 1, 0},
        {Pie, {7}, 1, 90},
        {Pie, {-3, 1, 0, 2}, 1, 0},
        {Pie, {1, 1, 2}, 3, 200},
        {HalfPie, {1, 2}, 2, 0},
        {HalfPie, {-1, 3}, 1, 90},
        {PlainPie, {1, 1, 2}, 2, 0},
        {PlainPie, {1, 1, 2}, 3, 120},
        {PlainPie, {7}, 1, 0},
        {Donut, {1, 1, 2}, 3, 200},
        {Donut, {-3, 1, 0, 2}, 1, 90},
        {Donut, {7}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << ": " << c.values.size() << " values, from "
                                        << c.startAngle);
        NewChart(c.type, c.values);
        Do("SeriesWidth", "c", c.pushed, 30);
        Do("StartAngle", "c", c.startAngle);
        const devhost::Image image = Painted();
        const auto categoryOf = [&](Point p) {
            for (int32_t category = 1; category <= static_cast<int32_t>(c.values.size()); ++category) {
                if (ColourAt(image, p) == ColourOf(category)) return category;
            }
            return kNoPoint;
        };
        // A pixel counts as on an edge if one in the 5 x 5 square around it has another colour.
        const auto onEdge = [&](Point p) {
            for (int32_t dy = -2; dy <= 2; ++dy) {
                for (int32_t dx = -2; dx <= 2; ++dx) {
                    if (ColourAt(image, {p.x + dx, p.y + dy}) != ColourAt(image, p)) return true;
                }
            }
            return false;
        };
        int32_t checked = 0;
        for (int32_t degrees = 0; degrees < 360; degrees += 15) {
            for (int32_t distance = 0; distance <= 239; distance += 3) {
                const Point p = At(degrees, distance);
                if (onEdge(p)) continue;
                ++checked;
                EXPECT_EQ(Hit(p), categoryOf(p)) << degrees << " degrees, " << distance << " pixels";
            }
        }
        // There are 24 spokes of 80 pixels each, 1920 in all. The bound makes sure that leaving
        // out the edges does not leave out most of the test.
        EXPECT_GT(checked, 1500);
        if (c.type == Donut) {
            EXPECT_EQ(ColourAt(image, kCentre), kWhite);
            EXPECT_EQ(TooltipAt(kCentre), L"");
        }
    }
}

TEST_F(PieTest, WhatIsNotDrawnIsNotHit) {
    constexpr double kHuge = std::numeric_limits<double>::max();
    // The first pair has a sum of zero, and that of the second overflows to infinity. Neither
    // gives a share that could be drawn.
    for (const auto& [first, second] : {std::pair{0.0, 0.0}, {kHuge, kHuge}}) {
        NewChart(Pie, {1, 2});
        Do("SeriesValue", "c", 1, 1, first);
        Do("SeriesValue", "c", 1, 2, second);
        Record();
        EXPECT_TRUE(recorder->Items().empty());
        EXPECT_EQ(Hit(kCentre), kNoPoint);
    }
}

TEST_F(PieTest, TheLegendListsTheCategoriesWithAValueInTheirColours) {
    // The categories are 3, 4 and 5, named C, D and E by default. D has no value and gets no line.
    NewChart(Pie, {1, {}, 2}, 3);
    Params().legendPosition = Position::Right;
    Record();
    ASSERT_EQ(recorder->Texts(), (Texts{L"C", L"E"}));
    EXPECT_NEAR(recorder->Fills(ColourOf(3)).at(0).Centre().y, recorder->Text(L"C").Centre().y, 2);
    EXPECT_NEAR(recorder->Fills(ColourOf(5)).at(0).Centre().y, recorder->Text(L"E").Centre().y, 2);
}

TEST_F(PieTest, TheTooltipKeepsTheSignAndFollowsTheTemplate) {
    NewChart(Pie, {-2, 6});
    Do("CategoryLabel", "c", 2, "");
    control->Paint();
    // The share is that of the absolute value, 2 of 8, while the value is shown with its sign.
    EXPECT_EQ(TooltipAt(At(45, 100)), L"A\n-2\n25%");
    // An empty label takes no line of its own, so the text begins with the value.
    EXPECT_EQ(TooltipAt(At(200, 100)), L"6\n75%");
    EXPECT_EQ(TooltipAt({0, 0}), L"");

    Do("SeriesName", "c", 1, "Stock");
    Do("ElementText", "c", 2, "[%SERIES%]/[%CATEGORY%]/[%VALUE%]/[%%%]");
    control->Paint();
    EXPECT_EQ(TooltipAt(At(45, 100)), L"Stock/A/-2/25%");
}

TEST_F(PieTest, LabelsStandTenPixelsOffTheRimAndShrinkThePieToFit) {
    NewChart(Pie, {-2, 2});
    Do("StartAngle", "c", 270);
    ShowAllLabels();
    Record();
    // From 270 degrees the first slice is the upper half and the second the lower. Unlike the
    // tooltip, the label shows the value without its sign.
    ASSERT_EQ(recorder->Texts(), (Texts{L"A", L"2", L"50%", L"B", L"2", L"50%"}));

    // Three lines, the gap of 10, the margin of 5 and one pixel more.
    const double blockHeight = recorder->Text(L"A").bounds.height + 2 * recorder->Text(L"2").bounds.height;
    const double radius = 240 - 5 - blockHeight - 10 - 1;
    EXPECT_NEAR(recorder->Fills(ColourOf(1)).at(0).bounds.width, 2 * radius, 1);
    // The label ends 10 above the rim, so it begins at 240 - radius - 10 - blockHeight. With the
    // radius from above, that leaves the margin of 5 and the one pixel.
    EXPECT_EQ(recorder->Text(L"A").bounds.y, 6);
    EXPECT_EQ(recorder->Text(L"B").bounds.y, 240 + radius + 10);
    EXPECT_NEAR(recorder->Text(L"50%").Centre().x, 320, 1);
}

TEST_F(PieTest, OnlyTheLabelOfAThinSliceGivesWay) {
    // The first two slices have about a third of a degree each, so B would stand on A and gives
    // way. In the second chart the values are degrees, and 13 are enough for a slice to keep its
    // label however long it is.
    NewChart(Pie, {0.1, 0.1, 100});
    Show(LabelPart::Category);
    Record();
    EXPECT_EQ(recorder->Texts(), (Texts{L"A", L"C"}));

    NewChart(Pie, {13, 13, 334});
    Show(LabelPart::Category);
    for (const int32_t category : {1, 2}) Do("CategoryLabel", "c", category, std::string(40, 'w').c_str());
    Record();
    EXPECT_EQ(recorder->Texts().size(), 3u);
}

TEST_F(PieTest, LabelsThatLeaveNoRoomForThePieAreShortenedInstead) {
    for (const ChartType type : {Pie, Donut}) {
        SCOPED_TRACE(static_cast<int>(type));
        NewChart(type, {1, 1});
        Show(LabelPart::Category);
        Do("CategoryLabel", "c", 1, std::string(200, 'w').c_str());
        Record();
        // A third of the room, less the pixel that keeps the bottom inside.
        EXPECT_NEAR(recorder->Fills(ColourOf(1)).at(0).bounds.height, 2 * 79, 1);
        const Texts texts = recorder->Texts();
        ASSERT_EQ(texts.size(), 2u);
        // The long label is cut and ends in an ellipsis, while the short one, which fits, is left
        // alone.
        EXPECT_TRUE(texts[0].starts_with(L"www") && texts[0].ends_with(L"\u2026")) << texts[0].size();
        EXPECT_LE(recorder->Text(texts[0]).bounds.x + recorder->Text(texts[0]).bounds.width, 640);
        EXPECT_EQ(texts[1], L"B");
        // On the donut's ring, which keeps its hole of 71.
        EXPECT_EQ(Hit(At(90, 75)), 1);
        EXPECT_EQ(Hit(At(270, 75)), 2);
    }
}

// Labels that leave no room make the pie keep a third of it, but a slice pushed out of it has no label to shorten.
// Pushed by 100 to the left, in 240 x 180 it leaves the pie 15 pixels of the 115 that the margin leaves of the half
// width; in 200 x 150 none, and nothing is drawn. A half pie's slice of a quarter lies between 45 and 90 degrees, and
// its push moves it 92 pixels to the right.
TEST_F(PieTest, ASlicePushedOutStaysInsideTheChartWhenTheLabelsGiveWay) {
    const struct {
        ChartType type;
        Values values;
        Size size;
        bool drawn;
    } cases[] = {
        {Pie, {1, 1}, {240, 180}, true}, {Pie, {1, 1}, {200, 150}, false}, {HalfPie, {3, 1}, {240, 180}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " in " << c.size.width << " x "
                                        << c.size.height);
        NewChart(c.type, c.values);
        Show(LabelPart::Category);
        Do("CategoryLabel", "c", 1, std::string(200, 'w').c_str());
        Do("SeriesWidth", "c", 2, 100);
        control->Resize(c.size);
        Record();
        // The second slice is the pushed one, so its fill tells whether the pie found any room.
        EXPECT_EQ(recorder->Fills(ColourOf(2)).empty(), !c.drawn);
        for (const devhost::DrawnItem& item : recorder->Items()) {
            // The pie alone is measured here, not the labels.
            if (item.kind == devhost::DrawnItem::Kind::Text) continue;
            const RectF& box = item.bounds;
            EXPECT_GE(box.x, 0);
            EXPECT_GE(box.y, 0);
            EXPECT_LE(box.x + box.width, c.size.width + 0.5);
            EXPECT_LE(box.y + box.height, c.size.height + 0.5);
        }
    }
}

// A half pie stands a quarter of the plot from its flat side, and its labels have the other three quarters: in a
// plot that is long beside the flat side, the label over the middle of the round side stays inside, and so does the
// middle slice pushed out that way by 100, without labels.
TEST_F(PieTest, TheRoundSideOfAHalfPieHasThreeQuartersOfThePlot) {
    const struct {
        int32_t startAngle;
        Size size;
        bool pushed;
    } cases[] = {{0, {640, 200}, false},   {90, {200, 480}, false}, {180, {640, 200}, false},
                 {270, {200, 480}, false}, {0, {640, 200}, true},   {90, {200, 480}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startAngle << (c.pushed ? ", pushed" : ", labelled"));
        // Each slice has 60 of the 180 degrees, which puts the second over the middle of the round
        // side, where the room is shortest.
        NewChart(HalfPie, {3, 3, 3});
        Do("StartAngle", "c", c.startAngle);
        if (c.pushed) {
            Do("SeriesWidth", "c", 2, 100);
        } else {
            ShowAllLabels();
            Do("DefineFont", 1, 22, 0, "Arial");
            Do("LabelFont", "c", 1);
        }
        control->Resize(c.size);
        Record();
        // Three slices with three parts each make nine lines. None may be dropped, or the bounds
        // below would hold without proving that the labels fit.
        EXPECT_EQ(recorder->Texts().size(), c.pushed ? 0u : 9u);
        EXPECT_FALSE(recorder->Fills(ColourOf(2)).empty());
        for (const devhost::DrawnItem& item : recorder->Items()) {
            const std::string which = testing::PrintToString(item.text);
            EXPECT_GE(item.bounds.x, 0) << which;
            EXPECT_GE(item.bounds.y, 0) << which;
            EXPECT_LE(item.bounds.x + item.bounds.width, c.size.width + 0.5) << which;
            EXPECT_LE(item.bounds.y + item.bounds.height, c.size.height + 0.5) << which;
        }
    }
}

TEST_F(PieTest, TheHoleKeepsItsSizeUntilTheLabelsLeaveNoRing) {
    // The outline of the hole is the last stroke. The recorder is read at each call, so this gives
    // the hole of the latest recording.
    const auto holeWidth = [&] { return recorder->Strokes().back().bounds.width; };
    NewChart(Donut, {1});
    Show(LabelPart::Category);
    Do("DonutHolePercent", "c", 50);
    Record();
    // Half of the full radius of 240 is 120, so the hole is 240 wide, although the label has made
    // the pie smaller.
    EXPECT_NEAR(holeWidth(), 240, 1);
    EXPECT_EQ(Hit(At(90, 10)), kNoPoint);
    EXPECT_EQ(Hit(At(90, 130)), 1);

    Do("DonutHolePercent", "c", 95);
    // At 95% of the full radius the hole would be larger than the shrunken pie, so it is measured
    // from that pie instead and a thin ring remains.
    Record();
    EXPECT_NEAR(holeWidth(), 0.95 * recorder->Fills().at(0).bounds.width, 3);

    // A pen that is wider than the hole.
    Do("DonutHolePercent", "c", 1);
    Do("LineWidth", "c", 1, 20);
    Record();
    EXPECT_NEAR(holeWidth(), 4, 1);
}

TEST_F(PieTest, SlicesGoFromTheFrontToTheBack) {
    // The left side is painted first, from the bottom up to the top, and then the right side in
    // the same way. Six slices of 60 degrees give 4, 5, 6 and then 3, 2, 1. In the second case
    // slice 1 runs from 0 to 252 degrees across the bottom, so it is cut at 180 and painted in two
    // parts, first and last. A slice that is the whole pie is not cut.
    const struct {
        Values values;
        int32_t startAngle;
        std::vector<int32_t> order;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1}, 0, {4, 5, 6, 3, 2, 1}},
        {{70, 20, 10}, 0, {1, 2, 3, 1}},  // cut at the bottom
        {{250, 60, 50}, 200, {3, 2, 1}},  // front and back by way of the top
        {{5, {}, 0}, 0, {1}},
        {{1e6, 1, 1e6}, 0, {3, 1}},  // too thin to show
    };
    for (const auto& c : cases) {
        NewChart(Pie, c.values);
        Do("StartAngle", "c", c.startAngle);
        Record();
        std::vector<Colour> expected;
        for (const int32_t category : c.order) expected.push_back(ColourOf(category));
        EXPECT_EQ(FillOrder(), expected);
    }
}

TEST_F(PieTest, TheReliefOfALargeSliceCoversNoOtherFace) {
    // A relief of 20 leaves a radius of 229 around this centre.
    constexpr Point kMoved{310, 250};
    for (const int32_t start : {0, 30, 170, 200}) {
        SCOPED_TRACE(start);
        NewChart(ReliefPie, {260, 50, 50});
        Do("ReliefDepth", "c", 20);
        Do("StartAngle", "c", start);
        const devhost::Image image = Painted();
        // The steps fall on 5, 15 and so on, so they stay five degrees away from the borders at 0,
        // 260 and 310.
        for (int32_t degrees = 5; degrees < 360; degrees += 10) {
            const Colour face = ColourOf(degrees < 260 ? 1 : degrees < 310 ? 2 : 3);
            EXPECT_EQ(ColourAt(image, At(start + degrees, 150, kMoved)), face) << degrees;
        }
        // Eleven pixels beyond the rim, towards the upper right, lies the relief. That direction
        // belongs to the first slice at each start: from 170 it is 250 degrees into the pie, still
        // less than 260.
        EXPECT_EQ(ColourAt(image, At(60, 240, kMoved)), nLightenColour(ColourOf(1)));
    }
}

TEST_F(PieTest, AWideAutomaticOutlinePushesTheSlicesApart) {
    NewChart(Pie, {1, 1});
    Params().automaticOutline = Params().gradient = true;
    Do("LineWidth", "c", 1, 6);
    Record();
    const devhost::DrawnItem right = recorder->Fills(ColourOf(1)).at(0);
    // The right half is moved by the width of the pen, and its radius is smaller by the same 6 and
    // the usual pixel.
    EXPECT_NEAR(right.bounds.x, 320 + 6, 0.5);
    EXPECT_NEAR(right.bounds.width, 240 - 6 - 1, 0.5);
    EXPECT_EQ(right.shades, (std::vector{nLightenColour(nLightenColour(ColourOf(1))), ColourOf(1)}));
    EXPECT_EQ(recorder->Strokes(nLightenColour(ColourOf(1))).at(0).penWidth, 6);
}

TEST_F(PieTest, WarnsOfTheOptionsThatMakeItHarderToRead) {
    NewChart(ReliefPie, {1, 1});
    Params().keepOverlappingLabels = true;
    const devhost::Outcome drawn = Call("DrawChart", "c");
    for (const Status warning : {Status::ReliefOn, Status::LabelHidingOn, Status::LabelKeepingOn}) {
        EXPECT_TRUE(drawn.Warned(warning)) << static_cast<int>(warning);
    }
}

TEST_F(PieTest, AnAnimationUnfoldsTheAnglesAndHoldsBackTheLabels) {
    NewChart(Pie, {1, 1});
    Show(LabelPart::Category);
    control->Paint();
    RecordAnimation(2, 4);
    EXPECT_TRUE(recorder->Texts().empty());
    // Halfway, the two slices share 180 degrees: the first has 0 to 90 and the second 90 to 180,
    // wholly below the centre. At 270 degrees nothing has been drawn yet.
    EXPECT_GE(recorder->Fills(ColourOf(2)).at(0).bounds.y, 240);
    EXPECT_EQ(Hit(At(135, 100)), 2);
    EXPECT_EQ(Hit(At(270, 100)), kNoPoint);
}

TEST_F(PieTest, GdiTakesNoSliverForTheWholeNorTheWholeForASliver) {
    for (const int32_t depth : {0, 20}) {
        // GDI draws the whole ellipse when both ends of a slice fall on the same point. A sliver
        // of 0.01 in 2000 has its ends that close, and so do those of the large slice beside it.
        // Both orders are tried, as the slice drawn later would cover the other.
        for (const double sliver : {0.01, 1.0, 2.0, 3.0}) {
            for (const int32_t large : {1, 2}) {
                SCOPED_TRACE(testing::Message() << depth << ", " << sliver << ", " << large);
                NewChart(PlainPie, large == 1 ? Values{2000, sliver} : Values{sliver, 2000});
                Do("ReliefDepth", "c", depth);
                EXPECT_GT(CountOnRing(Painted(), ColourOf(large), 150), 350);
            }
        }
    }
}

TEST_F(PieTest, TheGdiPieClosesAtItsStart) {
    NewChart(PlainPie, {1, 2});
    const devhost::Image image = Painted();
    // A row of pixels just below the top of the rim, where the last slice meets the first; white
    // would be a gap between them.
    for (int32_t x = 315; x <= 325; ++x) EXPECT_NE(ColourAt(image, {x, 10}), kWhite) << x;
}

TEST_F(PieTest, TheGdiReliefShowsEachSliceOnTheFrontWall) {
    // The first slice runs round the back, from 220 to 140 degrees. The top's centre is (300, 240), its front at 439.
    NewChart(PlainPie, {280, 80});
    Do("ReliefDepth", "c", 40);
    Do("StartAngle", "c", 220);
    const devhost::Image image = Painted();
    EXPECT_EQ(ColourAt(image, {300, 400}), ColourOf(2));
    EXPECT_EQ(ColourAt(image, {300, 460}), nDarkenColour(ColourOf(2)));
    // These two points are 224 from the centre of the top, beyond its radius of 199 and so on the
    // wall. They lie at 243 and 117 degrees, both within the first slice.
    EXPECT_EQ(ColourAt(image, {100, 340}), nDarkenColour(ColourOf(1)));
    EXPECT_EQ(ColourAt(image, {500, 340}), nDarkenColour(ColourOf(1)));
}

class SimplifiedPieTest : public PieTest {
protected:
    // The flag applies to the host that the fixture starts, so it must be handed on at
    // construction.
    SimplifiedPieTest() : PieTest({.flags = host_flag::kAlwaysSimplified}) {}
};

TEST_F(SimplifiedPieTest, IsAFullDiscFromTheTopWithEverySliceInItsColour) {
    // Boundaries that fall on every kind of row, the top and the bottom one included.
    const Values values = {0.01, 44.99, 45, 1, 88.9, 0.1, 37, 53, 89, 1};
    // The values add up to 360, so they are degrees. The disc must ignore both the hole of the
    // donut and the start angle set below.
    NewChart(Donut, values);
    Do("StartAngle", "c", 90);
    const devhost::Image image = Painted();
    double start = 0;
    for (int32_t category = 1; const auto& value : values) {
        // The slices below one degree are less than a pixel wide at 220, so their colour cannot be
        // asked for there, but they still move the start of the next one.
        if (*value >= 1) {
            EXPECT_EQ(ColourAt(image, At(start + *value / 2, 220)), ColourOf(category));
        }
        start += *value;
        ++category;
    }
    // White would be a hole, the gap between two slices or a row left out. The ring at 238 then
    // shows that there is no black outline.
    for (const double distance : {20, 100, 200, 237}) EXPECT_EQ(CountOnRing(image, kWhite, distance), 0);
    EXPECT_EQ(CountOnRing(image, kBlack, 238), 0);
}

TEST_F(SimplifiedPieTest, LabelsAndHitsTakeTheTopAsTheStartOfTheDiscThatIsDrawn) {
    NewChart(Pie, {10, 20, 30, 40});
    Show(LabelPart::Category);
    Do("StartAngle", "c", 90);
    const devhost::Image image = Painted();
    Record();
    // From the top, clockwise: A to 36 degrees, B to 108, C to 216, D to 360.
    for (const auto& [degrees, category] : {std::pair{18, 1}, {72, 2}, {162, 3}, {288, 4}}) {
        EXPECT_EQ(ColourAt(image, At(degrees, 100)), ColourOf(category)) << degrees;
        EXPECT_EQ(Hit(At(degrees, 100)), category) << degrees;
    }
    // Laid out from the start angle of 90, A would be centred at 108 degrees, below the centre,
    // and D at 18 degrees, on the right. Each would fail its check.
    const PointF a = recorder->Text(L"A").Centre();
    EXPECT_TRUE(a.x > kCentre.x && a.y < kCentre.y) << a.x << ", " << a.y;
    const PointF d = recorder->Text(L"D").Centre();
    EXPECT_TRUE(d.x < kCentre.x) << d.x << ", " << d.y;

    // The pie of GDI follows its start angle.
    NewChart(PlainPie, {10, 20, 30, 40});
    Do("StartAngle", "c", 90);
    EXPECT_EQ(ColourAt(Painted(), At(90 + 18, 100)), ColourOf(1));
    EXPECT_EQ(Hit(At(90 + 18, 100)), 1);
}

TEST_F(SimplifiedPieTest, AHalfPieIsLaidOutAsTheFullDiscThatIsDrawn) {
    NewChart(HalfPie, {1, 3});
    const devhost::Image image = Painted();
    // The shares are 90 and 270 degrees of a full circle around the middle of the plot. A half pie
    // would have nothing at 180 degrees.
    for (const auto& [degrees, category] : {std::pair{45, 1}, {180, 2}, {315, 2}}) {
        EXPECT_EQ(ColourAt(image, At(degrees, 235)), ColourOf(category));
        EXPECT_EQ(Hit(At(degrees, 235)), category);
    }
}

struct DisplayObject : ISharedObject, devhost::CountedObject<DisplayObject> {
    explicit DisplayObject(SurfaceKind kind) : CountedObject("surface"), kind(kind) {
        // Static, so the table is built with the first object and used again by the later ones.
        // The function added here reads the kind from the object it is called on.
        static const auto kTable = Table<DisplayObject, 5>().AddCounting<ISharedObject>().Add(
            shared_object::nGetKind, [](DisplayObject& self) { return self.kind; });
        table = kTable.Slots();
    }
    SurfaceKind kind;
};

TEST_F(SimplifiedPieTest, APageOrAReportGetsThePaintersPie) {
    NewChart(Donut, {1, 1});
    for (const SurfaceKind kind : {SurfaceKind::Page, SurfaceKind::Report, SurfaceKind::FullDisplay}) {
        chart::SetSharedObject(Chart(), MakeCounted<DisplayObject>(kind));
        // Thirty pixels from the centre is well inside the hole of a donut, so white means the
        // painter's pie and a colour the simplified disc.
        const bool hasHole = ColourAt(Painted(), At(90, 30)) == kWhite;
        EXPECT_EQ(hasHole, kind != SurfaceKind::FullDisplay) << static_cast<int>(kind);
    }
}

class SimplifiedPieWithFontHookTest : public PieTest {
protected:
    // The simplified pie is still asked for, so the font hook is the one difference from the
    // fixture above.
    SimplifiedPieWithFontHookTest() : PieTest({.flags = host_flag::kAlwaysSimplified | host_flag::kFontHook}) {}
};

TEST_F(SimplifiedPieWithFontHookTest, IsLeftToThePainter) {
    NewChart(Donut, {1, 1});
    EXPECT_EQ(ColourAt(Painted(), At(90, 30)), kWhite) << "the hole";
}

}  // namespace
}  // namespace qelmar
