// Nothing of a chart is drawn outside its rectangle, whatever its axes, its size or its data.

#include <algorithm>
#include <array>
#include <cctype>
#include <cwctype>
#include <initializer_list>
#include <sstream>
#include <string>

#include "devhost/control/chart_control.h"
#include "devhost/painter/recorder.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

using namespace devhost;

std::string Described(const DrawnItem& item) {
    std::ostringstream out;
    out << (item.kind == DrawnItem::Kind::Text ? "text" : "shape") << " at " << item.bounds.x << ", " << item.bounds.y
        << ", " << item.bounds.width << " x " << item.bounds.height;
    return out.str();
}

// A time axis over the first days of 2024, held by the categories in the order given.
std::string DaysOutOfOrder(const std::string& chart, std::initializer_list<int> days) {
    const std::string name = '"' + chart + '"';
    std::string script = ":timeaxis " + name + " true\n";
    int category = 0;
    for (const int day : days) {
        script +=
            "CategoryLabel " + name + ' ' + std::to_string(++category) + " 2024-01-0" + std::to_string(day) + '\n';
    }
    return script;
}

// What shows of an item within its clip; nothing when the clip hides it all.
std::optional<RectF> Shown(const DrawnItem& item) {
    if (!item.clip) return item.bounds;
    const RectF& box = item.bounds;
    const double left = std::max(box.x, item.clip->x), top = std::max(box.y, item.clip->y);
    const double right = std::min(box.x + box.width, item.clip->x + item.clip->width);
    const double bottom = std::min(box.y + box.height, item.clip->y + item.clip->height);
    if (right < left || bottom < top) return std::nullopt;
    return RectF{left, top, right - left, bottom - top};
}

class FrameTest : public HostTest {
protected:
    // Runs the example, then the script, draws the chart at that size and reports each item that shows outside it: a
    // pen may stand half its width over the edge. Answers all that was drawn.
    std::vector<DrawnItem> DrawnWithin(std::string_view example, const std::string& script, const char* chart,
                                       Size size) {
        RunExample(example);
        RunScript(script);
        const Recorder recorder;
        Draw(chart, size);
        return Checked(recorder.Items(), size);
    }

    // The same for a chart that a control of that size shows and paints, the script run after it was shown.
    std::vector<DrawnItem> PaintedWithin(std::string_view example, const std::string& script, Size size) {
        const std::wstring chart = RunExample(example);
        const PlacedControl control(*host, size);
        control->Show(chart);
        RunScript(script);
        const Recorder recorder;
        control->Paint();
        return Checked(recorder.Items(), size);
    }

    static std::vector<DrawnItem> Checked(const std::vector<DrawnItem>& items, Size size) {
        for (const DrawnItem& item : items) {
            const auto box = Shown(item);
            const double slack = 1 + item.penWidth / 2;
            if (box && (box->x < -slack || box->y < -slack || box->x + box->width > size.width + slack ||
                        box->y + box->height > size.height + slack))
                ADD_FAILURE() << Described(item);
        }
        return items;
    }

    static bool HasText(const std::vector<DrawnItem>& items, std::wstring_view text) {
        return std::ranges::any_of(items, [&](const DrawnItem& item) { return item.text == text; });
    }
    static bool HasFill(const std::vector<DrawnItem>& items) {
        return std::ranges::any_of(items, [](const DrawnItem& item) { return item.kind == DrawnItem::Kind::Fill; });
    }
};

// The rows of days, months and years stand beside the axis, ruled like a table: the rule past the last row is part of
// what the plot makes room for, on whichever side the rows stand. With relief each rule is a strip that recedes to the
// back wall, and the plot leaves room for its depth too.
TEST_F(FrameTest, TheRulesOfATimeAxisLabelRowsStayInside) {
    const struct {
        const char* example;
        std::string chart;
        const char* orientation;
    } cases[] = {
        {"secondary-axis", "shop", "1 1 3"},
        {"secondary-axis", "shop", "1 1 4"},
        {"secondary-axis", "shop", "0 1 4"},
        {"secondary-axis", "shop", "0 2 3"},
        {"secondary-axis", "shop", "0 1 3\nAxisCrossing \"shop\" 1 -20002"},
        {"secondary-axis", "shop", "1 1 3\nAxisCrossing \"shop\" 1 -20002"},
        {"04-relief-bar", "harvest", "0 2 4"},
        {"04-relief-bar", "harvest", "0 1 3"},
        {"04-relief-bar", "harvest", "1 2 4"},
    };
    for (const auto& [example, chart, orientation] : cases) {
        SCOPED_TRACE(testing::Message() << example << " " << orientation);
        const std::string name = '"' + chart + '"';
        const auto items = DrawnWithin(example,
                                       ":timeaxis " + name + " true\nCategoryLabel " + name +
                                           " 1 2024-03-05\nCategoryLabel " + name + " 2 2024-01-02\nCategoryLabel " +
                                           name + " 3 2024-02-10\nAxisOrientation " + name + ' ' + orientation,
                                       chart.c_str(), {400, 260});
        EXPECT_TRUE(HasText(items, L"2024"));
    }
}

// A title and a legend that need more than the chart has take what there is, and no more.
TEST_F(FrameTest, ALegendLargerThanTheChartStaysInsideIt) {
    for (const char* position : {"PositionBottom", "PositionTop", "PositionRight", "PositionLeft"}) {
        for (const Size size : {Size{40, 30}, Size{120, 90}}) {
            SCOPED_TRACE(testing::Message() << position << " " << size.width);
            const auto items =
                DrawnWithin("08-min-max", std::string("LegendPosition \"climate\" ") + position, "climate", size);
            EXPECT_FALSE(items.empty());
        }
    }
}

// A stock chart of three series has no complete quote and so nothing to draw; its value axis still crosses the
// categories within the bounds that the user set.
TEST_F(FrameTest, AnAxisOfAChartWithNothingToDrawCrossesWithinTheBounds) {
    for (const char* type : {"TypeStockBar", "TypeCandlestick"}) {
        SCOPED_TRACE(type);
        const auto items = DrawnWithin(
            "09-stacked-bar", std::string("AxisBounds \"power\" 4 8 AxisCategory\nChartType \"power\" ") + type,
            "power", {400, 260});
        EXPECT_TRUE(
            std::ranges::any_of(items, [](const DrawnItem& item) { return item.kind == DrawnItem::Kind::Stroke; }));
    }
}

// Funnel segments stand a gap apart. The last one, thinner than the gap, would otherwise hang below the funnel.
TEST_F(FrameTest, AFunnelSegmentThinnerThanTheGapStaysWithinTheFunnel) {
    for (const char* last : {"1e-9", "0"}) {
        SCOPED_TRACE(last);
        const auto items =
            DrawnWithin("33-funnel", std::string("LegendPosition \"hiring\" 0\nSeriesValue \"hiring\" 1 6 ") + last,
                        "hiring", {400, 260});
        EXPECT_TRUE(HasText(items, L"Applied"));
    }
}

