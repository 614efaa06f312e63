// A hover names a point only where the point is drawn, through the DLL.
#include "model/point_info.h"
#include "qelmar/chart.h"
#include "qelmar/settings.h"
#include "tests/support/control_test.h"

namespace qelmar {
namespace {

using enum ChartType;

class Hits : public ControlTest {
protected:
    void Show(ChartType type, std::string_view data) {
        ShowNewChart(type, data);
        Params().legendPosition = Position::None;
        control->Paint();
    }

    std::wstring TooltipAt(Point pixel) {
        control->Hover(pixel);
        return control->tooltipText;
    }

    Point PixelOf(double x, double value) const {
        return {chart::nValueToPixelX(Chart(), x), chart::nValueToPixelY(Chart(), value)};
    }

    // Bars and bubbles are shaded from pale to full green.
    static bool IsGreen(Colour colour) {
        const int32_t red = colour & 0xFF, green = colour >> 8 & 0xFF, blue = colour >> 16 & 0xFF;
        return green > red + 40 && green > blue + 40;
    }

    // The pixels of `colour` within six of `point`'s side that faces into the plot, to the right for +1.
    int32_t InkBeside(Colour colour, Point point, int32_t inward) const {
        const devhost::Image picture = control->Picture();
        int32_t seen = 0;
        for (int32_t y = point.y - 6; y <= point.y + 6; ++y) {
            for (int32_t x = 1; x <= 6; ++x) seen += picture.ColourAt(point.x + inward * x, y) == colour;
        }
        return seen;
    }
};

constexpr std::string_view kFourPoints = R"(
    ChartTitle "c" "Four months"
    CategoryLabel "c" 1 "Jan"
    CategoryLabel "c" 2 "Feb"
    CategoryLabel "c" 3 "Mar"
    CategoryLabel "c" 4 "Apr"
    SeriesValue "c" 1 -2
    SeriesValue "c" 1 30
    SeriesValue "c" 1 20
    SeriesValue "c" 1 37)";

// The four months in green, from -10 to 40, within those category bounds.
std::string FourGreenMonthsWithin(const std::string& bounds) {
    return std::string(kFourPoints) + R"(
        SeriesColour "c" 1 0x2CA02C
        AxisBounds "c" -10 40 AxisValue
        AxisBounds "c" )" +
           bounds + " AxisCategory";
}

