// Axis labels as a host's painter receives them, for scripts a user might write.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "devhost/painter/recorder.h"
#include "tests/support/control_test.h"

namespace qelmar {
namespace {

using devhost::DrawnItem;
using Texts = std::vector<std::wstring>;
using Labels = std::vector<std::pair<double, RectF>>;

using devhost::Overlap;

// The numbers of the value axis with their boxes, in the order they stand along it: up or to the right.
Labels ValueLabels(const devhost::Recorder& recorder, bool across) {
    Labels labels;
    for (const DrawnItem& item : recorder.Items(DrawnItem::Kind::Text)) {
        wchar_t* end = nullptr;
        const double value = std::wcstod(item.text.c_str(), &end);
        if (item.text.empty() || *end != 0) continue;
        labels.emplace_back(value, item.bounds);
    }
    std::ranges::sort(labels, {}, [&](const auto& label) { return across ? label.second.x : -label.second.y; });
    return labels;
}

// At least two labels, rising along the axis, of which none touches the next.
void ExpectReadable(const Labels& labels, const std::string& what) {
    ASSERT_GE(labels.size(), 2u) << what;
    for (size_t i = 1; i < labels.size(); ++i) {
        const auto& [low, below] = labels[i - 1];
        const auto& [high, above] = labels[i];
        EXPECT_LT(low, high) << what;
        EXPECT_FALSE(Overlap(below, above)) << what << ": " << low << " and " << high;
    }
}

class AxisLabelsTest : public ControlTest {
protected:
    void ExpectLabelsClearOf(const std::wstring& chart, Size size, std::wstring_view shown,
                             const std::vector<Colour>& series);

    // The texts of that many characters or fewer that consist of digits alone, from the bottom of the picture up.
    static Texts NumbersUpwards(const devhost::Recorder& recorder) {
        std::vector<DrawnItem> numbers;
        for (const DrawnItem& item : recorder.Items(DrawnItem::Kind::Text)) {
            if (!item.text.empty() && std::ranges::all_of(item.text, [](wchar_t c) { return std::iswdigit(c); })) {
                numbers.push_back(item);
            }
        }
        std::ranges::sort(numbers, std::ranges::greater{}, [](const DrawnItem& item) { return item.bounds.y; });
        Texts texts;
        for (const DrawnItem& item : numbers) texts.push_back(item.text);
        return texts;
    }

    // Within the picture, and within what clips it; answers how many there were.
    static size_t ExpectTextsWhole(const devhost::Recorder& recorder, Size picture) {
        // Turned text comes back from its rotation a little off.
        constexpr double kSlack = 1e-6;
        const auto holds = [](const RectF& outer, const RectF& inner) {
            return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack &&
                   inner.x + inner.width <= outer.x + outer.width + kSlack &&
                   inner.y + inner.height <= outer.y + outer.height + kSlack;
        };
        const RectF whole{0, 0, 1.0 * picture.width, 1.0 * picture.height};
        const std::vector<DrawnItem> texts = recorder.Items(DrawnItem::Kind::Text);
        for (const DrawnItem& text : texts) {
            EXPECT_TRUE(holds(whole, text.bounds)) << testing::PrintToString(text.text);
            if (text.clip) {
                EXPECT_TRUE(holds(*text.clip, text.bounds)) << testing::PrintToString(text.text);
            }
        }
        return texts.size();
    }

    // The numbers lie within the picture, but for the half pixel by which a label of an odd width, centred on its
    // tick, may begin before the pixel that it is placed at.
    static void ExpectNumbersWhole(const devhost::Recorder& recorder, Size picture) {
        constexpr double kHalfPixel = 0.5;
        for (const auto& [value, box] : ValueLabels(recorder, true)) {
            EXPECT_TRUE(box.x >= -kHalfPixel && box.y >= -kHalfPixel &&
                        box.x + box.width <= picture.width + kHalfPixel &&
                        box.y + box.height <= picture.height + kHalfPixel)
                << value;
        }
    }

    // Drawn as a window draws it, its text measured as the screen measures it: the numbers of its value axis are whole
    // and can be read. The chart is deleted after.
    void ExpectValueAxisReadableOnScreen(const std::wstring& chart, Size size, bool across, const std::string& what) {
        const devhost::Recorder recorder(devhost::Recorder::Log::On, devhost::Recorder::Measures::AsOnScreen);
        Draw(chart, size);
        ExpectNumbersWhole(recorder, size);
        ExpectReadable(ValueLabels(recorder, across), what);
        Do("DeleteChart", chart);
    }

    // Of nearly the colour: the smoothing of an edge leaves a series' colour a little off.
    static bool IsAlike(Colour colour, Colour of) {
        constexpr int kTolerance = 48;
        for (int shift = 0; shift < 24; shift += 8) {
            if (std::abs(int{static_cast<uint8_t>(colour >> shift)} - int{static_cast<uint8_t>(of >> shift)}) >
                kTolerance)
                return false;
        }
        return true;
    }

    int32_t AxisPixel(const std::wstring& chart, Axis axis, int32_t code, int32_t end) {
        return Do("AxisCoordinate", chart, axis, code, end).AsInteger();
    }

    // The value a label writes, when it is a plain number.
    static std::optional<double> NumberIn(const std::wstring& text) {
        const bool plain = !text.empty() && std::ranges::all_of(text, [](wchar_t c) {
            return std::iswdigit(c) || c == L'-' || c == L'.';
        });
        return plain ? std::optional(std::stod(text)) : std::nullopt;
    }

