// A chart pays for the values that it holds, not for the point numbers that they stand at.

#include <windows.h>

#include <psapi.h>

#include <chrono>

#include "devhost/library.h"
#include "devhost/painter/recorder.h"
#include "devhost/work_time.h"
#include "qelmar/parameter_codes.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

constexpr int32_t kLastPoint = 1 << 25;
constexpr int32_t kSeriesCount = 200;
constexpr double kGigabyte = 1 << 30;

// What the process has committed for itself, as the system counts it.
double PrivateBytes() {
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
    return static_cast<double>(std::max(counters.PrivateUsage, counters.WorkingSetSize));
}

// The checked build traps undefined behaviour and fills every block that it hands out, and its tests run side by side.
double SecondsAllowed() { return devhost::LibraryPath().find(L"release") != std::wstring::npos ? 1 : 20; }

class FarPoints : public HostTest {
protected:
    // Series n holds n at `point`.
    void FillAt(int32_t point) {
        for (int32_t series = 1; series <= kSeriesCount; ++series) Do("SeriesValue", "c", series, point, series);
    }

    double ValueAt(int32_t series, int32_t point) { return Do("ValueAt", "c", series, point).AsReal(); }

    double SecondsToDraw() {
        const auto start = std::chrono::steady_clock::now();
        Draw("c", {640, 400});
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

TEST_F(FarPoints, TwoHundredSeriesOfOneValueAtTheLastPointTakeLittleMemoryAndTime) {
    Do("CreateChart", "c", ChartType::Line);
    const double before = PrivateBytes();
    FillAt(kLastPoint);
    const double seconds = SecondsToDraw();
    EXPECT_LT(PrivateBytes() - before, kGigabyte);
    EXPECT_LT(seconds, SecondsAllowed());

    EXPECT_EQ(ValueAt(kSeriesCount, kLastPoint), kSeriesCount);
    EXPECT_EQ(ValueAt(1, kLastPoint - 1), 0) << "a point never written has no value";
    EXPECT_EQ(Call("SeriesValue", "c", 1, kLastPoint + 1, 1.0).status, Status::NotStored);
}

TEST_F(FarPoints, BelowZeroKeepTheirValuesThroughDrawingsAndATypeChange) {
    Do("CreateChart", "c", ChartType::GroupedBar);
    const double before = PrivateBytes();
    FillAt(-kLastPoint);
    SecondsToDraw();
    Do("ChartType", "c", ChartType::Line);
    SecondsToDraw();
    Do("ChartType", "c", ChartType::GroupedBar);
    const double seconds = SecondsToDraw();
    EXPECT_LT(PrivateBytes() - before, kGigabyte);
    EXPECT_LT(seconds, SecondsAllowed());

    for (const int32_t series : {1, 77, kSeriesCount}) {
        EXPECT_EQ(ValueAt(series, -kLastPoint), series);
        EXPECT_EQ(ValueAt(series, 1 - kLastPoint), 0);
    }
}

// Millions of points between the first and the last hold nothing, and a drawing passes over them, either way along.
// A whole chart lists only the categories that have a value where it draws nothing for the others. A waterfall keeps
// its level across the empty categories, and draws them once for each pixel that they share. A funnel, a pyramid, a
// waffle and circles give empty categories a place, but no more of them than a chart can show.
TEST_F(FarPoints, WithNothingBetweenThemDrawAsQuickly) {
    const struct {
        ChartType type;
        int32_t first;
        bool reduced = true;
    } cases[] = {{ChartType::Line, 1},
                 {ChartType::Line, -kLastPoint, false},
                 {ChartType::GroupedBar, 1},
                 {ChartType::StackedBar, -kLastPoint},
                 {ChartType::HorizontalBar, -kLastPoint},
                 {ChartType::Pie, 1},
                 {ChartType::MeshDonut, -kLastPoint},
                 {ChartType::Waterfall, 1},
                 {ChartType::Waterfall, -kLastPoint},
                 {ChartType::Funnel, 1},
                 {ChartType::Pyramid, -kLastPoint},
                 {ChartType::Waffle, 1},
                 {ChartType::Circles, -kLastPoint},
                 {ChartType::StackedColumn, 1},
                 {ChartType::Scatter, 1},
                 {ChartType::Bubble, -kLastPoint},
                 {ChartType::HeatMap, 1},
                 {ChartType::Candlestick, -kLastPoint}};
    for (const auto& [type, first, reduced] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("CreateChart", "c", type);
        Do("ChartParameter", "c", ParameterCode::ReduceDenseSeries, reduced);
        const double before = PrivateBytes();
        FillAt(first);
        FillAt(kLastPoint);
        EXPECT_LT(SecondsToDraw(), SecondsAllowed());
        EXPECT_LT(PrivateBytes() - before, kGigabyte);
        EXPECT_EQ(ValueAt(kSeriesCount, first), kSeriesCount);
        EXPECT_EQ(ValueAt(kSeriesCount, kLastPoint), kSeriesCount);
    }
}

// A whole chart's legend lists its categories, and those never written between the first and a far one show alike:
// they are measured once, and only those that fit are drawn.
TEST_F(FarPoints, AWholeChartsLegendPassesOverTheCategoriesNeverWritten) {
    for (const ChartType type : {ChartType::Waffle, ChartType::Funnel, ChartType::Pyramid, ChartType::Circles}) {
        SCOPED_TRACE(static_cast<int>(type));
        RunScript("CreateChart \"c\" " + std::to_string(static_cast<int>(type)) + R"(
LegendPosition "c" PositionRight
CategoryLabel "c" 1 "first"
SeriesValue "c" 1 1 30
SeriesValue "c" 1 2 20)");
        Do("CategoryLabel", "c", kLastPoint / 4, "far");
        Do("SeriesValue", "c", 1, kLastPoint / 4, 50.0);
        const double before = PrivateBytes();
        EXPECT_LT(SecondsToDraw(), SecondsAllowed());
        EXPECT_LT(SecondsToDraw(), SecondsAllowed()) << "a second drawing";
        EXPECT_LT(PrivateBytes() - before, kGigabyte / 4);
        EXPECT_EQ(ValueAt(1, kLastPoint / 4), 50);
    }
}

// The same from the first category number allowed to the last, with the legend at a side and at the top: the tens of
// millions of entries between are counted for its rows and columns, but kept and measured as one.
TEST_F(FarPoints, ALegendOverTheWholeRangeOfCategoriesKeepsOneSizeForTheEmptyOnes) {
    for (const ChartType type : {ChartType::Waffle, ChartType::Funnel, ChartType::Ring, ChartType::PolarArea}) {
        for (const char* position : {"PositionRight", "PositionTop"}) {
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type) << " " << position);
            RunScript("CreateChart \"c\" " + std::to_string(static_cast<int>(type)) + "\nLegendPosition \"c\" " +
                      position);
            Do("CategoryLabel", "c", -kLastPoint, "first");
            Do("SeriesValue", "c", 1, -kLastPoint, 30.0);
            Do("SeriesValue", "c", 1, 1 - kLastPoint, 20.0);
            Do("CategoryLabel", "c", kLastPoint, "last");
            Do("SeriesValue", "c", 1, kLastPoint, 50.0);
            EXPECT_LT(SecondsToDraw(), SecondsAllowed());
            const devhost::Recorder recorder;
            Draw("c", {640, 400});
            EXPECT_TRUE(recorder.HasText(L"first"));
            EXPECT_FALSE(recorder.HasText(L"last")) << "tens of millions of entries before it, and no room for them";
        }
    }
}