// Bounds on the columns or rows of a heat map hide the cells beyond them, as they hide the points of other types.
TEST_F(FrameTest, HeatMapCellsBeyondTheBoundsAreHidden) {
    for (const char* bounds : {"2 4 AxisCategory", "-3 2 AxisCategory", "2 3 AxisValue"}) {
        SCOPED_TRACE(bounds);
        const auto items = DrawnWithin("37-heat-map", std::string("AxisBounds \"shop\" ") + bounds, "shop", {400, 260});
        EXPECT_TRUE(HasText(items, L"Customers an hour"));
    }
}

// A logarithmic axis maps a negative bound by its magnitude, so that a stock chart's category axis, which crosses at
// the lowest value, would cross beyond the top of the plot. It stands at the plot's edge instead.
TEST_F(FrameTest, AnAxisCrossingBeyondTheRangeStandsAtThePlotsEdge) {
    for (const char* type : {"TypeCandlestick", "TypeStockBar"}) {
        SCOPED_TRACE(type);
        const auto items = DrawnWithin("24-area",
                                       std::string("ChartType \"power\" ") + type +
                                           "\nAxisBounds \"power\" -55 12 AxisValue\n:logscale \"power\" true",
                                       "power", {400, 260});
        EXPECT_TRUE(HasText(items, L"Kilowatts"));
    }
}

// Without labels the pie fills its room, and a slice pushed out of it must still find room beyond the others. A wide
// slice reaches furthest not along its middle but near an end of its arc: here the second, pushed out by 16, once the
// fourth is 0 and a sixth value widens it towards the bottom.
TEST_F(FrameTest, APushedOutSliceOfAPieWithoutLabelsStaysInside) {
    for (const char* change : {"SeriesWidth \"budget\" 4 16", "SeriesWidth \"budget\" 4 40",
                               "SeriesValue \"budget\" 1 6 34.75\nSeriesValue \"budget\" 1 4 0"}) {
        SCOPED_TRACE(change);
        const auto items = DrawnWithin("00-pie",
                                       std::string("DefaultLabelOption \"budget\" LabelCategory false\n"
                                                   "DefaultLabelOption \"budget\" LabelPercentage false\n") +
                                           change,
                                       "budget", {400, 260});
        EXPECT_TRUE(HasText(items, L"Housing"));
    }
}

// A value axis moved to the far end of the categories carries its labels past it, while its tick marks stand on the
// other side, inside the plot's edge: the plot makes room for the marks as well as for the labels.
TEST_F(FrameTest, TickMarksOfAnAxisAtTheFarEndStayInside) {
    for (const char* type : {"TypeCandlestick", "TypeStockBar", "TypeLine"}) {
        for (const char* where : {"-20002", "-20001"}) {
            SCOPED_TRACE(testing::Message() << type << " " << where);
            const auto items = DrawnWithin(
                "26-half-pie", std::string("ChartType \"council\" ") + type + "\nAxisCrossing \"council\" 0 " + where,
                "council", {400, 260});
            EXPECT_TRUE(HasText(items, L"Seats on the town council"));
        }
    }
}

// The rows of a time axis hang from the category axis. Where that crosses the values inside the plot, the rows move
// only part of the way that the plot shrinks, and still come inside it.
TEST_F(FrameTest, TheRowsOfATimeAxisCrossingInsideThePlotStayInside) {
    for (const char* bounds : {"-169 83", "-300 40", "-60 500"}) {
        SCOPED_TRACE(bounds);
        const auto items = DrawnWithin("mixed",
                                       std::string("AxisBounds \"orders\" ") + bounds +
                                           " AxisValue\nLegendPosition \"orders\" PositionTop\n" +
                                           DaysOutOfOrder("orders", {5, 2, 4, 1, 6, 3}) +
                                           "ChartType \"orders\" 2\nAxisBounds \"orders\" 6 11 AxisCategory",
                                       "orders", {400, 260});
        EXPECT_TRUE(HasText(items, L"2024"));
    }
}

// The last circle is the whole. A last value below another would make that one larger than the whole, over the
// title and legend and past the chart: such values do not nest, and no circle is drawn.
TEST_F(FrameTest, CirclesLargerThanTheWholeAreNotDrawn) {
    for (const char* last : {"1e-9", "200"}) {
        SCOPED_TRACE(last);
        const auto items =
            DrawnWithin("46-circles", std::string("SeriesValue \"market\" 1 4 ") + last, "market", {400, 260});
        EXPECT_TRUE(HasText(items, L"Market size, in millions of euros"));
        EXPECT_FALSE(std::ranges::any_of(items, [](const DrawnItem& item) { return item.text.ends_with(L"%"); }))
            << "a circle's label";
    }
}

// The smallest circle's label is centred on it; a circle of 0 is a point at the touching point, on the largest
// circle's rim and so at the plot's edge, whichever way the circles are turned.
TEST_F(FrameTest, TheLabelOfAPointLikeCircleStaysInside) {
    for (const char* angle : {"0", "90", "180", "270"}) {
        SCOPED_TRACE(angle);
        const auto items = DrawnWithin("46-circles",
                                       std::string("LegendPosition \"market\" 0\nSeriesValue \"market\" 1 1 0\n"
                                                   "StartAngle \"market\" ") +
                                           angle,
                                       "market", {400, 260});
        EXPECT_TRUE(HasText(items, L"Our sales"));
    }
}

// In relief a funnel's opening is an ellipse above its top and its neck ends in a curve below its bottom; the deeper
// the relief, the taller both, and the body leaves room for them.
TEST_F(FrameTest, AFunnelInDeepReliefKeepsItsRimsInside) {
    for (const char* depth : {"10", "30", "80"}) {
        for (const Size size : {Size{400, 260}, Size{120, 90}}) {
            SCOPED_TRACE(testing::Message() << depth << " " << size.width);
            const auto items =
                DrawnWithin("33-funnel", std::string("LegendPosition \"hiring\" 0\nReliefDepth \"hiring\" ") + depth,
                            "hiring", size);
            EXPECT_TRUE(HasFill(items));
        }
    }
}

// Without category labels a radar's web would reach the plot's edge, and the markers of the values at its rim (here the
// bottom spoke's and a lower right one's) past it.
TEST_F(FrameTest, MarkersAtTheRimOfARadarStayInside) {
    for (const char* pointSize : {"4", "9"}) {
        for (const Size size : {Size{400, 260}, Size{120, 90}}) {
            SCOPED_TRACE(testing::Message() << pointSize << " " << size.width);
            const auto items = DrawnWithin("25-radar",
                                           std::string("DefaultLabelOption \"bikes\" LabelCategory false\n"
                                                       "SeriesValue \"bikes\" 1 4 10\nSeriesValue \"bikes\" 2 3 10\n"
                                                       "PointSize \"bikes\" ") +
                                               pointSize,
                                           "bikes", size);
            EXPECT_TRUE(HasFill(items));
        }
    }
}

// A solid pie's label is cut to the chart's width, but a chart lower than one line of it has no room for it at all.
TEST_F(FrameTest, LabelsOfASolidPieLowerThanOneLineAreLeftOut) {
    const struct {
        const char* example;
        std::string chart;
    } cases[] = {{"29-mesh-donut", "budget"}, {"31-mesh-pie", "power"}};
    for (const auto& [example, chart] : cases) {
        for (const char* legend : {"PositionRight", "0"}) {
            SCOPED_TRACE(testing::Message() << example << " " << legend);
            const auto items =
                DrawnWithin(example, "LegendPosition \"" + chart + "\" " + legend, chart.c_str(), {40, 30});
            EXPECT_FALSE(items.empty());
        }
    }
}