    // Draws the chart at that size and answers the numbers of its value axis, as ValueLabels reads them.
    Labels DrawnValueLabels(const std::wstring& chart, Size size, bool across) {
        const devhost::Recorder recorder;
        Draw(chart, size);
        return ValueLabels(recorder, across);
    }
};

std::string LogLine(std::string_view bounds) {
    return R"(
        CreateChart "c" TypeLine
        ChartRectangle "c" 0 0 400 300
        SeriesValue "c" 1 150
        SeriesValue "c" 1 2000
        SeriesValue "c" 1 30000
        SeriesValue "c" 1 90000
        :logscale "c" true
    )" + std::string(bounds);
}

TEST_F(AxisLabelsTest, ALogarithmicAxisIsLabelledAtItsDecadesOrAtEvenStepsWithinOne) {
    const struct {
        std::string_view bounds;
        Texts labels;
    } cases[] = {
        {R"(AxisBounds "c" 100 100000 AxisValue)", {L"100", L"1000", L"10000", L"100000"}},
        // The decades around the data, not from 0.1.
        {"", {L"100", L"1000", L"10000", L"100000"}},
        {R"(AxisBounds "c" 150 900 AxisValue)", {L"200", L"400", L"600", L"800"}},
        {R"(AxisBounds "c" 150 9000 AxisValue)", {L"200", L"500", L"1000", L"2000", L"5000"}},
        {R"(AxisBounds "c" 300 340 AxisValue)",
         {L"300", L"305", L"310", L"315", L"320", L"325", L"330", L"335", L"340"}},
        // Bounds across 0, or at it, would fold the axis over itself, and bounds below 0 would run it backwards: it
        // spans its data.
        {R"(AxisBounds "c" -132 43 AxisValue)", {L"100", L"1000", L"10000", L"100000"}},
        {R"(AxisBounds "c" 0 1000 AxisValue)", {L"100", L"1000", L"10000", L"100000"}},
        {R"(AxisBounds "c" -111 -4 AxisValue)", {L"100", L"1000", L"10000", L"100000"}},
    };
    for (const auto& c : cases) {
        const std::wstring chart = RunScript(LogLine(c.bounds));
        devhost::Recorder recorder;
        Draw(chart);
        EXPECT_EQ(NumbersUpwards(recorder), c.labels) << c.bounds;

        // Decades are as far apart as each other, and none of the labels touch.
        std::vector<double> tops;
        for (const std::wstring& label : c.labels) tops.push_back(recorder.Text(label).bounds.y);
        for (size_t i = 1; i < tops.size(); ++i) EXPECT_GE(tops[i - 1] - tops[i], 10 + 2) << c.bounds;
        if (c.bounds.empty() || c.bounds.find("100000") != std::string_view::npos) {
            EXPECT_NEAR(tops[0] - tops[1], tops[2] - tops[3], 1) << c.bounds;
        }
    }
}

TEST_F(AxisLabelsTest, ALogarithmicAxisSpansItsDataOnEitherOrientationAndThinsItsDecades) {
    // Employment by sector: mining, construction, manufacturing and all non-farm jobs, in thousands.
    const std::wstring chart = RunScript(R"(
        CreateChart "jobs" TypeHorizontalBar
        ChartRectangle "jobs" 0 0 500 300
        SeriesValue "jobs" 1 656
        SeriesValue "jobs" 1 7601
        SeriesValue "jobs" 1 14210
        SeriesValue "jobs" 1 135450
        :logscale "jobs" true
    )");
    devhost::Recorder recorder;
    Draw(chart);
    const Texts decades{L"100", L"1000", L"10000", L"100000", L"1000000"};
    for (size_t i = 1; i < decades.size(); ++i) {
        const auto before = recorder.Text(decades[i - 1]).bounds;
        EXPECT_LT(before.x + before.width, recorder.Text(decades[i]).bounds.x) << decades[i];
    }
    EXPECT_FALSE(recorder.HasText(L"0.1"));

    // A span of twelve decades in a low picture: every other decade, or fewer.
    Do("ChartType", chart, ChartType::Line);
    Do("AxisBounds", chart, 1e-6, 1e6, Axis::Value);
    recorder.Clear();
    Draw(chart, {300, 120});
    const Texts shown = NumbersUpwards(recorder);
    EXPECT_GE(shown.size(), 2u);
    EXPECT_LE(shown.size(), 7u);
    EXPECT_TRUE(recorder.HasText(L"1"));
}

TEST_F(AxisLabelsTest, AValueAxisAtTheFarEndLeavesTheCategoryLabelsBelowThePlot) {
    for (const std::string_view type : {"TypeLine", "TypeArea"}) {
        const std::wstring chart = RunScript("CreateChart \"c\" " + std::string(type) + R"(
            ChartRectangle "c" 0 0 500 300
            ValueByCategoryName "c" "Jan" 10
            ValueByCategoryName "c" "Feb" 20
            ValueByCategoryName "c" "Mar" 15
            ValueByCategoryName "c" "Apr" 30
            AxisTitle "c" "categories" AxisCategory
            AxisCrossing "c" AxisValue AtMaximum
        )");
        devhost::Recorder recorder;
        Draw(chart);
        const int32_t bottom = AxisPixel(chart, Axis::Value, kYAxisCode, kAtMinimum);
        EXPECT_GE(recorder.Text(L"Jan").bounds.y, bottom) << type;
        EXPECT_GT(recorder.Text(L"categories").bounds.y, recorder.Text(L"Jan").bounds.y) << type;
        // The value labels stand right of their axis.
        EXPECT_GE(recorder.Text(L"30").bounds.x, AxisPixel(chart, Axis::Category, kXAxisCode, kAtMaximum)) << type;
    }
}

// Past the digits that a real holds exactly, ticks are written with an exponent, as many digits as part them.
TEST_F(AxisLabelsTest, ValuesTooLargeForTheirDigitsAreLabelledWithAnExponent) {
    const std::wstring chart = RunScript(R"(
        CreateChart "c" TypeGroupedBar
        ChartRectangle "c" 0 0 500 300
        SeriesValue "c" 1 1.5e38
        SeriesValue "c" 1 -2.5e38
        SeriesValue "c" 1 3e38
    )");
    devhost::Recorder recorder;
    Draw(chart);
    std::vector<DrawnItem> labels;
    for (const DrawnItem& text : recorder.Items(DrawnItem::Kind::Text)) {
        if (text.text == L"0" || text.text.find(L"E+") != std::wstring::npos) labels.push_back(text);
    }
    std::ranges::sort(labels, std::ranges::greater{}, [](const DrawnItem& item) { return item.bounds.y; });
    ASSERT_GE(labels.size(), 4u);
    std::vector<double> values;
    for (const DrawnItem& label : labels) {
        EXPECT_LE(label.text.size(), 8u) << testing::PrintToString(label.text);
        values.push_back(std::wcstod(label.text.c_str(), nullptr));
    }
    EXPECT_LE(values.front(), -2.5e38);
    EXPECT_GE(values.back(), 3e38);
    EXPECT_TRUE(std::ranges::count(values, 0.0) == 1);
    for (size_t i = 2; i < values.size(); ++i) EXPECT_NEAR(values[i] - values[i - 1], values[1] - values[0], 1e36);
    ExpectTextsWhole(recorder, {500, 300});
}

TEST_F(AxisLabelsTest, AScatterOfNegativeXKeepsItsXLabelsBelowThePlot) {
    const std::wstring chart = RunScript(R"(
        CreateChart "c" TypeScatter
        ChartRectangle "c" 0 0 400 300
        PairValue "c" 1 -40 10
        PairValue "c" 1 -30 20
        PairValue "c" 1 -10 30
    )");
    devhost::Recorder recorder;
    Draw(chart);
    const int32_t bottom = AxisPixel(chart, Axis::Value, kYAxisCode, kAtMinimum);
    EXPECT_GE(recorder.Text(L"-20").bounds.y, bottom);
    EXPECT_LT(recorder.Text(L"20").bounds.y, bottom);
}

TEST_F(AxisLabelsTest, AHeatMapLegendStepsEvenlyAcrossZero) {
    const std::wstring chart = RunScript(R"(
        CreateChart "c" TypeHeatMap
        ChartRectangle "c" 0 0 400 315
        HeatMapValue "c" 1 1 -50
        HeatMapValue "c" 2 1 -25
        HeatMapValue "c" 1 2 25
        HeatMapValue "c" 2 2 50
        LegendPosition "c" PositionRight
    )");
    devhost::Recorder recorder;
    Draw(chart);
    std::vector<double> tops;
    for (int32_t value = 50; value >= -50; value -= 10) tops.push_back(recorder.Text(std::to_wstring(value)).bounds.y);
    for (size_t i = 2; i < tops.size(); ++i) EXPECT_NEAR(tops[i] - tops[i - 1], tops[1] - tops[0], 1) << i;
}

TEST_F(AxisLabelsTest, ValueLabelsStandWholeBesideTheLongestBarAndAtTheCornersOfALine) {
    const std::wstring chart = RunScript(R"(
        CreateChart "c" TypeHorizontalBar
        ChartRectangle "c" 0 0 400 250
        DefaultLabelOption "c" LabelValue true
        ValueByCategoryName "c" "Seattle" 27
        ValueByCategoryName "c" "Portland" 43.07
        ValueByCategoryName "c" "Boise" 43.26667
    )");
    devhost::Recorder recorder;
    Draw(chart);
    EXPECT_TRUE(recorder.HasText(L"43.26667"));
    ExpectTextsWhole(recorder, {400, 250});

    // A line that starts and ends at the foot of its axis, and a bar chart of it.
    for (const ChartType type : {ChartType::Line, ChartType::Area, ChartType::GroupedBar}) {
        Do("DeleteChart", chart);
        RunScript(R"(
            CreateChart "c" TypeLine
            ChartRectangle "c" 0 0 400 250
            DefaultLabelOption "c" LabelValue true
            ValueByCategoryName "c" "January" 0
            ValueByCategoryName "c" "February" 2000
            ValueByCategoryName "c" "March" 2500
            ValueByCategoryName "c" "December" 0
            SeriesMarkerShape "c" 1 MarkerCircle
        )");
        Do("ChartType", chart, type);
        recorder.Clear();
        Draw(chart);
        EXPECT_EQ(std::ranges::count(recorder.Texts(), L"0"), type == ChartType::GroupedBar ? 3 : 2);
        EXPECT_LE(recorder.Text(L"0").bounds.y + 10, AxisPixel(chart, Axis::Value, kYAxisCode, kAtMinimum));
        ExpectTextsWhole(recorder, {400, 250});
    }
}

TEST_F(AxisLabelsTest, ALongAxisTitleOrFunnelLabelStaysWithinTheChart) {
    const std::wstring chart = RunScript(R"(
        CreateChart "c" TypeStackedBar
        ChartRectangle "c" 0 0 320 200
        LegendPosition "c" PositionBottom
        AxisTitle "c" "Thousand megawatt-hours" AxisValue
        SeriesName "c" 1 "Fossil"
        SeriesName "c" 2 "Nuclear"
        SeriesValue "c" 1 1 35361
        SeriesValue "c" 2 1 3853
        SeriesValue "c" 1 2 35991
        SeriesValue "c" 2 2 4574
    )");
    devhost::Recorder recorder;
    Draw(chart);
    ExpectTextsWhole(recorder, {320, 200});
    const std::vector<DrawnItem> texts = recorder.Items(DrawnItem::Kind::Text);
    const auto title =
        std::ranges::find_if(texts, [](const DrawnItem& item) { return item.text.starts_with(L"Thousand"); });
    ASSERT_NE(title, texts.end());
    EXPECT_LE(title->bounds.y + title->bounds.height, recorder.Text(L"Fossil").bounds.y);

    // Beside a legend, a funnel's plot is narrower than its last label, whose segment is high enough to hold it.
    RunScript(R"(
        CreateChart "f" TypeFunnel
        ChartRectangle "f" 0 0 360 260
        LegendPosition "f" PositionRight
        DefaultLabelOption "f" LabelCategory true
        ValueByCategoryName "f" "Visitors" 1000
        ValueByCategoryName "f" "Trials" 200
        ValueByCategoryName "f" "Customers who paid for a whole year" 150
    )");
    recorder.Clear();
    Draw("f");
    EXPECT_EQ(ExpectTextsWhole(recorder, {360, 260}), 6u);
}

// A small area whose value axis and numbers stand at the end of its one category, with the relief beside them, leaves
// the plot narrower than half that category's name: centred on it, the name would begin before the chart does.
TEST_F(AxisLabelsTest, ANameAtTheEndOfANarrowPlotStaysWithinTheChart) {
    const std::wstring chart = RunScript(R"(
        CreateChart "c" TypeArea
        ChartRectangle "c" 0 0 120 90
        ChartTitle "c" "Visits by origin"
        LegendPosition "c" PositionRight
        ValueByCategoryName "c" "Search" 18400
        ValueByCategoryName "c" "Direct" 11250
        ReliefDepth "c" 10
        AxisCrossing "c" AxisValue AtMaximum
        AxisBounds "c" 0 1 AxisCategory
    )");
    for (const std::string_view variant :
         {"", R"(ChartType "c" TypeLine)", "ChartType \"c\" TypeArea\nAxisOrientation \"c\" 1 2"}) {
        RunScript(variant);
        const devhost::Recorder recorder(devhost::Recorder::Log::On, devhost::Recorder::Measures::AsOnScreen);
        Draw(chart);
        SCOPED_TRACE(variant);
        ExpectTextsWhole(recorder, {120, 90});
        ASSERT_TRUE(recorder.HasText(L"Search"));
        // It stays below its category, as near the middle of it as the chart lets it.
        const RectF name = recorder.Text(L"Search").bounds;
        const int32_t category = AxisPixel(chart, Axis::Category, kXAxisCode, kAtMaximum);
        EXPECT_TRUE(name.x < category && category < name.x + name.width) << name.x << " " << category;
    }
}

TEST_F(AxisLabelsTest, TurnedCategoryLabelsStopShortOfTheAxisTitle) {
    const std::wstring chart = RunScript(R"(
        CreateChart "c" TypeGroupedBar
        ChartRectangle "c" 0 0 500 320
        AxisTitle "c" "Sector of the economy" AxisCategory
        ValueByCategoryName "c" "Mining and logging" 656
        ValueByCategoryName "c" "Construction" 7601
        ValueByCategoryName "c" "Transportation and warehousing" 4420
        ValueByCategoryName "c" "Utilities" 549
        ValueByCategoryName "c" "Professional and business services" 17299
        ValueByCategoryName "c" "Education and health" 17946
        ValueByCategoryName "c" "Leisure and hospitality" 12945
        ValueByCategoryName "c" "Other services" 5425
    )");
    devhost::Recorder recorder;
    Draw(chart);
    ExpectTextsWhole(recorder, {500, 320});
    const double title = recorder.Text(L"Sector of the economy").bounds.y;
    const int32_t axis = AxisPixel(chart, Axis::Value, kYAxisCode, kAtMinimum);
    size_t turned = 0;
    for (const DrawnItem& label : recorder.Items(DrawnItem::Kind::Text)) {
        if (label.angle != 90) continue;
        ++turned;
        EXPECT_GT(label.bounds.y, axis) << testing::PrintToString(label.text);
        EXPECT_LE(label.bounds.y + label.bounds.height, title) << testing::PrintToString(label.text);
    }
    EXPECT_EQ(turned, 8u);
    // The longest is cut to half the plot's height, and says so.
    EXPECT_FALSE(recorder.HasText(L"Professional and business services"));
    EXPECT_TRUE(recorder.HasText(L"Mining and logging"));
}

// A negative bar below an axis that crosses at zero inside the plot: the labels stand under the plot, which makes room
// for them whole.
TEST_F(AxisLabelsTest, TurnedCategoryLabelsOfASmallChartEndAboveItsEdge) {
    const std::wstring chart = RunExample("01-grouped-bar");
    Do("LegendPosition", chart, 0);
    Do("SeriesValue", chart, 3, 1, -21);
    control->Show(chart);
    for (const Size size : {Size{320, 200}, Size{400, 260}}) {
        control->Resize(size);
        devhost::Recorder recorder;
        control->Paint();
        ExpectTextsWhole(recorder, size);
        EXPECT_TRUE(recorder.HasText(L"Fourth quarter"));
    }
}

TEST_F(AxisLabelsTest, EveryLineOfTheAxesStandsWithinTheChart) {
    const std::wstring chart = RunScript(R"(
        CreateChart "c" TypeLine
        ChartRectangle "c" 0 0 480 300
        SeriesValue "c" 1 3
        SeriesValue "c" 1 5
        SeriesValue "c" 1 4
        SeriesValue "c" 2 2
        SeriesValue "c" 2 6
        SeriesValue "c" 2 1
    )");
    for (const std::string_view variant :
         {"", R"(AxisCrossing "c" AxisValue AtMaximum)", R"(AxisOrientation "c" 1 2)", R"(ChartType "c" TypeArea)"}) {
        RunScript(variant);
        devhost::Recorder recorder;
        Draw(chart);
        bool across = false;
        for (const DrawnItem& stroke : recorder.Strokes()) {
            across = across || (stroke.bounds.height == 0 && stroke.bounds.width >= 400);
            // What the plot clips shows no more than its clip; a line covers the pixels right of and below it.
            if (const auto& clip = stroke.clip) {
                EXPECT_TRUE(clip->x >= 0 && clip->y >= 0 && clip->x + clip->width <= 480 &&
                            clip->y + clip->height <= 300)
                    << variant;
                continue;
            }
            for (const PointF& point : stroke.points) {
                EXPECT_TRUE(point.x >= 0 && point.x <= 479 && point.y >= 0 && point.y <= 299)
                    << variant << ": " << testing::PrintToString(point.x) << ", " << point.y;
            }
        }
        EXPECT_TRUE(across) << variant << ": the category axis";
    }
}

TEST_F(AxisLabelsTest, AnEndLabelIsMeasuredAgainstItsOwnNeighbours) {
    const std::wstring chart = RunScript(R"(
        CreateChart "c" TypeGroupedBar
        ChartRectangle "c" 0 0 400 300
        SeriesValue "c" 1 -100
        SeriesValue "c" 1 40
        SeriesValue "c" 1 100
        AxisStep "c" 20 AxisValue
    )");
    const struct {
        double minimum, maximum;
        Texts shown, hidden;
    } cases[] = {
        {-100, 100, {L"-100", L"-80", L"100"}, {}},
        {-97.35, 100, {L"-80", L"100"}, {L"-97.35"}},
        // A last label longer than those below it stays hidden, a short first one shows.
        {0, 97.35, {L"0", L"80"}, {L"97.35"}},
    };
    for (const auto& c : cases) {
        Do("AxisBounds", chart, c.minimum, c.maximum, Axis::Value);
        devhost::Recorder recorder;
        Draw(chart);
        for (const std::wstring& text : c.shown) EXPECT_TRUE(recorder.HasText(text)) << c.minimum << ": " << text;
        for (const std::wstring& text : c.hidden) EXPECT_FALSE(recorder.HasText(text)) << c.minimum << ": " << text;
    }
}

TEST_F(AxisLabelsTest, EveryLogarithmicAxisWithRoomShowsTwoLabels) {
    const struct {
        std::string_view type;
        Size size;
        std::string_view bounds;
        Texts labels;
    } cases[] = {
        // Every second decade would be 100 alone.
        {"TypeLine", {160, 60}, "", {L"10", L"1000"}},
        {"TypeGroupedBar", {160, 60}, "", {L"10", L"1000"}},
        // Every fifth decade would be 100000 alone.
        {"TypeLine", {160, 60}, R"(AxisBounds "c" 10 100000 AxisValue)", {L"10", L"100000"}},
        {"TypeLine", {160, 70}, R"(AxisBounds "c" 20 5000 AxisValue)", {L"100", L"1000"}},
        {"TypeHorizontalBar", {110, 120}, R"(AxisBounds "c" 10 1000 AxisValue)", {L"10", L"100", L"1000"}},
    };
    for (const auto& c : cases) {
        const std::wstring chart = RunScript("CreateChart \"c\" " + std::string(c.type) + R"(
            SeriesValue "c" 1 15
            SeriesValue "c" 1 200
            SeriesValue "c" 1 900
            :logscale "c" true
        )" + std::string(c.bounds));
        devhost::Recorder recorder;
        Draw(chart, c.size);
        Texts shown = NumbersUpwards(recorder);
        std::ranges::sort(shown, {}, [](const std::wstring& text) { return std::stod(text); });
        EXPECT_EQ(shown, c.labels) << c.type << " " << c.size.height << " " << c.bounds;
        if (shown.size() == 2) {
            EXPECT_FALSE(Overlap(recorder.Text(shown[0]).bounds, recorder.Text(shown[1]).bounds)) << c.bounds;
        }
        Do("DeleteChart", chart);
    }
}

// A chart drawn linear, then made logarithmic over thirteen decades in a large font, where its bounds about 0 leave the
// axis to its data: the decades are chosen for the plot of the drawing under way, not from the pixels per value that
// the linear one left, so that its first drawing is labelled as the next one and as a new chart would be.
TEST_F(AxisLabelsTest, ALogarithmicAxisIsLabelledAlikeAtTheDrawingAfterALinearOne) {
    constexpr Size kSize{400, 260};
    const std::string setUp = R"(
        CreateChart "seats" TypeHorizontalBar
        ChartTitle "seats" "Seats on the town council"
        CategoryLabel "seats" 1 "Left"
        CategoryLabel "seats" 2 "Greens"
        CategoryLabel "seats" 3 "Centre"
        SeriesValue "seats" 1 9
        SeriesValue "seats" 1 7
        SeriesValue "seats" 1 14
        AxisBounds "seats" -107 269 AxisValue
    )";
    const std::string logarithmic = R"(
        SeriesValue "seats" 1 3 9e12
        :logscale "seats" true
        DefineFont 3 28 0 "Arial"
        LabelFont "seats" 3
    )";
    // The numbers written, after checking that they can be read.
    const auto drawnNumbers = [&](const std::wstring& chart, const std::string& what) {
        const devhost::Recorder recorder(devhost::Recorder::Log::On, devhost::Recorder::Measures::AsOnScreen);
        Draw(chart, kSize);
        const Labels labels = ValueLabels(recorder, true);
        ExpectReadable(labels, what);
        std::vector<double> numbers;
        for (const auto& [value, box] : labels) numbers.push_back(value);
        return numbers;
    };
    const std::wstring fresh = RunScript(setUp + logarithmic);
    const std::vector<double> expected = drawnNumbers(fresh, "a new chart");
    Do("DeleteChart", fresh);

    const std::wstring chart = RunScript(setUp);
    Draw(chart, kSize);
    RunScript(logarithmic);
    EXPECT_EQ(drawnNumbers(chart, "the first logarithmic drawing"), expected);
    EXPECT_EQ(drawnNumbers(chart, "the next one"), expected);
    Do("DeleteChart", chart);
}

