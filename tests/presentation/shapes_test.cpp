/*
 * Draws markers, value labels, bars, gradients and discs through the probe chart and checks what
 * the recorder saw. Each test runs its drawing as the body of a paint, since the painter exists
 * only during one. Neither title nor legend entries are set, so the record holds nothing but the
 * shapes. Tests that paint repeatedly clear the recorder first.
 */
#include "presentation/shapes.h"

#include "model/number_format.h"
#include "presentation/markers.h"
#include "tests/presentation/probe.h"

namespace qelmar {
namespace {

using Shapes = RecordedTest;
using Colours = std::vector<Colour>;

// Fill and outline differ in colour, so that the two can be told apart.
const MarkerInk kInk{Pen(kBlue), SolidBrush(kRed)};

// A half size of 8 gives 16 pixels across, centred on the middle of the pixel, hence the 100.5. A
// cross is two strokes without a fill, and the last two shapes draw nothing, so the loop over the
// items does not run for them.
TEST_F(Shapes, EachMarkerSpansItsHalfSize) {
    const struct {
        MarkerShape shape;
        size_t fills, strokes;
    } cases[] = {
        {MarkerShape::Circle, 1, 1}, {MarkerShape::Diamond, 1, 1}, {MarkerShape::SecondTriangle, 1, 1},
        {MarkerShape::Square, 1, 1}, {MarkerShape::Cross, 0, 2},   {MarkerShape::None, 0, 0},
        {MarkerShape{8}, 0, 0},
    };
    for (const auto& c : cases) {
        recorder.Clear();
        Paint([&] { DrawMarkerShape(graph.Painter(), c.shape, kInk, {100, 50}, 8); });
        EXPECT_EQ(recorder.Fills().size(), c.fills);
        EXPECT_EQ(recorder.Strokes().size(), c.strokes);
        for (const auto& item : recorder.Items()) {
            EXPECT_NEAR(item.Centre().x, 100.5, 1);
            EXPECT_NEAR(item.Centre().y, 50.5, 1);
            EXPECT_NEAR(item.bounds.width, 16, 1);
        }
    }
}

TEST_F(Shapes, AValueLabelStaysInsideThePlot) {
    graph.bSetPointValue(1, 1, 125);
    graph.SetLabelOptionDefault(LabelPart::Value, true);
    const auto draw = [&](Point pixel, bool above) {
        recorder.Clear();
        Paint([&] {
            DrawPointValueLabel(graph, {1, 1, pixel}, kInk, 125,
                                {pSelectFont(graph, FontRole::Values), CNumberFormat(), true, above});
        });
    };
    // The text is 30 by 20 and stands 5 pixels off the point. Above a point at 24 it would start
    // at -1, so it goes below, to 29. Right of a point at 571 it would end at 606, beyond the 600
    // of the chart, so it goes to the left.
    const struct {
        Point pixel;
        bool above;
        Rect text;
    } cases[] = {
        {{100, 100}, false, {105, 105, 135, 125}},
        {{100, 100}, true, {105, 75, 135, 95}},
        {{100, 24}, true, {105, 29, 135, 49}},
        {{571, 100}, false, {537, 105, 567, 125}},
    };
    for (const auto& c : cases) {
        draw(c.pixel, c.above);
        EXPECT_EQ(TextRect(L"125"), c.text);
    }
    settings.defaultPointSize = 0;
    draw({100, 100}, false);
    EXPECT_TRUE(recorder.Items().empty()) << "a point without a size has neither marker nor label";
}

// The first pair of numbers runs along the categories and the second along the values, so x and y
// change places when the categories are not horizontal. The value ends come in falling order, 300
// to 100, and must still give a proper rectangle.
TEST_F(Shapes, ABarFollowsTheAxesWhicheverWayTheyRun) {
    for (const bool horizontal : {true, false}) {
        for (const bool reversed : {false, true}) {
            settings.categoriesHorizontal = horizontal;
            settings.horizontalRunsRight = settings.verticalRunsUp = !reversed;
            recorder.Clear();
            Paint([&] { DrawBarRect(graph, {10, 300, 40, 100}, {kRed, kTransparent}); });
            EXPECT_EQ(RectOf(recorder.Fills(kRed).at(0)),
                      horizontal ? (Rect{10, 100, 40, 300}) : (Rect{100, 10, 300, 40}));
        }
    }
}

TEST_F(Shapes, TheGradientOfARoundedBarIsClippedButNotItsOutline) {
    settings.gradient = true;
    Paint([&] { graph.DrawBar({10, 100, 40, 300}, {kRed, kBlue, 128, 5}); });
    ASSERT_EQ(recorder.Items().size(), 2u);
    // The gradient fills a rectangle, and the clip cuts its corners round. The outline follows the
    // corners by itself.
    EXPECT_TRUE(recorder.Fills().at(0).clip);
    EXPECT_EQ(recorder.Fills().at(0).alpha, 128);
    // The lighter end adds 0x40 to each channel, and the one that is already at 0xFF stays there.
    EXPECT_EQ(recorder.Fills().at(0).shades, (Colours{kRed, 0x4040FF})) << "lighter towards the right";
    EXPECT_FALSE(recorder.Strokes(kBlue).at(0).clip);
}

TEST_F(Shapes, AGradientTurnsSidewaysAndPrintsPlain) {
    Paint([&] {
        FillGradientRect(graph, {0, 0, 9, 9}, kRed, kBlue, false);
        FillGradientRect(graph, {0, 0, 9, 9}, kRed, kBlue, true);
        // The left edge lies right of the right one, so nothing is drawn, and four calls leave
        // three fills.
        FillGradientRect(graph, {9, 0, 0, 9}, kRed, kBlue, false);
        // Set inside the pass, so that it holds for the last call only.
        graph.display.printing = true;
        FillGradientRect(graph, {0, 0, 9, 9}, kRed, kBlue, false);
    });
    const auto fills = recorder.Fills();
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].shades, (Colours{kRed, kBlue}));
    EXPECT_EQ(fills[1].shades, (Colours{kBlue, kRed}));
    EXPECT_EQ(fills[2].shades, Colours{});
}

TEST_F(Shapes, ADiscIsShadedAsThePainterAndTheControlAllow) {
    constexpr Colour kGrey = 0x707070;
    const auto shades = [&] {
        recorder.Clear();
        Paint([&] { DrawCellShape(graph, {100, 100}, 30, kGrey); });
        EXPECT_NEAR(recorder.Fills().at(0).bounds.width, 60, 1.5);
        return recorder.Fills().at(0).shades;
    };
    EXPECT_EQ(shades(), Colours{});
    EXPECT_EQ(recorder.Strokes().at(0).colour, 0x303030u);
    settings.gradient = true;
    // The steps are 0x40 up, the colour itself, 0x40 down and black. Where the control draws cell
    // shapes, there are two shades, the first 0x80 up.
    EXPECT_EQ(shades(), (Colours{0xB0B0B0, kGrey, 0x303030, kBlack}));
    control->drawsCellShapes = true;
    EXPECT_EQ(shades(), (Colours{0xF0F0F0, kGrey}));
    // This works for as long as the object lives, so it stays the last step. The gradient setting
    // is still on, and yet the fill is plain.
    const devhost::PlainSurfaces simplePainter;
    EXPECT_EQ(shades(), Colours{});
}

}  // namespace
}  // namespace qelmar
