/*
 * Draws charts whose categories stand at moments or durations, and checks the scale, ticks, label
 * rows, tooltips and zoom window that follow. A test plots its times through the fixture, sets
 * parameters, calls Paint and reads the scale or the recorded texts. Parameters have to be set
 * after the plot call, because that call begins a new chart. For moments, axis values are
 * milliseconds from the earliest one, so 14:00 on an axis from 10:00 is 4 * kHour.
 */
#include "charts2d/axis/time_labels.h"
#include "presentation/tooltip_text.h"
#include "runtime/ticks.h"
#include "runtime/values/dynamic_value.h"
#include "tests/charts2d/axis_chart_test.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

constexpr double kMinute = kMsPerMinute;
constexpr double kHour = kMsPerHour;

// The year is fixed at 2024, a leap year, so 29 February can be used. The time of day is in
// milliseconds since midnight: 10:07 is 36,420,000.
constexpr CXDateTime At(uint8_t day, uint8_t month, uint32_t hour = 0, uint32_t minute = 0) {
    return {{day, month, 2024}, static_cast<uint32_t>(hour * kMsPerHour + minute * kMsPerMinute)};
}

class TimeAxisTest : public AxisChartTest {
protected:
    // One series with the value 10 at each of the times, and at any categories without one.
    template <class Time>
    void Plot(const std::vector<std::optional<Time>>& times, CDynamicValue (*toLabel)(Time)) {
        NewChart();
        Chart().timeAxis = true;
        AddSeries(Values(times.size(), 10.0));
        // Categories count from 1. One without a time still takes its number, so values and times
        // stay matched: in {none, 10:00} the time goes to category 2.
        for (int32_t category = 1; const auto& time : times) {
            if (time) SetTime(category, toLabel(*time));
            ++category;
        }
    }
    void PlotMoments(const std::vector<std::optional<CXDateTime>>& times) { Plot(times, CDynamicValue::FromDateTime); }
    void PlotDurations(const std::vector<std::optional<int64_t>>& times) { Plot(times, CDynamicValue::FromDuration); }

    // As a data source of dates, or of times of day, gives them.
    void PlotTyped(ValueType type, const std::vector<CXDateTime>& times) {
        NewChart();
        Chart().timeAxis = true;
        Chart().timeLabelRows = 1;
        AddSeries(Values(times.size(), 10.0));
        for (const CXDateTime& time : times) {
            graph->seriesList.Categories().bAddTypedValue(CDynamicValue::FromDateTime(time), false, type,
                                                          {.host = MakeCounted<devhost::FormatObject>()});
        }
    }

    // The texts in a row of labels, from left to right. Rows are 18 pixels high.
    Texts Row(int32_t row) const {
        // The match is on the exact top edge, 4 pixels below the plot for row 0 and 22 for row 1,
        // so texts at other heights are left out.
        Texts texts;
        for (const auto& item : recorder.Items(devhost::DrawnItem::Kind::Text)) {
            if (item.bounds.y == graph->layout.plot.bottom + 4 + 18 * row) texts.push_back(item.text);
        }
        return texts;
    }
};

// At 23:30 on the last day of January the hour, the day and the month all end together, at
// midnight; a millisecond leaves the moment as it is.
TEST(UnitBoundary, IsTheStartOfTheNextUnit) {
    const struct {
        TimeUnit unit;
        CXDateTime next;
    } cases[] = {
        {TimeUnit::Millisecond, At(31, 1, 23, 30)},
        {TimeUnit::Minute, At(31, 1, 23, 31)},
        {TimeUnit::Hour, At(1, 2)},
        {TimeUnit::Day, At(1, 2)},
        {TimeUnit::Month, At(1, 2)},
        {TimeUnit::Year, {{1, 1, 2025}}},
    };
    for (const auto& c : cases) EXPECT_EQ(vNextUnitBoundary(At(31, 1, 23, 30), c.unit), c.next);
}