// Bounds leave Jan and Apr out of the plot: where they would stand, under the title or among the category labels,
// nothing of them shows.
TEST_F(Hits, APointThatTheBoundsLeaveOutIsNotHit) {
    const struct {
        ChartType type;
        std::string_view bounds;
        Point hidden[2];  // category and value
    } cases[] = {
        {Line, R"(AxisBounds "c" 0 35 AxisValue)", {{1, -2}, {4, 37}}},
        {Area, R"(AxisBounds "c" 0 35 AxisValue)", {{1, -2}, {4, 37}}},
        {GroupedBar, R"(AxisBounds "c" 0 35 AxisValue)", {{1, -1}, {4, 37}}},
        {Line, R"(AxisBounds "c" 2 3 AxisCategory)", {{1, -2}, {4, 37}}},
        {GroupedBar, R"(AxisBounds "c" 2 3 AxisCategory)", {{1, -1}, {4, 20}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Show(c.type, kFourPoints);
        Transcript(c.bounds);
        control->Paint();
        // The bar of Feb stands from 0 to 30: its middle is at 15.
        EXPECT_EQ(TooltipAt(PixelOf(2, c.type == GroupedBar ? 15 : 30)), L"Feb\r\n30");
        for (const auto& [category, value] : c.hidden) {
            const Point pixel = PixelOf(category, value);
            EXPECT_EQ(TooltipAt(pixel), L"") << "category " << category << " at " << pixel.x << ", " << pixel.y;
            EXPECT_EQ(Do("PointProperty", "c", PointProperty::Point, pixel.x, pixel.y).AsInteger(), -1);
        }
    }
}

// A category axis ending at 2.5 shows half a category beyond Feb, where Mar's bar would begin: Mar is not drawn, and a
// hover there, over the empty plot, names nothing. Feb is still found over its bar.
TEST_F(Hits, TheCategoryThatABoundHalfWayLeavesOutIsNotHit) {
    const struct {
        ChartType type;
        std::string bounds;
        double category, value;  // where the hidden bar would stand in the plot
    } cases[] = {
        {GroupedBar, "2 2.5", 2.8, 10},  // Mar, of 20
        {StackedBar, "2 2.5", 2.8, 10},    {StackedHorizontalBar, "2 2.5", 2.8, 10},
        {GroupedBar, "1.5 2", 1.2, -1},  // Jan, of -2
        {HorizontalBar, "1.5 2", 1.2, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.bounds);
        Show(c.type, FourGreenMonthsWithin(c.bounds));
        control->Paint();
        const bool lying = c.type == StackedHorizontalBar || c.type == HorizontalBar;
        const auto at = [&](double category, double value) {
            const Point pixel = PixelOf(category, value);
            return lying ? Point{chart::nValueToPixelY(Chart(), value), pixel.x} : pixel;
        };
        const devhost::Image picture = control->Picture();
        const Point feb = at(2, 15), hidden = at(c.category, c.value);
        EXPECT_TRUE(IsGreen(picture.ColourAt(feb.x, feb.y))) << "Feb's bar at " << feb.x << ", " << feb.y;
        EXPECT_EQ(TooltipAt(feb), L"Feb\r\n30");
        EXPECT_FALSE(IsGreen(picture.ColourAt(hidden.x, hidden.y)))
            << "nothing drawn at " << hidden.x << ", " << hidden.y;
        EXPECT_EQ(TooltipAt(hidden), L"") << "at " << hidden.x << ", " << hidden.y;
    }
}

// A line's end point that a bound leaves beyond the plot, within half a category, with no point on the plot's side of
// it, shows nothing at all: beside the bound it is not hit. With its neighbour inside, the line to that neighbour is
// drawn, and the point is hit over that line. A line linked into a scatter chart is placed by the X axis' bounds.
TEST_F(Hits, ALinesPointBeyondABoundIsHitOnlyWhereItsLineShows) {
    const struct {
        ChartType type;
        std::string bounds;
        double x, value;
        std::wstring tooltip;
    } cases[] = {
        {Line, "0 0.5", 0.5, -2, L""},
        {Area, "0 0.5", 0.5, -2, L""},
        {Line, "4.2 5", 4.3, 37, L""},
        {Line, "3.2 4", 3.3, 25, L"Mar\r\n20"},  // the line from Mar's 20 to Apr's 37 stands at 25.1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.bounds);
        Show(c.type, FourGreenMonthsWithin(c.bounds));
        control->Paint();
        EXPECT_EQ(TooltipAt(PixelOf(c.x, c.value)), c.tooltip);
    }
    Show(Scatter, R"(
        PairValue "c" 1 0.1 8
        PairValue "c" 1 0.3 2
        CreateChart "line" TypeLine
        CategoryLabel "line" 1 "Web shop"
        SeriesValue "line" 1 3
        SeriesValue "line" 1 1
        SeriesValue "line" 1 2
        LinkChart "c" "line"
        AxisBounds "c" 0 0.5 AxisCategory
        AxisBounds "c" 0 10 AxisValue)");
    control->Paint();
    EXPECT_EQ(TooltipAt(PixelOf(0.5, 3)), L"");
    EXPECT_EQ(TooltipAt(PixelOf(0.49, 3.5)), L"");
}

// A waterfall's step of a pixel or so, in outlines of the background's white, would be all outline: it is drawn in its
// fill, and shows where it is hit. The step of no length beside it keeps its outline, white on white.
TEST_F(Hits, AShortStepInWhiteOutlinesShowsWhereItIsHit) {
    Show(Waterfall, R"(
        ChartColour "c" ColourOutline 0xFFFFFF
        ChartParameter "c" 29 false
        CategoryLabel "c" 2 "Fees"
        SeriesValue "c" 1 900
        SeriesValue "c" 1 -4
        SeriesValue "c" 1 0
        SeriesValue "c" 1 300)");
    control->Paint();
    const devhost::Image picture = control->Picture();
    const auto hued = [&](Point around) {
        int32_t seen = 0;
        for (int32_t y = around.y - 3; y <= around.y + 3; ++y) {
            const Colour colour = picture.ColourAt(around.x, y);
            const auto [low, high] = std::minmax({colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF});
            seen += high - low > 60;
        }
        return seen;
    };
    const Point fees = PixelOf(2, 898);
    EXPECT_GE(hued(fees), 1) << "the step of -4 at " << fees.x << ", " << fees.y;
    EXPECT_EQ(TooltipAt(fees), L"Fees\r\n-4");
    EXPECT_EQ(hued(PixelOf(3, 896)), 0) << "the step of 0";
}

// A linked line's point that a bound leaves beyond a bar chart's plot shows only by its line from the neighbour inside,
// which runs on to the plot's edge. Beside the bound it is hit over that line, within half a step of it, and not over
// the empty plot where its value would stand.
TEST_F(Hits, ALinesPointBeyondABoundIsHitBesideItsLineToThePlotsEdge) {
    Show(GroupedBar, R"(
        CategoryLabel "c" 1 "Ours"
        CategoryLabel "c" 2 "Reach"
        CategoryLabel "c" 3 "Range"
        SeriesValue "c" 1 0.5
        SeriesValue "c" 1 0.5
        CreateChart "line" TypeLine
        SeriesValue "line" 1 3
        SeriesValue "line" 1 1
        SeriesValue "line" 1 2
        LinkChart "c" "line"
        AxisStep "c" 1 AxisValue
        AxisBounds "c" 0 4 AxisValue
        AxisBounds "c" 0 2.3 AxisCategory)");
    // At 2.65, nearer Range than Reach, the line from 1 at Reach to 2 at Range stands at 1.65.
    const struct {
        double value;
        std::wstring tooltip;
    } cases[] = {
        {1.65, L"Range\r\n2"},
        {1.4, L"Range\r\n2"},
        {2.3, L""},
        {1, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TooltipAt(PixelOf(2.65, c.value)), c.tooltip);
    }
    EXPECT_EQ(TooltipAt(PixelOf(2.1, 1.3)), L"Reach\r\n1");
}

// The same for a stock chart: the quote of the second day would reach into the plot's last half category, and is not
// drawn there. The first day's is still found on its bar.
TEST_F(Hits, TheQuoteThatABoundHalfWayLeavesOutIsNotHit) {
    Show(StockBar, R"(
        CategoryLabel "c" 1 "Mon"
        CategoryLabel "c" 2 "Tue"
        StockValue "c" 1 -20 30 -5 10
        StockValue "c" 1 -30 40 0 35
        AxisBounds "c" -50 50 AxisValue
        AxisBounds "c" 1 1.5 AxisCategory)");
    control->Paint();
    EXPECT_NE(TooltipAt(PixelOf(1, 0)), L"");
    EXPECT_EQ(TooltipAt(PixelOf(1.85, 0)), L"") << "where Tuesday's bar would stand";
}

// Value bounds 40 to 100 leave out a value of 35 and one of 105: nothing of them is drawn inside the plot either,
// so a hover just inside its edge, within half a step (10) of where they would stand, finds nothing.
TEST_F(Hits, APointBeyondTheValueBoundsIsNotHitFromInside) {
    const struct {
        ChartType type;
        double value, hover;  // the hidden value of Feb, and where inside the plot the mouse is
    } cases[] = {
        {Line, 35, 42},       {Line, 105, 98},  {Area, 35, 42},
        {GroupedBar, 35, 42}, {Line, -105, 98},  // drawn as 105 on a logarithmic axis
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.value);
        Show(c.type, std::string(R"(
            CategoryLabel "c" 1 "Jan"
            CategoryLabel "c" 2 "Feb"
            CategoryLabel "c" 3 "Mar"
            SeriesValue "c" 1 70
            SeriesValue "c" 1 )") +
                         std::to_string(c.value) + R"(
            SeriesValue "c" 1 60
            AxisStep "c" 20 AxisValue
            AxisBounds "c" 40 100 AxisValue)" +
                         (c.value < 0 ? "\n:logscale \"c\" true" : ""));
        control->Paint();
        EXPECT_EQ(TooltipAt(PixelOf(1, c.type == GroupedBar ? 55 : 70)), L"Jan\r\n70");
        const Point hover = PixelOf(2, c.hover);
        EXPECT_EQ(TooltipAt(hover), L"") << "at " << hover.x << ", " << hover.y;
    }
}