// Lying bars over thirteen decades in a large font, with the legend at the right: the number of the tenth decade
// would run into the legend, and the plot cannot shrink enough for it without running it into the 1. It is left out,
// and the shorter numbers of the decades between are written, every fifth decade.
TEST_F(AxisLabelsTest, ALogarithmicAxisLeavesOutItsLongNumbersForShorterOnesBetween) {
    constexpr Size kSize{400, 260};
    const std::wstring chart = RunScript(R"(
        CreateChart "seats" TypeHorizontalBar
        ChartTitle "seats" "Seats on the town council"
        LegendPosition "seats" PositionRight
        CategoryLabel "seats" 1 "Left"
        CategoryLabel "seats" 2 "Greens"
        CategoryLabel "seats" 3 "Centre"
        CategoryLabel "seats" 4 "Liberals"
        CategoryLabel "seats" 5 "Conservatives"
        SeriesValue "seats" 1 9
        SeriesValue "seats" 1 7
        SeriesValue "seats" 1 9e12
        SeriesValue "seats" 1 6
        SeriesValue "seats" 1 13
        :logscale "seats" true
        DefineFont 3 28 0 "Arial"
        LabelFont "seats" 3
    )");
    const devhost::Recorder recorder(devhost::Recorder::Log::On, devhost::Recorder::Measures::AsOnScreen);
    Draw(chart, kSize);
    const Labels labels = ValueLabels(recorder, true);
    ExpectReadable(labels, "beside the legend");
    ExpectNumbersWhole(recorder, kSize);
    for (const auto& [value, box] : labels) {
        EXPECT_LT(value, 1e10);
        // On a decade: 1 or a power of ten.
        EXPECT_DOUBLE_EQ(std::pow(10, std::round(std::log10(value))), value);
    }
    Do("DeleteChart", chart);
}

TEST_F(AxisLabelsTest, AStepOnALogarithmicAxisCountsDecadesOrValuesWithinOne) {
    const struct {
        std::string_view settings;
        Texts labels;
    } cases[] = {
        {R"(AxisStep "c" 1 AxisValue)", {L"100", L"1000", L"10000", L"100000"}},
        {R"(AxisStep "c" 2 AxisValue)", {L"100", L"10000"}},
        {R"(AxisStep "c" 2.4 AxisValue)", {L"100", L"10000"}},
        // From the lowest decade when no multiple but one lies within.
        {R"(AxisStep "c" 3 AxisValue)", {L"100", L"100000"}},
        // Longer than all the decades, as a step for a linear axis would be: the axis' own, on either orientation.
        {R"(AxisStep "c" 20 AxisValue)", {L"100", L"1000", L"10000", L"100000"}},
        {"AxisStep \"c\" 50 AxisValue\nAxisOrientation \"c\" 0 2 3", {L"100", L"1000", L"10000", L"100000"}},
        {R"(AxisStep "c" 0.3 AxisValue)", {L"100", L"1000", L"10000", L"100000"}},
        {"AxisStep \"c\" 10 AxisValue\nAxisBounds \"c\" 300 340 AxisValue", {L"300", L"310", L"320", L"330", L"340"}},
        {"AxisStep \"c\" -2e9 AxisValue\nAxisBounds \"c\" 300 340 AxisValue",
         {L"300", L"305", L"310", L"315", L"320", L"325", L"330", L"335", L"340"}},
    };
    for (const auto& c : cases) {
        const std::wstring chart = RunScript(LogLine(c.settings));
        devhost::Recorder recorder;
        Draw(chart);
        EXPECT_EQ(NumbersUpwards(recorder), c.labels) << c.settings;
        Do("DeleteChart", chart);
    }
}

TEST_F(AxisLabelsTest, ValueLabelsOfTheOuterBarsStayClearOfTheValueAxisLabels) {
    // Monthly closing prices of 2005: Microsoft, IBM and Apple.
    std::string script = R"(
        CreateChart "c" TypeGroupedBar
        ChartRectangle "c" 0 0 480 260
        DefaultLabelOption "c" LabelValue true
    )";
    const double prices[3][6] = {{24.11, 23.15, 22.24, 23.28, 23.82, 22.93},
                                 {86.39, 85.78, 84.66, 70.77, 70.18, 68.93},
                                 {38.45, 44.86, 41.67, 36.06, 39.76, 36.81}};
    for (int series = 0; series < 3; ++series) {
        for (int month = 0; month < 6; ++month) {
            script += "SeriesValue \"c\" " + std::to_string(series + 1) + " " + std::to_string(month + 1) + " " +
                      std::to_string(prices[series][month]) + "\n";
        }
    }
    const std::wstring chart = RunScript(script);
    const struct {
        ChartType type;
        int32_t horizontal;  // the direction of the horizontal axis
    } cases[] = {
        {ChartType::GroupedBar, 1},
        {ChartType::GroupedBar, 2},
        {ChartType::HorizontalBar, 1},
        {ChartType::HorizontalBar, 2},
    };
    for (const auto& c : cases) {
        Do("ChartType", chart, c.type);
        Do("AxisOrientation", chart, 1, c.horizontal);
        for (const Size size : {Size{480, 260}, Size{260, 160}}) {
            devhost::Recorder recorder;
            Draw(chart, size);
            std::vector<DrawnItem> values, axis;
            for (const DrawnItem& item : recorder.Items(DrawnItem::Kind::Text)) {
                (item.text.find(L'.') != std::wstring::npos ? values : axis).push_back(item);
            }
            ASSERT_FALSE(values.empty());
            for (const DrawnItem& value : values) {
                for (const DrawnItem& label : axis) {
                    EXPECT_FALSE(Overlap(value.bounds, label.bounds))
                        << testing::PrintToString(value.text) << " over " << testing::PrintToString(label.text)
                        << ", type " << int(c.type) << ", direction " << c.horizontal << ", " << size.width;
                }
            }
            ExpectTextsWhole(recorder, size);
        }
    }
}

// Bicycles sold by quarter: three series close to each other, whose numbers would stand on one another or side by side
// as one. One that would run into a number written before it is left out, and none is hidden under an area painted
// after it; the first series, which lies on top, keeps all of its numbers.
TEST_F(AxisLabelsTest, ValueLabelsOfAreasAndLinesDoNotRunIntoEachOther) {
    std::string script = R"(
        CreateChart "c" TypeArea
        DefaultLabelOption "c" LabelValue true
    )";
    const int sold[3][4] = {{120, 210, 260, 150}, {90, 160, 230, 170}, {140, 240, 310, 220}};
    for (int series = 0; series < 3; ++series) {
        for (const int value : sold[series]) {
            script += "SeriesValue \"c\" " + std::to_string(series + 1) + " " + std::to_string(value) + "\n";
        }
    }
    // On one line, with less than a couple of pixels between.
    const auto runTogether = [](const RectF& a, const RectF& b) {
        constexpr double kApart = 2;
        return Overlap(a, b) || (a.y < b.y + b.height && b.y < a.y + a.height && a.x < b.x + b.width + kApart &&
                                 b.x < a.x + a.width + kApart);
    };
    const std::wstring chart = RunScript(script);
    for (const ChartType type : {ChartType::Area, ChartType::Line}) {
        Do("ChartType", chart, type);
        for (const int32_t categories : {1, 0}) {
            Do("AxisOrientation", chart, categories, 2 - categories, 3);
            for (const Size size : {Size{600, 400}, Size{300, 200}}) {
                SCOPED_TRACE(testing::Message() << int(type) << ", " << categories << ", " << size.width);
                devhost::Recorder recorder;
                Draw(chart, size);
                const std::vector<DrawnItem>& items = recorder.Items();
                for (auto text = items.begin(); text != items.end(); ++text) {
                    if (text->kind != DrawnItem::Kind::Text) continue;
                    for (auto later = text + 1; later != items.end(); ++later) {
                        const bool written = later->kind == DrawnItem::Kind::Text;
                        if (written ? !runTogether(text->bounds, later->bounds)
                                    : later->kind == DrawnItem::Kind::Stroke || !Overlap(text->bounds, later->bounds))
                            continue;
                        ADD_FAILURE() << testing::PrintToString(text->text)
                                      << (written ? " and " + testing::PrintToString(later->text) : " hidden");
                    }
                }
                for (const int value : sold[0]) EXPECT_TRUE(recorder.HasText(std::to_wstring(value))) << value;
            }
        }
    }
}

// Ranges of a few units beside one of two million million lie flat along the category axis, their numbers side by side
// at the foot of the plot: one that would run into a number written before it is left out, of its own pair or of the
// pair drawn before it. The first number written, the start of the first category of the pair drawn first (the
// last), stays.
TEST_F(AxisLabelsTest, ValueLabelsOfFlatRangesDoNotRunIntoEachOther) {
    std::string script = R"(
        CreateChart "c" TypeRange
        DefaultLabelOption "c" LabelValue true
    )";
    for (int category = 1; category <= 24; ++category) {
        for (int series = 1; series <= 4; ++series) {
            const std::string value =
                series == 4 && category == 12 ? "2e12" : std::to_string(1000 + category * 10 + series);
            script += "SeriesValue \"c\" " + std::to_string(series) + " " + value + "\n";
        }
    }
    const std::wstring chart = RunScript(script);
    for (const Size size : {Size{400, 260}, Size{700, 300}}) {
        SCOPED_TRACE(size.width);
        devhost::Recorder recorder;
        Draw(chart, size);
        std::vector<const DrawnItem*> numbers;
        for (const DrawnItem& item : recorder.Items()) {
            if (item.kind == DrawnItem::Kind::Text && item.text.size() == 5 && item.text.starts_with(L"1,")) {
                numbers.push_back(&item);
            }
        }
        ASSERT_FALSE(numbers.empty()) << testing::PrintToString(recorder.Texts());
        for (size_t i = 0; i < numbers.size(); ++i) {
            for (size_t j = i + 1; j < numbers.size(); ++j) {
                EXPECT_FALSE(Overlap(numbers[i]->bounds, numbers[j]->bounds))
                    << testing::PrintToString(numbers[i]->text) << " and " << testing::PrintToString(numbers[j]->text);
            }
        }
        EXPECT_TRUE(recorder.HasText(L"1,013"));
    }
}

// Values all below 0 put the X axis at the top bound of the value axis, whose label then stands beside the crossing:
// the X axis' 0 steps aside from the value axis' line without covering that bound. A value axis that runs on past the
// X axis keeps its 0 to the left of the line, as before.
TEST_F(AxisLabelsTest, TheZeroOfAnXAxisLeavesTheBoundOfTheValueAxisBesideItReadable) {
    const struct {
        double low, high;
        std::wstring bound;
    } cases[] = {{-104, -60, L"-60"}, {-90, -20, L"-20"}, {-50, 40, L"40"}};
    for (const auto& c : cases) {
        const std::wstring chart = RunScript(R"(
            CreateChart "c" TypeScatter
            ChartRectangle "c" 0 0 600 400
            AxisStep "c" 50 AxisCategory
            AxisBounds "c" -200 300 AxisCategory
            SeriesValue "c" 1 -150
            SeriesValue "c" 1 250
            SeriesValue "c" 2 5
            SeriesValue "c" 2 6
        )");
        Do("AxisBounds", chart, c.low, c.high, Axis::Value);
        devhost::Recorder recorder;
        Draw(chart);
        SCOPED_TRACE(testing::Message() << c.low << " " << c.high);
        ASSERT_TRUE(recorder.HasText(L"0"));
        ASSERT_TRUE(recorder.HasText(c.bound));
        EXPECT_FALSE(Overlap(recorder.Text(L"0").bounds, recorder.Text(c.bound).bounds));
        Do("DeleteChart", chart);
    }
}