// A pie's legend lists the categories that have a slice, however far apart; a stacked column's lists every category,
// from the last one down, in one column where no grid of them fits.
TEST_F(FarPoints, AWholeChartsLegendListsWhatItsWalkGivesAcrossFarCategories) {
    // The symbols of a legend at the right: ten pixels wide, right of the chart itself.
    const auto symbols = [](const devhost::Recorder& recorder) {
        std::vector<devhost::DrawnItem> found;
        for (const devhost::DrawnItem& fill : recorder.Fills()) {
            if (fill.bounds.x > 520 && fill.bounds.width <= 11) found.push_back(fill);
        }
        return found;
    };
    for (const ChartType type : {ChartType::Pie, ChartType::Donut, ChartType::MeshPie}) {
        SCOPED_TRACE(static_cast<int>(type));
        RunScript("CreateChart \"c\" " + std::to_string(static_cast<int>(type)) + R"(
LegendPosition "c" PositionRight
CategoryLabel "c" 1 "first"
SeriesValue "c" 1 1 30
SeriesValue "c" 1 2 20
SeriesValue "c" 1 1000 25
SeriesValue "c" 1 2000 25
CategoryLabel "c" 1048576 "far"
SeriesValue "c" 1 1048576 50)");
        const devhost::Recorder recorder;
        Draw("c", {640, 400});
        EXPECT_EQ(symbols(recorder).size(), 5u) << "one for each slice";
        EXPECT_TRUE(recorder.HasText(L"far"));
    }

    RunScript(R"(CreateChart "c" TypeStackedColumn
LegendPosition "c" PositionRight
CategoryLabel "c" 1 "first"
SeriesValue "c" 1 1 30
SeriesValue "c" 1 2 20
SeriesValue "c" 1 100000 50)");
    const devhost::Recorder recorder;
    Draw("c", {640, 400});
    const auto column = symbols(recorder);
    ASSERT_GT(column.size(), 5u);
    for (const devhost::DrawnItem& symbol : column) EXPECT_EQ(symbol.bounds.x, column.front().bounds.x);
}

