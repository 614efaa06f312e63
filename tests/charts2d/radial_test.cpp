#include "drawing/colours.h"
#include "tests/charts2d/round_chart_test.h"

namespace qelmar {
namespace {

using enum ChartType;

// Without labels the radius is 240.
class RadialTest : public RoundChartTest {
protected:
    static constexpr Colour kGrid = 0x123456;

    void NewChart(ChartType type, const Values& values, int32_t first = 1) {
        RoundChartTest::NewChart(type, values, first);
        if (type == Radar) Do("SeriesColour", "c", 1, ColourOf(1));
        Do("ChartColour", "c", ColourKind::Grid, kGrid);
        Do("GridLines", "c", true, 1);
        Do("GridLines", "c", false, 0);
        Do("AxisStep", "c", 10.0, Axis::Category);
    }

    std::optional<int32_t> Coordinate(Axis axis, int32_t series, int32_t point) {
        const devhost::Outcome outcome = Call("AxisCoordinate", "c", axis, series, point);
        if (outcome.status == Status::NotSupported) return std::nullopt;
        return outcome.value.AsInteger();
    }

    ptrdiff_t FirstOf(Colour colour) const {
        return std::ranges::find(recorder->Items(), colour, &devhost::DrawnItem::colour) - recorder->Items().begin();
    }
};

TEST_F(RadialTest, RadarCornersLieOnTheirSpokesWhereverTheDataStarts) {
    // The rim keeps the markers' reach (point size 2, and a pixel of pen) inside the plot: a radius of 237, 5.925
    // pixels to the unit.
    NewChart(Radar, {40, 20, {}, 10}, 3);
    Record();
    const RectF polygon = recorder->Fills(nLightenColour(ColourOf(1))).at(0).bounds;
    EXPECT_NEAR(polygon.x, 260, 0.5);
    EXPECT_NEAR(polygon.y, 3, 0.5);
    EXPECT_EQ(polygon.width, 178);
    EXPECT_EQ(polygon.height, 237);

    EXPECT_EQ(Hit({320, 3}), 3);
    EXPECT_EQ(Hit({438, 240}), 4);
    EXPECT_EQ(Hit(kCentre), 5);
    EXPECT_EQ(Hit({260, 240}), 6);
    EXPECT_EQ(TooltipAt({438, 240}), L"D\r\n20");

    EXPECT_EQ(Coordinate(Axis::Category, 1, 4), 438);
    EXPECT_EQ(Coordinate(Axis::Value, 1, 3), 3);
    EXPECT_EQ(Coordinate(Axis::Value, 1, 5), std::nullopt);
    EXPECT_EQ(Coordinate(Axis::Category, kXAxisCode, kAtMinimum), 320);
    EXPECT_EQ(Coordinate(Axis::Value, kYAxisCode, kAtMinimum), 240);
    EXPECT_EQ(Coordinate(Axis::Category, kXAxisCode, kAtMaximum), std::nullopt);
}

TEST_F(RadialTest, ACornerIsHitWithinThePointSize) {
    // A radius of 240 less the markers' reach of 5: the corner of 20 stands at 320 + 117.5, truncated to 437, and is
    // hit from 5 pixels to its left to 4 to its right.
    NewChart(Radar, {40, 20, 10, 10});
    Params().defaultPointSize = 4;
    control->Paint();
    for (const auto& [x, category] : {std::pair{431, kNoPoint}, {432, 2}, {441, 2}, {442, kNoPoint}}) {
        EXPECT_EQ(Hit({x, 240}), category) << x;
    }
}

TEST_F(RadialTest, ScaleLabelsEndBeforeTheRightEdgeOfASmallChart) {
    for (const Size size : {Size{120, 90}, Size{640, 480}}) {
        NewChart(Radar, {200, 500, 350});
        Do("AxisStep", "c", 100.0, Axis::Category);
        Do("DefineFont", 1, 39, 0, "Arial");
        Do("LabelFont", "c", 1);
        control->Resize(size);
        Record();
        const std::vector<devhost::DrawnItem> texts = recorder->Items(devhost::DrawnItem::Kind::Text);
        ASSERT_EQ(texts.size(), 5u);
        for (const devhost::DrawnItem& text : texts) {
            EXPECT_LE(text.bounds.x + text.bounds.width, size.width) << testing::PrintToString(text.text);
            EXPECT_TRUE(text.text.ends_with(L"00") || (size.width == 120 && text.text.ends_with(L"\u2026")))
                << testing::PrintToString(text.text);
        }
    }
}

// Rings of values past the digits that a real holds are written as the ticks of any axis, by their exponent; the polar
// area's ring opens for that text. Their three dozen digits reached past the chart's edge.
TEST_F(RadialTest, RingValuesTooLargeForTheirDigitsAreWrittenWithAnExponent) {
    for (const ChartType type : {Radar, PolarArea}) {
        NewChart(type, {2e30, 4.5e30, 3.5e30});
        Do("AxisStep", "c", 1.5e30, Axis::Category);
        Record();
        EXPECT_EQ(recorder->Texts(), (Texts{L"1.5E+30", L"3E+30", L"4.5E+30"})) << static_cast<int>(type);
        if (type != PolarArea) continue;
        const RectF label = recorder->Text(L"4.5E+30").bounds;
        const std::vector<PointF> ring = recorder->Strokes(kGrid).back().points;
        EXPECT_NEAR(std::max(ring.front().x, ring.back().x), label.x + label.width + 2, 1);
    }
}

// The corner of the right spoke runs towards the rim of a narrow chart as its value grows; its number stands right
// of its marker while it has the room there, and left of it once it has not.
TEST_F(RadialTest, AValueLabelNearTheRimStaysInsideTheChart) {
    constexpr Size kSize{200, 480};
    for (int32_t value = 30; value <= 40; ++value) {
        SCOPED_TRACE(value);
        NewChart(Radar, {10, value, 10, 10});
        Show(LabelPart::Value);
        control->Resize(kSize);
        Record();
        const devhost::DrawnItem& label = recorder->Text(std::to_wstring(value));
        EXPECT_LE(label.bounds.x + label.bounds.width, kSize.width);
        EXPECT_GT(label.bounds.x, kSize.width / 2);
    }
}

TEST_F(RadialTest, TheScaleReachesZeroAndBoundsOnlyWidenIt) {
    const struct {
        Values values;
        std::optional<std::pair<double, double>> bounds;
        double step;
        Texts rings;
    } cases[] = {
        {{12, 25}, {}, 10, {L"10", L"20", L"30"}},
        {{-12, -35}, {}, 10, {L"-30", L"-20", L"-10"}},
        {{12, 25}, {{15, 20}}, 10, {L"10", L"20", L"30"}},
        {{12, 15}, {{-10, 30}}, 10, {L"0", L"10", L"20", L"30"}},
        {{0, 0}, {{0, 20}}, 10, {L"10", L"20"}},
        {{0, 0}, {{0, 0}}, 10, {}},
        {{0, 0}, {}, 10, {}},
        {{1, 3}, {}, 1e-12, {L"1", L"2", L"3"}},  // the automatic step, in whole numbers
    };
    for (const auto& c : cases) {
        NewChart(Radar, c.values);
        Do("AxisStep", "c", c.step, Axis::Category);
        if (c.bounds) Do("AxisBounds", "c", c.bounds->first, c.bounds->second, Axis::Category);
        Record();
        EXPECT_EQ(recorder->Texts(), c.rings);
        EXPECT_EQ(recorder->Strokes(kGrid).size(), c.rings.size());
    }
}

TEST_F(RadialTest, AChartThatCannotBeLaidOutForgetsItsLastPicture) {
    for (const ChartType type : {Radar, PolarArea}) {
        // A polar area's label too long for the chart is cut short, and the area is drawn all the same.
        for (const bool longLabel : {type == Radar, false}) {
            NewChart(type, {10, 20, 40, 40});
            Record();
            ASSERT_EQ(Hit({320, 180}), 1);
            if (longLabel) {
                Show(LabelPart::Category);
                Do("CategoryLabel", "c", 2, std::string(200, 'w').c_str());
            } else {
                Do("SeriesValue", "c", 1, 361, 5.0);
            }
            Record();
            EXPECT_TRUE(recorder->Items().empty());
            EXPECT_EQ(Hit({320, 180}), kNoPoint);
            EXPECT_EQ(Hit({0, 0}), kNoPoint);
        }
    }
}

TEST_F(RadialTest, TheGridLiesOverOpaqueSeriesAndGivesWayToTickMarks) {
    NewChart(Radar, {40, 20, 10});
    Record();
    EXPECT_LT(FirstOf(ColourOf(1)), FirstOf(kGrid));
    const size_t spokes = recorder->Strokes(kBlack).size();

    Do("SeriesOpacity", "c", 1, 0);
    Record();
    EXPECT_GT(FirstOf(ColourOf(1)), FirstOf(kGrid));
    for (const auto& fill : recorder->Fills()) EXPECT_LT(fill.bounds.width, 20) << "only markers are filled";

    Do("GridLines", "c", false, 1);
    Record();
    EXPECT_TRUE(recorder->Strokes(kGrid).empty());
    EXPECT_EQ(recorder->Strokes(kBlack).size(), spokes + 3 * 4);
}

TEST_F(RadialTest, RadarLabelsStandAtTheSpokeEndsAndNeverOverlap) {
    NewChart(Radar, {40, 20, 10, 10}, 3);
    Show(LabelPart::Category);
    Record();
    const RectF top = recorder->Text(L"C").bounds;
    const double radius = 240 - 10 - top.height;
    EXPECT_EQ(top.x, 320);
    EXPECT_EQ(top.y, 10);
    EXPECT_EQ(recorder->Text(L"D").bounds.x, 320 + radius);
    EXPECT_EQ(recorder->Text(L"E").bounds.y, 240 + radius);
    EXPECT_EQ(recorder->Text(L"F").bounds.x + recorder->Text(L"F").bounds.width, 320 - radius);
    EXPECT_GE(recorder->Text(L"40").bounds.y, top.y + top.height - 1);

    NewChart(Radar, Values(300, 10.0));
    Show(LabelPart::Category);
    Record();
    EXPECT_TRUE(recorder->HasText(L"A"));
    EXPECT_LT(recorder->Texts().size(), 150u);
}

// A value near the rim has its number where the outer rings' numbers stand: those give way, and every value keeps its
// number.
TEST_F(RadialTest, RadarScaleNumbersGiveWayToTheValues) {
    NewChart(Radar, {4820, 3150, 940, 1710});
    Do("AxisStep", "c", 1000.0, Axis::Category);
    Show(LabelPart::Category);
    Show(LabelPart::Value);
    Record();
    const std::vector<devhost::DrawnItem> texts = recorder->Items(devhost::DrawnItem::Kind::Text);
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        for (auto later = text + 1; later != texts.end(); ++later) {
            EXPECT_FALSE(devhost::Overlap(text->bounds, later->bounds))
                << testing::PrintToString(text->text) << " " << testing::PrintToString(later->text);
        }
    }
    for (const std::wstring_view value : {L"4,820", L"3,150", L"940", L"1,710", L"1000", L"2000", L"3000"}) {
        EXPECT_TRUE(recorder->HasText(value)) << testing::PrintToString(std::wstring(value));
    }
    EXPECT_FALSE(recorder->HasText(L"5000"));
}

TEST_F(RadialTest, TheRadarLegendListsSeriesAndThePolarLegendCategories) {
    NewChart(Radar, {10, 10, 10});
    Do("SeriesName", "c", 1, "First");
    Do("SeriesName", "c", 2, "Second");
    Params().legendPosition = Position::Right;
    Record();
    EXPECT_EQ(recorder->Texts(), (Texts{L"First", L"Second", L"10"}));

    NewChart(PolarArea, {10, 10}, 3);
    Params().legendPosition = Position::Right;
    Record();
    EXPECT_EQ(recorder->Texts(), (Texts{L"C", L"D", L"10"}));
    EXPECT_NEAR(recorder->Fills(ColourOf(4)).at(0).Centre().y, recorder->Text(L"D").Centre().y, 2);
}

TEST_F(RadialTest, AWedgeIsDrawnAndHitAsFarAsItsValue) {
    NewChart(PolarArea, {40, 25, {}, 15}, 3);
    Do("SeriesValue", "c", 2, 3, 1000.0);
    const devhost::Image image = Painted();
    const struct {
        int32_t category;
        double middle, length;
    } wedges[] = {{3, 45, 240}, {4, 135, 150}, {6, 315, 90}};
    for (const auto& wedge : wedges) {
        EXPECT_EQ(ColourAt(image, At(wedge.middle, wedge.length - 5)), ColourOf(wedge.category));
        EXPECT_EQ(ColourAt(image, At(wedge.middle, wedge.length + 5)), kWhite);
        EXPECT_EQ(Hit(At(wedge.middle, wedge.length - 2)), wedge.category);
        EXPECT_EQ(Hit(At(wedge.middle, wedge.length + 2)), kNoPoint);
    }
    EXPECT_EQ(Hit(At(225, 5)), kNoPoint);
    EXPECT_EQ(Hit(kCentre), 3);
    EXPECT_EQ(TooltipAt(At(135, 100)), L"D\r\n25");
    EXPECT_EQ(Coordinate(Axis::Category, 1, 3), std::nullopt);
}

TEST_F(RadialTest, PolarRingsOpenForTheirValueAndLabelsNeedTheCategoryOption) {
    NewChart(PolarArea, {17});
    Show(LabelPart::Value);
    Record();
    ASSERT_EQ(recorder->Texts(), (Texts{L"10", L"20"}));
    const RectF label = recorder->Text(L"20").bounds;
    const std::vector<PointF> ring = recorder->Strokes(kGrid).at(1).points;
    const auto [left, right] = std::minmax(ring.front().x, ring.back().x);
    EXPECT_EQ(label.x, 320);
    EXPECT_NEAR(left, label.x - 2, 1);
    EXPECT_NEAR(right, label.x + label.width + 2, 1);

    Show(LabelPart::Category);
    Do("GridLines", "c", true, 0);
    Record();
    EXPECT_EQ(recorder->Text(L"20").bounds.x, 325);
    EXPECT_NEAR(recorder->Text(L"A").Centre().x, 320, 5);
    EXPECT_EQ(recorder->Text(L"17").bounds.y, recorder->Text(L"A").bounds.y + recorder->Text(L"A").bounds.height);
    EXPECT_EQ(recorder->Strokes(kGrid).size(), 3u);
}

TEST_F(RadialTest, PolarLabelsStayInsideTheChartAndLeaveTheAreaItsRoom) {
    // Four wedges whose labels stand at their middles, one to each corner of the chart; the one at the lower left is
    // long. The legend takes the right of the chart.
    for (const Size size : {Size{640, 480}, Size{400, 260}, Size{280, 170}}) {
        NewChart(PolarArea, {30, 150, 400, 800});
        Do("CategoryLabel", "c", 3, "Served by our range");
        Show(LabelPart::Category);
        Show(LabelPart::Value);
        Params().legendPosition = Position::Right;
        control->Resize(size);
        Record();
        const std::string at = testing::PrintToString(size);
        ASSERT_TRUE(recorder->HasText(L"400")) << at;
        for (const devhost::DrawnItem& text : recorder->Items(devhost::DrawnItem::Kind::Text)) {
            const std::string which = at + " " + testing::PrintToString(text.text);
            EXPECT_GE(text.bounds.x, 0) << which;
            EXPECT_GE(text.bounds.y, 0) << which;
            EXPECT_LE(text.bounds.x + text.bounds.width, size.width) << which;
            EXPECT_LE(text.bounds.y + text.bounds.height, size.height) << which;
        }
        // Half the radius stays the area's at least: the largest wedge (a quarter of a circle, and more than half the
        // scale) reaches an eighth of the chart's height.
        double largest = 0;
        for (const auto& fill : recorder->Fills(ColourOf(4))) largest = std::max(largest, fill.bounds.width);
        EXPECT_GE(largest, size.height / 8) << at;
    }
}

}  // namespace
}  // namespace qelmar