TEST_F(AxisLabelsTest, ALineShowsTheZeroOfItsValueAxisUnlessTheFirstCategoryLabelMeetsIt) {
    const struct {
        std::string_view first;
        std::string_view settings;
        bool zero;
    } cases[] = {
        {"January", "", false},
        {"1", "", true},
        {"", "", true},
        {"January", R"(AxisCrossing "c" AxisCategory AtMaximum)", true},
        // The value axis stands at the last category, or the first is at the right.
        {"January", R"(AxisCrossing "c" AxisValue AtMaximum)", false},
        {"January", R"(AxisOrientation "c" 1 2)", false},
    };
    for (const ChartType type : {ChartType::Line, ChartType::Area}) {
        for (const auto& c : cases) {
            const std::wstring chart = RunScript(R"(
                CreateChart "c" TypeLine
                ChartRectangle "c" 0 0 400 250
                SeriesValue "c" 1 10
                SeriesValue "c" 1 20
                SeriesValue "c" 1 25
                CategoryLabel "c" 2 "February"
                CategoryLabel "c" 3 "March"
                CategoryLabel "c" 1 ")" + std::string(c.first) +
                                                 "\"\n" + std::string(c.settings));
            Do("ChartType", chart, type);
            devhost::Recorder recorder;
            Draw(chart);
            EXPECT_EQ(recorder.HasText(L"0"), c.zero) << c.first << " " << c.settings;
            if (c.zero && !c.first.empty() && recorder.HasText(L"0")) {
                const std::wstring first(c.first.begin(), c.first.end());
                EXPECT_FALSE(Overlap(recorder.Text(L"0").bounds, recorder.Text(first).bounds)) << c.settings;
            }
            Do("DeleteChart", chart);
        }
    }

    // A time axis starts at 0 too, but writes a date there. Microsoft's closing prices of 2005.
    const double prices[] = {24.11, 23.15, 22.24, 23.28, 23.82, 22.93, 23.64, 25.35, 23.83, 23.8, 25.71, 24.29};
    std::string script = R"(
        CreateChart "c" TypeGroupedBar
        ChartRectangle "c" 0 0 400 250
    )";
    for (int month = 1; month <= 12; ++month) {
        script += "ValueAtCategoryValue \"c\" 1 2005-" + std::string(month < 10 ? "0" : "") + std::to_string(month) +
                  "-01 " + std::to_string(prices[month - 1]) + "\n";
    }
    const std::wstring chart = RunScript(script + ":timeaxis \"c\" true\n");
    devhost::Recorder recorder;
    Draw(chart);
    EXPECT_TRUE(recorder.HasText(L"0"));
}

// An axis of a chart with nothing to draw still shows two labels. Where its series are all gone it spans 0 to 1, and
// its 0 does not give way to the categories, since 1 would then stand alone; a step longer than the bounds leaves the
// axis its two ends, as it does a bar chart's.
TEST_F(AxisLabelsTest, AnAxisOfAChartWithNothingToDrawShowsTwoLabels) {
    constexpr std::string_view kGone = R"(
        ValueByCategoryName "c" "Wind" 142
        ValueByCategoryName "c" "Solar" 74
        DeleteSeries "c" 1 -1
    )";
    constexpr std::string_view kLongStep = R"(
        AxisStep "c" 100 AxisValue
        AxisBounds "c" 6 28 AxisValue
        SeriesValue "c" 1 440
        SeriesValue "c" 2 170
    )";
    const struct {
        std::string_view type;
        std::string_view script;
        std::string_view settings;
        Texts labels;
    } cases[] = {
        // The first category label stands at the corner.
        {"TypeLine", kGone, "", {L"0", L"1"}},
        {"TypeArea", kGone, "", {L"0", L"1"}},
        // Both axes start at 0, but no category is labelled there.
        {"TypeStackedBar", kGone, R"(AxisBounds "c" 0 2 AxisCategory)", {L"0", L"1"}},
        // The categories run below 0.
        {"TypeMinMax", kGone, R"(AxisBounds "c" -1 0 AxisCategory)", {L"0", L"1"}},
        {"TypeGroupedBar", kLongStep, "", {L"6", L"28"}},
        // Two series are no quote of four values.
        {"TypeCandlestick", kLongStep, "", {L"6", L"28"}},
    };
    for (const auto& c : cases) {
        const std::wstring chart =
            RunScript("CreateChart \"c\" " + std::string(c.type) + "\nChartRectangle \"c\" 0 0 400 260\n" +
                      std::string(c.script) + std::string(c.settings));
        devhost::Recorder recorder;
        Draw(chart);
        EXPECT_EQ(NumbersUpwards(recorder), c.labels) << c.type << " " << c.settings;
        ExpectTextsWhole(recorder, {400, 260});
        Do("DeleteChart", chart);
    }
}

// A user's step longer than the bounds leaves one tick between them, the 0. A bound a few pixels from it gives way to
// its label; but where the 0 itself gives way to the category labels along the top, at the corner, the bound comes
// back, so that the axis keeps two labels.
TEST_F(AxisLabelsTest, AStepLongerThanTheBoundsKeepsTwoLabelsWhereABoundLiesByTheCorner) {
    const struct {
        std::string_view type;
        std::string_view bounds;
        std::vector<double> labels;
    } cases[] = {
        {"TypeRange", "-44 1", {-44, 1}},
        {"TypeLine", "-44 1", {-44, 0}},
        // The categories along the foot: the bound at the corner comes back, and the 0 beside it gives way.
        {"TypeRange", "-1 44", {-1, 44}},
    };
    for (const auto& c : cases) {
        const std::wstring chart = RunScript("CreateChart \"c\" " + std::string(c.type) + R"(
            ChartRectangle "c" 0 0 400 260
            AxisStep "c" 100 AxisValue
            ValueByCategoryName "c" "North" -30
            ValueByCategoryName "c" "South" -12
            ValueByCategoryName "c" "East" -25
            SeriesValue "c" 2 -8
            SeriesValue "c" 2 -3
            SeriesValue "c" 2 -20
        )" + "AxisBounds \"c\" " + std::string(c.bounds) +
                                             " AxisValue\n");
        const std::string what = std::string(c.type) + " " + std::string(c.bounds);
        const Labels labels = DrawnValueLabels(chart, {400, 260}, false);
        std::vector<double> values;
        for (const auto& [value, box] : labels) values.push_back(value);
        EXPECT_EQ(values, c.labels) << what;
        ExpectReadable(labels, what);
        Do("DeleteChart", chart);
    }
}

// A decade alone has a label at each end, where a category label meets it at the corner, below or above the plot.
TEST_F(AxisLabelsTest, AnEndLabelMeetingACategoryLabelStaysWhereItsAxisWouldKeepOne) {
    for (const std::string_view crossing : {"", R"(AxisCrossing "c" AxisCategory AtMaximum)"}) {
        const std::wstring chart = RunScript(R"(
            CreateChart "c" TypeLine
            ChartRectangle "c" 0 0 400 260
            ValueByCategoryName "c" "Riverside" 14
            ValueByCategoryName "c" "Old Town" 11
            ValueByCategoryName "c" "Harbour" 8
            :logscale "c" true
            AxisBounds "c" 1 10 AxisValue
        )" + std::string(crossing));
        devhost::Recorder recorder;
        Draw(chart);
        EXPECT_EQ(NumbersUpwards(recorder), (Texts{L"1", L"10"})) << crossing;
        Do("DeleteChart", chart);
    }
}

// Large labels crowd a short axis: of the 1000 and 1200 by the top only one stays apart, and the 0 that gave way to
// the turned category name at the corner comes back, so that the axis still shows two.
TEST_F(AxisLabelsTest, AShortAxisWhoseTopLabelsRunTogetherKeepsItsFoot) {
    for (const int font : {33, 36}) {
        std::string script = R"(
            CreateChart "c" TypeLine
            ChartRectangle "c" 0 0 400 260
            ChartTitle "c" "Household spending"
            LegendPosition "c" PositionBottom
            DefineFont 4 )" + std::to_string(font) +
                             R"( 0 "Arial"
            LabelFont "c" 4
        )";
        const std::pair<std::string_view, int> points[] = {
            {"Housing", 1150}, {"Food", 620}, {"Transport", 430}, {"Leisure", 340}, {"Savings", 460}};
        for (const auto& [name, value] : points) {
            script += "ValueByCategoryName \"c\" \"" + std::string(name) + "\" " + std::to_string(value) + "\n";
        }
        const std::wstring chart = RunScript(script);
        devhost::Recorder recorder;
        Draw(chart);
        const Texts labels = NumbersUpwards(recorder);
        ASSERT_GE(labels.size(), 2u) << font;
        EXPECT_EQ(labels.front(), L"0") << font;
        Do("DeleteChart", chart);
    }
}

// A fine fixed step on a short axis of large numbers: the stride that gives a label room would label 0, which gives
// way to the first category name at the corner, and 250 alone; a finer one labels 100 and 300 apart.
TEST_F(AxisLabelsTest, AShortAxisOfAFineStepKeepsTwoLabelsWhereTheCornerTakesOne) {
    std::string script = R"(
        CreateChart "c" TypeLine
        ChartRectangle "c" 0 0 400 260
        ChartTitle "c" "Mean temperature by month"
        LegendPosition "c" PositionBottom
        AxisTitle "c" "Degrees Celsius" AxisValue
        AxisStep "c" 5 AxisValue
        AxisBounds "c" -11 359 AxisValue
        DefineFont 2 36 0 "Arial"
        LabelFont "c" 2
    )";
    const std::string_view months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (const std::string_view month : months) {
        script += "ValueByCategoryName \"c\" \"" + std::string(month) + "\" 12\n";
    }
    const std::wstring chart = RunScript(script);
    const Labels labels = DrawnValueLabels(chart, {400, 260}, false);
    ExpectReadable(labels, "step 5 from -11 to 359");
}

// Category labels of large type, turned by the setting or by the chart, run into each other where each gets its
// category's room, across a lying axis or up an upright one: every few are left out instead.
TEST_F(AxisLabelsTest, LargeCategoryLabelsStandApart) {
    const std::wstring months[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                   L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
    // The category label orientation: 1 lays them horizontal, 2 turns them, 0 lets the chart choose.
    const struct {
        std::string_view type;
        std::string_view orientation;
    } cases[] = {
        {"TypeStackedHorizontalBar", "2"}, {"TypeStackedHorizontalBar", "0"}, {"TypeStackedHorizontalBar", "1"},
        {"TypeGroupedBar", "2"},           {"TypeGroupedBar", "0"},           {"TypeGroupedBar", "1"},
    };
    for (const auto& c : cases) {
        std::string script = "CreateChart \"c\" " + std::string(c.type) + R"(
            ChartRectangle "c" 0 0 320 240
            DefineFont 2 32 0 "Arial"
            LabelFont "c" 2
            ChartParameter "c" 5 )" +
                             std::string(c.orientation) + "\n";
        for (int month = 1; month <= 12; ++month) {
            script += "CategoryLabel \"c\" " + std::to_string(month) + " \"" + devhost::ToUtf8(months[month - 1]) +
                      "\"\nSeriesValue \"c\" 1 " + std::to_string(10 * month) + "\n";
        }
        const std::wstring chart = RunScript(script);
        devhost::Recorder recorder;
        Draw(chart);
        std::vector<RectF> shown;
        for (const std::wstring& month : months) {
            if (recorder.HasText(month)) shown.push_back(recorder.Text(month).bounds);
        }
        EXPECT_GE(shown.size(), 2u) << c.type << " " << c.orientation;
        for (size_t i = 1; i < shown.size(); ++i) {
            EXPECT_FALSE(Overlap(shown[i - 1], shown[i])) << c.type << " " << c.orientation << " " << i;
        }
        Do("DeleteChart", chart);
    }
}

TEST_F(AxisLabelsTest, AStepTooFineForItsLabelsHasEveryFewTicksLabelledAtRoundValues) {
    const struct {
        std::string_view settings;
        bool across;
        std::vector<double> some;  // of the labels shown
    } cases[] = {
        // A step of 0.5 over hundreds: ticks under a pixel apart.
        {"AxisBounds \"c\" 81 279 AxisValue", false, {100, 150, 200, 250}},
        {"AxisBounds \"c\" -279 -81 AxisValue", false, {-250, -200, -150, -100}},
        // Labels of 30 pixels on a lying axis with a step of 50, which first had room for them.
        {"ChartType \"c\" TypeStackedHorizontalBar\nAxisStep \"c\" 50 AxisValue\nDefineFont 1 30 0 \"Arial\"\n"
         "LabelFont \"c\" 1\nAxisBounds \"c\" 0 300 AxisValue",
         true,
         {0, 100, 200, 300}},
    };
    for (const auto& c : cases) {
        const std::wstring chart = RunScript(R"(
            CreateChart "c" TypeArea
            ValueByCategoryName "c" "North" 120
            ValueByCategoryName "c" "East" 180
            ValueByCategoryName "c" "South" 240
            AxisStep "c" 0.5 AxisValue
        )" + std::string(c.settings));
        const auto labels = DrawnValueLabels(chart, {400, 260}, c.across);
        ExpectReadable(labels, std::string(c.settings));
        for (const double value : c.some) {
            EXPECT_TRUE(std::ranges::count(labels, value, &std::pair<double, RectF>::first))
                << c.settings << ": " << value;
        }
        // Those shown are multiples of one step, all but the ends.
        if (labels.size() < 3) continue;
        const double stride = labels[2].first - labels[1].first;
        for (size_t i = 2; i + 1 < labels.size(); ++i) EXPECT_EQ(labels[i].first - labels[i - 1].first, stride);
        Do("DeleteChart", chart);
    }
}