// A range is hit anywhere over its category along the value axis, but not where the value bounds leave the whole of
// it out: Mar and Apr lie below bounds 40 to 100, and nothing of them shows over their categories.
TEST_F(Hits, ARangeThatTheValueBoundsLeaveOutIsNotHit) {
    Show(Range, R"(
        CategoryLabel "c" 1 "Jan"
        CategoryLabel "c" 2 "Feb"
        CategoryLabel "c" 3 "Mar"
        CategoryLabel "c" 4 "Apr"
        SeriesValue "c" 1 50
        SeriesValue "c" 1 60
        SeriesValue "c" 1 -150
        SeriesValue "c" 1 -79
        SeriesValue "c" 2 80
        SeriesValue "c" 2 90
        SeriesValue "c" 2 6
        SeriesValue "c" 2 -87
        AxisStep "c" 20 AxisValue
        AxisBounds "c" 40 100 AxisValue)");
    control->Paint();
    EXPECT_EQ(TooltipAt(PixelOf(2, 95)), L"60 to 90");  // above the band, over its category
    for (const double category : {3, 4}) {
        for (const double value : {42, 70, 98}) {
            const Point hover = PixelOf(category, value);
            EXPECT_EQ(TooltipAt(hover), L"") << "at " << hover.x << ", " << hover.y;
        }
    }
}

// A logarithmic axis places a value by its size: Mon's quote, all at or below 0, is drawn from its high of 0, which
// stands where 0.1 would, up to its low of -400, and Tue's small one stretches the axis down to 0.01. Mon is hit along
// what is drawn of it, and not below where its line ends, nor, as on a linear axis, most of a step beyond. Value bounds
// of 40 to 100 leave a quote from 105 to 120 out of the plot: a hover inside, within half a step of it, finds nothing.
TEST_F(Hits, AQuoteIsHitWhereItIsDrawn) {
    const struct {
        const char* data;
        double drawn[2], bare;  // values along the axis over Mon: two where its ink is, one where none is
        double hidden;          // where over Tue the mouse is
    } cases[] = {
        {R"(StockValue "c" 1 -400 0 -100 -200
            StockValue "c" 1 0.01 0.05 0.02 0.03
            :logscale "c" true)",
         {300, 0.3},
         0.012,
         10},
        {R"(StockValue "c" 1 50 70 55 65
            StockValue "c" 1 105 120 110 115
            AxisStep "c" 20 AxisValue
            AxisBounds "c" 40 100 AxisValue)",
         {52, 68},
         85,
         98},
    };
    for (const ChartType type : {StockBar, Candlestick}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " " << c.data);
            Show(type, std::string(R"(
                CategoryLabel "c" 1 "Mon"
                CategoryLabel "c" 2 "Tue"
                SeriesColour "c" 1 0x2CA02C
                ChartColour "c" ColourOutline 0x2CA02C
                )") + c.data);
            const devhost::Image picture = control->Picture();
            for (const double value : c.drawn) {
                const Point at = PixelOf(1, value);
                EXPECT_TRUE(IsGreen(picture.ColourAt(at.x, at.y))) << "at " << at.x << ", " << at.y;
                EXPECT_EQ(TooltipAt(at).substr(0, 3), L"Mon") << "at " << at.x << ", " << at.y;
            }
            const Point bare = PixelOf(1, c.bare);
            EXPECT_FALSE(IsGreen(picture.ColourAt(bare.x, bare.y))) << "at " << bare.x << ", " << bare.y;
            EXPECT_EQ(TooltipAt(bare), L"") << "at " << bare.x << ", " << bare.y;
            const Point hidden = PixelOf(2, c.hidden);
            EXPECT_FALSE(IsGreen(picture.ColourAt(hidden.x, hidden.y))) << "at " << hidden.x << ", " << hidden.y;
            EXPECT_EQ(TooltipAt(hidden), L"") << "at " << hidden.x << ", " << hidden.y;
        }
    }
}