// A radar draws a polygon for each series and lists the series in its legend. With one series at the last number
// allowed, the numbers before it hold none: they draw nothing, and their legend entries are measured once.
TEST_F(FarPoints, ARadarWithASeriesFarAwayDrawsTheSeriesThatItHas) {
    RunScript(R"(CreateChart "c" TypeRadar
LegendPosition "c" PositionRight
SeriesName "c" 1 "near"
SeriesName "c" 131072 "far")");
    for (int32_t spoke = 1; spoke <= 10; ++spoke) {
        Do("SeriesValue", "c", 1, spoke, 10.0 + spoke);
        Do("SeriesValue", "c", 131072, spoke, -5.0 * spoke);
    }
    EXPECT_LT(SecondsToDraw(), SecondsAllowed());
    EXPECT_LT(SecondsToDraw(), SecondsAllowed()) << "a second drawing";
    const devhost::Recorder recorder;
    Draw("c", {640, 400});
    EXPECT_TRUE(recorder.HasText(L"near"));
    // Two polygons and their twenty markers, the web and the legend's boxes: hundreds, not millions.
    EXPECT_LT(recorder.Items().size(), 2000u);
}

// A logarithmic axis starts at the decade of the smallest value drawn. Finding it visits the values that the series
// hold, not every point number of every series number: here 131,071 numbers by 10,000 points.
TEST_F(FarPoints, ALogarithmicAxisFindsItsSmallestValueAmongFarSeries) {
    for (const ChartType type : {ChartType::GroupedBar, ChartType::TwoSidedBar, ChartType::Line}) {
        SCOPED_TRACE(static_cast<int>(type));
        RunScript("CreateChart \"c\" " + std::to_string(static_cast<int>(type)) + R"(
:logscale "c" true
SeriesValue "c" 1 1 0.02
SeriesValue "c" 131071 10000 300)");
        EXPECT_LT(SecondsToDraw(), SecondsAllowed());
        EXPECT_LT(SecondsToDraw(), SecondsAllowed()) << "a second drawing";
        EXPECT_EQ(ValueAt(131071, 10000), 300);
        if (type == ChartType::TwoSidedBar) continue;  // it answers no coordinates
        // The axis reaches down to 0.01, so the small value stands inside it, off its foot.
        const int64_t foot = Do("AxisCoordinate", "c", 0, kYAxisCode, kAtMinimum).AsInteger();
        const int64_t top = Do("AxisCoordinate", "c", 0, kYAxisCode, kAtMaximum).AsInteger();
        const int64_t small = Do("AxisCoordinate", "c", 0, 1, 1).AsInteger();
        EXPECT_GT((small - foot) * (top - foot), 0);
        EXPECT_LT(std::abs(small - foot), std::abs(top - foot));
    }
}