// A pyramid's labels stand at the middle of its levels' sides, and a large one would reach past the chart's edge.
TEST_F(FrameTest, LabelsOfAPyramidStayWholeInsideTheChart) {
    const struct {
        const char* height;
        Size size;
    } cases[] = {{"12", {120, 90}}, {"40", {400, 260}}, {"40", {240, 160}}};
    for (const auto& [height, size] : cases) {
        SCOPED_TRACE(testing::Message() << height << " " << size.width);
        const auto items = DrawnWithin(
            "39-pyramid", std::string("DefineFont 1 ") + height + " 0 \"Arial\"\nLabelFont \"staff\" 1", "staff", size);
        // The base level's label, whole or cut.
        EXPECT_TRUE(std::ranges::any_of(items, [](const DrawnItem& item) { return item.text.starts_with(L"A"); }));
    }
}

// In a funnel ten pixels high the neck is one pixel high, less than the gap between segments: the segment that enters
// it, the first by date here, would run on down the slope past the funnel's point.
TEST_F(FrameTest, AFunnelInAShortPlotStaysInside) {
    for (const char* legend : {"PositionBottom", "PositionTop"}) {
        SCOPED_TRACE(legend);
        const auto items =
            DrawnWithin("45-stacked-column",
                        std::string(":timeaxis \"bottles\" true\nCategoryLabel \"bottles\" 1 2024-01-03\n"
                                    "CategoryLabel \"bottles\" 2 2024-01-01\nCategoryLabel \"bottles\" 3 2024-01-02\n"
                                    "ChartType \"bottles\" TypeFunnel\nLegendPosition \"bottles\" ") +
                            legend,
                        "bottles", {120, 90});
        EXPECT_TRUE(HasFill(items));
    }
}

// In relief a segment's foot curves down by a share of its width. In a plot much wider than it is high the funnel is
// flat, and the foot of a wide segment near its top, here the first, hung below the funnel and the chart.
TEST_F(FrameTest, TheFeetOfAFlatFunnelInReliefStayInside) {
    const std::string plainPie = "ChartType \"orders\" TypeFunnel\nLegendPosition \"orders\" PositionTop";
    const struct {
        const char* example;
        std::string script;
        Size size;
    } cases[] = {
        {"10-plain-pie", plainPie, {120, 86}},
        {"10-plain-pie", plainPie, {200, 94}},
        {"33-funnel", "LegendPosition \"hiring\" 0\nReliefDepth \"hiring\" 40", {400, 100}},
        {"33-funnel", "LegendPosition \"hiring\" 0\nReliefDepth \"hiring\" 15\nSpacing \"hiring\" 0", {900, 80}},
    };
    for (const auto& [example, script, size] : cases) {
        SCOPED_TRACE(testing::Message() << example << " " << size.width << " x " << size.height);
        EXPECT_TRUE(HasFill(PaintedWithin(example, script, size)));
    }
}

// A negative spacing would draw each segment above the bottom of the one before it, the first above the funnel, and
// widen each past the plot as the slope runs on upward.
TEST_F(FrameTest, AFunnelWithANegativeSpacingStaysInside) {
    for (const Size size : {Size{120, 90}, Size{900, 600}}) {
        SCOPED_TRACE(size.width);
        const auto items = PaintedWithin(
            "33-funnel", "LegendPosition \"hiring\" PositionTop\nSpacing \"hiring\" -20\nReliefDepth \"hiring\" 20",
            size);
        EXPECT_TRUE(HasFill(items));
    }
}

// A control's donut writes a thin slice's label outside its rim, beside it: in a large font, one on the left
// would begin past the chart's edge.
TEST_F(FrameTest, ALabelOutsideADonutsRimStaysInside) {
    const auto items = DrawnWithin("pie-labels-inside", R"(
        SeriesValue "visits" 1 1 26.75
        SeriesValue "visits" 1 2 2e-9
        SeriesValue "visits" 1 3 5e12
        SeriesValue "visits" 1 4 8e12
        DefineFont 1 32 0 "Arial"
        LabelFont "visits" 1)",
                                   "visits", {400, 260});
    EXPECT_TRUE(HasText(items, L"Visits by device"));
}

// The scale of a radar or a polar area chart is written up the upward spoke, each value centred on its ring: in a chart
// lower than a label, the values near the centre would hang below its edge.
TEST_F(FrameTest, TheScaleOfARadialChartStaysInsideASmallChart) {
    const struct {
        const char* type;
        Size size;
    } cases[] = {{"TypePolarArea", {40, 30}}, {"TypePolarArea", {60, 40}}, {"TypeRadar", {40, 30}}};
    for (const auto& [type, size] : cases) {
        SCOPED_TRACE(testing::Message() << type << " " << size.width);
        DrawnWithin("21-min-max-3d", std::string("ChartType \"days\" ") + type, "days", size);
    }
}

// The outermost ring's value is centred on the ring's top. A polar area has no label on its upward spoke, nor a radar
// whose category labels are off, and in a large font the value's upper half would stand over the title or above the
// chart.
TEST_F(FrameTest, TheOutermostValueOfARadialScaleStaysBelowTheChartsTop) {
    const struct {
        const char* type;
        const char* height;
        const char* more;
        Size size;
    } cases[] = {
        {"TypePolarArea", "30", "", {400, 260}},
        {"TypePolarArea", "24", "ChartTitle \"orders\" \"\"", {320, 200}},
        {"TypeRadar", "30", "DefaultLabelOption \"orders\" LabelCategory false", {400, 260}},
    };
    for (const auto& [type, height, more, size] : cases) {
        SCOPED_TRACE(testing::Message() << type << " " << height << " " << size.width);
        const auto items =
            DrawnWithin("mixed",
                        std::string("DefineFont 1 ") + height + " 0 \"Arial\"\nLabelFont \"orders\" 1\n" + more +
                            "\nChartType \"orders\" " + type,
                        "orders", size);
        EXPECT_TRUE(HasFill(items));
        // Nothing of the scale stands over the title.
        const auto title = std::ranges::find(items, L"Orders against the plan", &DrawnItem::text);
        if (title == items.end()) continue;
        for (const DrawnItem& item : items) {
            if (item.kind != DrawnItem::Kind::Text || item.text.empty() || !std::iswdigit(item.text[0])) continue;
            EXPECT_GE(item.bounds.y, title->bounds.y + title->bounds.height) << Described(item);
        }
    }
}