// A control too small for the heat map's plot beside its title and legend shows no cell: a hover anywhere finds none.
// At its full size the same cells are hit.
TEST_F(Hits, NoCellIsHitWhereThePlotHadNoRoom) {
    Show(HeatMap, R"(
        ChartRectangle "c" 0 0 800 500
        ChartTitle "c" "Customers an hour"
        DefaultLabelOption "c" LabelValue true
        AddColourStop "c" 0 0xE5F7FF
        AddColourStop "c" 120 0x3C5AE8
        AddYAxisLabel "c" 1 "Evening"
        AddYAxisLabel "c" 2 "Afternoon"
        HeatMapValue "c" 1 1 34
        HeatMapValue "c" 2 1 -28
        HeatMapValue "c" 1 2 120
        HeatMapValue "c" 2 2 22)");
    Params().legendPosition = Position::Right;
    const auto hitsAnywhere = [&](Size size) {
        int32_t hits = 0;
        for (int32_t y = 2; y < size.height; y += 4) {
            for (int32_t x = 2; x < size.width; x += 4) hits += !TooltipAt({x, y}).empty();
        }
        return hits;
    };
    control->Resize({640, 480});
    control->Paint();
    EXPECT_GT(hitsAnywhere({640, 480}), 0);
    control->Resize({120, 90});
    control->Paint();
    EXPECT_EQ(hitsAnywhere({120, 90}), 0);
}

// A logarithmic axis from 1 to 1000: a step is a decade long, and a value ten times another is a step away from it.
TEST_F(Hits, OnALogarithmicAxisTheReachIsMeasuredAlongIt) {
    const struct {
        ChartType type;
        double on, closeBy,
            farAway;  // the value at the middle of what is drawn of Feb, a little beyond it, well beyond
    } cases[] = {
        {Line, 3, 4, 30},
        {GroupedBar, 1, 4, 30},
        {Scatter, 3, 4, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Show(c.type, c.type == Scatter ? R"(
            PairValue "c" 1 1 500
            PairValue "c" 1 2 3
            :logscale "c" true
            AxisBounds "c" 1 1000 AxisValue)"
                                       : R"(
            CategoryLabel "c" 2 "Feb"
            SeriesValue "c" 1 500
            SeriesValue "c" 1 3
            :logscale "c" true
            AxisBounds "c" 1 1000 AxisValue)");
        control->Paint();
        const std::wstring feb = c.type == Scatter ? L"2\n3" : L"Feb\r\n3";
        EXPECT_EQ(TooltipAt(PixelOf(2, c.on)), feb);
        EXPECT_EQ(TooltipAt(PixelOf(2, c.closeBy)), feb);
        EXPECT_EQ(TooltipAt(PixelOf(2, c.farAway)), L"") << "a whole decade above";
    }
}

// On a logarithmic axis a two-sided chart's bars grow from their panel's inner edge, whatever the axis makes of 0: a
// bar of thousands is hit all along, next to that edge too, and one of a few billionths only where it shows.
TEST_F(Hits, ATwoSidedBarOnALogarithmicAxisIsHitWhereItIsDrawn) {
    constexpr Colour kBlue = 0xB4771F;
    Show(TwoSidedBar, R"(
        Gradient "c" false
        CategoryLabel "c" 1 "young"
        CategoryLabel "c" 2 "old"
        SeriesName "c" 1 "Men"
        SeriesColour "c" 1 0xB4771F
        SeriesOnSecondaryAxis "c" 1 true
        SeriesValue "c" 1 3420
        SeriesValue "c" 1 7e-9
        SeriesName "c" 2 "Women"
        SeriesColour "c" 2 0x0E7FFF
        SeriesValue "c" 2 3260
        SeriesValue "c" 2 2270
        :logscale "c" true)");
    // The blue of each row: its first and last pixel.
    const devhost::Image picture = control->Picture();
    std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>> rows;
    for (int32_t y = 0; y < picture.size.height; ++y) {
        int32_t left = picture.size.width, right = -1;
        for (int32_t x = 0; x < picture.size.width; ++x) {
            if (picture.ColourAt(x, y) != kBlue) continue;
            left = std::min(left, x);
            right = x;
        }
        if (right >= 0) rows.push_back({y, {left, right}});
    }
    ASSERT_FALSE(rows.empty());
    // The rows of the long bar and those of the short one.
    const auto longest =
        std::ranges::max_element(rows, {}, [](const auto& row) { return row.second.second - row.second.first; });
    const auto shortest =
        std::ranges::min_element(rows, {}, [](const auto& row) { return row.second.second - row.second.first; });
    const auto [longLeft, longRight] = longest->second;
    const auto [shortLeft, shortRight] = shortest->second;
    ASSERT_GT(longRight - longLeft, 200);
    ASSERT_LT(shortRight - shortLeft, 60);
    EXPECT_EQ(shortRight, longRight) << "both grow from the same edge";

    const int32_t young = longest->first, old = shortest->first;
    for (const int32_t x : {longLeft + 3, (longLeft + longRight) / 2, longRight - 3})
        EXPECT_EQ(TooltipAt({x, young}), L"young\r\nMen = 3,420") << x;
    EXPECT_EQ(TooltipAt({(shortLeft + shortRight) / 2, old}), L"old\r\nMen = 0.000000007");
    for (const int32_t x : {longLeft + 3, (longLeft + longRight) / 2})
        EXPECT_EQ(TooltipAt({x, old}), L"") << x << ": nothing of it is drawn there";
}