// A range chart's pairs are numbered in steps of two up to its last series, here the last allowed. The numbers between
// hold none, and draw nothing, as those of a line chart: the one pair that holds values is reduced alone.
TEST_F(FarPoints, ARangeChartPassesOverThePairsBetweenItsSeries) {
    RunScript(R"(CreateChart "c" TypeRange
PairValue "c" 1 -4 -1
PairValue "c" 1 -3 2
SeriesValue "c" 131071 2 7)");
    Do("SeriesValue", "c", 1, kLastPoint, -4.0);
    Do("SeriesValue", "c", 2, kLastPoint, -1.0);
    EXPECT_LT(SecondsToDraw(), SecondsAllowed());
    EXPECT_LT(SecondsToDraw(), SecondsAllowed()) << "a second drawing";
    EXPECT_EQ(ValueAt(2, 2), 2);
    EXPECT_EQ(ValueAt(131071, 2), 7);
}

// Every type, 2D and software 3D, drawn to a bitmap with four series that hold values only at the two ends. A
// Direct3D type needs a control: on a bitmap it takes its 2D type, which is among these.
TEST_F(FarPoints, EveryTypeDrawsValuesAtBothEndsQuickly) {
    for (int32_t code = 0; code < kChartTypeCount; ++code) {
        if (static_cast<int32_t>(ChartType::GroupedBar3D) <= code &&
            code <= static_cast<int32_t>(ChartType::Scatter3D)) {
            continue;
        }
        for (const int32_t first : {1, -kLastPoint}) {
            SCOPED_TRACE(testing::Message() << "type " << code << " from " << first);
            Do("CreateChart", "c", static_cast<ChartType>(code));
            const double before = PrivateBytes();
            for (int32_t series = 1; series <= 4; ++series) {
                Do("SeriesValue", "c", series, first, series);
                Do("SeriesValue", "c", series, kLastPoint, 2.0 * series);
            }
            const double seconds = SecondsToDraw();
            const double bytes = PrivateBytes() - before;
            EXPECT_LT(seconds, SecondsAllowed());
            EXPECT_LT(bytes, kGigabyte / 4);
        }
    }
}

// Stacked bars, upright, lying and two-sided, label each segment and each total. With tens of thousands of series made
// empty by one call and three that hold values at the two ends, the labels cost the categories that hold values: a
// walk that looked at every number of the pages those values lie in, for every series, took many seconds.
TEST_F(FarPoints, StackedBarLabelsCostTheCategoriesThatHoldValues) {
    constexpr int32_t kEmptySeries = 40'000;
    for (const ChartType type : {ChartType::StackedBar, ChartType::StackedHorizontalBar, ChartType::TwoSidedBar}) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("CreateChart", "c", type);
        Do("DefaultLabelOption", "c", 0, true);
        for (int32_t series = 1; series <= 3; ++series) {
            Do("SeriesValue", "c", series, 1, series);
            Do("SeriesValue", "c", series, kLastPoint, 10.0 * series);
        }
        Do("SeriesName", "c", kEmptySeries, "empty");
        Do("LineWidth", "c", 0, 1);
        const devhost::Recorder recorder;
        EXPECT_LT(devhost::WorkOn([&] { Draw("c", {640, 400}); }), std::chrono::milliseconds(1000));
        for (const wchar_t* label : {L"1", L"2", L"3", L"6", L"10", L"20", L"30", L"60"}) {
            EXPECT_TRUE(recorder.HasText(label)) << std::wstring(label);
        }
    }
}

// Where bars of both signs meet at an axis crossing inside the plot, the category labels look for a negative bar at
// each tick. Tens of thousands of series that hold nothing have no bar anywhere, and cost nothing at each tick.
TEST_F(FarPoints, CategoryLabelsBesideBarsOfBothSignsPassOverEmptySeries) {
    constexpr int32_t kEmptySeries = 40'000;
    for (const ChartType type : {ChartType::StackedBar, ChartType::TwoSidedBar}) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("CreateChart", "c", type);
        for (int32_t series = 1; series <= 3; ++series) {
            Do("SeriesValue", "c", series, -kLastPoint, 10.0 * series);
            Do("SeriesValue", "c", series, 3, -2.0 * series);
        }
        RunScript("AxisStep \"c\" 1 AxisCategory");
        Do("SeriesName", "c", kEmptySeries, "empty");
        Do("LineWidth", "c", 0, 1);
        EXPECT_LT(devhost::WorkOn([&] { Draw("c", {640, 400}); }), std::chrono::milliseconds(1000));
    }
}