// Where the value axis crosses inside the plot and bars run below it, the category labels may not stand at the
// crossing, over the bars. Some cold days of a winter month: a low of -0.6 under a high of 3.3, each day its two bars.
TEST_F(FrameTest, CategoryLabelsAtACrossingDoNotCoverTheBars) {
    const struct {
        std::array<double, 4> lows, highs;
        std::string more;
        Size size;
    } cases[] = {
        // one short negative bar beside a positive one, and a day below 0 all through
        {{1.7, -0.6, -2.8, -3.9}, {10, 3.3, 2.8, -1}, "", {900, 600}},
        {{1.7, -0.6, -2.8, -3.9}, {10, 3.3, 2.8, -1}, "", {320, 200}},
        {{1.7, -0.6, -2.8, -3.9}, {10, 3.3, 2.8, -1}, "ChartType \"w\" TypeStackedBar", {400, 260}},
        // lying bars: the labels left of the crossing
        {{1.7, -0.6, -2.8, -3.9}, {10, 3.3, 2.8, 2.2}, "ChartType \"w\" TypeHorizontalBar", {400, 260}},
        {{1.7, -0.6, -2.8, -3.9}, {10, 3.3, 2.8, 2.2}, "ChartType \"w\" TypeTwoSidedBar", {320, 200}},
        // a type changed there and back
        {{-5, -0.6, 2, -3.9},
         {-2, 3.3, -8, 1},
         "ChartType \"w\" TypeHorizontalBar\nChartType \"w\" TypeGroupedBar",
         {400, 260}},
    };
    int round = 0;
    for (const auto& [lows, highs, more, size] : cases) {
        std::ostringstream script;
        script << "CreateChart \"w\" TypeGroupedBar\nLegendPosition \"w\" PositionBottom\nGradient \"w\" false\n"
                  "SeriesName \"w\" 1 \"Low\"\nSeriesColour \"w\" 1 0xB4771F\n"
                  "SeriesName \"w\" 2 \"High\"\nSeriesColour \"w\" 2 0x0E7FFF\n";
        for (int day = 0; day < 4; ++day) {
            script << "CategoryLabel \"w\" " << day + 1 << " \"Jan " << day + 9 << "\"\n"
                   << "SeriesValue \"w\" 1 " << day + 1 << " " << lows[day] << "\n"
                   << "SeriesValue \"w\" 2 " << day + 1 << " " << highs[day] << "\n";
        }
        script << more << "\n";
        std::string text = script.str();
        const std::string name = "w" + std::to_string(round++);
        for (size_t at = 0; (at = text.find("\"w\"", at)) != std::string::npos; at += name.size() + 2)
            text.replace(at, 3, "\"" + name + "\"");
        SCOPED_TRACE(text);
        const std::vector<DrawnItem> items = DrawnWithin("first", text, name.c_str(), size);
        std::vector<RectF> bars;
        for (const DrawnItem& item : items) {
            if (item.kind == DrawnItem::Kind::Fill && (item.colour == 0xB4771F || item.colour == 0x0E7FFF) &&
                item.bounds.width < size.width / 4 && item.bounds.height < size.height / 2)
                bars.push_back(item.bounds);
        }
        ASSERT_GE(bars.size(), 8u);
        int labels = 0;
        for (const DrawnItem& item : items) {
            if (item.kind != DrawnItem::Kind::Text || !item.text.starts_with(L"Jan ")) continue;
            ++labels;
            for (const RectF& bar : bars) {
                const RectF& text = item.bounds;
                const bool apart = text.x + text.width <= bar.x + 0.5 || bar.x + bar.width <= text.x + 0.5 ||
                                   text.y + text.height <= bar.y + 0.5 || bar.y + bar.height <= text.y + 0.5;
                EXPECT_TRUE(apart) << Described(item) << " over a bar at " << bar.x << ", " << bar.y << ", "
                                   << bar.width << " x " << bar.height;
            }
        }
        EXPECT_EQ(labels, 4);
    }
}

// A value label of a radar's point that fits on neither side of its marker, nor above or below it, is moved in from
// the plot's edge.
TEST_F(FrameTest, AValueLabelThatFitsNeitherSideOfItsMarkerStaysInside) {
    const struct {
        const char* script;
        const wchar_t* shown;
    } cases[] = {
        {"SeriesValue \"commute\" 1 5 2e-09\nSeriesValue \"commute\" 1 2 5e-09\nLegendPosition \"commute\" 0",
         L"0.000000005"},
        // a large label font, the legend beside the web
        {"DefineFont 2 32 0 \"Arial\"\nLabelFont \"commute\" 2", L"88"},
        {"DefineFont 2 24 0 \"Arial\"\nLabelFont \"commute\" 2\nSeriesValue \"commute\" 2 3 -40", L"88"},
    };
    for (const auto& [script, shown] : cases) {
        SCOPED_TRACE(script);
        const auto items =
            DrawnWithin("27-horizontal-bar",
                        std::string("ChartRectangle \"commute\" 0 0 120 90\n") + script + "\nChartType \"commute\" 25",
                        "commute", {120, 90});
        EXPECT_TRUE(HasText(items, shown));
    }
}

// Category names that are told to stand turned run along a lying chart's axis. A name longer than the chart is high is
// cut, one near an end of the axis is moved in to stay whole, and one that would run into its neighbour gives way.
TEST_F(FrameTest, TurnedNamesUpALyingAxisStayInsideAndApart) {
    const struct {
        const char* example;
        const char* chart;
        int font;
        Size size;
    } cases[] = {
        {"45-stacked-column", "bottles", 15, {320, 200}},
        {"45-stacked-column", "bottles", 30, {400, 260}},
        {"10-plain-pie", "orders", 35, {400, 260}},
        {"10-plain-pie", "orders", 11, {200, 150}},
    };
    for (const auto& [example, chart, font, size] : cases) {
        SCOPED_TRACE(testing::Message() << example << " " << font << " " << size.width);
        const std::string name = '"' + std::string(chart) + '"';
        const auto items =
            DrawnWithin(example,
                        "ChartParameter " + name + " 5 2\nDefineFont 2 " + std::to_string(font) +
                            " 0 \"Arial\"\nLabelFont " + name + " 2\nChartType " + name + " TypeStackedHorizontalBar",
                        chart, size);
        std::vector<RectF> names;
        for (const DrawnItem& item : items) {
            if (item.kind == DrawnItem::Kind::Text && item.bounds.height > item.bounds.width &&
                std::isalpha(static_cast<unsigned char>(item.text.front())))
                names.push_back(item.bounds);
        }
        EXPECT_FALSE(names.empty());
        for (size_t i = 0; i < names.size(); ++i) {
            for (size_t j = i + 1; j < names.size(); ++j) {
                const bool apart = names[i].y + names[i].height <= names[j].y + 0.5 ||
                                   names[j].y + names[j].height <= names[i].y + 0.5;
                EXPECT_TRUE(apart) << names[i].y << " to " << names[i].y + names[i].height << " meets " << names[j].y
                                   << " to " << names[j].y + names[j].height;
            }
        }
    }
}