// A two-sided chart whose category labels, in a large font, take all the width that its panels would have, draws its
// bars without length: nothing of them shows, and a hover finds none, though every pixel of such a panel stands for 0,
// where they start. Given room, the same bars are drawn and hit.
TEST_F(Hits, ATwoSidedChartsPanelsWithoutRoomHaveNoBarToHit) {
    constexpr Colour kBlue = 0xB4771F, kOrange = 0x0E7FFF;
    Show(TwoSidedBar, R"(
        Gradient "c" false
        CategoryLabel "c" 1 "under 15"
        CategoryLabel "c" 2 "75 and over"
        SeriesName "c" 1 "Men"
        SeriesColour "c" 1 0xB4771F
        SeriesOnSecondaryAxis "c" 1 true
        SeriesValue "c" 1 3420
        SeriesValue "c" 1 -1480
        SeriesName "c" 2 "Women"
        SeriesColour "c" 2 0x0E7FFF
        SeriesValue "c" 2 3260
        SeriesValue "c" 2 2270
        DefineFont 4 26 0 "Arial"
        LabelFont "c" 4)");
    const auto seen = [&](Size size) {
        control->Resize(size);
        control->Paint();
        const devhost::Image picture = control->Picture();
        int32_t bars = 0, hits = 0;
        for (int32_t y = 2; y < size.height; y += 4) {
            for (int32_t x = 2; x < size.width; x += 4) {
                const Colour colour = picture.ColourAt(x, y);
                bars += colour == kBlue || colour == kOrange;
                hits += !TooltipAt({x, y}).empty();
            }
        }
        return std::pair(bars, hits);
    };
    // Left to right the labels stand between the panels, right to left beyond them; each with a width at which the
    // labels leave the panels no room.
    const struct { int32_t horizontal, narrow; } cases[] = {{1, 160}, {2, 300}};
    for (const auto& c : cases) {
        Do("AxisOrientation", "c", 0, c.horizontal, 3);
        const auto [barsWithRoom, hitsWithRoom] = seen({800, 500});
        EXPECT_GT(barsWithRoom, 0) << c.horizontal;
        EXPECT_GT(hitsWithRoom, 0) << c.horizontal;
        EXPECT_EQ(seen({c.narrow, 200}), std::pair(0, 0)) << c.horizontal << ": no bar is drawn, nor hit";
    }
}

// The points of a scatter chart beyond its X bounds, and a range above the plot, are not there to hover.
TEST_F(Hits, NothingOutsideThePlotIsHit) {
    Show(Scatter, R"(
        PairValue "c" 1 10 15
        PairValue "c" 1 20 30
        PairValue "c" 1 -40 35
        AxisBounds "c" 0 25 AxisCategory)");
    EXPECT_EQ(TooltipAt(PixelOf(20, 30)), L"20\n30");
    EXPECT_EQ(TooltipAt(PixelOf(-40, 35)), L"");

    Show(ChartType::Range, R"(
        PairValue "c" 1 2 5
        PairValue "c" 1 -3 8
        ChartTitle "c" "Ranges")");
    const Point start = PixelOf(2, -3);
    EXPECT_EQ(TooltipAt(start), L"-3 to 8");
    Rect title;
    chart::GetTitleRect(Chart(), &title);
    EXPECT_EQ(TooltipAt({start.x, title.top + title.Height() / 2}), L"") << "over the title";
    EXPECT_EQ(TooltipAt({start.x, 1}), L"") << "at the chart's top edge";
}

// A scatter point just beyond a bound is not drawn, though it lies within half a step of the plot's edge: a hover
// inside the plot, next to where it would stand, finds nothing. A point inside is still found half a step away.
TEST_F(Hits, AScatterPointBeyondTheBoundsIsNotHitFromInside) {
    Show(Scatter, R"(
        PairValue "c" 1 10 15
        PairValue "c" 1 28 22
        PairValue "c" 1 14 -43
        AxisStep "c" 10 AxisCategory
        AxisStep "c" 10 AxisValue
        AxisBounds "c" 0 25 AxisCategory
        AxisBounds "c" -40 40 AxisValue)");
    EXPECT_EQ(TooltipAt(PixelOf(13, 18)), L"10\n15");
    EXPECT_EQ(TooltipAt(PixelOf(24, 22)), L"") << "beside X 28, beyond 25";
    EXPECT_EQ(TooltipAt(PixelOf(14, -39)), L"") << "above Y -43, beyond -40";
}

// A bubble whose point lies beyond the X bound shows the part of its disc inside the plot: it is hit there, and not
// beyond the plot's edge, where its disc is cut away.
TEST_F(Hits, ABubbleBeyondABoundIsHitWhereItsDiscShows) {
    Show(Bubble, R"(
        TripleValue "c" 1 9 21 120
        TripleValue "c" 1 23 4 30
        SeriesColour "c" 1 0x2CA02C
        AxisBounds "c" 0 22.5 AxisCategory)");
    const devhost::Image picture = control->Picture();
    const Point inside = PixelOf(22.3, 4), beyond = PixelOf(23.2, 4);
    EXPECT_TRUE(IsGreen(picture.ColourAt(inside.x, inside.y))) << "at " << inside.x << ", " << inside.y;
    EXPECT_EQ(TooltipAt(inside), L"(23;4): 30");
    EXPECT_FALSE(IsGreen(picture.ColourAt(beyond.x, beyond.y))) << "at " << beyond.x << ", " << beyond.y;
    EXPECT_EQ(TooltipAt(beyond), L"") << "at " << beyond.x << ", " << beyond.y;
}

