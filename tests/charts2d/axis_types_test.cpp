// Each type of axis chart as a program and a control see it, through the DLL.
#include "devhost/painter/recorder.h"
#include "model/point_info.h"
#include "qelmar/chart.h"
#include "qelmar/settings.h"
#include "tests/support/control_test.h"

namespace qelmar {
namespace {

using enum ChartType;

// Shapes are found in the recording by this colour alone, so nothing else in a picture may be
// drawn in it after the shape of the second point.
constexpr Colour kMark = 0x1234C0;

// Two points each, of which the second is the last thing to be drawn in the colour kMark.
constexpr std::string_view kValues = R"(
    SeriesValue "c" 1 10
    SeriesValue "c" 1 30
    SeriesColour "c" 1 0x1234C0)";
// The second series is marked, and a stacked pile still has to report that segment's own 30, not
// the total of 50.
constexpr std::string_view kTwoSeries = R"(
    SeriesValue "c" 1 10
    SeriesValue "c" 1 20
    SeriesValue "c" 2 15
    SeriesValue "c" 2 30
    SeriesName "c" 2 "Second"
    SeriesColour "c" 2 0x1234C0)";
// Series 1 holds the lows and series 2 the highs. A minimum-maximum chart draws each pair as one
// shape, in the colour of series 1, and reports it as series 1.
constexpr std::string_view kLowsAndHighs = R"(
    SeriesValue "c" 1 10
    SeriesValue "c" 1 20
    SeriesValue "c" 2 15
    SeriesValue "c" 2 30
    SeriesColour "c" 1 0x1234C0)";
// After the series come the lowest, highest, opening and closing values: 15 35 30 20 is the second
// point, which closes lower than it opened.
constexpr std::string_view kQuotes = R"(
    StockValue "c" 1 10 20 12 18
    StockValue "c" 1 15 35 30 20
    SeriesColour "c" 1 0x1234C0)";
constexpr std::string_view kPairs = R"(
    PairValue "c" 1 10 15
    PairValue "c" 1 20 30
    PairSeriesColour "c" 1 0x1234C0)";
// The third number is the one a bubble's tooltip gives after the position: (20;30): 9.
constexpr std::string_view kBubbles = R"(
    TripleValue "c" 1 10 15 4
    TripleValue "c" 1 20 30 9
    SeriesColour "c" 1 0x1234C0)";
// The second cell's value, 9, is exactly the last colour stop, so it is filled in kMark itself and
// not in a blend.
constexpr std::string_view kCells = R"(
    HeatMapValue "c" 1 1 4
    HeatMapValue "c" 2 3 9
    AddColourStop "c" 4 0xFFFFFF
    AddColourStop "c" 9 0x1234C0)";

// What a position query tells of the middle of a point's shape.
enum class Tells { Nothing, X, XAndY };

// Drives one chart through the script calls and a control, and records what the control paints. A
// test calls Show first, takes a position from the recording, and then asks the chart what is
// there.
class AxisTypes : public ControlTest {
protected:
    // Replaces the chart "c" and leaves just one painting in the recorder. Gradients, automatic
    // outlines, default markers and the legend are switched off, so that kMark appears unblended
    // and only on the data. A test that needs one of them sets it after Show, clears the recorder
    // and paints again.
    void Show(ChartType type, std::string_view data) {
        control->Close();
        Do("CreateChart", "c", type);
        Transcript(data);
        Do("CategoryLabel", "c", 2, "Feb");
        // A waterfall colours its bars by the kind of step, not by series, so the increase from 10
        // to 30 has to be given kMark separately.
        Do("WaterfallColour", "c", WaterfallStep::Increase, kMark);
        Do("PointSize", "c", type == Scatter ? 4 : 0);
        control->Show(L"c");
        Params().gradient = Params().automaticOutline = Params().defaultMarkers = false;
        Params().legendPosition = Position::None;
        // Anything recorded while the control was being shown, before the settings above, must not
        // count as part of the picture.
        recorder.Clear();
        control->Paint();
    }

    // Of the last thing that was filled in kMark; without one, of the longest line in it.
    PointF MiddleOfMark() const {
        // The last fill is the second point's, because the data are drawn in order.
        if (const auto fills = recorder.Fills(kMark); !fills.empty()) return fills.back().Centre();
        const auto lines = recorder.Strokes(kMark);
        if (lines.empty()) throw std::out_of_range("nothing was drawn in the series' colour");
        // A stock bar may be nothing but lines; the tallest is the one from lowest to highest, and
        // its short marks for opening and closing are passed over.
        return std::ranges::max(lines, {}, [](const auto& line) { return line.bounds.height; }).Centre();
    }

    int32_t PropertyAt(PointProperty property, Point pixel) {
        return Do("PointProperty", "c", property, pixel.x, pixel.y).AsInteger();
    }

    devhost::Recorder recorder;
};