TEST_F(TimeAxisTest, CategoriesStandAtTheirTimesAndThoseWithoutOneAreSkipped) {
    PlotMoments({{}, At(1, 3, 10), At(1, 3, 11), At(1, 3, 14)});
    HideLabels();
    Paint();
    EXPECT_EQ(Scale(Axis::Category).range, (Range{0, 4 * kHour}));
    // Four hours take 400 pixels, so 11:00 lies at 100 and 14:00 at 400. The hit just right of
    // 11:00 finds category 3: a skipped category still keeps its number.
    EXPECT_EQ(LineEnds(1), (Points{{100, 0}, {400, 0}}));
    EXPECT_EQ(graph->HitTest({101, 0}, kAnySeries).point, 3);
    EXPECT_FALSE(graph->bGetSeriesValue(1, 1));
}

TEST_F(TimeAxisTest, NegativeDurationsAreOnTheAxisToo) {
    PlotDurations({-kMsPerHour, 0, 3 * kMsPerHour});
    HideLabels();
    Paint();
    EXPECT_EQ(graph->timeAxis.dGetMin(), -kHour);
    EXPECT_EQ(graph->bGetSeriesValue(1, 1), 10);
    EXPECT_EQ(LineEnds(1), (Points{{100, 0}, {400, 0}}));
}