// Beside a size a million times larger, a bubble of 0, or of a size whose disc comes to less than a pixel, leaves
// the paper blank at its place, and a hover there names nothing; one of a hundredth of the largest is a small disc,
// and is named at its centre.
TEST_F(Hits, ABubbleTooSmallForAPixelIsNotHit) {
    Show(Bubble, R"(
        TripleValue "c" 1 10 10 1000000
        TripleValue "c" 1 40 30 0
        TripleValue "c" 1 60 20 0.0001
        TripleValue "c" 1 80 35 10000
        SeriesColour "c" 1 0x2CA02C
        AxisBounds "c" 0 100 AxisCategory
        AxisBounds "c" 0 40 AxisValue)");
    const devhost::Image picture = control->Picture();
    const struct {
        double x, y;
        std::wstring tooltip;
    } cases[] = {
        {40, 30, L""},
        {60, 20, L""},
        {80, 35, L"(80;35): 10,000"},
    };
    for (const auto& c : cases) {
        const Point centre = PixelOf(c.x, c.y);
        SCOPED_TRACE(testing::Message() << c.x << " at " << centre.x << ", " << centre.y);
        EXPECT_EQ(IsGreen(picture.ColourAt(centre.x, centre.y)), !c.tooltip.empty());
        EXPECT_EQ(TooltipAt(centre), c.tooltip);
    }
}

// A line or area of a single value stands where its category begins, on the value axis, which is drawn over the
// series: it shows there as a dot that stands out from under the axis line, and a hover on it names it. With a
// second value it is a line again, of that colour between the two categories.
TEST_F(Hits, ALineOfOnePointIsSeenWhereItIsHit) {
    constexpr Colour kGreen = 0x2CA02C;
    const struct {
        ChartType type;
        int32_t width;
        std::string value;
        std::wstring tooltip;
    } cases[] = {
        {Line, 3, "75.25", L"Jan\r\n75.25"},
        {Line, 1, "-20", L"Jan\r\n-20"},
        {Area, 1, "1200", L"Jan\r\n1,200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Show(c.type, R"(
            CategoryLabel "c" 1 "Jan"
            SeriesColour "c" 1 0x2CA02C
            SeriesValue "c" 1 7
            SeriesValue "c" 1 9
            DeleteSeries "c" 1 -1
            LineWidth "c" 1 )" +
                         std::to_string(c.width) + R"(
            SeriesValue "c" 1 1 )" +
                         c.value);
        control->Paint();
        const double value = std::stod(c.value);
        const Point point = PixelOf(1, value);
        EXPECT_GE(InkBeside(kGreen, point, 1), 4) << "beside the axis at " << point.x << ", " << point.y;
        EXPECT_EQ(TooltipAt(point), c.tooltip);

        Transcript(R"(SeriesValue "c" 1 2 )" + std::to_string(value / 2));
        control->Paint();
        const Point middle = PixelOf(1.5, value * 0.75);
        EXPECT_EQ(control->Picture().ColourAt(middle.x, middle.y), kGreen) << "the line to the second value";
    }
}

// The bounds leave one point of a longer line in view, on the plot's edge: its segments run outside, and the axis line
// covers the end of them. It is hit there, so it shows there.
TEST_F(Hits, ThePointThatBoundsLeaveOnThePlotsEdgeIsSeen) {
    constexpr Colour kGreen = 0x2CA02C;
    const struct {
        ChartType type;
        bool smooth;
        std::string bounds;
        int32_t category;
        double value;
    } cases[] = {
        {Line, true, "4 5", 4, 37},  // the last point, on the left edge
        {Line, false, "4 5", 4, 37}, {Area, true, "4 5", 4, 37},
        {Line, false, "0 1", 1, -2},  // the first point, on the right edge
        {Area, false, "0 1", 1, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bounds << (c.smooth ? ", smoothed" : ""));
        Show(c.type, FourGreenMonthsWithin(c.bounds) + "\nChartParameter \"c\" 37 " + (c.smooth ? "true" : "false"));
        control->Paint();
        const Point point = PixelOf(c.category, c.value);
        const int32_t inward = c.category == 4 ? 1 : -1;
        EXPECT_GE(InkBeside(kGreen, point, inward), 4) << "beside the plot's edge at " << point.x << ", " << point.y;
        EXPECT_NE(TooltipAt({point.x + inward * 3, point.y}), L"");
    }
}