// Numbers made to lie along a lying axis, whose step leaves them too little room so, are labelled every few ticks at
// round values: none runs into the next, nor into a number of the value axis where the two axes meet.
TEST_F(AxisLabelsTest, NumbersMadeToLieAlongALyingAxisAreLabelledEveryFewTicks) {
    const std::string_view points[] = {
        // Every value below the bounds: the X axis runs along the top, where the value axis ends in -133.
        "PairValue \"c\" 1 -4e11 -29\nPairValue \"c\" 1 9e12 -72\nAxisBounds \"c\" -134 -133 AxisValue",
        "PairValue \"c\" 1 3e12 40\nPairValue \"c\" 1 8.5e12 10",
        // Every X negative: the value axis stands at the right.
        "PairValue \"c\" 1 -7e12 -40\nPairValue \"c\" 1 -2e11 10",
    };
    for (const std::string_view script : points) {
        const std::wstring chart = RunScript(R"(
            CreateChart "c" TypeScatter
            ChartParameter "c" 5 1
        )" + std::string(script));
        const devhost::Recorder recorder(devhost::Recorder::Log::On, devhost::Recorder::Measures::AsOnScreen);
        Draw(chart, {400, 260});
        const Labels numbers = ValueLabels(recorder, true);
        for (size_t i = 0; i < numbers.size(); ++i) {
            for (size_t j = i + 1; j < numbers.size(); ++j) {
                EXPECT_FALSE(Overlap(numbers[i].second, numbers[j].second))
                    << script << ": " << numbers[i].first << " and " << numbers[j].first;
            }
        }
        // The X axis' numbers are those of the row that holds the most.
        std::map<double, int32_t> rows;
        for (const auto& [value, box] : numbers) ++rows[box.y];
        const double row = std::ranges::max_element(rows, {}, &std::pair<const double, int32_t>::second)->first;
        Labels along;
        std::ranges::copy_if(numbers, std::back_inserter(along),
                             [&](const auto& label) { return label.second.y == row; });
        ASSERT_GE(along.size(), 3u) << script;
        const double stride = along[2].first - along[1].first;
        for (size_t i = 2; i + 1 < along.size(); ++i) EXPECT_EQ(along[i].first - along[i - 1].first, stride) << script;
        EXPECT_EQ(std::fmod(along[1].first, stride), 0) << script;
        Do("DeleteChart", chart);
    }
}

TEST_F(AxisLabelsTest, AnEndOfTheAxisGivesWayToTheLabelItWouldRunInto) {
    const struct {
        std::string_view type;
        double minimum, maximum;
        bool across;
        double gone;
    } cases[] = {
        {"TypeGroupedBar", -183, 169, false, 169},
        {"TypeStackedHorizontalBar", 77, 465, true, 465},
        {"TypeGroupedBar", -193, 160, false, -193},
    };
    for (const auto& c : cases) {
        const std::wstring chart = RunScript("CreateChart \"c\" " + std::string(c.type) + R"(
            ValueByCategoryName "c" "North" 120
            ValueByCategoryName "c" "East" -80
            ValueByCategoryName "c" "South" 150
            AxisStep "c" 20 AxisValue
        )");
        Do("AxisBounds", chart, c.minimum, c.maximum, Axis::Value);
        const auto labels = DrawnValueLabels(chart, {400, 260}, c.across);
        const std::string what = std::string(c.type) + " " + std::to_string(c.maximum);
        ExpectReadable(labels, what);
        EXPECT_FALSE(std::ranges::count(labels, c.gone, &std::pair<double, RectF>::first)) << what;
        Do("DeleteChart", chart);
    }
}

// The same along a scatter chart's X axis: a bound half a unit past a tick of its step of 20 is written over that
// tick's number, and gives way to it. A bound clear of its neighbour keeps its label.
TEST_F(AxisLabelsTest, AnEndOfTheXAxisGivesWayToTheTickItWouldRunInto) {
    const struct {
        double minimum, maximum;
        std::vector<double> shown;
    } cases[] = {
        {147, 180.5, {147, 160, 180}},
        {-200.5, -163, {-200, -180, -163}},
    };
    for (const auto& c : cases) {
        const std::wstring chart = RunScript(R"(
            CreateChart "c" TypeScatter
            PairValue "c" 1 -190 5
            PairValue "c" 1 150 9
            PairValue "c" 1 170 3
            AxisStep "c" 20 AxisCategory
        )");
        Do("AxisBounds", chart, c.minimum, c.maximum, Axis::Category);
        const devhost::Recorder recorder;
        Draw(chart, {400, 260});
        const int32_t bottom = AxisPixel(chart, Axis::Value, kYAxisCode, kAtMinimum);
        Labels below;
        std::ranges::copy_if(ValueLabels(recorder, true), std::back_inserter(below),
                             [&](const auto& label) { return label.second.y >= bottom; });
        const std::string what = std::to_string(c.minimum) + " to " + std::to_string(c.maximum);
        ExpectReadable(below, what);
        std::vector<double> shown;
        for (const auto& [value, box] : below) shown.push_back(value);
        EXPECT_EQ(shown, c.shown) << what;
        Do("DeleteChart", chart);
    }
}

TEST_F(AxisLabelsTest, AnAxisWithNothingToSpanStillRunsFromZeroToOne) {
    const struct {
        std::string_view script;
    } cases[] = {
        {"CreateChart \"c\" TypeLine\nSeriesValue \"c\" 1 0\nSeriesValue \"c\" 1 0"},
        {"CreateChart \"c\" TypeGroupedBar\nValueByCategoryName \"c\" \"North\" 0"},
        // Values that make no quote: a stock chart has no series of its own to draw.
        {"CreateChart \"c\" TypeStockBar\nSeriesValue \"c\" 1 240\nSeriesValue \"c\" 1 170"},
        {"CreateChart \"c\" TypeCandlestick\nSeriesValue \"c\" 1 240\nSeriesValue \"c\" 1 170"},
        // X values alone, within bounds far from 0: the value axis stands at the bounds' start.
        {"CreateChart \"c\" TypeScatter\nSeriesValue \"c\" 1 34\nSeriesValue \"c\" 1 15\n"
         "AxisBounds \"c\" 15 15.5 AxisCategory"},
    };
    for (const auto& c : cases) {
        const std::wstring chart = RunScript(c.script);
        const auto labels = DrawnValueLabels(chart, {400, 260}, false);
        ExpectReadable(labels, std::string(c.script));
        if (!labels.empty()) {
            EXPECT_EQ(labels.front().first, 0) << c.script;
            EXPECT_EQ(labels.back().first, 1) << c.script;
        }
        Do("DeleteChart", chart);
    }
}

// A stock chart whose quotes were cleared, and then given the high of the first alone, spans that value alone: its axis
// reaches from it to 0, and no further than a step beyond, in even steps chosen for that reach, however far the value
// lies from 0.
TEST_F(AxisLabelsTest, AnAxisOfOneValueRunsFromZeroToItInEvenSteps) {
    constexpr double kValues[] = {8e12, -3e9, 0.35, 240};
    for (const double value : kValues) {
        const std::wstring chart = RunScript(R"(
            CreateChart "c" TypeStockBar
            CategoryLabel "c" 1 "W14"
            StockValue "c" 1 212 225 216 222
            DeleteSeries "c" 1 -1
        )");
        Do("SeriesValue", chart, 2, 1, value);
        const devhost::Recorder recorder;
        Draw(chart, {400, 260});
        Labels labels;
        for (const DrawnItem& item : recorder.Items(DrawnItem::Kind::Text)) {
            wchar_t* end = nullptr;
            const double number = std::wcstod(item.text.c_str(), &end);
            if (!item.text.empty() && *end == 0) labels.emplace_back(number, item.bounds);
        }
        std::ranges::sort(labels, {}, [](const auto& label) { return -label.second.y; });
        ExpectReadable(labels, std::to_string(value));
        if (labels.size() < 2) continue;
        EXPECT_LE(labels.front().first, std::min(value, 0.0)) << value;
        EXPECT_GE(labels.back().first, std::max(value, 0.0)) << value;
        EXPECT_LT(labels.back().first - labels.front().first, 2 * std::abs(value)) << value;
        const double step = labels[1].first - labels[0].first;
        for (size_t i = 2; i < labels.size(); ++i) {
            EXPECT_NEAR(labels[i].first - labels[i - 1].first, step, std::abs(value) * 1e-9) << value;
        }
        Do("DeleteChart", chart);
    }
}

TEST_F(AxisLabelsTest, TicksOfTinyValuesKeepTheDecimalsThatTellThemApart) {
    const struct {
        std::string_view settings;
        std::vector<double> some;  // of the labels shown
    } cases[] = {
        // From 1e-9 to 100: written with six decimals, the lowest decades all read 0.
        {":logscale \"c\" true", {1e-8, 1e-6, 1, 100}},
        {":logscale \"c\" true\nChartType \"c\" TypeGroupedBar", {1e-8, 1e-6, 1, 100}},
        // Linear, every value a few billionths.
        {"AxisBounds \"c\" 0 0.00000001 AxisValue", {0, 2e-9, 4e-9, 6e-9, 8e-9, 1e-8}},
        {"AxisBounds \"c\" -0.00000001 0 AxisValue", {-1e-8, -8e-9, -4e-9, 0}},
    };
    for (const auto& c : cases) {
        const std::wstring chart = RunScript(R"(
            CreateChart "c" TypeLine
            SeriesValue "c" 1 0.000000002
            SeriesValue "c" 1 0.0000003
            SeriesValue "c" 1 77.75
            SeriesValue "c" 1 0.000000009
        )" + std::string(c.settings));
        const auto labels = DrawnValueLabels(chart, {400, 300}, false);
        ExpectReadable(labels, std::string(c.settings));
        for (const double value : c.some) {
            EXPECT_TRUE(std::ranges::any_of(labels,
                                            [&](const auto& label) {
                                                return std::abs(label.first - value) <=
                                                       1e-3 * std::max(std::abs(value), 1e-9);
                                            }))
                << c.settings << ": " << value;
        }
        Do("DeleteChart", chart);
    }
}

TEST_F(AxisLabelsTest, LongNumbersTurnedAcrossALyingAxisAreWrittenWhole) {
    const struct {
        std::string_view settings;
        Size size;
        double largest;  // the label at the end of the axis
    } cases[] = {
        {"SeriesValue \"c\" 1 2 7000000000000\nSeriesValue \"c\" 1 4 -2.5", {320, 200}, 7e12},
        {"SeriesValue \"c\" 1 2 7000000000000\nSeriesValue \"c\" 1 4 -2.5", {400, 260}, 7e12},
        // Twelve decades in 300 pixels: turned, every one has room, up to the end.
        {"SeriesValue \"c\" 1 2 7000000000000\n:logscale \"c\" true", {400, 260}, 1e13},
        // The step of a trillion takes the axis from 44 to one trillion.
        {"SeriesValue \"c\" 1 2 -7000000000000\nChartType \"c\" TypeStackedHorizontalBar", {320, 200}, 1e12},
    };
    for (const auto& c : cases) {
        const std::wstring chart = RunScript(R"(
            CreateChart "c" TypeHorizontalBar
            ChartTitle "c" "Commuters"
            AxisTitle "c" "People" AxisValue
            CategoryLabel "c" 1 "On foot"
            CategoryLabel "c" 2 "By bus or tram"
            CategoryLabel "c" 3 "By train"
            CategoryLabel "c" 4 "By car"
            SeriesValue "c" 1 12
            SeriesValue "c" 1 31.5
            SeriesValue "c" 1 20
            SeriesValue "c" 1 44
        )" + std::string(c.settings));
        devhost::Recorder recorder;
        Draw(chart, c.size);
        for (const DrawnItem& item : recorder.Items(DrawnItem::Kind::Text)) {
            EXPECT_EQ(item.text.find(L'\x2026'), std::wstring::npos) << c.settings << ": " << item.text;
        }
        ExpectTextsWhole(recorder, c.size);
        const auto labels = ValueLabels(recorder, true);
        ExpectReadable(labels, std::string(c.settings));
        if (!labels.empty()) {
            EXPECT_EQ(labels.back().first, c.largest) << c.settings;
        }
        Do("DeleteChart", chart);
    }
}

// A legend below the chart, or a title above it, leaves the numbers little height to be turned in; and a logarithmic
// axis of many decades labels only a few, whose numbers are shorter than the longest of all. Both lie along the axis.
TEST_F(AxisLabelsTest, NumbersWithTooLittleRoomToBeTurnedLieAlongALyingAxis) {
    const struct {
        std::string_view example;
        std::string_view settings;
    } cases[] = {
        // Four series in the legend below: the numbers of 13 digits, turned, would reach into it.
        {"07-stock-bar",
         R"(
            ChartType "wheat" TypeHorizontalBar
            DefaultLabelOption "wheat" LabelValue false
            SeriesValue "wheat" 2 4 2e12
            SeriesValue "wheat" 2 3 78)"},
        {"07-stock-bar",
         R"(
            ChartType "wheat" TypeHorizontalBar
            DefaultLabelOption "wheat" LabelValue false
            SeriesValue "wheat" 2 4 -2e12
            SeriesValue "wheat" 2 3 78)"},
        // Eleven decades in a large type, above the plot and below it: every fifth is labelled.
        {"08-min-max",
         R"(
            AxisOrientation "climate" 0 1 4
            DefaultLabelOption "climate" LabelValue false
            DefineFont 2 34 0 "Arial"
            LabelFont "climate" 2
            SeriesValue "climate" 1 12 9e-9
            :logscale "climate" true)"},
        {"08-min-max",
         R"(
            AxisOrientation "climate" 0 1 3
            DefaultLabelOption "climate" LabelValue false
            DefineFont 2 34 0 "Arial"
            LabelFont "climate" 2
            SeriesValue "climate" 1 12 9e-9
            :logscale "climate" true)"},
    };
    constexpr Size kSize{400, 260};
    for (const auto& c : cases) {
        const std::wstring chart = RunExample(c.example);
        RunScript(c.settings);
        devhost::Recorder recorder;
        Draw(chart, kSize);
        ExpectTextsWhole(recorder, kSize);
        ExpectReadable(ValueLabels(recorder, true), std::string(c.settings));
        Do("DeleteChart", chart);
    }
}