// A two-sided chart keeps its category labels in the column between its panels. Where the rows of a time axis stand
// beside them, wider than the room on the left, or its value labels are too long for the right, the plot shrinks and
// the column moves with it, until all is inside.
TEST_F(FrameTest, TheMiddleColumnOfATwoSidedChartMovesWithThePlot) {
    const std::string dates = DaysOutOfOrder("town", {5, 2, 6, 1, 4, 3});
    const struct {
        std::string script;
        Size size;
        std::wstring_view shown;
    } cases[] = {
        // a few milliseconds: a row for each unit from the year down, of which those nearest the axis are kept
        {dates + "AxisBounds \"town\" 1 2 AxisCategory", {320, 200}, L"00h"},
        {dates + "AxisBounds \"town\" 1 2 AxisCategory", {400, 260}, L"01"},
        {dates + "AxisBounds \"town\" 4 8 AxisCategory\nLegendPosition \"town\" PositionRight", {400, 260}, L"00"},
        // large labels of large values
        {"DefineFont 4 36 0 \"Arial\"\nLabelFont \"town\" 4\nLabelMask \"town\" 0 \"999 999\"\n"
         "SeriesValue \"town\" 1 1 -43\nSeriesValue \"town\" 1 2 3e+12",
         {400, 260},
         L"3,260"},
    };
    for (const auto& [script, size, shown] : cases) {
        SCOPED_TRACE(script);
        const auto items = DrawnWithin("40-two-sided-bar", script, "town", size);
        EXPECT_TRUE(HasText(items, shown));
    }
}

// Numbers on the bars of a two-sided chart in a large font may leave the plot no room beside them: the plot is drawn
// smaller, with its axes and the numbers that fit, and none passes the chart's edge.
TEST_F(FrameTest, LargeNumbersOnATwoSidedChartLeaveItAPlot) {
    const std::string large = "DefineFont 4 36 0 \"Arial\"\nLabelFont \"town\" 4\nSeriesValue \"town\" 1 1 -43\n";
    const struct {
        std::string value;
        std::wstring_view shown;
        std::wstring_view leftOut;
    } cases[] = {
        {"300000", L"3,260", L"300,000"},
        {"30000", L"3,260", L""},
    };
    for (const auto& [value, shown, leftOut] : cases) {
        SCOPED_TRACE(value);
        const auto items =
            DrawnWithin("40-two-sided-bar", large + "SeriesValue \"town\" 1 2 " + value, "town", {400, 260});
        EXPECT_TRUE(HasText(items, L"0-14"));
        EXPECT_TRUE(HasText(items, shown));
        if (!leftOut.empty()) {
            EXPECT_FALSE(HasText(items, leftOut));
        }
    }
}

// The values of each side of the town's chart, one per category from the youngest: the script that sets them.
std::string TownValues(const std::array<double, 6>& men, const std::array<double, 6>& women) {
    std::ostringstream script;
    for (size_t age = 0; age < men.size(); ++age) {
        script << "SeriesValue \"town\" 1 " << age + 1 << ' ' << men[age] << '\n';
        script << "SeriesValue \"town\" 2 " << age + 1 << ' ' << women[age] << '\n';
    }
    return script.str();
}

constexpr std::array<double, 6> kMen{3420, 3810, 4460, 4690, 3550, 1480};
constexpr std::array<double, 6> kWomen{3260, 3640, 4390, 4720, 3890, 2270};
constexpr std::array<double, 6> Negated(const std::array<double, 6>& values) {
    std::array<double, 6> negated{};
    for (size_t i = 0; i < values.size(); ++i) negated[i] = -values[i];
    return negated;
}

// The column of category names between a two-sided chart's panels may be wider than a small chart's whole plot: the
// panels were split at its middle all the same, and so ran past its edges, and their walls and lines out of the chart.
TEST_F(FrameTest, ATwoSidedChartNarrowerThanItsMiddleColumnStaysInside) {
    const struct {
        const char* legend;
        std::string values;
    } cases[] = {
        {"PositionLeft", TownValues(Negated(kMen), Negated(kWomen))},
        {"PositionLeft", TownValues(kMen, kWomen)},
        {"PositionRight", TownValues(Negated(kMen), kWomen)},
    };
    for (const auto& [legend, values] : cases) {
        SCOPED_TRACE(std::string(legend) + '\n' + values);
        const std::string script = std::string("LegendPosition \"town\" ") + legend + '\n' + values;
        for (const Size size : {Size{120, 90}, Size{100, 260}, Size{400, 260}}) {
            SCOPED_TRACE(size.width);
            DrawnWithin("40-two-sided-bar", script, "town", size);
        }
    }
}

// A whole number of four or five digits as a value label writes it.
std::wstring Written(double value) {
    const int32_t whole = static_cast<int32_t>(std::abs(value));
    const std::wstring thousands = std::to_wstring(whole / 1000), rest = std::to_wstring(whole % 1000);
    return (value < 0 ? L"-" : L"") + thousands + L',' + std::wstring(3 - rest.size(), L'0') + rest;
}

// Each side of a two-sided chart has its numbers, whatever their sign: those of the left side, counted as negative
// numbers, were not written at all. Each stands on its own side of the category names.
TEST_F(FrameTest, BothSidesOfATwoSidedChartWriteTheirNegativeNumbers) {
    const struct {
        std::array<double, 6> men;
        std::array<double, 6> women;
    } cases[] = {
        {Negated(kMen), Negated(kWomen)},
        {Negated(kMen), kWomen},
        {kMen, Negated(kWomen)},
    };
    for (const auto& [men, women] : cases) {
        SCOPED_TRACE(TownValues(men, women));
        const auto items = DrawnWithin("40-two-sided-bar", TownValues(men, women), "town", {400, 260});
        const auto name = std::ranges::find(items, std::wstring_view(L"0-14"), &DrawnItem::text);
        ASSERT_NE(name, items.end());
        for (size_t age = 0; age < men.size(); ++age) {
            const auto left = std::ranges::find(items, Written(men[age]), &DrawnItem::text);
            const auto right = std::ranges::find(items, Written(women[age]), &DrawnItem::text);
            ASSERT_NE(left, items.end()) << men[age];
            ASSERT_NE(right, items.end()) << women[age];
            EXPECT_LT(left->bounds.x + left->bounds.width, name->bounds.x) << men[age];
            EXPECT_GT(right->bounds.x, name->bounds.x + name->bounds.width) << women[age];
        }
    }
}

// A two-sided chart over a few milliseconds of a time axis has a row of labels for each unit up to the year, side by
// side beyond the axis: in a large font they would take more than the chart's width, and the panels were split so far
// left of the plot that its walls and axis lines ran out of the chart. The outermost rows give way: the plot keeps its
// room, with the ticks and the nearest rows beside it.
TEST_F(FrameTest, TheRowsOfATwoSidedTimeAxisGiveWayToItsPanels) {
    const std::string script = R"(AxisOrientation "town" 0 2 4
DeleteSeries "town" 2 -1
AxisBounds "town" 5 12 AxisCategory
DeleteSeries "town" 1 -1
)" + DaysOutOfOrder("town", {3, 1, 6, 2, 5, 4}) +
                               R"(:logscale "town" true
SeriesValue "town" 1 1 6e-09
SeriesValue "town" 1 2 6e12
SeriesValue "town" 1 3 3e12
SeriesValue "town" 1 4 -14.5
DefineFont 3 19 0 "Arial"
LabelFont "town" 3)";
    for (const Size size : {Size{400, 260}, Size{320, 200}}) {
        SCOPED_TRACE(size.width);
        const auto items = DrawnWithin("40-two-sided-bar", script, "town", size);
        EXPECT_TRUE(HasText(items, L"005"));
        EXPECT_TRUE(HasText(items, L"00"));
        EXPECT_FALSE(HasText(items, L"2024"));
    }
}