// Goes round in a circle: the picture gives the middle of the second point's shape, the pixel
// there must lead back to that series and point and to its tooltip, and the chart's own
// coordinates for the point must name the same pixel.
TEST_F(AxisTypes, WhatIsDrawnForAPointIsHitDescribedAndFound) {
    const struct {
        ChartType type;
        std::string_view data;
        int32_t series;
        std::wstring tooltip;
        Tells position;
    } cases[] = {
        {GroupedBar, kTwoSeries, 2, L"Feb\r\nSecond = 30", Tells::XAndY},
        {ReliefBar, kTwoSeries, 2, L"Feb\r\nSecond = 30", Tells::XAndY},
        {StackedBar, kTwoSeries, 2, L"Feb\r\nSecond = 30", Tells::XAndY},
        {HorizontalBar, kTwoSeries, 2, L"Feb\r\nSecond = 30", Tells::Nothing},
        {StackedHorizontalBar, kTwoSeries, 2, L"Feb\r\nSecond = 30", Tells::Nothing},
        {TwoSidedBar, kTwoSeries, 2, L"Feb\r\nSecond = 30", Tells::Nothing},
        {MinMax, kLowsAndHighs, 1, L"Feb\r\nMinimum: 20\r\nMaximum: 30", Tells::XAndY},
        {Waterfall, kValues, 1, L"Feb\r\n30", Tells::XAndY},
        {Candlestick, kQuotes, 1, L"Feb\r\nMinimum: 15\r\nMaximum: 35\r\nOpening: 30\r\nClosing: 20", Tells::X},
        {StockBar, kQuotes, 1, L"Feb\r\nMinimum: 15\r\nMaximum: 35\r\nOpening: 30\r\nClosing: 20", Tells::X},
        {Scatter, kPairs, 1, L"20\n30\r\nFeb", Tells::XAndY},
        {Bubble, kBubbles, 1, L"(20;30): 9\r\nFeb", Tells::XAndY},
        {HeatMap, kCells, 1, L"(2.00;3.00): 9\r\nFeb", Tells::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Show(c.type, c.data);
        const PointF middle = MiddleOfMark();
        const Point pixel{static_cast<int32_t>(middle.x), static_cast<int32_t>(middle.y)};
        EXPECT_EQ(PropertyAt(PointProperty::Series, pixel), c.series);
        EXPECT_EQ(PropertyAt(PointProperty::Point, pixel), 2);
        control->Hover(pixel);
        EXPECT_EQ(control->tooltipText, c.tooltip);

        if (c.position == Tells::Nothing) {
            // These types give no position for a point and must say so by their status, rather
            // than return a number that looks like a pixel.
            EXPECT_EQ(Call("AxisCoordinate", "c", Axis::Category, c.series, 2).status, Status::NotSupported);
            continue;
        }
        // The middle may lie between two pixels, so a difference of one is allowed.
        EXPECT_NEAR(Do("AxisCoordinate", "c", Axis::Category, c.series, 2).AsInteger(), middle.x, 1);
        if (c.position == Tells::XAndY) {
            // For a bar this is the middle of its fill, not the end that marks its value.
            EXPECT_NEAR(Do("AxisCoordinate", "c", Axis::Value, c.series, 2).AsInteger(), middle.y, 1);
        }
    }
}

// Each entry stands for what is drawn, in the colours that it is drawn in.
TEST_F(AxisTypes, TheLegendListsWhatIsDrawnInItsColours) {
    // Collects the colours of the fills whose centre lies in the legend, in the order they were
    // drawn, so the comparisons below check the order of the entries too.
    const auto legendFills = [&] {
        Rect legend;
        chart::GetLegendRect(Chart(), &legend);
        std::vector<Colour> colours;
        // Besides the white of the legend's own ground.
        for (const auto& fill : recorder.Fills()) {
            if (fill.colour != kWhite &&
                legend.Contains({static_cast<int32_t>(fill.Centre().x), static_cast<int32_t>(fill.Centre().y)})) {
                colours.push_back(fill.colour);
            }
        }
        return colours;
    };
    Show(Candlestick, kQuotes);
    // The quotes remain in the chart when its type changes. They hold four values a point, of
    // which this type draws two, so the legend must have one entry.
    Do("ChartType", "c", MinMax);
    Params().legendPosition = Position::Right;
    recorder.Clear();
    control->Paint();
    EXPECT_EQ(legendFills(), std::vector<Colour>{kMark}) << "the one pair that a minimum-maximum chart draws";

    // The totals, the increases and the decreases, as the program has coloured them or by default.
    Show(Waterfall, "SeriesValue \"c\" 1 10\nSeriesValue \"c\" 1 30\nSeriesValue \"c\" 1 -5");
    // Show has switched the legend off, so it is put back for a second painting, once the first is
    // cleared from the recorder.
    Params().legendPosition = Position::Right;
    recorder.Clear();
    control->Paint();
    // The values 10, 30 and -5 contain both a rise and a fall. Only the increases were given a
    // colour, by Show; the other two entries are defaults.
    EXPECT_EQ(legendFills(), (std::vector<Colour>{0xBD814F, kMark, 0x0000FF}));
}

// A point has no shape of its own here: its position is the corner of the band that its start makes.
TEST_F(AxisTypes, ARangeIsFoundAtItsStart) {
    Show(ChartType::Range, kPairs);
    const Point start{Do("AxisCoordinate", "c", Axis::Category, 1, 2).AsInteger(),
                      Do("AxisCoordinate", "c", Axis::Value, 1, 2).AsInteger()};
    // The second pair is 20 and 30, and the position is that of its first number.
    EXPECT_EQ(start.y, chart::nValueToPixelY(Chart(), 20));
    // The corner must occur exactly once in the outline of the last band filled, to the pixel.
    EXPECT_EQ(std::ranges::count(recorder.Fills().back().points, PointF(start.x, start.y)), 1);
    control->Hover(start);
    EXPECT_EQ(control->tooltipText, L"20 to 30");
}

TEST_F(AxisTypes, ABubbleDrawnAsASectorIsOutlinedInItsOwnColour) {
    control->drawsCellShapes = true;
    Show(Bubble, kBubbles);
    // Set after Show, which switches gradients off; the shape setting above is made on the control
    // and precedes it.
    Params().gradient = true;
    recorder.Clear();
    control->Paint();
    // One outline for each of the two bubbles.
    EXPECT_EQ(recorder.Strokes(kMark).size(), 2u);
}

}  // namespace
}  // namespace qelmar