// A range that the bounds leave alone on the plot's edge, with its neighbours beyond: its band runs outside the plot,
// and the axis line, or the relief, drawn over it covers the band's end. It is hit across its category, so both of its
// ends show there, beside the edge. Feb starts above its end, and Apr ends below 0.
TEST_F(Hits, ARangeThatBoundsLeaveOnThePlotsEdgeIsSeen) {
    constexpr Colour kGreen = 0x2CA02C;
    const struct {
        std::string bounds;
        int32_t relief;
        bool smooth;
        int32_t category;
        double start, end;
        std::wstring tooltip;
    } cases[] = {
        {"4 5", 0, false, 4, 37, -8, L"37 to -8"},  // the last range, on the left edge
        {"4 5", 0, true, 4, 37, -8, L"37 to -8"},
        {"4 5", 14, false, 4, 37, -8, L"37 to -8"},
        {"0 1", 0, false, 1, -2, 12, L"-2 to 12"},  // the first range, on the right edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bounds << (c.smooth ? ", smoothed" : "") << ", relief " << c.relief);
        Show(Range, R"(
            CategoryLabel "c" 1 "Jan"
            CategoryLabel "c" 2 "Feb"
            CategoryLabel "c" 3 "Mar"
            CategoryLabel "c" 4 "Apr"
            PairSeriesColour "c" 1 0x2CA02C
            PairValue "c" 1 -2 12
            PairValue "c" 1 30 -15
            PairValue "c" 1 20 25
            PairValue "c" 1 37 -8
            AxisBounds "c" -20 40 AxisValue
            AxisBounds "c" )" +
                        c.bounds + " AxisCategory\nReliefDepth \"c\" " + std::to_string(c.relief) +
                        "\nChartParameter \"c\" 37 " + (c.smooth ? "true" : "false"));
        control->Paint();
        const int32_t inward = c.category == 4 ? 1 : -1;
        for (const double value : {c.start, c.end}) {
            const Point end = PixelOf(c.category, value);
            EXPECT_GE(InkBeside(kGreen, {end.x + inward * c.relief, end.y}, inward), 4)
                << "beside the plot's edge at " << end.x << ", " << end.y;
        }
        const Point middle = PixelOf(c.category, (c.start + c.end) / 2);
        EXPECT_EQ(TooltipAt({middle.x + inward * (c.relief + 3), middle.y}), c.tooltip);
    }
}

// Feb's value lies far beyond the bounds, so the line from Jan runs up or down the plot's first column, where the value
// axis stands. It shows there, from Jan's point to the plot's edge (between the ticks, which are drawn over it).
TEST_F(Hits, ALineThatLeavesTheFirstCategorySteeplyShowsAlongIt) {
    constexpr Colour kGreen = 0x2CA02C;
    const struct {
        double jan, feb, along;  // along the line, between Jan's value and the bound it runs to
        std::string bounds;
    } cases[] = {
        {280, 4e12, 325, "-33 351"},
        {20, -4e12, -35, "-50 100"},
        {-10, 5e9, 65, "-50 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jan << " to " << c.feb);
        Show(Line, R"(
            CategoryLabel "c" 1 "Jan"
            CategoryLabel "c" 2 "Feb"
            CategoryLabel "c" 3 "Mar"
            SeriesColour "c" 1 0x2CA02C
            LineWidth "c" 1 3
            SeriesValue "c" 1 )" +
                       std::to_string(c.jan) + R"(
            SeriesValue "c" 1 )" +
                       std::to_string(c.feb) + R"(
            SeriesValue "c" 1 10
            AxisBounds "c" )" +
                       c.bounds + R"( AxisValue)");
        const Point along = PixelOf(1, c.along);
        const devhost::Image picture = control->Picture();
        int32_t green = 0;
        for (int32_t x = along.x - 2; x <= along.x + 2; ++x) green += picture.ColourAt(x, along.y) == kGreen;
        EXPECT_GE(green, 1) << "beside Jan at " << along.x << ", " << along.y;
    }
}

// Whole numbers give whole steps, wider than bounds half a unit apart: the X axis shows only its two bounds. A point
// on one of them is hit up to half way to the other, as far as a step of the labels shown reaches, not across the plot.
TEST_F(Hits, AScatterPointReachesHalfTheBoundsThatAreNarrowerThanAStep) {
    const struct {
        std::string bounds;
        double x, pointed, beyond;
        std::wstring tooltip;
    } cases[] = {
        {"2 2.5", 2, 2.2, 2.4, L"2\n8"},
        {"-3.5 -3", -3, -3.2, -3.4, L"-3\n8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bounds);
        Show(Scatter, R"(
            PairValue "c" 1 2 8
            PairValue "c" 1 -3 8
            PairValue "c" 1 7 1
            AxisBounds "c" 0 10 AxisValue
            AxisBounds "c" )" +
                          c.bounds + R"( AxisCategory)");
        EXPECT_EQ(TooltipAt(PixelOf(c.x, 8)), c.tooltip);
        EXPECT_EQ(TooltipAt(PixelOf(c.pointed, 8)), c.tooltip);
        EXPECT_EQ(TooltipAt(PixelOf(c.beyond, 8)), L"") << "three quarters across the plot";
    }
}

// A step of 200 leaves a single tick, at 0, between bounds of -153 and 54: the widest room that the axis shows runs 153
// from that tick to the far bound. Tax's 0 is found within half of that, 76.5, and not half a step away, across most of
// the plot. With whole steps between the bounds, half a step is the reach again.
TEST_F(Hits, APointReachesHalfTheWidestRoomBetweenTheTicksShown) {
    const struct {
        std::string bounds;
        double pointed;
        std::wstring tooltip;
    } cases[] = {
        {"-153 54", -70, L"Tax\r\n0"}, {"-153 54", -84, L""}, {"-153 54", 50, L"Tax\r\n0"},
        {"-54 153", 70, L"Tax\r\n0"},  {"-54 153", 84, L""},  {"-450 54", -90, L"Tax\r\n0"},
        {"-450 54", -110, L""},
    };
    Show(Line, R"(
        CategoryLabel "c" 1 "Rent"
        CategoryLabel "c" 2 "Tax"
        CategoryLabel "c" 3 "Net"
        SeriesValue "c" 1 -95
        SeriesValue "c" 1 0
        SeriesValue "c" 1 -80
        AxisStep "c" 200 AxisValue)");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bounds << " at " << c.pointed);
        Transcript("AxisBounds \"c\" " + c.bounds + " AxisValue");
        control->Paint();
        EXPECT_EQ(TooltipAt(PixelOf(2, c.pointed)), c.tooltip);
    }
}