// Where the middle column had no room for all the rows of days, months and years, they were drawn as they stood, over
// the left panel's bars and numbers. Those that do not fit give way, and none of those kept meets a bar or a number.
TEST_F(FrameTest, TheRowsOfATwoSidedTimeAxisStayOffItsLeftPanel) {
    const std::string script = R"(:timeaxis "town" true
CategoryLabel "town" 1 2024-01-30
CategoryLabel "town" 2 2024-01-31
CategoryLabel "town" 3 2024-02-01
CategoryLabel "town" 4 2024-02-02
CategoryLabel "town" 5 2024-02-03
CategoryLabel "town" 6 2024-02-04
DefineFont 3 19 0 "Arial"
LabelFont "town" 3)";
    for (const Size size : {Size{320, 200}, Size{400, 260}}) {
        SCOPED_TRACE(size.width);
        const auto items = DrawnWithin("40-two-sided-bar", script, "town", size);
        const auto isRow = [](const DrawnItem& item) {
            return item.text == L"2024" || item.text == L"January" || item.text == L"February";
        };
        const auto isBarOrNumber = [&](const DrawnItem& item) {
            const bool bar = item.kind == DrawnItem::Kind::Fill && (item.colour == 0xB4771F || item.colour == 0x0E7FFF);
            return bar || (item.kind == DrawnItem::Kind::Text && !item.text.empty() && std::iswdigit(item.text[0]) &&
                           item.text.find(L',') != std::wstring::npos);
        };
        for (const DrawnItem& row : items) {
            if (!isRow(row)) continue;
            for (const DrawnItem& other : items) {
                if (isBarOrNumber(other)) {
                    EXPECT_FALSE(Overlap(row.bounds, other.bounds)) << row.text << " meets " << Described(other);
                }
            }
        }
    }
}

// Where the categories' labels stand right of a two-sided chart's plot, the rows of months and years stand beyond them
// there, not in the middle column. The column was widened for them all the same, and the rules between the rows stood
// in it, across the bars of the panel beside it.
TEST_F(FrameTest, TheRowsRightOfATwoSidedChartAreRuledWhereTheyStand) {
    constexpr Colour kGrid = 0xE1E1E1;  // the grid runs under the bars
    for (const Size size : {Size{400, 260}, Size{800, 500}}) {
        SCOPED_TRACE(size.width);
        const auto items =
            DrawnWithin("40-two-sided-bar",
                        "AxisOrientation \"town\" 0 2 4\n" + DaysOutOfOrder("town", {3, 1, 6, 2, 5, 4}), "town", size);
        for (const DrawnItem& bar : items) {
            if (bar.kind != DrawnItem::Kind::Fill || (bar.colour != 0xB4771F && bar.colour != 0x0E7FFF)) continue;
            // A rule runs along the axis, past more than one bar; a tick mark does not.
            for (const DrawnItem& rule : items) {
                if (rule.kind == DrawnItem::Kind::Stroke && rule.bounds.width < 1 &&
                    rule.bounds.height > bar.bounds.height && rule.colour != kGrid) {
                    EXPECT_FALSE(Overlap(bar.bounds, rule.bounds, 1))
                        << Described(rule) << " crosses " << Described(bar);
                }
            }
        }
    }
}

// A time axis of a single day has a row for each unit down to its ticks, and the names of the longer units do not fit
// their bands: they are not drawn. The value labels at the foot of the axis, which the layout made room for where those
// names would have stood, are then drawn, and must be inside.
TEST_F(FrameTest, ValueLabelsBesideTheRowsOfASingleDayStayInside) {
    const struct {
        const char* example;
        const char* chart;
        std::string script;
    } cases[] = {
        {"10-plain-pie", "orders",
         "SeriesValue \"orders\" 1 1 33.5\nAxisBounds \"orders\" -136 136 AxisValue\nChartType \"orders\" TypeLine"},
        {"45-stacked-column", "bottles",
         "SeriesValue \"bottles\" 1 1 -91\nAxisBounds \"bottles\" -1000 500 AxisValue\nReliefDepth \"bottles\" "
         "20\nChartType \"bottles\" TypeArea"},
        {"45-stacked-column", "bottles",
         "SeriesValue \"bottles\" 1 1 -91\nAxisBounds \"bottles\" -100 100 AxisValue\nReliefDepth \"bottles\" "
         "12\nChartType \"bottles\" "
         "TypeGroupedBar"},
    };
    for (const auto& [example, chart, script] : cases) {
        SCOPED_TRACE(script);
        const std::string name = '"' + std::string(chart) + '"';
        DrawnWithin(example,
                    "DeleteSeries " + name + " 1 -1\n" + script + "\n:timeaxis " + name + " true\nCategoryLabel " +
                        name + " 1 2024-01-01",
                    chart, {400, 260});
    }
}

// A funnel in a chart too small to label: its labels keep within it, or are left out.
TEST_F(FrameTest, LabelsOfAFunnelInATinyChartStayInside) {
    for (const Size size : {Size{40, 30}, Size{60, 40}}) {
        SCOPED_TRACE(size.width);
        DrawnWithin("33-funnel", "LegendPosition \"hiring\" 0", "hiring", size);
    }
}

// Lying bars, stacked and not, at two sizes; and upright stacks, whose labels stand elsewhere.
const struct {
    const char* type;
    Size size;
} kLyingAndUprightBars[] = {
    {"TypeStackedHorizontalBar", {400, 260}},
    {"TypeStackedHorizontalBar", {320, 200}},
    {"TypeHorizontalBar", {400, 260}},
    {"TypeStackedBar", {400, 260}},
};

bool Apart(const RectF& a, const RectF& b) {
    return a.x + a.width <= b.x + 0.5 || b.x + b.width <= a.x + 0.5 || a.y + a.height <= b.y + 0.5 ||
           b.y + b.height <= a.y + 0.5;
}

// Bars of both signs put the category names at the end where the negative bars end. The numbers beyond those ends,
// a stack's negative total among them, stand between the bars and the names: neither covers the other.
TEST_F(FrameTest, NumbersBeyondNegativeBarsStandClearOfTheCategoryNames) {
    for (const auto& [type, size] : kLyingAndUprightBars) {
        SCOPED_TRACE(testing::Message() << type << " " << size.width);
        const auto items = DrawnWithin("first", std::string("CreateChart \"s\" ") + type + R"(
DefaultLabelOption "s" LabelValue true
CategoryLabel "s" 1 "North"
CategoryLabel "s" 2 "South"
CategoryLabel "s" 3 "East"
SeriesValue "s" 1 -10
SeriesValue "s" 1 30
SeriesValue "s" 1 12
SeriesValue "s" 2 -15
SeriesValue "s" 2 20
SeriesValue "s" 2 -4)",
                                       "s", size);
        std::vector<const DrawnItem*> names, numbers;
        for (const DrawnItem& item : items) {
            if (item.kind != DrawnItem::Kind::Text || item.text.empty()) continue;
            (std::iswalpha(item.text.front()) ? names : numbers).push_back(&item);
        }
        EXPECT_EQ(names.size(), 3u);
        const bool stacked = std::string_view(type).starts_with("TypeStacked");
        EXPECT_TRUE(HasText(items, stacked ? L"-25" : L"-15"));
        for (const DrawnItem* name : names) {
            for (const DrawnItem* number : numbers) {
                EXPECT_TRUE(Apart(name->bounds, number->bounds))
                    << Described(*number) << " covers " << Described(*name);
            }
        }
    }
}

