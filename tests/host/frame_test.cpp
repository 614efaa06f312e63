// Nothing of a chart is drawn outside its rectangle, whatever its axes, its size or its data.

#include <sstream>

#include "devhost/painter/recorder.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

using namespace devhost;

class FrameTest : public HostTest {
protected:
    // What the painter was given that shows outside the chart: a pen may stand half its width over the edge.
    static std::vector<DrawnItem> Outside(const Recorder& recorder, Size size) {
        std::vector<DrawnItem> outside;
        for (const DrawnItem& item : recorder.Items()) {
            RectF box = item.bounds;
            if (item.clip) {
                const double left = std::max(box.x, item.clip->x), top = std::max(box.y, item.clip->y);
                const double right = std::min(box.x + box.width, item.clip->x + item.clip->width);
                const double bottom = std::min(box.y + box.height, item.clip->y + item.clip->height);
                if (right < left || bottom < top) continue;
                box = {left, top, right - left, bottom - top};
            }
            const double slack = 1 + item.penWidth / 2;
            if (box.x < -slack || box.y < -slack || box.x + box.width > size.width + slack ||
                box.y + box.height > size.height + slack)
                outside.push_back(item);
        }
        return outside;
    }

    std::vector<DrawnItem> DrawnOutside(const char* chart, Size size) {
        const Recorder recorder;
        Draw(chart, size);
        return Outside(recorder, size);
    }
};

std::string Described(const DrawnItem& item) {
    std::ostringstream out;
    out << (item.kind == DrawnItem::Kind::Text ? "text" : "shape") << " at " << item.bounds.x << ", " << item.bounds.y
        << ", " << item.bounds.width << " x " << item.bounds.height;
    return out.str();
}

// The rows of days, months and years stand beside the axis, ruled like a table: the rule past the last row is part of
// what the plot makes room for, on whichever side the rows stand.
TEST_F(FrameTest, TheRulesOfATimeAxisLabelRowsStayInside) {
    for (const char* orientation : {"1 1 3", "1 1 4", "0 1 4", "0 2 3"}) {
        SCOPED_TRACE(orientation);
        RunExample("secondary-axis");
        RunScript(std::string(R"(
            :timeaxis "shop" true
            CategoryLabel "shop" 1 2024-03-05
            CategoryLabel "shop" 2 2024-01-02
            CategoryLabel "shop" 3 2024-02-10
            AxisOrientation "shop" )") +
                  orientation);
        const Recorder recorder;
        Draw("shop", {400, 260});
        EXPECT_TRUE(recorder.HasText(L"2024"));
        for (const DrawnItem& item : Outside(recorder, {400, 260})) ADD_FAILURE() << Described(item);
    }
}

// A title and a legend that need more than the chart has take what there is, and no more.
TEST_F(FrameTest, ALegendLargerThanTheChartStaysInsideIt) {
    for (const char* position : {"PositionBottom", "PositionTop", "PositionRight", "PositionLeft"}) {
        SCOPED_TRACE(position);
        RunExample("08-min-max");
        RunScript(std::string("LegendPosition \"climate\" ") + position);
        for (const Size size : {Size{40, 30}, Size{120, 90}}) {
            const Recorder recorder;
            Draw("climate", size);
            EXPECT_FALSE(recorder.Items().empty());
            for (const DrawnItem& item : Outside(recorder, size)) ADD_FAILURE() << Described(item);
        }
    }
}

// A stock chart of three series has no complete quote and so nothing to draw; its value axis still crosses the
// categories within the bounds that the user set.
TEST_F(FrameTest, AnAxisOfAChartWithNothingToDrawCrossesWithinTheBounds) {
    for (const char* type : {"TypeStockBar", "TypeCandlestick"}) {
        SCOPED_TRACE(type);
        RunExample("09-stacked-bar");
        RunScript(std::string("AxisBounds \"power\" 4 8 AxisCategory\nChartType \"power\" ") + type);
        const Recorder recorder;
        Draw("power", {400, 260});
        EXPECT_FALSE(recorder.Strokes().empty());
        for (const DrawnItem& item : Outside(recorder, {400, 260})) ADD_FAILURE() << Described(item);
    }
}

// Funnel segments stand a gap apart. The last one, thinner than the gap, would otherwise hang below the funnel.
TEST_F(FrameTest, AFunnelSegmentThinnerThanTheGapStaysWithinTheFunnel) {
    for (const char* last : {"1e-9", "0"}) {
        SCOPED_TRACE(last);
        RunExample("33-funnel");
        RunScript(std::string("LegendPosition \"hiring\" 0\nSeriesValue \"hiring\" 1 6 ") + last);
        const Recorder recorder;
        Draw("hiring", {400, 260});
        EXPECT_EQ(recorder.Fills().size() > 0, true);
        for (const DrawnItem& item : Outside(recorder, {400, 260})) ADD_FAILURE() << Described(item);
    }
}

}  // namespace
}  // namespace qelmar