// A computed series has a value where the chart has a category, from point 1 on: a constant and a line through a
// series with values at 1 and far out, and a label between, cost those three points, not the millions between, in a
// drawing and in the form of SeriesWidth that finds a category by its label.
TEST_F(FarPoints, AComputedSeriesHoldsValuesAtTheChartsCategoriesOnly) {
    for (const ChartType type : {ChartType::StackedHorizontalBar, ChartType::Line}) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("CreateChart", "c", type);
        Do("SeriesValue", "c", 1, 1, 4.0);
        Do("SeriesValue", "c", 1, kLastPoint, 8.0);
        Do("CategoryLabel", "c", 1001, "between");
        Do("SeriesKind", "c", 2, -100, 12.5);
        Do("SeriesKind", "c", 3, -102, 1);
        const double before = PrivateBytes();
        EXPECT_LT(devhost::WorkOn([&] { Draw("c", {640, 400}); }), std::chrono::milliseconds(1000));
        EXPECT_LT(devhost::WorkOn([&] { Do("SeriesWidth", "c", "between", 40); }), std::chrono::milliseconds(1000));
        EXPECT_LT(PrivateBytes() - before, kGigabyte / 4);

        for (const int32_t point : {1, 1001, kLastPoint}) EXPECT_EQ(ValueAt(2, point), 12.5) << point;
        EXPECT_EQ(ValueAt(2, 2), 0) << "no category";
        // The line through (1, 4) and (last, 8) rises by 4 over the whole range.
        EXPECT_NEAR(ValueAt(3, 1), 4, 1e-9);
        EXPECT_NEAR(ValueAt(3, 1001), 4 + 4000.0 / (kLastPoint - 1), 1e-9);
        EXPECT_NEAR(ValueAt(3, kLastPoint), 8, 1e-9);
    }
}

// A program may number a series far beyond its others. The numbers between hold no series, and no drawing makes any:
// the bars of a mixed chart keep the width that the bar series give them, and the legend lists the numbers between as
// empty entries only as far as its room goes.
TEST_F(FarPoints, ASeriesNumberedFarAwayLeavesTheNumbersBetweenEmpty) {
    constexpr int32_t kBarColour = 0x2040C0;
    RunScript(R"(CreateChart "c" TypeGroupedBar
LegendPosition "c" PositionRight
Gradient "c" false
SeriesName "c" 1 "near"
SeriesColour "c" 1 0x2040C0
SeriesValue "c" 1 1 -3
SeriesValue "c" 1 2 -4
SeriesName "c" 131072 "far"
SeriesKind "c" 131072 TypeLine
SeriesValue "c" 131072 1 -5
SeriesValue "c" 131072 2 -2)");
    const double before = PrivateBytes();
    for (const ChartType type : {ChartType::GroupedBar, ChartType::Line, ChartType::GroupedBar}) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("ChartType", "c", type);
        EXPECT_LT(SecondsToDraw(), SecondsAllowed());
        EXPECT_LT(SecondsToDraw(), SecondsAllowed()) << "a second drawing";
    }
    EXPECT_LT(PrivateBytes() - before, kGigabyte / 4);

    // A type for the chart is one for all its series: the far one becomes a line again.
    Do("SeriesKind", "c", 131072, ChartType::Line);
    // The first bar hangs from 0 down to -3 over the first half of the plot: a quarter in, a third of the way down.
    const devhost::Image image = Draw("c", {640, 400});
    EXPECT_EQ(image.ColourAt(150, 140), kBarColour) << "one bar series, one slot";
    EXPECT_EQ(ValueAt(131072, 2), -2);
    EXPECT_EQ(ValueAt(65536, 1), 0);
}