// Over millions of categories a bar at the first or last one lies on the plot's edge. The numbers on it stand inside
// the plot, clear of the value axis' labels beside that edge.
TEST_F(FrameTest, NumbersOnBarsAtTheEndsOfAVeryLongAxisStayClearOfTheAxisLabels) {
    for (const auto& [type, size] : kLyingAndUprightBars) {
        SCOPED_TRACE(testing::Message() << type << " " << size.width);
        const auto items = DrawnWithin("first", std::string("CreateChart \"e\" ") + type + R"(
DefaultLabelOption "e" LabelValue true
SeriesValue "e" 1 1 -5
SeriesValue "e" 1 8388608 9
SeriesValue "e" 2 1 -7
SeriesValue "e" 2 8388608 3)",
                                       "e", size);
        std::vector<RectF> texts;
        for (const DrawnItem& item : items) {
            if (item.kind == DrawnItem::Kind::Text && !item.text.empty()) texts.push_back(item.bounds);
        }
        EXPECT_TRUE(HasText(items, std::string_view(type).starts_with("TypeStacked") ? L"-12" : L"-7"));
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const RectF &a = texts[i], &b = texts[j];
                EXPECT_TRUE(Apart(a, b)) << a.x << ", " << a.y << ", " << a.width << " x " << a.height << " meets "
                                         << b.x << ", " << b.y << ", " << b.width << " x " << b.height;
            }
        }
    }
}

// A number beyond a lying negative bar that reaches past the plot's foot moves the category names out of its way. They
// then stand where the plot made room for them, inside the chart, whatever the size or the sign of the other bars.
TEST_F(FrameTest, CategoryNamesClearOfANumberPastTheFootStayInside) {
    const struct {
        const char* values;
        Size size;
    } cases[] = {
        {"SeriesValue \"tickets\" 1 2 -15.5\nSeriesValue \"tickets\" 1 3 43.75", {400, 260}},
        {"SeriesValue \"tickets\" 1 2 -15.5\nSeriesValue \"tickets\" 1 3 43.75", {320, 200}},
        {"SeriesValue \"tickets\" 1 2 -15.5\nSeriesValue \"tickets\" 2 4 -40", {400, 260}},
    };
    for (const auto& [values, size] : cases) {
        SCOPED_TRACE(testing::Message() << values << " at " << size.width << " x " << size.height);
        const auto items = DrawnWithin("28-stacked-horizontal-bar", values, "tickets", size);
        EXPECT_TRUE(HasText(items, L"Accounts"));
        EXPECT_TRUE(HasText(items, L"-15.5"));
    }
}

// A label font too large for the chart leaves a two-sided chart's rows of days, months and years, as many as fit,
// beside a middle column that moves with the plot: when the fits run out, a label still a pixel outside is moved in.
TEST_F(FrameTest, TheRowsBesideATwoSidedChartsMiddleColumnStayInside) {
    const std::string dates = DaysOutOfOrder("town", {3, 1, 6, 2, 5, 4});
    const struct {
        const char* font;
        Size size;
        std::wstring_view shown;  // the outermost row kept, or where none is, a tick's label
    } cases[] = {{"28", {400, 260}, L"005"}, {"24", {400, 260}, L"00"}, {"28", {440, 280}, L"00"}};
    for (const auto& [font, size, shown] : cases) {
        SCOPED_TRACE(testing::Message() << font << " at " << size.width << " x " << size.height);
        const auto items = DrawnWithin("40-two-sided-bar",
                                       std::string("DefineFont 1 ") + font +
                                           " 0 \"Arial\"\nLabelFont \"town\" 1\n:logscale \"town\" true\n"
                                           "AxisBounds \"town\" 4 10 AxisCategory\n" +
                                           dates,
                                       "town", size);
        EXPECT_TRUE(HasText(items, shown));
    }
}

// A turned axis title in a font larger than the chart's height is cut to an ellipsis, and the ellipsis, a font's height
// long, would still pass the band's ends. Where not even that fits the title is left out; the other texts stay.
TEST_F(FrameTest, AnAxisTitleWhereNotEvenAnEllipsisFitsIsLeftOut) {
    const struct {
        const char* height;
        const char* legend;
        Size size;
        const char* more;
    } cases[] = {
        {"40", "PositionTop", {120, 90}, "SeriesValue \"power\" 1 4 -19\nSeriesValue \"power\" 1 10 30.25"},
        {"48", "PositionBottom", {120, 90}, ""},
        {"60", "PositionTop", {160, 120}, "AxisTitle \"power\" \"Hours\" AxisCategory"},
    };
    for (const auto& [height, legend, size, more] : cases) {
        SCOPED_TRACE(testing::Message() << height << " " << legend << " " << size.width);
        const auto items = PaintedWithin("24-area",
                                         std::string("LegendPosition \"power\" ") + legend + "\nDefineFont 1 " +
                                             height + " 0 \"Arial\"\nAxisTitleFont \"power\" 1\n" + more,
                                         size);
        EXPECT_TRUE(HasFill(items));
    }
}

// A polar area's label at the left is cut to the room between its wedge and the plot's edge. A legend in a large font
// leaves a narrow plot, and a date beside the wedge at nine o'clock has less room than an ellipsis.
TEST_F(FrameTest, AWedgeLabelWhereNotEvenAnEllipsisFitsIsLeftOut) {
    for (const char* height : {"29", "34"}) {
        SCOPED_TRACE(height);
        const auto items = PaintedWithin("25-radar",
                                         std::string("ChartType \"bikes\" TypePolarArea\nDefineFont 1 ") + height +
                                             " 0 \"Arial\"\nLegendFont \"bikes\" 1\n:timeaxis \"bikes\" true\n"
                                             "CategoryLabel \"bikes\" 1 2024-02-03\nCategoryLabel \"bikes\" 2 "
                                             "2024-01-01\nCategoryLabel \"bikes\" 3 2024-03-12\n"
                                             "CategoryLabel \"bikes\" 4 2024-01-20\nCategoryLabel \"bikes\" 5 "
                                             "2024-02-28\nCategoryLabel \"bikes\" 6 2024-01-09",
                                         {400, 260});
        EXPECT_TRUE(HasFill(items));
    }
}