// Turned, only the 0 of these numbers would be short enough to be written, and two of the long ones do not fit side by
// side across the chart: lying along the axis, the 0 and a long one are.
TEST_F(AxisLabelsTest, NumbersOfWhichTurnedOnlyOneWouldBeWrittenLieAlongALyingAxis) {
    const struct {
        std::string_view orientation;
        std::string_view value;
    } cases[] = {
        {"0 1 3", "8e12"},
        {"0 1 4", "8e12"},
        {"0 1 3", "-8e12"},
        {"0 1 4", "-8e12"},
    };
    constexpr Size kSize{400, 260};
    for (const auto& c : cases) {
        const std::wstring chart = RunExample("18-stacked-area-3d");
        const std::string what = std::string(c.orientation) + ", " + std::string(c.value);
        RunScript(R"(
            ChartType "traffic" TypeMinMax
            DefaultLabelOption "traffic" LabelValue false
            DefineFont 3 29 0 "Arial"
            LabelFont "traffic" 3
            AxisOrientation "traffic" )" +
                  std::string(c.orientation) + R"(
            SeriesValue "traffic" 1 2 )" +
                  std::string(c.value) + R"(
            SeriesValue "traffic" 1 4 0)");
        ExpectValueAxisReadableOnScreen(chart, kSize, true, what);
    }
}

// A number turned across a lying axis that is no longer than half the room is counted whole, and the plot makes room
// for it: counted at half the plot's height, numbers of 13 digits in a small chart would be left out, every one.
TEST_F(AxisLabelsTest, TurnedNumbersNoLongerThanHalfTheRoomAreGivenRoomToBeWritten) {
    const struct {
        std::string_view example;
        std::string_view calls;
    } cases[] = {
        {"14-grouped-cylinder-3d", R"(
            ChartType "rain" TypeStackedHorizontalBar
            DefaultLabelOption "rain" LabelValue false
            SeriesValue "rain" 2 2 6e12
            AxisBounds "rain" -1 3 AxisCategory)"},
        {"14-grouped-cylinder-3d", R"(
            ChartType "rain" TypeHorizontalBar
            DefaultLabelOption "rain" LabelValue false
            SeriesValue "rain" 1 3 -7e12)"},
    };
    constexpr Size kSize{400, 260};
    for (const auto& c : cases) {
        const std::wstring chart = RunExample(c.example);
        RunScript(std::string(c.calls));
        const std::string what = std::string(c.example) + std::string(c.calls);
        ExpectValueAxisReadableOnScreen(chart, kSize, true, what);
    }
}

// Numbers of 13 digits in a type of 31 points fit a chart of 400 x 260 neither turned nor along the axis: only the 0 is
// written. The plot keeps the room that the others would have taken: turned, they left a band under the plot empty
// and three of the five names out; lying, the plot shrank to give the last one room, and then had too little left for
// it beside the 0. All the names are written, and the plot keeps at least half the chart along the axis that gave
// way.
TEST_F(AxisLabelsTest, NumbersThatCannotBeWrittenLeaveThePlotItsRoom) {
    const struct {
        std::string_view example;
        std::string_view calls;
        Texts names;
        Axis along;
    } cases[] = {
        {"27-horizontal-bar",
         R"(
            DefineFont 1 31 0 "Arial"
            LabelFont "commute" 1
            DefaultLabelOption "commute" LabelValue false
            SeriesValue "commute" 1 1 9e12
            SeriesValue "commute" 1 4 0)",
         {L"On foot", L"By bus or tram", L"By train", L"By bicycle", L"By car"},
         Axis::Category},
        {"first",
         R"(
            DefineFont 2 31 0 "Arial"
            LabelFont "fruit" 2
            DefaultLabelOption "fruit" LabelPercentage false
            ChartType "fruit" TypeStackedHorizontalBar
            SeriesValue "fruit" 1 2 7e12)",
         {L"Apples", L"Pears", L"Plums", L"Quinces"},
         Axis::Value},
    };
    constexpr Size kSize{400, 260};
    for (const auto& c : cases) {
        const std::wstring chart = RunExample(c.example);
        RunScript(std::string(c.calls));
        const devhost::Recorder recorder(devhost::Recorder::Log::On, devhost::Recorder::Measures::AsOnScreen);
        Draw(chart, kSize);
        for (const std::wstring& name : c.names) {
            EXPECT_TRUE(recorder.HasText(name)) << c.example << ": " << testing::PrintToString(name);
        }
        const int32_t code = c.along == Axis::Value ? kYAxisCode : kXAxisCode;
        const int32_t length =
            std::abs(AxisPixel(chart, c.along, code, kAtMaximum) - AxisPixel(chart, c.along, code, kAtMinimum));
        EXPECT_GE(2 * length, c.along == Axis::Value ? kSize.width : kSize.height) << c.example;
        ExpectNumbersWhole(recorder, kSize);
        Do("DeleteChart", chart);
    }
}

// A logarithmic axis of twelve decades under lying bars, its numbers in a large type. Judged on the decades it had
// before it chose those it labels, its numbers lay along it, and the one written, of nine decimals, ran from under the
// names past the axis' end. Judged on the decades it labels they are turned, and turned they need only a line's height
// between them: the axis keeps decades for that, and two of its numbers are short enough to stand under it.
TEST_F(AxisLabelsTest, TurnedNumbersOfALogarithmicLyingAxisKeepTheirOwnDecades) {
    const std::wstring chart = RunExample("25-radar");
    RunScript(R"(
        ChartType "bikes" TypeHorizontalBar
        DefaultLabelOption "bikes" LabelCategory false
        DefineFont 4 37 0 "Arial"
        LabelFont "bikes" 4
        SeriesValue "bikes" 1 1 50
        SeriesValue "bikes" 1 2 100
        SeriesValue "bikes" 1 3 150
        SeriesValue "bikes" 1 4 200
        SeriesValue "bikes" 1 5 250
        SeriesValue "bikes" 1 6 300
        SeriesValue "bikes" 2 3 6e-9
        :logscale "bikes" true)");
    ExpectValueAxisReadableOnScreen(chart, {400, 260}, true, "37 points");
}

// Bars lying from the left or the right over eleven decades, their numbers in a large type that stands turned from the
// first: the decades were kept as far apart as the numbers are long, which left the axis 0.000000001 and 10 alone, and
// the first too long to be written. Turned, they need only their height between them.
TEST_F(AxisLabelsTest, ALogarithmicLyingAxisWhoseNumbersAreTurnedFromTheFirstKeepsTwo) {
    const struct {
        std::string_view orientation;
        bool fromTheRight;
    } cases[] = {{"0 1 3", false}, {"0 2 4", true}};
    constexpr Size kSize{400, 260};
    for (const auto& c : cases) {
        const std::wstring chart = RunExample("first");
        RunScript(R"(
            :logscale "fruit" true
            ValueByCategoryName "fruit" "Apples" 0
            ValueByCategoryName "fruit" "Pears" 7e-9
            DefineFont 4 36 0 "Arial"
            LabelFont "fruit" 4
            ChartType "fruit" TypeGroupedBar
            AxisOrientation "fruit" )" +
                  std::string(c.orientation));
        const devhost::Recorder recorder(devhost::Recorder::Log::On, devhost::Recorder::Measures::AsOnScreen);
        Draw(chart, kSize);
        ExpectNumbersWhole(recorder, kSize);
        Labels labels = ValueLabels(recorder, true);
        if (c.fromTheRight) std::ranges::reverse(labels);
        ExpectReadable(labels, std::string(c.orientation));
        Do("DeleteChart", chart);
    }
}

// Lying bars over two decades, their names in a large bold type: the numbers were laid along the axis for the whole
// width, and the names then left the plot too little of it for two of them side by side, so that 10 stood alone.
// Turned, they need only their height between them.
TEST_F(AxisLabelsTest, ALogarithmicLyingAxisTurnsNumbersThatTheNamesLeaveNoRoomToLie) {
    const std::wstring chart = RunExample("27-horizontal-bar");
    RunScript(R"(
        :logscale "commute" true
        DefaultLabelOption "commute" LabelValue false
        SeriesName "commute" 1 "Then"
        SeriesName "commute" 2 "Now"
        DefineFont 2 32 8 "Arial"
        LabelFont "commute" 2)");
    ExpectValueAxisReadableOnScreen(chart, {400, 260}, true, "32 points, bold");
}

// Two logarithmic value axes lying above and below the plot, of thirteen decades: turned, their long numbers would take
// half the room each and leave the plot none. They lie along their axes, every few decades labelled alike.
TEST_F(AxisLabelsTest, TwoValueAxesAcrossThePlotLayTheirLongNumbersAlongThem) {
    const std::wstring chart = RunExample("secondary-axis");
    RunScript(R"(
        :logscale "shop" true
        DefaultLabelOption "shop" LabelValue false
        SeriesValue "shop" 1 2 9e12
        SeriesValue "shop" 2 2 4e12
        AxisOrientation "shop" 0 1 3)");
    constexpr Size kSize{400, 260};
    const devhost::Recorder recorder(devhost::Recorder::Log::On, devhost::Recorder::Measures::AsOnScreen);
    Draw(chart, kSize);
    ExpectNumbersWhole(recorder, kSize);
    Labels above, below;
    for (const auto& label : ValueLabels(recorder, true)) {
        (label.second.y < kSize.height / 2 ? above : below).push_back(label);
    }
    ExpectReadable(above, "above");
    ExpectReadable(below, "below");
    // Every few decades, the same few each time; the end of the axis may be nearer.
    for (size_t i = 2; i + 1 < above.size(); ++i) {
        EXPECT_DOUBLE_EQ(above[i].first / above[i - 1].first, above[1].first / above[0].first) << above[i].first;
    }
}

// The numbers of the ends are 40 and 175; of the ticks between, every fifth is labelled, and its label is too near
// both. The two ends stand clear of each other, and they are shown.
TEST_F(AxisLabelsTest, TheEndsStandForAnAxisWhoseLabelsBetweenRunIntoThem) {
    const struct {
        std::string_view example;
        std::string_view bounds;
        bool across;
    } cases[] = {
        {"07-stock-bar", "40 175", false},
        {"07-stock-bar", "-175 -40", false},
        {"07-stock-bar", "-35 100", false},
        {"28-stacked-horizontal-bar", "40 175", true},
    };
    constexpr Size kSize{400, 260};
    for (const auto& c : cases) {
        const std::wstring chart = RunExample(c.example);
        const std::string name = c.example == "07-stock-bar" ? "wheat" : "tickets";
        RunScript(R"(
            DefaultLabelOption ")" +
                  name + R"(" LabelValue false
            DefineFont 2 40 0 "Arial"
            LabelFont ")" +
                  name + R"(" 2
            AxisBounds ")" +
                  name + "\" " + std::string(c.bounds) + " AxisValue");
        ExpectValueAxisReadableOnScreen(chart, kSize, c.across, std::string(c.example) + " " + std::string(c.bounds));
    }
}

// A category whose bars are all negative has its name across the axis from them, where the positive bars are: the plot
// makes room for it on that side, and where it cannot, the name is cut at the chart's edge. The plot stays.
TEST_F(AxisLabelsTest, ANameAcrossTheAxisFromItsNegativeBarsIsCutWhereThePlotCannotMakeRoom) {
    const struct {
        std::string_view type;
        Size size;
        bool whole;
        int32_t font = 0;  // of the labels, measured as the screen measures it; 0 keeps the chart's
    } cases[] = {
        {"TypeStackedHorizontalBar", {400, 260}, false},
        {"TypeHorizontalBar", {400, 260}, false},
        {"TypeHorizontalBar", {640, 480}, true},
        {"TypeStackedHorizontalBar", {400, 260}, false, 13},
        {"TypeStackedHorizontalBar", {400, 260}, true, 12},
    };
    for (const auto& c : cases) {
        const std::wstring chart = RunExample("36-multi-level-pie");
        RunScript(R"(
            ChartType "sales" )" +
                  std::string(c.type) + R"(
            DefaultLabelOption "sales" LabelCategory false
            DefaultLabelOption "sales" LabelValue false
            SeriesValue "sales" 1 13 34.5
            SeriesValue "sales" 1 8 -91
        )");
        if (c.font != 0) {
            RunScript("DefineFont 3 " + std::to_string(c.font) + R"( 0 "Arial"
                LabelFont "sales" 3)");
        }
        const devhost::Recorder recorder(devhost::Recorder::Log::On, c.font != 0
                                                                         ? devhost::Recorder::Measures::AsOnScreen
                                                                         : devhost::Recorder::Measures::Fixed);
        Draw(chart, c.size);
        ExpectTextsWhole(recorder, c.size);
        ExpectReadable(ValueLabels(recorder, true), std::string(c.type));
        const std::vector<DrawnItem> texts = recorder.Items(DrawnItem::Kind::Text);
        const auto name = std::ranges::find_if(
            texts, [](const DrawnItem& item) { return item.text.starts_with(L"Americas / Brazil"); });
        ASSERT_NE(name, texts.end()) << c.type;
        EXPECT_EQ(name->text == L"Americas / Brazil / Rio de Janeiro", c.whole) << c.type;
        Do("DeleteChart", chart);
    }
}