// With relief the value axis' strip is drawn over an area as deep as the relief: the dot of a lone point that bounds
// stand on the axis reaches beyond it. A point of its own elsewhere in the plot keeps its small dot.
TEST_F(Hits, ALonePointShowsBesideTheAxisRelief) {
    constexpr Colour kGreen = 0x2CA02C;
    {
        Show(Area, R"(
            CategoryLabel "c" 1 "Wind"
            AxisBounds "c" 1 2 AxisCategory
            SeriesColour "c" 1 0x2CA02C
            ReliefDepth "c" 14
            SeriesValue "c" 1 259)");
        const Point point = PixelOf(1, 259);
        EXPECT_GE(InkBeside(kGreen, {point.x + 14, point.y}, 1), 4) << "beside the relief at " << point.x + 14;
        EXPECT_EQ(TooltipAt({point.x + 17, point.y}), L"Wind\r\n259");

        Transcript(R"(SeriesValue "c" 1 3 120
            AxisBounds "c" 1 4 AxisCategory)");
        control->Paint();
        const Point lone = PixelOf(3, 120);
        EXPECT_EQ(InkBeside(kGreen, {lone.x + 4, lone.y}, 1), 0) << "beyond the small dot at " << lone.x;
    }
}

// An area's first point under the value axis' relief shows by its slope beyond the strip: on to a point far below the
// lower bound the area falls away under the strip, nothing of it is drawn beside it and nothing is hit there.
TEST_F(Hits, AnAreasPointUnderTheReliefIsHitOnlyWhereItsSlopeShows) {
    const struct {
        std::string solar;
        bool shows;
    } cases[] = {{"8e-09", false}, {"5", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.solar);
        std::string data = R"(
            SeriesColour "c" 1 0x2CA02C
            ReliefDepth "c" 14
            CategoryLabel "c" 1 "Wind"
            SeriesValue "c" 1 142
            SeriesValue "c" 1 )" +
                           c.solar;
        for (int i = 3; i <= 8; ++i) data += "\nSeriesValue \"c\" 1 300";
        Show(Area, data + R"(
            :logscale "c" true
            AxisBounds "c" 10 10000 AxisValue
            AxisBounds "c" 1 8 AxisCategory)");
        const Point wind = PixelOf(1, 142);
        const devhost::Image picture = control->Picture();
        int32_t green = 0;
        for (int32_t y = PixelOf(1, 10000).y; y < PixelOf(1, 10).y; ++y) {
            for (int32_t x = wind.x + 16; x <= wind.x + 20; ++x) green += IsGreen(picture.ColourAt(x, y));
        }
        EXPECT_EQ(green > 0, c.shows) << "beside the relief at " << wind.x + 16;
        EXPECT_EQ(TooltipAt({wind.x + 20, wind.y + 15}), c.shows ? L"Wind\r\n142" : L"");
    }
}

// Without relief the value axis' line, one pixel wide, is drawn again over the series. Wind's 42 stands on it, at
// 22, 340: a line that leaves it straight up or down, for a neighbour far beyond the bounds, runs wholly under that
// line and nothing of Wind shows or is hit beside it; of a line two pixels wide the second lies before the axis,
// outside the plot. A line of three, a marker, a neighbour within the bounds or an area filling the plot from it shows
// beside the axis, and is hit, as does its value written there.
TEST_F(Hits, ALinesPointAlongTheValueAxisIsHitOnlyWhereSomethingOfItShows) {
    const struct {
        ChartType type;
        std::string_view change;
        bool shows;
    } cases[] = {
        {Line, "", false},
        {Line, R"(SeriesValue "c" 1 2 -7e11)", false},
        {Line, R"(LineWidth "c" 1 2)", false},
        {Line, R"(LineWidth "c" 1 3)", true},
        {Line, R"(SeriesMarkerShape "c" 1 MarkerCircle)", true},
        {Line, R"(DefaultLabelOption "c" LabelValue true)", true},
        {Line, R"(SeriesValue "c" 1 2 80)", true},
        {Area, R"(SeriesValue "c" 1 2 -7e11)", false},
        {Area, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.change);
        Show(c.type, R"(
            ChartParameter "c" ParameterAntialiasing true
            SeriesColour "c" 1 0x2CA02C
            CategoryLabel "c" 1 "Wind"
            CategoryLabel "c" 2 "Solar"
            CategoryLabel "c" 3 "Hydro"
            CategoryLabel "c" 4 "Coal"
            SeriesValue "c" 1 42
            SeriesValue "c" 1 7e11
            SeriesValue "c" 1 60
            SeriesValue "c" 1 50
            AxisBounds "c" 20 100 AxisValue)");
        Transcript(c.change);
        control->Paint();
        const devhost::Image picture = control->Picture();
        int32_t drawn = 0;  // beside the axis, other than its black tick marks
        for (int32_t y = 330; y <= 360; ++y) {
            for (int32_t x = 23; x <= 40; ++x) {
                const Colour colour = picture.ColourAt(x, y);
                drawn += colour != kWhite && colour != kBlack;
            }
        }
        EXPECT_EQ(drawn > 0, c.shows);
        EXPECT_EQ(TooltipAt({40, 340}), c.shows ? L"Wind\r\n42" : L"");
    }
}

}  // namespace
}  // namespace qelmar