// Two category labels at the ends of the whole range, on a line, bars and an area: each label stands at its category,
// and the ticks between cost only the pixels that they fall on.
TEST_F(FarPoints, CategoryLabelsAtBothEndsDrawQuickly) {
    for (const ChartType type : {ChartType::Line, ChartType::GroupedBar, ChartType::Area}) {
        for (const int32_t first : {1, -kLastPoint}) {
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type) << " from " << first);
            Do("CreateChart", "c", type);
            Do("CategoryLabel", "c", first, "first");
            Do("CategoryLabel", "c", kLastPoint, "last");
            for (int32_t series = 1; series <= 4; ++series) {
                Do("SeriesValue", "c", series, first, series);
                Do("SeriesValue", "c", series, kLastPoint, -series);
            }
            const double before = PrivateBytes();
            EXPECT_LT(SecondsToDraw(), SecondsAllowed());
            EXPECT_LT(SecondsToDraw(), SecondsAllowed()) << "a second drawing";
            EXPECT_LT(PrivateBytes() - before, kGigabyte / 4);
        }
    }
}

// A time axis sorts its dates when it is drawn. A missing category comes before any dated one, so the millions of
// numbers between the two move down by one and the two dates take the last two numbers, in their order, with the values
// of every series; the sort pays for the two, not for the numbers between.
TEST_F(FarPoints, ATimeAxisSortsTwoDatesFarApartQuickly) {
    for (const int32_t first : {1, -kLastPoint}) {
        SCOPED_TRACE(first);
        RunScript("CreateChart \"c\" TypeLine\n:timeaxis \"c\" true\nCategoryLabel \"c\" " + std::to_string(first) +
                  " 2024-03-02\nCategoryLabel \"c\" " + std::to_string(kLastPoint) + " 2024-03-01");
        const double before = PrivateBytes();
        FillAt(first);
        Do("SeriesValue", "c", 1, first + 1, -1.0);
        for (int32_t series = 1; series <= kSeriesCount; ++series) Do("SeriesValue", "c", series, kLastPoint, -series);
        EXPECT_LT(SecondsToDraw(), SecondsAllowed());
        EXPECT_LT(SecondsToDraw(), SecondsAllowed()) << "the second drawing finds them in order";
        EXPECT_LT(PrivateBytes() - before, kGigabyte);

        for (const int32_t series : {1, 77, kSeriesCount}) {
            EXPECT_EQ(ValueAt(series, kLastPoint - 1), -series) << "1 March comes first";
            EXPECT_EQ(ValueAt(series, kLastPoint), series);
            EXPECT_EQ(ValueAt(series, first + 1), 0);
        }
        EXPECT_EQ(ValueAt(1, first), -1) << "what stood at an empty number moves down with it";
        Do("SeriesValue", "c", 2, kLastPoint, 1000.0);
        Draw("c");
        EXPECT_EQ(ValueAt(2, kLastPoint), 1000) << "a value written after the sort stays at its date";
        EXPECT_EQ(ValueAt(2, kLastPoint - 1), -2);
    }
}

// A time step shows a window of the dates, and the value axis fits what the window shows: with two dates far apart
// and every series at both, that costs the values in view, not the numbers between the dates.
TEST_F(FarPoints, ATimeStepWindowOverTwoFarDatesDrawsQuickly) {
    RunScript(
        "CreateChart \"c\" TypeLine\n:timeaxis \"c\" true\nCategoryLabel \"c\" 1 2024-03-01\nCategoryLabel \"c\" " +
        std::to_string(kLastPoint) + " 2024-03-05");
    Do("TimeStep", "c", devhost::Value::Duration(int64_t{7} * 24 * 3600 * 1000));
    FillAt(1);
    for (int32_t series = 1; series <= kSeriesCount; ++series) Do("SeriesValue", "c", series, kLastPoint, -series);
    EXPECT_LT(devhost::WorkOn([&] { Draw("c", {640, 400}); }), std::chrono::milliseconds(1000));
    EXPECT_LT(devhost::WorkOn([&] { Draw("c", {640, 400}); }), std::chrono::milliseconds(1000)) << "a second drawing";
    EXPECT_EQ(ValueAt(kSeriesCount, kLastPoint), -kSeriesCount);
}

}  // namespace
}  // namespace qelmar