TEST_F(AxisLabelsTest, WhereTheAxesMeetAtTheTopTheValueLabelsKeepClearOfTheXLabels) {
    // Every X and every value negative: the X axis runs along the top, the value axis down the right.
    std::string script = R"(
        CreateChart "c" TypeScatter
        AxisStep "c" 20 AxisValue
    )";
    for (int32_t point = 1; point <= 6; ++point) {
        script += "SeriesValue \"c\" 1 " + std::to_string(-20 * point) + "\n";
        script += "SeriesValue \"c\" 2 " + std::to_string(-50 * point) + "\n";
    }
    const std::wstring chart = RunScript(script);
    for (const Size size : {Size{400, 260}, Size{400, 200}, Size{300, 320}}) {
        const auto labels = DrawnValueLabels(chart, size, false);
        for (size_t i = 0; i < labels.size(); ++i) {
            for (size_t j = i + 1; j < labels.size(); ++j) {
                const RectF &a = labels[i].second, &b = labels[j].second;
                EXPECT_FALSE(Overlap(a, b)) << size.height << ": " << labels[i].first << " and " << labels[j].first;
            }
        }
    }
}

// A chart turned to a type that needs more series to a point than it has draws no series; its value axis is still
// labelled as any chart's is, at its bounds and the steps between.
// Three values under 1, of an area chart 400 x 260.
constexpr std::string_view kSmallArea = R"(
    CreateChart "c" TypeArea
    SeriesValue "c" 1 0.4
    SeriesValue "c" 1 0.3
    SeriesValue "c" 1 0.5
)";

TEST_F(AxisLabelsTest, AChartWithoutSeriesOfItsTypeLabelsItsBoundsAndTheStepsBetween) {
    const struct {
        ChartType type;
        double minimum, maximum;
        std::vector<double> labels;
    } cases[] = {
        {ChartType::Candlestick, 89, 176, {89, 100, 110, 120, 130, 140, 150, 160, 170, 176}},
        {ChartType::StockBar, 89, 176, {89, 100, 110, 120, 130, 140, 150, 160, 170, 176}},
        {ChartType::Scatter, -132, -1, {-132, -120, -100, -80, -60, -40, -20, -1}},
    };
    const std::wstring chart = RunScript(kSmallArea);
    for (const auto& c : cases) {
        Do("ChartType", chart, c.type);
        Do("AxisBounds", chart, c.minimum, c.maximum, Axis::Value);
        std::vector<double> shown;
        for (const auto& [value, box] : DrawnValueLabels(chart, {400, 260}, false)) shown.push_back(value);
        EXPECT_EQ(shown, c.labels) << static_cast<int32_t>(c.type);
    }
}

// Within a decade a log axis takes the user's step where it labels the axis, and its own where that step would leave
// one label or none within the bounds, or labels on top of each other.
TEST_F(AxisLabelsTest, ALogarithmicAxisWithinADecadeTakesTheUsersStepOnlyWhereItLabelsTheAxis) {
    const struct {
        std::string_view settings;
        std::vector<double> kept;  // empty: any labels, as long as they can be read
    } cases[] = {
        {R"(AxisBounds "c" 300 340 AxisValue
            AxisStep "c" 10 AxisValue)",
         {300, 310, 320, 330, 340}},
        {R"(AxisBounds "c" 300 340 AxisValue
            AxisStep "c" 200 AxisValue)",
         {}},
        {R"(AxisBounds "c" -129 -99 AxisValue
            AxisStep "c" 200 AxisValue)",
         {}},
        {R"(AxisBounds "c" 89 176 AxisValue
            AxisStep "c" 0.5 AxisValue)",
         {}},
    };
    for (const auto& c : cases) {
        const std::wstring chart =
            RunScript(std::string(kSmallArea) + ":logscale \"c\" true\n" + std::string(c.settings));
        // The value axis stands at the left; the numbers below the plot are the categories'.
        Labels labels = DrawnValueLabels(chart, {400, 260}, false);
        std::erase_if(labels, [](const auto& label) { return label.second.x >= 40; });
        ExpectReadable(labels, std::string(c.settings));
        std::vector<double> shown;
        for (const auto& [value, box] : labels) shown.push_back(value);
        if (!c.kept.empty()) {
            EXPECT_EQ(shown, c.kept) << c.settings;
        }
    }
}

// Turned, labels longer than half the chart is high would leave no room for the plot, and would not be written where
// they reach past its foot: along a lying axis they lie along it.
TEST_F(AxisLabelsTest, ValueLabelsTooLongToTurnLieAlongALyingAxis) {
    for (const std::string_view turn : {R"(ChartType "c" TypeHorizontalBar)", R"(AxisOrientation "c" 0 1 3)"}) {
        const std::wstring chart = RunScript(R"(
            CreateChart "c" TypeGroupedBar
            ValueByCategoryName "c" "Mon" 310
            ValueByCategoryName "c" "Tue" -67
            ValueByCategoryName "c" "Wed" 4e12
            DefineFont 4 25 0 "Arial"
            LabelFont "c" 4
        )" + std::string(turn));
        devhost::Recorder recorder;
        Draw(chart, {400, 260});
        std::vector<DrawnItem> labels;
        for (const DrawnItem& item : recorder.Items(DrawnItem::Kind::Text)) {
            if (NumberIn(item.text)) labels.push_back(item);
        }
        std::ranges::sort(labels, {}, [](const DrawnItem& item) { return item.bounds.x; });
        ASSERT_GE(labels.size(), 2u) << turn;
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].angle, 0) << turn;
            if (i == 0) continue;
            EXPECT_LT(*NumberIn(labels[i - 1].text), *NumberIn(labels[i].text)) << turn;
            EXPECT_FALSE(Overlap(labels[i - 1].bounds, labels[i].bounds)) << turn;
        }
    }
}

// No text's box holds a pixel of a series' colour, in the picture the host is given; and the boxes hold letters, so
// that the recording and the picture agree.
void AxisLabelsTest::ExpectLabelsClearOf(const std::wstring& chart, Size size, std::wstring_view shown,
                                         const std::vector<Colour>& series) {
    const devhost::Image picture = Draw(chart, size);
    const devhost::Recorder recorder(devhost::Recorder::Log::On, devhost::Recorder::Measures::AsOnScreen);
    Draw(chart, size);
    const auto isSeries = [&](Colour colour) {
        return std::ranges::any_of(series, [&](Colour of) { return IsAlike(colour, of); });
    };
    EXPECT_TRUE(recorder.HasText(shown));
    int32_t lettered = 0;
    for (const DrawnItem& text : recorder.Items(DrawnItem::Kind::Text)) {
        // The box of the letters, less the pixel at its rim that the next mark may touch.
        const int32_t left = std::max(static_cast<int32_t>(text.bounds.x) + 1, 0);
        const int32_t top = std::max(static_cast<int32_t>(text.bounds.y) + 1, 0);
        const int32_t right = std::min(static_cast<int32_t>(text.bounds.x + text.bounds.width) - 1, size.width);
        const int32_t bottom = std::min(static_cast<int32_t>(text.bounds.y + text.bounds.height) - 1, size.height);
        std::optional<Point> under;
        bool dark = false;
        for (int32_t y = top; y < bottom && !under; ++y) {
            for (int32_t x = left; x < right && !under; ++x) {
                const Colour colour = picture.ColourAt(x, y);
                if (isSeries(colour)) under = Point{x, y};
                dark = dark || std::max({colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF}) < 0x80;
            }
        }
        if (under)
            ADD_FAILURE() << testing::PrintToString(text.text) << " over a series at " << under->x << ", " << under->y;
        lettered += dark;
    }
    EXPECT_GE(lettered, 6) << "the texts stand where the picture has letters";
}

// Where values run below an axis that crosses inside the plot, the labels at that axis would stand under the lines and
// areas: a user could not read them. Some winter days in Seattle, their highs and lows in degrees, the lows below 0 on
// many of them: no label may hold a pixel of a series' colour, in the picture the host is given.
TEST_F(AxisLabelsTest, LabelsOfAnAxisCrossingInsideThePlotStandClearOfLinesAndAreas) {
    const struct {
        const char* day;
        double high, low;
    } days[] = {
        {"2012-12-28", 8.3, 3.9},  {"2012-12-29", 5.0, 3.3},  {"2012-12-30", 4.4, 0.0},  {"2012-12-31", 3.3, -1.1},
        {"2013-01-01", 5.0, -2.8}, {"2013-01-02", 6.1, -1.1}, {"2013-01-03", 6.7, -1.7}, {"2013-01-04", 10.0, 2.2},
        {"2013-01-05", 6.7, 4.4},  {"2013-01-06", 7.2, 2.8},  {"2013-01-07", 10.0, 4.4}, {"2013-01-08", 11.7, 5.6},
        {"2013-01-09", 10.0, 1.7}, {"2013-01-10", 3.3, -0.6}, {"2013-01-11", 2.8, -2.8}, {"2013-01-12", 2.8, -3.9},
        {"2013-01-13", 2.2, -4.4}, {"2013-01-14", 3.3, -2.2}, {"2013-01-15", 6.7, -0.6}, {"2013-01-16", 6.1, -3.9},
        {"2013-01-17", 3.9, -2.8}, {"2013-01-18", 3.3, -1.1}, {"2013-01-19", 1.1, -0.6}, {"2013-01-20", 3.3, -0.6},
    };
    constexpr Colour kHigh = 0x0E7FFF, kLow = 0xB4771F;
    const struct {
        std::string_view type;
        bool timed;
        std::string_view more;
        Size size;
        std::wstring_view shown;  // a label of the category axis
    } cases[] = {
        {"TypeLine", true, "", {900, 500}, L"2013"},
        {"TypeLine", true, "", {360, 240}, L"2013"},
        {"TypeLine", false, "", {400, 260}, L"01-13"},
        {"TypeArea", false, "", {400, 260}, L"01-13"},
        {"TypeArea", false, R"(AxisOrientation "c" 0 1 3)", {400, 320}, L"01-13"},
        {"TypeLine", true, R"(AxisOrientation "c" 0 1 3)", {400, 320}, L"2013"},
        // values that run against the pixels: the lowest at the right, or at the top
        {"TypeArea", false, R"(AxisOrientation "c" 0 2 3)", {400, 320}, L"01-13"},
        {"TypeLine", true, R"(AxisOrientation "c" 1 1 4)", {400, 260}, L"2013"},
        // the lows as a line beside bars of the highs, which are all above 0
        {"TypeGroupedBar", false, "SeriesKind \"c\" 2 TypeLine", {400, 260}, L"01-13"},
        {"TypeHorizontalBar", false, "SeriesKind \"c\" 2 TypeLine", {400, 320}, L"01-13"},
        // a type changed there and back
        {"TypeLine", false, "ChartType \"c\" TypeGroupedBar\nChartType \"c\" TypeLine", {400, 260}, L"01-13"},
    };
    for (const auto& c : cases) {
        std::string script = "CreateChart \"c\" " + std::string(c.type) + R"(
            LegendPosition "c" PositionBottom
            Gradient "c" false
            SeriesName "c" 1 "High"
            SeriesColour "c" 1 0x0E7FFF
            SeriesName "c" 2 "Low"
            SeriesColour "c" 2 0xB4771F
        )";
        if (c.timed) script += ":timeaxis \"c\" true\n";
        int32_t category = 0;
        for (const auto& [day, high, low] : days) {
            const std::string at = c.timed ? std::string(day) : std::to_string(++category);
            const std::string how = c.timed ? "ValueAtCategoryValue \"c\" " : "SeriesValue \"c\" ";
            script += how + "1 " + (c.timed ? at + " " : "") + std::to_string(high) + "\n";
            script += how + "2 " + (c.timed ? at + " " : "") + std::to_string(low) + "\n";
            if (!c.timed) script += "CategoryLabel \"c\" " + at + " \"" + std::string(day + 5) + "\"\n";
        }
        const std::wstring chart = RunScript(script + std::string(c.more));
        SCOPED_TRACE(testing::Message() << c.type << " " << c.more << " " << c.size.width);
        ExpectLabelsClearOf(chart, c.size, c.shown, {kHigh, kLow});
        Do("DeleteChart", chart);
    }
}

// Monthly sales on the primary axis, within those bounds, and the share of returns on the secondary axis from 0 to 5:
// a chart "c" of that type.
std::string SalesAndReturns(std::string_view type, std::string_view salesBounds, Colour returnsColour,
                            const std::array<double, 8>& returns) {
    std::string script = "CreateChart \"c\" " + std::string(type) + R"(
        LegendPosition "c" PositionBottom
        Gradient "c" false
        SeriesColour "c" 1 0xB4771F
        SeriesAxis "c" 2 AxisSecondary
        AxisBounds "c" 0 5 AxisSecondary
        AxisBounds "c" )" +
                         std::string(salesBounds) + " AxisValue\nSeriesColour \"c\" 2 " +
                         std::to_string(returnsColour) + "\n";
    constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug"};
    constexpr std::array kSales{48.0, 52.0, 61.0, 57.0, 66.0, 73.0, 70.0, 81.0};
    for (size_t month = 0; month < kMonths.size(); ++month) {
        const std::string at = std::to_string(month + 1);
        script += "CategoryLabel \"c\" " + at + " \"" + kMonths[month] + "\"\n";
        script += "SeriesValue \"c\" 1 " + at + " " + std::to_string(kSales[month]) + "\n";
        script += "SeriesValue \"c\" 2 " + at + " " + std::to_string(returns[month]) + "\n";
    }
    return script;
}