TEST_F(TimeAxisTest, FindsTheNearestCategoryWithinTheTolerance) {
    PlotDurations({{}, 0, 0, 100, 200});
    graph->timeAxis.bPrepare(*graph);
    // Categories 2 and 3 share the time 0, 4 is at 100 and 5 at 200. Of equally near ones the
    // first wins: 10 gives 2, and 150 gives 4. A distance equal to the tolerance still counts, as
    // from 900 to 200 with 700.
    const struct {
        double value, tolerance;
        std::optional<int32_t> category;
    } cases[] = {{90, 500, 4}, {10, 500, 2}, {-1, 0.5, {}}, {150, 50, 4}, {110, 5, {}}, {900, 700, 5}, {NAN, 500, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(graph->timeAxis.nFindNearestCategory(c.value, c.tolerance), c.category) << c.value;
}

TEST_F(TimeAxisTest, TheUnitFollowsTheSpanAndTheRoomOfItsLabels) {
    // The axis is 400 pixels wide, so a label of 19 pixels on a span of 240 seconds covers 19 *
    // 240 / 400 = 11.4 of them. The step has to be a round one longer than that.
    const struct {
        CXDateTime end;
        TimeUnit unit;
        double step;
    } cases[] = {
        {At(1, 1, 0, 4), TimeUnit::Second, 30'000},     // a label of 19 pixels covers 11.4 seconds
        {At(1, 1, 3), TimeUnit::Minute, 10 * kMinute},  // 8.6 minutes
        {At(3, 1), TimeUnit::Hour, 3 * kHour},          // "00h" covers 2.9 hours
        {At(14, 1), TimeUnit::Day, 24 * kHour},         // it would cover 19 hours
    };
    for (const auto& c : cases) {
        PlotMoments({At(1, 1), c.end});
        Paint();
        EXPECT_EQ(graph->timeAxis.TickUnit(), c.unit);
        EXPECT_EQ(Scale(Axis::Category).step, c.step);
    }
}

TEST_F(TimeAxisTest, TicksFallOnTheCalendar) {
    PlotMoments({At(1, 3, 10, 7), At(1, 3, 11, 10)});
    Axes().xStep = 15 * kMinute;
    Chart().largestTimeUnit = TimeUnit::Hour;
    Paint();
    // The first label is the start, 10:07. The next ticks fall on the quarter hours, so 10:15 and
    // not 10:22, and the last names 11:15, past the final moment at 11:10.
    EXPECT_EQ(Row(0), (Texts{L"07", L"15", L"30", L"45", L"00", L"15"}));
    EXPECT_EQ(Row(1), (Texts{L"10h", L"11h"}));
}

TEST_F(TimeAxisTest, LargerUnitsHaveRowsOfTheirOwnAndTheTicksKeepTheirLabels) {
    PlotMoments({At(29, 2, 21), At(1, 3, 4)});
    graph->working.Text(TextKind::YearMask) = L"AA\r\nAA";
    Chart().timeLabelRows = 4;
    Paint();
    EXPECT_EQ(Row(0), (Texts{L"21h", L"22h", L"23h", L"00h", L"01h", L"02h", L"03h"}));
    EXPECT_EQ(Row(1), (Texts{L"29", L"01"}));
    EXPECT_EQ(Row(3), (Texts{L"24 24"}));
    // The band of the 29th runs from 21:00 to midnight, so its name is centred 1.5 hours from the
    // start.
    EXPECT_NEAR(recorder.Text(L"29").Centre().x, graph->nValueToPixelX(1.5 * kHour), 1);

    // Even with one row asked for, the hours keep their labels and the days still get a row under
    // them.
    Chart().timeLabelRows = 1;
    Paint();
    EXPECT_EQ(Row(0), (Texts{L"21h", L"22h", L"23h", L"00h", L"01h", L"02h", L"03h"}));
    EXPECT_EQ(Row(1), (Texts{L"29", L"01"}));
}

TEST_F(TimeAxisTest, BandsOfDurationsAreOneUnitLongWhateverTheStep) {
    PlotDurations({kMsPerHour, 3 * kMsPerHour + 30 * kMsPerMinute});
    Axes().xStep = 30 * kMinute;
    Chart().largestTimeUnit = TimeUnit::Hour;
    Paint();
    // Two ticks fall in each full hour, yet its name appears once. The last band is cut to half an
    // hour and is named too.
    EXPECT_EQ(Row(1), (Texts{L"01h", L"02h", L"03h"}));
}

TEST_F(TimeAxisTest, ABandTooNarrowForItsLabelStaysBlank) {
    PlotMoments({At(31, 1), At(3, 3)});
    Axes().xStep = 24 * kHour;
    Paint();
    // The 32 days are one of January, 29 of February and two of March.
    EXPECT_EQ(Row(1), (Texts{L"February"})) << "a day is 12 pixels wide, and March has two";
    EXPECT_EQ(Row(2), (Texts{L"2024"}));
}

TEST_F(TimeAxisTest, ADurationOfZeroHasALabelAndItsRoom) {
    PlotDurations({0, 30 * kMsPerHour});
    Chart().largestTimeUnitGiven = false;
    Paint();
    EXPECT_EQ(Scale(Axis::Category).step, 3 * kHour) << "a label of 24 pixels covers 1.8 hours";
    EXPECT_EQ(Row(0).at(0), L"00h");
    EXPECT_EQ(FormatTimeLabel(*graph, -kMinute, 0), L"00h");
}

TEST_F(TimeAxisTest, TicksDoNotGiveWayToABlankRow) {
    // Both ends have a tick, so 1 to 8 hours make eight labels. A row of days would have nothing
    // to write, and must not cost the hours theirs.
    PlotDurations({kMsPerHour, 8 * kMsPerHour});
    Paint();
    EXPECT_EQ(Row(0).size(), 8u) << "there is no whole day to name";
}

TEST_F(TimeAxisTest, DatesAloneAndTimesAloneHaveOneRowOfWholeLabels) {
    PlotTyped(ValueType::Date, {At(28, 2), At(29, 2), At(1, 3)});
    // In this mask MM is the month, while in HH:MM below it is the minutes.
    graph->working.Text(TextKind::CategoryMask) = L"JJ/MM";
    Paint();
    EXPECT_EQ(Row(0), (Texts{L"28/02", L"29/02", L"01/03"}));
    EXPECT_EQ(Row(1), Texts{});

    PlotTyped(ValueType::Time, {{{}, 9 * kMsPerHour}, {{}, 11 * kMsPerHour}});
    graph->working.Text(TextKind::CategoryMask) = L"HH:MM";
    Axes().xStep = 45 * kMinute;
    Paint();
    EXPECT_EQ(Row(0), (Texts{L"09:00", L"09:45", L"10:30", L"11:15"}));
    EXPECT_EQ(Row(1), Texts{});
}

TEST_F(TimeAxisTest, MomentsWithoutADateNameNoneInRowsOrTooltips) {
    PlotMoments({CXDateTime{{}, 9 * kMsPerHour}, CXDateTime{{}, 11 * kMsPerHour}});
    graph->working.Text(TextKind::CategoryMask) = L"HH:MM";
    Paint();
    EXPECT_EQ(Scale(Axis::Category).rows.size(), 2u);
    // The hour from 11:00 is not named, because the axis ends where its band would start.
    EXPECT_EQ(Row(1), (Texts{L"09h", L"10h"}));
    EXPECT_EQ(TooltipCategoryLabel(*graph, 2), L"11:00");

    PlotMoments({At(1, 3, 9, 5), At(2, 3)});
    graph->working.Text(TextKind::CategoryMask) = L"JJ/MM HH:mm";
    EXPECT_EQ(TooltipCategoryLabel(*graph, 1), L"01/03 09:05");
}

TEST_F(TimeAxisTest, AReversedOrUprightAxisShowsAllItsLabelsInThePicture) {
    PlotMoments({At(1, 3), At(20, 3)});
    Axes().xStep = 5 * 24 * kHour;
    for (const bool horizontal : {true, false}) {
        Chart().categoriesHorizontal = horizontal;
        Chart().horizontalRunsRight = !horizontal;
        Paint();
        // Either day will do, so the test does not fix where the steps of five days begin.
        EXPECT_TRUE(recorder.HasText(L"11") || recorder.HasText(L"12"));
        EXPECT_GE(recorder.Text(L"2024").bounds.x, -0.01);
    }
}

TEST_F(TimeAxisTest, ACountdownShowsWhatIsLeft) {
    PlotMoments({At(1, 3, 10), At(1, 3, 18)});
    Chart().timeDisplay = TimeDisplay::Countdown;
    Paint();
    // The axis spans eight hours; five hours in, three are left.
    EXPECT_EQ(FormatTimeLabel(*graph, 5 * kHour, 0), L"03h");
}

TEST_F(TimeAxisTest, TimesOfDayFromMidnightAndUnitsOutOfRangeEnd) {
    for (const int32_t unit : {-1, 0, 99, INT32_MIN}) {
        for (const CXDate last : {CXDate{}, CXDate{1, 1, 9999}}) {
            PlotMoments({CXDateTime{}, CXDateTime{last, 2 * kMsPerHour}});
            Chart().largestTimeUnit = static_cast<TimeUnit>(unit);
            Chart().timeLabelRows = unit;
            // Steps of 0.7 ms over two hours would make more than ten million ticks, and far more
            // up to the year 9999. Rows and ticks have to stay bounded whatever number stands for
            // the unit.
            Axes().xStep = 0.7;
            Paint();
            EXPECT_LE(Scale(Axis::Category).rows.size(), 7u);
            EXPECT_LE(Scale(Axis::Category).ticks.last, kMaxTicks);
        }
    }
}

TEST_F(TimeAxisTest, AStepWindowEndsAtTheLastCategoryAndSlidesThere) {
    PlotMoments({At(1, 3, 10), At(1, 3, 14)});
    Chart().timeStep = kMsPerHour;
    Paint();
    EXPECT_EQ(Scale(Axis::Category).range, (Range{3 * kHour, 4 * kHour}));
    EXPECT_EQ(graph->GetSavedZoomRange(Axis::Category), (Range{0, 4 * kHour}));

    // The old values are kept first, so the animation has a place to start from. The new last
    // time, 8 hours in, moves the window's start from 3 to 7 hours; after one step of four it
    // stands at 3 + 4 / 4 = 4.
    graph->SnapshotValues();
    SetTime(3, CDynamicValue::FromDateTime(At(1, 3, 18)));
    graph->bSetPointValue(1, 3, 10);
    graph->animation = {.stepCount = 4, .step = 1};
    Paint();
    EXPECT_EQ(Scale(Axis::Category).range.minimum, 4 * kHour);

    graph->animation = {};
    // 40 days less an hour is 3,452,400,000 ms, more than an int32_t can hold, so the stored step
    // stops at INT32_MAX.
    FixCategories(kHour, 40 * 24 * kHour);
    Paint();
    EXPECT_EQ(Scale(Axis::Category).range, (Range{kHour, 40 * 24 * kHour})) << "the user has moved the window";
    EXPECT_EQ(graph->stored.chart.timeStep, INT32_MAX);
}

using TimeAxisScriptTest = HostTest;

TEST_F(TimeAxisScriptTest, DatesGivenBeforeTheFirstDrawingAreOnTheAxis) {
    const std::wstring chart = RunExample("time-axis");
    devhost::Recorder recorder;
    Draw(chart);
    EXPECT_LT(recorder.Text(L"February").bounds.x, recorder.Text(L"April").bounds.x);

    // The second reading is four days after the first, and the third three days after that.
    const auto xOf = [&](int32_t point) { return Do("AxisCoordinate", chart, Axis::Category, 1, point).AsInteger(); };
    // Gaps of four and three days are equal once multiplied by 3 and 4. The 7 is slack for whole
    // pixels: half a pixel of rounding in each coordinate can add up to 1.5 + 3.5 + 2.
    EXPECT_NEAR(3 * (xOf(2) - xOf(1)), 4 * (xOf(3) - xOf(2)), 7);
}

// Negative prices on a candlestick chart of hours: the category axis crosses at the top of the plot, and the rows of
// days, months and years hang from it across the plot. In large letters under a large title they cannot all stand
// above the chart's foot however far the plot gives way: the year's row is left out, and the others stay.
TEST_F(TimeAxisScriptTest, RowsThatFindNoRoomUnderTheAxisGiveWayFromTheOutermost) {
    constexpr Size kSize{400, 260};
    RunScript(R"(
        CreateChart "rates" TypeCandlestick
        ChartTitle "rates" "Overnight rates"
        LegendPosition "rates" 1
        SeriesValue "rates" 1 440
        SeriesValue "rates" 1 280
        SeriesValue "rates" 2 170
        SeriesValue "rates" 2 270
        :timeaxis "rates" true
        CategoryLabel "rates" 1 2024-01-04
        CategoryLabel "rates" 2 2024-01-02
        CategoryLabel "rates" 3 2024-01-01
        CreateChart "plan" 24
        SeriesValue "plan" 1 3
        SeriesValue "plan" 1 1
        SeriesValue "plan" 1 2
        LinkChart "rates" "plan"
        DefineFont 4 34 8 "Arial"
        LabelFont "rates" 4
        AxisBounds "rates" -176 -81 AxisValue
    )");
    // Only the title's font changes between the cases; the taller title leaves less height for the
    // plot and its rows.
    const struct {
        int32_t titleHeight;
        bool yearShown;
    } cases[] = {{10, true}, {37, false}};
    for (const auto& [titleHeight, yearShown] : cases) {
        SCOPED_TRACE(titleHeight);
        RunScript("DefineFont 2 " + std::to_string(titleHeight) + " 0 \"Arial\"\nTitleFont \"rates\" 2");
        const devhost::Recorder recorder(devhost::Recorder::Log::On, devhost::Recorder::Measures::AsOnScreen);
        Draw("rates", kSize);
        for (const auto& item : recorder.Items()) {
            EXPECT_GE(item.bounds.y, 0) << devhost::ToUtf8(item.text);
            EXPECT_LE(item.bounds.y + item.bounds.height, kSize.height) << devhost::ToUtf8(item.text);
        }
        EXPECT_TRUE(recorder.HasText(L"January"));
        EXPECT_EQ(recorder.HasText(L"2024"), yearShown);
    }
}

}  // namespace
}  // namespace qelmar