// A pie's label over or under the pie is centred on it. In a plot narrower than the label no radius leaves it room, and
// the labels give way to the pie: each is cut to the room it has, or left out.
TEST_F(FrameTest, APieLabelCentredOverThePieThatIsWiderThanThePlotGivesWay) {
    const struct {
        const char* example;
        std::string script;
        Size size;
    } cases[] = {
        // The legend leaves a plot 10 pixels wide, and one slice is all the pie: its date stands under it.
        {"25-radar",
         "SeriesValue \"bikes\" 1 1 9e12\nSeriesValue \"bikes\" 1 2 2e-9\nDefineFont 1 29 0 \"Arial\"\n"
         "LegendFont \"bikes\" 1\n:timeaxis \"bikes\" true\nCategoryLabel \"bikes\" 1 2024-02-03\n"
         "CategoryLabel \"bikes\" 2 2024-01-01\nChartType \"bikes\" TypePie",
         {400, 260}},
        // Housing, nearly all of it, has its name and share under the pie, in a chart too narrow for them.
        {"00-pie",
         "LegendPosition \"budget\" PositionNone\nValueByCategoryName \"budget\" \"Housing\" 9e6\n"
         "CategoryLabel \"budget\" 1 \"Housing, water, power and repairs\"",
         {90, 260}},
        // A donut beside its legend: Spain, nearly all of it, has a long path for its name.
        {"36-multi-level-pie",
         "LegendPosition \"sales\" PositionLeft\nSeriesValue \"sales\" 1 5 6e12\nChartType \"sales\" TypeDonut",
         {400, 260}},
    };
    for (const auto& [example, script, size] : cases) {
        SCOPED_TRACE(example);
        PaintedWithin(example, script, size);
    }
}

// A title in a large font leaves a pyramid a plot a pixel or two high: no room inside its edge pixels, where the
// pyramid used to be drawn at the size it has before it is fitted, far larger than the chart.
TEST_F(FrameTest, APyramidInAPlotWithNoRoomIsNotDrawn) {
    for (const char* height : {"28", "30"}) {
        SCOPED_TRACE(height);
        const auto items = PaintedWithin("18-stacked-area-3d",
                                         std::string("ChartType \"traffic\" TypePyramid\nDefineFont 1 ") + height +
                                             " 0 \"Arial\"\nTitleFont \"traffic\" 1",
                                         {120, 90});
        EXPECT_TRUE(std::ranges::any_of(items, [](const DrawnItem& item) { return item.text.starts_with(L"Page"); }));
    }
}

// The decimals of the numbers among the texts, at most.
size_t MostDecimals(const std::vector<DrawnItem>& items) {
    size_t most = 0;
    for (const DrawnItem& item : items) {
        const std::wstring_view text = item.text;
        const bool number = !text.empty() && text.find_first_not_of(L"-0123456789.") == text.npos;
        if (const size_t point = text.find(L'.'); number && point != text.npos)
            most = std::max(most, text.size() - point - 1);
    }
    return most;
}

// A value of thirteen whole digits holds only two decimals exactly: a tick at 0.4 past it was written with the six
// decimals of a plain number, "…0.400391", as wide as the cube and past the chart's right edge.
TEST_F(FrameTest, ATickLabelOfManyDigitsShowsTheDecimalsOfItsStep) {
    constexpr const char* kPointCloud = R"(
        SeriesValue "power" 1 5 7e+12
        SeriesValue "power" 2 1 4e+12
        SeriesValue "power" 2 3 1e+12
        SeriesValue "power" 2 4 28.5
        ChartType "power" 38
        LegendPosition "power" 2
        AxisBounds "power" 11 156 AxisValue
        DefineFont 1 38 0 "Arial"
        LegendFont "power" 1
    )";
    const struct {
        const char* example;
        std::string script;
        Size size;
        const wchar_t* tick;
        size_t decimals;
    } cases[] = {
        {"09-stacked-bar",
         std::string(kPointCloud) + "AxisBounds \"power\" 7e+12 7000000000000.5 AxisCategory",
         {400, 260},
         L"7000000000000.4",
         1},
        {"09-stacked-bar",
         std::string(kPointCloud) + "AxisBounds \"power\" -7000000000000.5 -7e+12 AxisCategory",
         {300, 200},
         L"-7000000000000.2",
         1},
        {"09-stacked-bar",
         std::string(kPointCloud) + "LegendPosition \"power\" PositionBottom\n"
                                    "AxisBounds \"power\" 7e+12 7000000000000.5 AxisCategory",
         {520, 200},
         L"7000000000000.25",
         2},
        // Labels in a large font, the widest at the cube's right corner.
        {"09-stacked-bar",
         std::string(kPointCloud) + "DefineFont 2 16 0 \"Arial\"\nLabelFont \"power\" 2\n"
                                    "AxisBounds \"power\" 7e+12 7000000000000.5 AxisCategory",
         {400, 260},
         L"7000000000000.4",
         1},
        // A flat axis writes the same numbers.
        {"02-line",
         "AxisStep \"weather\" 0.1 AxisValue\nAxisBounds \"weather\" 7e+12 7000000000000.4 AxisValue",
         {400, 600},
         L"7000000000000.4",
         1},
    };
    for (const auto& [example, script, size, tick, decimals] : cases) {
        SCOPED_TRACE(testing::Message() << example << " " << size.width);
        const auto items = PaintedWithin(example, script, size);
        EXPECT_TRUE(HasText(items, tick));
        EXPECT_EQ(MostDecimals(items), decimals);
    }
}

// The legend over a small polar area chart leaves a plot lower than a wedge's label: moved up to the plot's top, the
// label still hung below the chart's foot.
TEST_F(FrameTest, AWedgeLabelHigherThanThePlotIsLeftOut) {
    const struct {
        const char* script;
        Size size;
    } cases[] = {
        {"LegendPosition \"wind\" PositionTop", {120, 84}},
        {"LegendPosition \"wind\" PositionTop", {100, 80}},
    };
    for (const auto& [script, size] : cases) {
        SCOPED_TRACE(testing::Message() << script << " " << size.width);
        PaintedWithin("43-polar-area", script, size);
    }
    // Where the plot has room for them, the labels stay.
    EXPECT_TRUE(HasText(PaintedWithin("43-polar-area", "LegendPosition \"wind\" PositionTop", {400, 260}), L"NNE"));
}

// A logarithmic axis under lying bars labels some of its decades, chosen at each drawing. After a drawing with the
// legend elsewhere its numbers were judged to lie along it on the decades it had before the choice: the smallest of
// those then labelled, far longer, stood at the plot's left end and past the chart's right edge, and the plot shrank
// to a few pixels for it.
TEST_F(FrameTest, TheNumbersOfALogarithmicLyingAxisAreJudgedOnTheDecadesItLabels) {
    constexpr Size kSize{120, 90};
    for (const char* before : {"PositionTop", "PositionNone"}) {
        SCOPED_TRACE(before);
        const std::wstring chart = RunScript(std::string(R"(
            CreateChart "c" TypeHorizontalBar
            ChartTitle "c" "How we get to work"
            :logscale "c" true
            ValueByCategoryName "c" "Car" 99
            ValueByCategoryName "c" "Train" 2e-9
            ValueByCategoryName "c" "Bus" 298
            LegendPosition "c" )") + before);
        const PlacedControl control(*host, kSize);
        control->Show(chart);
        control->Paint();
        RunScript("LegendPosition \"c\" PositionLeft");
        const Recorder recorder(Recorder::Log::On, Recorder::Measures::AsOnScreen);
        control->Paint();
        const auto items = Checked(recorder.Items(), kSize);
        EXPECT_TRUE(HasText(items, L"Train"));
        EXPECT_TRUE(HasFill(items));
        RunScript("DeleteChart \"c\"");
    }
}

}  // namespace
}  // namespace qelmar