// A series on the secondary axis is drawn to its own scale: all its values above 0, it may still run through the labels
// where the primary axis crosses inside the plot. The sales are cut so that 0 stands in the middle.
TEST_F(AxisLabelsTest, LabelsStandClearOfALineOnTheSecondaryAxis) {
    constexpr Colour kSales = 0xB4771F, kReturns = 0x0E7FFF;
    const struct {
        std::string_view more;
        Size size;
    } cases[] = {
        {"", {400, 260}},
        {"SeriesKind \"c\" 2 TypeArea", {400, 260}},
        {R"(AxisOrientation "c" 0 1 3)", {400, 320}},
        // a second drawing after the type has gone to bars and back
        {"ChartType \"c\" TypeGroupedBar\nChartType \"c\" TypeLine", {400, 260}},
    };
    for (const auto& c : cases) {
        const std::wstring chart =
            RunScript(SalesAndReturns("TypeLine", "-90 110", kReturns, {1.2, 0.8, 2.9, 1.6, 0.6, 2.2, 1.1, 0.9}) +
                      std::string(c.more));
        SCOPED_TRACE(c.more);
        ExpectLabelsClearOf(chart, c.size, L"Mar", {kSales, kReturns});
        Do("DeleteChart", chart);
    }
}

// An area on the secondary axis is filled from that axis' 0: with all its values above its bounds it covers the plot
// from end to end, under the labels of a category axis that crosses at the top of bounds below 0. The labels stand at
// the plot's foot, whatever the primary values: here all above their bounds, and so not drawn.
TEST_F(AxisLabelsTest, LabelsStandClearOfAnAreaOnTheSecondaryAxisThatFillsThePlot) {
    constexpr Colour kSales = 0xB4771F, kReturns = 0x2080F0, kReturnsFill = 0x60C0FF;
    const struct {
        std::string_view type, more;
        Size size;
    } cases[] = {
        {"TypeArea", "", {400, 260}},
        {"TypeArea", "", {640, 480}},
        {"TypeLine", "SeriesKind \"c\" 2 TypeArea", {400, 260}},
        {"TypeArea", R"(AxisBounds "c" 2 5 AxisSecondary)", {400, 260}},
        {"TypeArea", R"(AxisOrientation "c" 0 1 3)", {400, 320}},
        // a second drawing after the type has gone to bars and back
        {"TypeArea", "ChartType \"c\" TypeGroupedBar\nChartType \"c\" TypeArea", {400, 260}},
    };
    for (const auto& c : cases) {
        const std::wstring chart = RunScript(
            SalesAndReturns(c.type, "-160 -10", kReturns, {12, 8, 29, 16, 6, 22, 11, 9}) + std::string(c.more));
        SCOPED_TRACE(testing::Message() << c.type << " " << c.more << " " << c.size.width);
        ExpectLabelsClearOf(chart, c.size, L"Mar", {kSales, kReturns, kReturnsFill});
        Do("DeleteChart", chart);
    }
}

// Where the values run down, the room kept for the markers at the top lies beyond the value axis' start, and the
// category axis stands below it with its labels above. An area drawn from 0 under bounds above 0, on either scale,
// stops at that axis, as it stops at the plot's foot where the values run up: it does not run on under the labels.
TEST_F(AxisLabelsTest, SeriesBelowTheValueBoundsStopAtACategoryAxisAtTheTop) {
    constexpr Colour kSeries = 0x2080F0, kFill = 0x60C0FF;  // an area is filled in a lighter shade
    for (const std::string_view scale : {"", R"(:logscale "c" true)"}) {
        std::string script = R"(
            CreateChart "c" TypeArea
            LegendPosition "c" PositionNone
            PointSize "c" 7
            Gradient "c" false
            SeriesColour "c" 1 0x2080F0
            AxisBounds "c" 1 5 AxisValue
            AxisOrientation "c" 1 1 4
        )";
        constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
        constexpr std::array kValues{2.0, 4.0, 3.0, 4.5, 2.5, 3.5};
        for (size_t month = 0; month < kMonths.size(); ++month) {
            const std::string at = std::to_string(month + 1);
            script += "CategoryLabel \"c\" " + at + " \"" + kMonths[month] + "\"\n";
            script += "SeriesValue \"c\" 1 " + at + " " + std::to_string(kValues[month]) + "\n";
        }
        const std::wstring chart = RunScript(script + std::string(scale));
        SCOPED_TRACE(scale);
        ExpectLabelsClearOf(chart, {400, 260}, L"Mar", {kSeries, kFill});
        Do("DeleteChart", chart);
    }
}

// Where the categories run leftwards, the room kept for the markers at the right end lies beyond the value axis, which
// stands at the first category with its numbers to its right. A marker there is cut at that axis, as it is at the
// plot's left edge where they run rightwards: it was drawn whole, over the numbers beside its value.
TEST_F(AxisLabelsTest, AMarkerAtTheFirstCategoryLeavesTheValueAxisNumbersClear) {
    constexpr Colour kSeries = 0x2080F0;
    for (const std::string_view orientation : {"1 2 3", "1 2 4", "1 1 3"}) {
        std::string script = R"(
            CreateChart "c" TypeLine
            LegendPosition "c" PositionNone
            Gradient "c" false
            PointSize "c" 12
            AxisBounds "c" 0 100 AxisValue
            AxisStep "c" 10 AxisValue
            AxisBounds "c" 2 4 AxisCategory
        )";
        constexpr std::array kValues{20.0, 55.0, 35.0, 75.0, 45.0};
        for (size_t at = 0; at < kValues.size(); ++at) {
            script += "SeriesValue \"c\" 1 " + std::to_string(at + 1) + " " + std::to_string(kValues[at]) + "\n";
        }
        script += "SeriesMarkerShape \"c\" 1 1\nSeriesColour \"c\" 1 0x2080F0\n";
        const std::wstring chart = RunScript(script + "AxisOrientation \"c\" " + std::string(orientation));
        SCOPED_TRACE(orientation);
        ExpectLabelsClearOf(chart, {400, 260}, L"60", {kSeries});
        Do("DeleteChart", chart);
    }
}

// A point that the category bounds leave alone on the plot, with its neighbours beyond them, or the only value of its
// series, is drawn as a dot a little wider than the pen. At 0 it stands on the category axis where that crosses inside
// the plot, over the label of its own category: a thick pen's dot reached into that label's box.
TEST_F(AxisLabelsTest, ADotOfALonePointOnTheCategoryAxisLeavesItsLabelClear) {
    constexpr Colour kSeries = 0x2080F0, kFill = 0x60C0FF;
    const struct {
        std::string_view type;
        int32_t width;
        std::string_view more;
    } cases[] = {
        {"TypeArea", 4, R"(AxisBounds "c" 5 7 AxisCategory)"},
        {"TypeLine", 6, R"(AxisBounds "c" 5 7 AxisCategory)"},
        {"TypeLine", 5, "DeleteSeries \"c\" 1 -1\nSeriesValue \"c\" 1 5 0"},
        {"TypeArea", 6, "AxisBounds \"c\" 5 7 AxisCategory\nAxisOrientation \"c\" 0 1 3"},
        {"TypeLine", 2, R"(AxisBounds "c" 5 7 AxisCategory)"},
    };
    for (const auto& c : cases) {
        std::string script = "CreateChart \"c\" " + std::string(c.type) + R"(
            LegendPosition "c" PositionNone
            Gradient "c" false
            SeriesColour "c" 1 0x2080F0
            AxisBounds "c" -180 170 AxisValue
        )";
        constexpr std::array kNames{"Housing", "Food", "Transport", "Leisure", "Savings"};
        constexpr std::array kValues{1150.0, 620.0, 430.0, 380.0, 0.0};
        for (size_t at = 0; at < kNames.size(); ++at) {
            script += "CategoryLabel \"c\" " + std::to_string(at + 1) + " \"" + kNames[at] + "\"\n";
            script += "SeriesValue \"c\" 1 " + std::to_string(at + 1) + " " + std::to_string(kValues[at]) + "\n";
        }
        script += "LineWidth \"c\" 1 " + std::to_string(c.width) + "\n" + std::string(c.more);
        const std::wstring chart = RunScript(script);
        SCOPED_TRACE(testing::Message() << c.type << " " << c.width << " " << c.more);
        ExpectLabelsClearOf(chart, {400, 260}, L"Savings", {kSeries, kFill});
        Do("DeleteChart", chart);
    }
}

// Between the panels of a two-sided chart on a time axis, the rows of months and years stand beside the days, each in
// its own part of the middle column: they ran leftwards from it over the bars of the left panel. With value bounds
// given before the values, and drawn twice.
TEST_F(AxisLabelsTest, TheRowsOfATwoSidedTimeAxisStandBetweenItsPanels) {
    constexpr Colour kMen = 0xB4771F, kWomen = 0x0E7FFF;
    std::string script = R"(
        CreateChart "town" TypeTwoSidedBar
        LegendPosition "town" PositionNone
        Gradient "town" false
        SeriesColour "town" 1 0xB4771F
        SeriesOnSecondaryAxis "town" 1 true
        SeriesColour "town" 2 0x0E7FFF
        :timeaxis "town" true
        TimeAxisUnits "town" 3
        AxisBounds "town" 0 4000 AxisValue
    )";
    const struct {
        const char* day;
        int32_t men, women;
    } days[] = {{"2024-02-20T08:00", 3420, 3260},
                {"2024-02-24T08:00", 3810, 3640},
                {"2024-03-03T08:00", 4460, 3990},
                {"2024-03-13T08:00", 2460, 2390}};
    for (const auto& [day, men, women] : days) {
        script += "ValueAtCategoryValue \"town\" 1 " + std::string(day) + " " + std::to_string(men) + "\n";
        script += "ValueAtCategoryValue \"town\" 2 " + std::string(day) + " " + std::to_string(women) + "\n";
    }
    const std::wstring chart = RunScript(script);
    for (int32_t drawing = 0; drawing < 2; ++drawing) {
        SCOPED_TRACE(drawing);
        ExpectLabelsClearOf(chart, {400, 260}, L"2024", {kMen, kWomen});
    }
    Do("DeleteChart", chart);
}

}  // namespace
// Where the category bounds cut the series, the lines run on towards the points beyond them, and stop where the
// category axis ends. Its far end keeps a few pixels for the markers of the last points: a line must not run on through
// them across a value axis standing there, and over its numbers.
TEST_F(AxisLabelsTest, ALineCutByTheCategoryBoundsStopsAtTheValueAxisAtItsEnd) {
    constexpr Colour kSeries = 0x2080F0;
    const struct {
        std::string_view type;
        std::string_view orientation;
    } cases[] = {
        // the categories running to the left, which puts the value axis at the right; the values up or down
        {"TypeLine", R"(AxisOrientation "c" 1 2 3)"},
        {"TypeLine", R"(AxisOrientation "c" 1 2 4)"},
        {"TypeArea", R"(AxisOrientation "c" 1 2 3)"},
    };
    for (const auto& c : cases) {
        std::string script = "CreateChart \"c\" " + std::string(c.type) + R"(
            LegendPosition "c" PositionNone
            ShowMarkers "c" false
            PointSize "c" 6
            Gradient "c" false
            SeriesColour "c" 1 0x2080F0
            AxisBounds "c" 3 4 AxisCategory
            AxisBounds "c" -10 10 AxisValue
        )";
        const double values[] = {-9, -6, -3, 2, 6, 9};
        for (int32_t point = 1; point <= 6; ++point) {
            script += "SeriesValue \"c\" 1 " + std::to_string(point) + " " + std::to_string(values[point - 1]) + "\n";
        }
        const std::wstring chart = RunScript(script + std::string(c.orientation));
        SCOPED_TRACE(testing::Message() << c.type << " " << c.orientation);
        constexpr Size kSize = {400, 260};
        const devhost::Image picture = Draw(chart, kSize);
        const devhost::Recorder recorder(devhost::Recorder::Log::On, devhost::Recorder::Measures::AsOnScreen);
        Draw(chart, kSize);
        // The numbers of the value axis at the right begin beyond the axis line.
        int32_t edge = kSize.width;
        for (const DrawnItem& text : recorder.Items(DrawnItem::Kind::Text)) {
            if (text.text == L"-10" || text.text == L"-5" || text.text == L"10") {
                edge = std::min(edge, static_cast<int32_t>(text.bounds.x));
            }
        }
        ASSERT_LT(edge, kSize.width) << "the value axis is labelled";
        int32_t rightmost = -1;
        for (int32_t y = 0; y < kSize.height; ++y) {
            for (int32_t x = 0; x < kSize.width; ++x) {
                if (IsAlike(picture.ColourAt(x, y), kSeries)) rightmost = std::max(rightmost, x);
            }
        }
        ASSERT_GE(rightmost, 0) << "the line is drawn";
        EXPECT_LT(rightmost, edge) << "the line runs into the value axis' numbers";
        Do("DeleteChart", chart);
    }
}

}  // namespace qelmar
