// A time axis as a program and its user see it, through the DLL: ticks, rows and bars that follow the calendar.
#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <span>

#include "devhost/painter/recorder.h"
#include "devhost/program_data.h"
#include "model/point_info.h"
#include "qelmar/chart.h"
#include "qelmar/data_sources.h"
#include "qelmar/menu.h"
#include "qelmar/settings.h"
#include "runtime/numeric.h"
#include "tests/support/control_test.h"

namespace qelmar {
namespace {

using devhost::DrawnItem;
using devhost::ToUtf8;

// The closes of one stock in 2000, from January.
constexpr double kCloses2000[] = {39.81, 36.35, 43.22, 28.37, 25.45, 32.54, 28.4, 28.4, 24.53, 28.02, 23.34, 17.65};

// Writes up to ten significant digits without trailing zeros, so 39.81 goes into the script as
// 39.81 and 1 as 1.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// The zero padding gives a fixed width of ten characters, on which the later substr(8) for the day
// depends.
std::string Date(int32_t year, int32_t month, int32_t day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// A value on the first of each month from January of `year` on: those given, then 1.
std::string Monthly(int32_t series, int32_t year, int32_t months, std::span<const double> values = {}) {
    std::string text;
    for (int32_t i = 0; i < months; ++i) {
        // ssize is signed like i, which avoids a comparison of signed with unsigned. An empty span
        // therefore yields 1 throughout, and a bar's sum then equals its number of months.
        const double value = i < std::ssize(values) ? values[i] : 1;
        // Month i falls in year + i / 12: i = 14 from 2000 is 2001-03-01. The line break at the
        // end lets calls be joined, and a second series on the same dates shares the categories.
        text += "ValueAtCategoryValue \"c\" " + std::to_string(series) + " " + Date(year + i / 12, i % 12 + 1, 1) +
                " " + Number(value) + "\n";
    }
    return text;
}

constexpr Colour kBars = 0x1234C0;
// A distinct, even colour lets Fills(kBars) pick out the first series from everything else that is
// painted.
constexpr std::string_view kPlain = "SeriesColour \"c\" 1 0x1234C0\nGradient \"c\" false\n";
constexpr int32_t kYAxisCode = -10002, kAtMinimum = -20001;

class CalendarAxis : public ControlTest {
protected:
    // Draws a chart of that size, made by the script, into the recorder.
    void Draw(std::string_view type, Size size, const std::string& script) {
        // The time axis is switched on before the script brings values, whereas some tests below
        // switch it on for a chart already shown. The caller's script comes last, so it can
        // override the plain settings.
        RunScript("CreateChart \"c\" " + std::string(type) + "\n:timeaxis \"c\" true\n" + std::string(kPlain) + script);
        // The recorder then holds nothing but this drawing, even when a test draws in a loop.
        recorder.Clear();
        HostTest::Draw("c", size);
    }

    // Where the category axis lies: at the lower end of the value axis.
    double AxisY() { return Do("AxisCoordinate", "c", Axis::Value, kYAxisCode, kAtMinimum).AsInteger(); }

    // In the order of drawing, those that stand in the band of rows whose top is `top`.
    std::vector<DrawnItem> TextsFrom(double top, double bottom = 1e9) const {
        std::vector<DrawnItem> texts;
        for (const DrawnItem& item : recorder.Items(DrawnItem::Kind::Text)) {
            // The band includes its top and excludes its bottom, so a text at the edge of two rows
            // is counted in one of them. The tests take rows to be 18 pixels high.
            if (item.bounds.y >= top && item.bounds.y < bottom) texts.push_back(item);
        }
        return texts;
    }

    static std::vector<std::wstring> TextsOf(const std::vector<DrawnItem>& items) {
        std::vector<std::wstring> texts;
        for (const DrawnItem& item : items) texts.push_back(item.text);
        return texts;
    }

    // Points are numbered from 1 in the order of their dates. With monthly data from January 2000,
    // point 13 is January 2001 and point 121 January 2010.
    int32_t XOf(int32_t point) { return Do("AxisCoordinate", "c", Axis::Category, 1, point).AsInteger(); }

    devhost::Recorder recorder;
};

// ---- Bars

TEST_F(CalendarAxis, MergedBarsSumTheYearOrHalfYearUnderTheirLabel) {
    const struct {
        int32_t width;
        std::wstring whole;  // the sum of a year or half year; three months of 2010 follow
        std::vector<std::wstring> labels;
    } cases[] = {
        {800,
         L"12",
         {L"2000", L"2001", L"2002", L"2003", L"2004", L"2005", L"2006", L"2007", L"2008", L"2009", L"2010"}},
        {1600, L"6", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Draw("TypeGroupedBar", {c.width, 400},
             "DefaultLabelOption \"c\" LabelValue true\nAxisDisplay \"c\" AxisValue 0\n" + Monthly(1, 2000, 123));
        // The value axis is hidden by the script, so the texts above the category axis are the
        // sums on the bars and nothing else.
        const double axis = AxisY();
        const std::vector<DrawnItem> sums = TextsFrom(0, axis), labels = TextsFrom(axis, axis + 18);
        // The 123 months are ten whole years and three months: ten sums of 12 or twenty of 6, and
        // then a 3 for January to March 2010.
        std::vector<std::wstring> expected(c.width == 800 ? 10 : 20, c.whole);
        expected.push_back(L"3");
        EXPECT_EQ(TextsOf(sums), expected);
        if (!c.labels.empty()) {
            EXPECT_EQ(TextsOf(labels), c.labels);
        }
        // The loop indexes both lists by i, so unequal lengths have to end the test here.
        ASSERT_EQ(sums.size(), labels.size());
        for (size_t i = 0; i < sums.size(); ++i) {
            EXPECT_NEAR(sums[i].Centre().x, labels[i].Centre().x, 1.5) << i;
            if (c.width == 1600) {
                // Half years start with January at even indices and July at odd ones.
                EXPECT_EQ(labels[i].text, i % 2 ? L"July" : L"January");
            }
        }
    }
}

TEST_F(CalendarAxis, ALineBesideYearBarsNamesNoYearPastTheirEnd) {
    Draw(
        "TypeGroupedBar", {900, 400},
        "SeriesKind \"c\" 2 TypeLine\nAxisDisplay \"c\" AxisValue 0\n" + Monthly(1, 2000, 123) + Monthly(2, 2000, 123));
    const double axis = AxisY();
    const std::vector<DrawnItem> labels = TextsFrom(axis, axis + 18);
    // A line alone may be followed by a label for the period after its last point. Beside year
    // bars the eleven labels 2000 to 2010 have to be the whole row.
    ASSERT_EQ(labels.size(), 11u);
    EXPECT_EQ(labels.back().text, L"2010");
}

TEST_F(CalendarAxis, AYearBarSpansItsYearAndItsTooltipNamesIt) {
    RunScript("CreateChart \"c\" TypeGroupedBar\n" + std::string(kPlain) + "SeriesName \"c\" 1 \"MSFT\"\n" +
              Monthly(1, 2000, 123, kCloses2000));
    control->Show(L"c");
    // Switched on after the chart was shown, so the existing categories have to be turned into
    // bars of a year.
    RunScript(":timeaxis \"c\" true");
    Params().legendPosition = Position::None;
    // Drops what Show painted; otherwise bars from before the change could be counted.
    recorder.Clear();
    control->Paint();
    const auto bars = recorder.Fills(kBars);
    // Ten full years and the started 2010.
    ASSERT_EQ(bars.size(), 11u);
    // Each begins on the first of January.
    EXPECT_NEAR(bars[0].bounds.x, XOf(1), 1);
    EXPECT_NEAR(bars[1].bounds.x, XOf(13), 1);
    EXPECT_NEAR(bars[10].bounds.x, XOf(121), 1);
    EXPECT_NEAR(bars[10].bounds.width, bars[9].bounds.width, 1) << "2010 is a whole year, as 2009 is";

    const Point middle{Round(bars[0].Centre().x), Round(bars[0].Centre().y)};
    control->Hover(middle);
    // The sum of the twelve closes of 2000.
    EXPECT_EQ(control->tooltipText, L"2000\r\nMSFT = 356.08");
    // Point 123 is the last month with a value. Hovering over its place rather than the middle of
    // the bar shows that the whole bar answers, with 1 + 1 + 1 = 3.
    const Point march2010{XOf(123), Round(bars[10].Centre().y)};
    control->Hover(march2010);
    EXPECT_EQ(control->tooltipText, L"2010\r\nMSFT = 3");
}

TEST_F(CalendarAxis, EachDayLiesUnderTheBarThatSumsItUpToTheLastOne) {
    std::string days = "DefaultLabelOption \"c\" LabelValue true\n";
    for (int32_t day = 0; day < 100; ++day) {
        // In the leap year 2024, counted from 0, February starts at day 31, March at 60 and April
        // at 91. The last index, 99, is 9 April.
        const int32_t month = day < 31 ? 1 : day < 60 ? 2 : day < 91 ? 3 : 4;
        const int32_t first = month == 1 ? 0 : month == 2 ? 31 : month == 3 ? 60 : 91;
        days += "ValueAtCategoryValue \"c\" 1 " + Date(2024, month, day - first + 1) + " 1\n";
    }
    Draw("TypeGroupedBar", {400, 300}, days);
    const auto bars = recorder.Fills(kBars);
    ASSERT_FALSE(bars.empty());
    for (int32_t point = 1; point <= 100; ++point) {
        const int32_t x = XOf(point);
        // The left edge belongs to the bar and the right edge does not, so a day on the border of
        // two bars counts for the one that it starts.
        const auto under = std::ranges::find_if(
            bars, [&](const DrawnItem& bar) { return bar.bounds.x <= x && x < bar.bounds.x + bar.bounds.width; });
        // The iterator is dereferenced next, so a day without a bar has to stop the test.
        ASSERT_NE(under, bars.end()) << "day " << point;
        EXPECT_EQ(Do("PointProperty", "c", PointProperty::Series, x, Round(under->Centre().y)).AsInteger(), 1)
            << "day " << point;
    }
    double total = 0;
    for (const DrawnItem& bar : bars) {
        const Point middle{Round(bar.Centre().x), Round(bar.Centre().y)};
        total += Do("PointProperty", "c", PointProperty::Value1, middle.x, middle.y).AsReal();
    }
    // Each bar reports the sum of its days, and together these give 100 only if no day is lost or
    // counted twice.
    EXPECT_EQ(total, 100);
}

// Weeks do not divide a month: from 1 January they begin on 1 January, not in the week of 28 December, so nothing below
// the axis names a day or a year before the data.
TEST_F(CalendarAxis, WeeksFromTheFirstOfJanuaryBeginOnIt) {
    const struct {
        std::string_view type;
        int32_t year, days;
        bool reversed;
    } cases[] = {
        {"TypeGroupedBar", 2024, 100, false},
        {"TypeGroupedBar", 2024, 100, true},
        {"TypeLine", 2024, 100, false},
        {"TypeGroupedBar", 2011, 120, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.year) + (c.reversed ? " reversed" : ""));
        std::string script = c.reversed ? "AxisOrientation \"c\" 1 2\n" : "";
        // Five months are enough for at most 120 days, and division by 4 settles the leap year for
        // the two years used.
        const int32_t lengths[] = {31, c.year % 4 == 0 ? 29 : 28, 31, 30, 31};
        for (int32_t day = 0, month = 0, of = 0; day < c.days; ++day) {
            script += "ValueAtCategoryValue \"c\" 1 " + Date(c.year, month + 1, of + 1) + " 1\n";
            // After the last day of a month the day goes back to 0 and the month moves on: index
            // 31 of 2024 becomes 1 February.
            if (++of == lengths[month]) of = 0, ++month;
        }
        Draw(c.type, {400, 300}, script);
        const double axis = AxisY();
        std::vector<DrawnItem> days = TextsFrom(axis, axis + 18);
        ASSERT_GE(days.size(), 10u);
        std::ranges::sort(days, {}, [](const DrawnItem& item) { return item.bounds.x; });
        // Sorted by x and turned round for a reversed axis, so that index 0 is the earliest day in
        // both directions.
        if (c.reversed) std::ranges::reverse(days);
        EXPECT_EQ(days[0].text, L"01");
        // Seven days after the first, so the weeks are counted from 1 January.
        EXPECT_EQ(days[1].text, L"08");
        for (const DrawnItem& band : TextsFrom(axis + 18)) {
            EXPECT_NE(band.text, std::to_wstring(c.year - 1));
            EXPECT_NE(band.text, L"December");
        }
        // The third row names the years, and the year of the data must be the only one in it.
        EXPECT_EQ(TextsOf(TextsFrom(axis + 36)), std::vector<std::wstring>{std::to_wstring(c.year)});
        if (c.type == "TypeGroupedBar") {
            const auto bars = recorder.Fills(kBars);
            ASSERT_FALSE(bars.empty());
            // Finds the bar of the earliest week. On a reversed axis that is the one with the
            // largest right edge, so the edge is negated to become the minimum.
            const auto first = std::ranges::min_element(bars, {}, [&](const DrawnItem& bar) {
                return c.reversed ? -bar.bounds.x - bar.bounds.width : bar.bounds.x;
            });
            // The first week is a whole week, from 1 January to 7 January.
            EXPECT_NEAR(c.reversed ? first->bounds.x + first->bounds.width : first->bounds.x, XOf(1), 1);
            // From 1 to 8 January is seven days, whichever way the axis runs.
            EXPECT_NEAR(first->bounds.width, std::abs(XOf(8) - XOf(1)), 1.5);
        }
    }
}

// ---- Ticks and rows

TEST_F(CalendarAxis, AMonthsTickStandsAtTheStartOfThatMonth) {
    // The values repeat the number of the month, so the height of the line tells which month a
    // tick stands at.
    const double values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    Draw("TypeLine", {900, 400}, "TimeUnitMask \"c\" UnitMonth \"MMMM\"\n" + Monthly(1, 2008, 24, values));
    const double axis = AxisY();
    const std::vector<DrawnItem> ticks = TextsFrom(axis, axis + 18);
    ASSERT_GE(ticks.size(), 8u);
    for (const DrawnItem& tick : ticks) {
        // At this width the ticks are a quarter apart, so just these four names may appear.
        const std::wstring quarters[] = {L"January", L"April", L"July", L"October"};
        EXPECT_EQ(std::ranges::count(quarters, tick.text), 1) << ToUtf8(tick.text);
    }
    // April, July and October of both years, where the line passes 4, 7 and 10.
    const std::vector<int32_t> points = {4, 7, 10, 16, 19, 22};
    // The tick list also holds the Januaries, which the points leave out. The first term skips
    // January 2008, and i / 3 skips January 2009: i = 3 gives tick 5, April 2009, which is point
    // 16.
    for (size_t i = 0; i < points.size(); ++i) EXPECT_NEAR(ticks[i + 1 + i / 3].Centre().x, XOf(points[i]), 1) << i;
}

TEST_F(CalendarAxis, HalfYearTicksAndYearBandsKeepToTheCalendarForADecade) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        Draw("TypeLine", {1400, 400},
             std::string("TimeAxisUnits \"c\" 3\n") + (reversed ? "AxisOrientation \"c\" 1 2\n" : "") +
                 Monthly(1, 2000, 123));
        const double axis = AxisY();
        const std::vector<DrawnItem> ticks = TextsFrom(axis, axis + 18), years = TextsFrom(axis + 18);
        // Twenty half years from 2000 to 2009 and the tick of January 2010.
        ASSERT_GE(ticks.size(), 21u);
        for (size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_EQ(ticks[i].text, i % 2 ? L"July" : L"January") << i;
            // Tick i stands at month 6i + 1. For i = 20 that is 121, January 2010; the next, 127,
            // lies past the last of the 123 points, so it has no position to compare with and only
            // its name is checked.
            if (6 * i + 1 <= 123) {
                EXPECT_NEAR(ticks[i].Centre().x, XOf(Saturate(6 * i + 1)), 1) << i;
            }
        }
        ASSERT_EQ(years.size(), 11u);
        EXPECT_EQ(years.back().text, L"2010");
        // A band begins at the January tick of its year.
        const double start2009 = XOf(109), start2010 = XOf(121);
        // The band of 2009 is centred between its own January and the next one. The mean does not
        // depend on the direction of the axis.
        EXPECT_NEAR(years[9].Centre().x, (start2009 + start2010) / 2, 1);
    }
}

TEST_F(CalendarAxis, DailyPricesHaveTheirDayNumbersUnderTheTicks) {
    std::string prices;
    int32_t day = 19, month = 6, count = 0;
    // The loop ends after 65 prices, not 65 days. With two days in seven left out they reach 17
    // September, which gives the four month names expected below.
    for (int32_t weekday = 4; count < 65; ++weekday) {  // 19 June 2003 was a Thursday
        if (weekday % 7 != 5 && weekday % 7 != 6) {
            prices += "ValueAtCategoryValue \"c\" 1 " + Date(2003, month, day) + " " + Number(25 + count % 5) + "\n";
            ++count;
        }
        if (++day > (month == 6 || month == 9 ? 30 : 31)) day = 1, ++month;
    }
    // The day numbers have to stay in the first row whether the number of rows is left open or set
    // to 1 or 3.
    for (const char* units : {"", "TimeAxisUnits \"c\" 1\n", "TimeAxisUnits \"c\" 3\n"}) {
        SCOPED_TRACE(units);
        Draw("TypeLine", {800, 400}, units + prices);
        const double axis = AxisY();
        const std::vector<std::wstring> days = TextsOf(TextsFrom(axis, axis + 18));
        ASSERT_GE(days.size(), 8u);
        for (const std::wstring& text : days) {
            // A month name or a whole date in this row would fail on its length or its first
            // character.
            EXPECT_TRUE(text.size() == 2 && iswdigit(text[0])) << ToUtf8(text);
        }
        const std::vector<std::wstring> months = TextsOf(TextsFrom(axis + 18, axis + 36));
        // A month is named once, even where several of its days carry ticks.
        EXPECT_EQ(months, (std::vector<std::wstring>{L"June", L"July", L"August", L"September"}));
    }
}

// ---- A single moment

// A moment alone spans no time. It stands in the middle of a few units of its finest part that is not 0, and the rows
// under it name its larger units.
TEST_F(CalendarAxis, AMomentAloneStandsInTheMiddleOverTheUnitsOfItsTime) {
    using Labels = std::vector<std::wstring>;
    // The finest part decides the unit: 17:45 is shown in minutes over its hour, 08:00 in hours
    // over its day, and a date alone in days over its month. Around 1 January the few days of room
    // reach back into the old year, so the rows name December and January, and both years.
    const struct {
        std::string_view type, moment;
        std::wstring label;  // in the row of the ticks, under the moment
        std::vector<Labels> rows;
    } cases[] = {
        {"TypeLine", "2024-02-20T08:00", L"08h", {{L"20"}, {L"February"}, {L"2024"}}},
        {"TypeArea", "2023-11-05T17:45", L"45", {{L"17h"}, {L"05"}, {L"November"}, {L"2023"}}},
        {"TypeGroupedBar", "2024-02-20T08:00", L"08h", {{L"20"}, {L"February"}, {L"2024"}}},
        {"TypeGroupedBar", "2024-02-20", L"20", {{L"February"}, {L"2024"}}},
        {"TypeLine", "2025-01-01", L"01", {{L"December", L"January"}, {L"2024", L"2025"}}},
        {"TypeMinMax", "2024-02-20T08:00", L"08h", {{L"20"}, {L"February"}, {L"2024"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::string(c.moment));
        const std::string at = " " + std::string(c.moment) + " ";
        // Both series have the same moment, so there is one category; TypeMinMax needs the pair
        // for its bar.
        Draw(c.type, {500, 300},
             "LegendPosition \"c\" PositionNone\nValueAtCategoryValue \"c\" 1" + at + "1.4\n" +
                 "ValueAtCategoryValue \"c\" 2" + at + "2.5\n");
        const double axis = AxisY();
        ASSERT_TRUE(recorder.HasText(c.label)) << "ticks of its finest unit";
        const DrawnItem label = recorder.Text(c.label);
        // The label could also occur in a lower row, so its place in the row of the ticks is
        // checked too.
        EXPECT_NEAR(label.bounds.y, axis, 4);
        for (size_t row = 0; row < c.rows.size(); ++row) {
            const double top = axis + 18 * static_cast<double>(row + 1);
            // The whole row is compared, so a name too many fails as well as a missing one.
            EXPECT_EQ(TextsOf(TextsFrom(top, top + 18)), c.rows[row]) << row;
        }
        EXPECT_TRUE(TextsFrom(axis + 18 * static_cast<double>(c.rows.size() + 1)).empty())
            << "no rows of smaller units";

        // The ink of the first series stands over the label, the first of two bars beside it, in the middle.
        const std::vector<DrawnItem> ink = recorder.Fills(kBars);
        ASSERT_FALSE(ink.empty());
        const RectF& first = ink.front().bounds;
        // The label's centre has to lie within the ink or 1.5 pixels from it. Of two grouped bars
        // the first ends at the centre, which the tolerance lets pass.
        EXPECT_LE(first.x, label.Centre().x + 1.5);
        EXPECT_GE(first.x + first.width, label.Centre().x - 1.5);
        // Between 200 and 300 of 500 pixels, since the value labels take room at the left and
        // shift the middle of the plot.
        EXPECT_GT(label.Centre().x, 500 * 0.4);
        EXPECT_LT(label.Centre().x, 500 * 0.6);
        const PointF middle = ink.front().Centre();
        EXPECT_EQ(Do("PointProperty", "c", PointProperty::Value1, Round(middle.x), Round(middle.y)).AsText(), L"1.4")
            << "found under the mouse";
        ASSERT_TRUE(recorder.HasText(L"2"));
        const DrawnItem two = recorder.Text(L"2");
        // If the value axis stood at the moment itself, its labels would not end to the left of
        // the moment's label.
        EXPECT_LT(two.bounds.x + two.bounds.width, label.bounds.x) << "the value axis stands at the left";
    }
}

// Bounds around a moment give it its place in them, and the value axis stands at their start, not at the moment.
TEST_F(CalendarAxis, BoundsAroundAMomentLeaveTheValueAxisAtTheirStart) {
    for (const std::string_view type : {"TypeLine", "TypeGroupedBar"}) {
        SCOPED_TRACE(type);
        // The step of 0.5 makes sure that there is a label 1.5 to look for. The bounds put 08:00 a
        // third of the way along, so the middle and the right place cannot be confused.
        Draw(type, {500, 300},
             "LegendPosition \"c\" PositionNone\nAxisStep \"c\" 0.5 AxisValue\n"
             "ValueAtCategoryValue \"c\" 1 2024-02-20T08:00 1.4\n"
             "AxisBoundsByDate \"c\" 2024-02-20T06:00 2024-02-20T12:00\n");
        const double axis = AxisY();
        const auto ticks = TextsFrom(axis, axis + 18);
        const auto seven = std::ranges::find(ticks, std::wstring(L"07h"), &DrawnItem::text);
        const auto eight = std::ranges::find(ticks, std::wstring(L"08h"), &DrawnItem::text);
        // Both ticks are dereferenced below, so a missing one has to end the test here.
        ASSERT_NE(seven, ticks.end());
        ASSERT_NE(eight, ticks.end());
        const std::vector<DrawnItem> ink = recorder.Fills(kBars);
        ASSERT_FALSE(ink.empty());
        EXPECT_NEAR(ink.front().Centre().x, eight->Centre().x, 1.5);
        // The value labels stand at the left, where the first hour's label meets them.
        const DrawnItem value = recorder.Text(L"1.5");
        // An axis at the moment would have its labels close to 08h and thus to the right of 07h.
        EXPECT_LT(value.bounds.x + value.bounds.width, seven->bounds.x);
    }
}

// ---- Durations

// A lone duration has its few units of room from 0 on, where it is too near 0 for them on either side: no label
// writes a negative time that no category holds. One that is negative keeps the room before it.
TEST_F(CalendarAxis, ALoneDurationNearZeroIsShownFromZero) {
    // Zero and 1 s are too near 0 for room before them, so the axis starts at 0. For -1 s the
    // three units before it are kept, and the axis starts at -4 s.
    const struct {
        std::string_view type, moment;
        std::wstring label, first;  // under the moment, and at the value axis
    } cases[] = {
        {"TypeLine", "0s", L"00 s", L"00 s"},    {"TypeGroupedBar", "0s", L"00 s", L"00 s"},
        {"TypeLine", "1s", L"01 s", L"00 s"},    {"TypeArea", "2h", L"02h", L"00h"},
        {"TypeLine", "-1s", L"-01 s", L"-04 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::string(c.moment));
        Draw(c.type, {500, 300},
             "LegendPosition \"c\" PositionNone\nValueAtCategoryValue \"c\" 1 " + std::string(c.moment) + " 1.4\n");
        const double axis = AxisY();
        const std::vector<DrawnItem> ticks = TextsFrom(axis, axis + 18);
        ASSERT_FALSE(ticks.empty());
        EXPECT_EQ(ticks.front().text, c.first);
        // The negative case is left out, as its labels rightly carry a minus sign.
        if (!c.moment.starts_with('-')) {
            for (const DrawnItem& tick : ticks) EXPECT_FALSE(tick.text.starts_with(L'-')) << ToUtf8(tick.text);
        }
        ASSERT_TRUE(recorder.HasText(c.label));
        const std::vector<DrawnItem> ink = recorder.Fills(kBars);
        ASSERT_FALSE(ink.empty());
        // Half the width of the ink is allowed because the label may be under any part of it.
        EXPECT_NEAR(ink.front().Centre().x, recorder.Text(c.label).Centre().x, ink.front().bounds.width / 2 + 1.5)
            << "over its label";
    }
}

// Without a row for the hours, 70 minutes have to be written in full. Once a second row names the
// hour, 70 minutes are 1 h 10 and the tick shows 10 m; the end, 150 minutes, shows 30 m in the
// same way.
TEST_F(CalendarAxis, MinutesPastTheHourAreCountedOnUnlessARowNamesTheHour) {
    const struct {
        std::string settings;
        std::string last;
        std::wstring atSeventyMinutes;
        std::wstring atTheEnd;
    } cases[] = {
        {"TimeAxisUnits \"c\" 1 UnitMinute\nTimeUnitMask \"c\" UnitMinute \"MM:SS\"\n", "1h30m", L"70:00 s",
         L"90:00 s"},
        {"", "2h30m", L"70 m", L"150 m"},
        {"TimeAxisUnits \"c\" 2\n", "2h30m", L"10 m", L"30 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        Draw("TypeLine", {800, 400},
             c.settings + "ValueAtCategoryValue \"c\" 1 0s 1\nValueAtCategoryValue \"c\" 1 " + c.last + " 2\n");
        const double axis = AxisY();
        const std::vector<DrawnItem> ticks = TextsFrom(axis, axis + 18);
        const double minutes = c.last == "1h30m" ? 90 : 150;
        // The first point is 0 s and the second the last duration, so 70 minutes lie 70 / 90 or 70
        // / 150 of the way between them.
        const double x70 = XOf(1) + (XOf(2) - XOf(1)) * 70 / minutes;
        const auto at70 =
            std::ranges::find_if(ticks, [&](const DrawnItem& tick) { return std::abs(tick.Centre().x - x70) <= 1.5; });
        ASSERT_NE(at70, ticks.end());
        EXPECT_EQ(at70->text, c.atSeventyMinutes);
        // The axis ends with the data, so the last tick carries the last duration.
        EXPECT_EQ(ticks.back().text, c.atTheEnd);
    }
    // The recorder still holds the last case, the one with two rows, where the lower row names the
    // hours.
    EXPECT_TRUE(recorder.HasText(L"01h"));
}

// ---- A change of type

TEST_F(CalendarAxis, AScatterChosenFromTheMenuMeasuresTheFirstSeriesAlongX) {
    const double apple[] = {25.94, 28.66, 33.95, 31.01, 21, 26.19};
    RunScript("CreateChart \"c\" TypeLine\n" + Monthly(1, 2000, 6, kCloses2000) + Monthly(2, 2000, 6, apple));
    control->Show(L"c");
    RunScript(":timeaxis \"c\" true");
    control->Paint();
    // Cleared between painting and choosing, so the texts read below come from what the choice
    // itself drew.
    recorder.Clear();
    ASSERT_TRUE(control->Choose(MenuId::Scatter));
    ASSERT_EQ(Do("ChartType", "c").AsInteger(), static_cast<int32_t>(ChartType::Scatter));
    // The labels of the lowest row are numbers that grow to the right and cover the closes, 25.45 to 43.22.
    double lowest = 0;
    // The row furthest down belongs to the horizontal axis; a band one pixel high then separates
    // it from the labels of the value axis.
    for (const DrawnItem& text : recorder.Items(DrawnItem::Kind::Text)) lowest = std::max(lowest, text.bounds.y);
    const std::vector<DrawnItem> numbers = TextsFrom(lowest, lowest + 1);
    ASSERT_GE(numbers.size(), 3u);
    for (size_t i = 1; i < numbers.size(); ++i) {
        EXPECT_GT(numbers[i].Centre().x, numbers[i - 1].Centre().x);
        EXPECT_GT(std::stod(numbers[i].text), std::stod(numbers[i - 1].text));
    }
    EXPECT_LE(std::stod(numbers.front().text), 25.45);
    // The second series ends at 33.95, so an axis made for it need not reach 43.22; the first
    // series has to be the one measured.
    EXPECT_GE(std::stod(numbers.back().text), 43.22);
}

// ---- Labels

// The monthly changes of one stock's price in 2000, some below 0.
constexpr double kChanges2000[] = {-3.46, 6.87, -14.85, -2.92, 7.09, -4.14, 0, -3.87, 3.49, -4.68, -5.69, 4.5};

// Keeps the order of drawing, so front() is the first match that was painted.
std::vector<DrawnItem> Named(const std::vector<DrawnItem>& texts, std::wstring_view name) {
    std::vector<DrawnItem> found;
    std::ranges::copy_if(texts, std::back_inserter(found), [&](const DrawnItem& item) { return item.text == name; });
    return found;
}

TEST_F(CalendarAxis, TheFirstMonthIsNamedWhereTheValueAxisGoesBelowZero) {
    for (const std::string_view type : {"TypeLine", "TypeGroupedBar"}) {
        SCOPED_TRACE(type);
        Draw(type, {600, 300}, "LegendPosition \"c\" PositionNone\n" + Monthly(1, 2000, 12, kChanges2000));
        const auto texts = recorder.Items(DrawnItem::Kind::Text);
        const auto januaries = Named(texts, L"January"), aprils = Named(texts, L"April");
        ASSERT_FALSE(januaries.empty());
        // One April serves as the reference for the height of the row, so it has to be unique.
        ASSERT_EQ(aprils.size(), 1u);
        const DrawnItem& first = januaries.front();
        EXPECT_NEAR(first.bounds.y, aprils[0].bounds.y, 1) << "in the row of the other months";
        // Inside the plot, right of the value axis, which stands at 1 January.
        EXPECT_GE(first.bounds.x, XOf(1) - 1);
        if (type == "TypeLine") {
            // The year's data end in December, but the axis of a line runs on to the next quarter.
            EXPECT_EQ(januaries.size(), 2u) << "and January 2001 at the end";
            // The name starts within its own month and does not slide along to February.
            EXPECT_LT(first.bounds.x, XOf(2));
        } else {
            // A bar sums a quarter: -11.44 for the first.
            const auto bars = recorder.Fills(kBars);
            // Twelve months joined by quarters give four bars.
            ASSERT_EQ(bars.size(), 4u);
            EXPECT_NEAR(first.Centre().x, bars[0].Centre().x, 1.5) << "under the bar of January to March";
        }
    }
}

TEST_F(CalendarAxis, TurnedMonthsUpAVerticalAxisLeaveOutThoseThatWouldTouch) {
    for (const int32_t height : {300, 900}) {
        SCOPED_TRACE(height);
        Draw("TypeHorizontalBar", {600, height}, Monthly(1, 2000, 12, kChanges2000));
        std::vector<DrawnItem> months;
        for (const DrawnItem& item : recorder.Items(DrawnItem::Kind::Text)) {
            // The turned texts are the months and the year; the year belongs to another row and is
            // left out.
            if (item.angle == 90 && item.text != L"2000") months.push_back(item);
        }
        // From top to bottom. Time runs upwards, so January comes last.
        std::ranges::sort(months, {}, [](const DrawnItem& item) { return item.bounds.y; });
        ASSERT_GE(months.size(), 4u);
        EXPECT_EQ(months.back().text, L"January") << "at the bottom";
        for (size_t i = 1; i < months.size(); ++i) {
            // The end of one name must not pass the start of the next, measured on the turned
            // boxes.
            EXPECT_LE(months[i - 1].bounds.y + months[i - 1].bounds.height, months[i].bounds.y)
                << ToUtf8(months[i - 1].text) << " and " << ToUtf8(months[i].text);
        }
        if (height == 900) {
            // At 300 pixels some months have to give way, while at 900 leaving any out would be
            // wrong.
            EXPECT_EQ(months.size(), 12u) << "room for all";
        }
    }
}

// Categories that a program fetches as dates alone have one row of whole dates.
TEST_F(CalendarAxis, BarsOfDatesAloneFillTheDaysBetweenTheirTicks) {
    devhost::ArrayData days;  // 1 April to 31 May 2024
    std::string ones;
    for (int32_t day = 1; day <= 61; ++day) {
        wchar_t text[16];
        // Days 1 to 30 are April and 31 to 61 are May, so day 31 is written 20240501.
        std::swprintf(text, std::size(text), L"2024%02d%02d", day > 30 ? 5 : 4, day > 30 ? day - 30 : day);
        days.rows.push_back({devhost::Value::Date(text)});
        ones += day > 1 ? ";1" : "1";
    }
    // The array has to be in the program's data before CategorySource refers to it by name.
    Program().callInterface->data.arrays[L"Days"] = days;
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        RunScript("CreateChart \"c\" TypeGroupedBar\n:timeaxis \"c\" true\n" + std::string(kPlain) +
                  "LegendPosition \"c\" PositionNone\nDefaultLabelOption \"c\" LabelValue true\n"
                  "AxisDisplay \"c\" AxisValue 0\n" +
                  (reversed ? "AxisOrientation \"c\" 1 2\n" : ""));
        Do("CategorySource", "c", SourceKind::HostArray, "Days");
        // One value for each date, so the sum over a bar is the number of days in it.
        Do("SeriesSource", "c", 1, SourceKind::ValueList, ones);
        control->Show(L"c");
        recorder.Clear();
        control->Paint();
        const double axis = AxisY();
        std::vector<DrawnItem> sums = TextsFrom(0, axis), labels = TextsFrom(axis, axis + 18);
        // From 1 April on, whichever way the axis runs.
        const auto fromApril = [&](const DrawnItem& item) { return reversed ? -item.bounds.x : item.bounds.x; };
        // Reversing the sign of x on a reversed axis puts the earliest bar first in both
        // directions, so one set of expectations serves both.
        std::ranges::sort(sums, {}, fromApril);
        std::ranges::sort(labels, {}, fromApril);
        // Three days a bar at this width, and 31 May alone.
        std::vector<std::wstring> expected(20, L"3");
        // Sixty of the 61 days fill twenty bars of three, and the last day is left with a bar of
        // its own.
        expected.push_back(L"1");
        ASSERT_EQ(TextsOf(sums), expected);
        ASSERT_EQ(labels.size(), sums.size());
        for (size_t i = 0; i < labels.size(); ++i) {
            // Bar i starts on day 3i + 1, counted from 1 April: i = 10 gives day 31, which is 1
            // May.
            const int32_t day = Saturate(3 * i + 1);
            // The characters from position 8 of a date are its day, which goes in front to match
            // the day, month and year order of the labels.
            EXPECT_EQ(ToUtf8(labels[i].text), day > 30 ? Date(2024, 5, day - 30).substr(8) + "/05/2024"
                                                       : Date(2024, 4, day).substr(8) + "/04/2024");
            EXPECT_NEAR(labels[i].Centre().x, sums[i].Centre().x, 1.5) << "under its bar " << i;
        }
        auto bars = recorder.Fills(kBars);
        ASSERT_EQ(bars.size(), 21u);
        std::ranges::sort(bars, {}, fromApril);
        EXPECT_NEAR(bars[0].Centre().x, sums[0].Centre().x, 1.5);
        control->Hover({Round(bars[0].Centre().x), Round(bars[0].Centre().y)});
        // A bar of several days names its first and its last; the bar of a single day, below,
        // names that day alone.
        EXPECT_EQ(control->tooltipText, L"01/04/2024 \u2013 03/04/2024\r\n3");
        control->Hover({Round(bars[20].Centre().x), Round(bars[20].Centre().y)});
        EXPECT_EQ(control->tooltipText, L"31/05/2024\r\n1");
    }
}

// The lowest and highest temperatures of each quarter in Seattle, 2012 to 2015.
constexpr double kQuarterLows[] = {-3.3, 1.7, 7.8,  -1.7, -4.4, 3.3, 7.2, -7.1,
                                   -6.0, 4.4, 10.0, -4.9, -3.2, 2.8, 7.2, -3.8};
constexpr double kQuarterHighs[] = {16.1, 26.7, 34.4, 23.9, 20.6, 33.9, 33.9, 22.8,
                                    18.9, 29.4, 35.6, 25.6, 20.6, 33.3, 35.0, 23.3};

TEST_F(CalendarAxis, AMinMaxBarSpansItsHalfYearFromTheLowestToTheHighest) {
    std::string quarters;
    // Quarter i starts in month i % 4 * 3 + 1, so i = 6 is July 2013.
    for (int32_t i = 0; i < 16; ++i) {
        const std::string day = Date(2012 + i / 4, i % 4 * 3 + 1, 1);
        quarters += "ValueAtCategoryValue \"c\" 1 " + day + " " + Number(kQuarterLows[i]) + "\n" +
                    "ValueAtCategoryValue \"c\" 2 " + day + " " + Number(kQuarterHighs[i]) + "\n";
    }
    RunScript("CreateChart \"c\" TypeMinMax\n" + std::string(kPlain) + "LegendPosition \"c\" PositionNone\n" +
              quarters);
    control->Show(L"c");
    RunScript(":timeaxis \"c\" true");
    recorder.Clear();
    control->Paint();
    const auto bars = recorder.Fills(kBars);
    // The sixteen quarters are joined in pairs, so points 2 x half + 1 and 2 x half + 2 belong to
    // one bar.
    ASSERT_EQ(bars.size(), 8u);
    // The lower of two lows and the higher of two highs: the first half year has -3.3 from its
    // first quarter but 26.7 from its second.
    const struct {
        std::wstring period, low, high;
    } halves[] = {
        {L"January 2012 \u2013 June 2012", L"-3.3", L"26.7"}, {L"July 2012 \u2013 December 2012", L"-1.7", L"34.4"},
        {L"January 2013 \u2013 June 2013", L"-4.4", L"33.9"}, {L"July 2013 \u2013 December 2013", L"-7.1", L"33.9"},
        {L"January 2014 \u2013 June 2014", L"-6", L"29.4"},   {L"July 2014 \u2013 December 2014", L"-4.9", L"35.6"},
        {L"January 2015 \u2013 June 2015", L"-3.2", L"33.3"}, {L"July 2015 \u2013 December 2015", L"-3.8", L"35"},
    };
    for (int32_t half = 0; half < 8; ++half) {
        SCOPED_TRACE(half);
        const DrawnItem& bar = bars[half];
        const std::wstring tooltip =
            halves[half].period + L"\r\nMinimum: " + halves[half].low + L"\r\nMaximum: " + halves[half].high;
        // From the first of its first quarter to that of the next half year, whichever quarter is under the mouse.
        EXPECT_NEAR(bar.bounds.x, XOf(2 * half + 1), 1);
        // The last half year has no following point whose position could mark its end.
        if (half < 7) {
            EXPECT_NEAR(bar.bounds.x + bar.bounds.width, XOf(2 * half + 3), 1);
        }
        for (const int32_t quarter : {1, 2}) {
            // Two pixels inside the quarter, because the exact start may round to the bar before
            // it.
            control->Hover({XOf(2 * half + quarter) + 2, Round(bar.Centre().y)});
            EXPECT_EQ(control->tooltipText, tooltip) << quarter;
        }
        EXPECT_EQ(
            Do("PointProperty", "c", PointProperty::Value1, Round(bar.Centre().x), Round(bar.Centre().y)).AsText(),
            halves[half].low);
    }
}

TEST_F(CalendarAxis, AWaterfallOnATimeAxisStepsByQuarters) {
    constexpr double kChanges2001[] = {2, 3, -1, 4, 5, -2, 1, 1, -3, 2, 2, 1};
    Draw("TypeWaterfall", {500, 300},
         "DefaultLabelOption \"c\" LabelValue true\nAxisDisplay \"c\" AxisValue 0\n" +
             Monthly(1, 2000, 12, kChanges2000) + Monthly(1, 2001, 12, kChanges2001));
    // Sums of three months at a time: the second is -2.92 + 7.09 - 4.14 = 0.03.
    const std::vector<std::wstring> sums = {L"-11.44", L"0.03", L"-0.38", L"-5.87", L"4", L"7", L"-1", L"5"};
    EXPECT_EQ(TextsOf(TextsFrom(0, AxisY())), sums);
    std::vector<DrawnItem> steps;
    // Start, rise and fall have different colours, so the steps are gathered colour by colour and
    // have to be sorted back into time order.
    for (const Colour kind : {0xBD814F, 0x59BB9B, 0x0000FF})
        std::ranges::copy(recorder.Fills(kind), back_inserter(steps));
    std::ranges::sort(steps, {}, [](const DrawnItem& step) { return step.bounds.x; });
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0].colour, 0xBD814Fu) << "the first is a start";
    for (size_t quarter = 0; quarter < steps.size(); ++quarter) {
        SCOPED_TRACE(quarter);
        const DrawnItem& step = steps[quarter];
        const int32_t month = Saturate(3 * quarter + 1);
        // Read from the label, so the text on a step and the value under the mouse are held to the
        // same number.
        const double sum = std::stod(ToUtf8(sums[quarter]));
        // Quarter q starts at month 3q + 1, and its step has to begin there and not at the middle
        // of its span.
        EXPECT_NEAR(step.bounds.x, XOf(month), 1);
        if (quarter > 0) {
            // The first step is left out, as it has the colour of a start although its sum is
            // negative.
            EXPECT_EQ(step.colour, sum > 0 ? 0x59BB9Bu : 0x0000FFu) << "the colour of a rise or of a fall";
        }
        // Each month of the quarter is under it, and names its sum.
        for (const int32_t in : {month, month + 2}) {
            const auto value = Do("PointProperty", "c", PointProperty::Value1, XOf(in) + 2, Round(step.Centre().y));
            // A sum of decimals such as 0.03 is not exact in a double, so equality would be too
            // strict.
            EXPECT_NEAR(value.AsReal(), sum, 1e-9) << in;
        }
    }
    // Just above the last step, within half a tick step, is still on it.
    EXPECT_NEAR(Do("PointProperty", "c", PointProperty::Value1, XOf(24), Round(steps[7].bounds.y) - 2).AsReal(), 5,
                1e-9);
}

// A change made on a day that the axis does not know has no place on it: no step shows it, and it lifts neither the
// steps of the days after it nor the value axis. The first day starts the staircase from 0.
TEST_F(CalendarAxis, AWaterfallStepsOnlyOverTheDaysOnItsAxis) {
    // The first value, 5000, gets no date, while the other three have 1 to 3 January. Categories
    // keep their numbers, so the dated ones are 2 to 4.
    Draw("TypeWaterfall", {400, 260}, R"(
        SeriesValue "c" 1 5000
        SeriesValue "c" 1 40
        SeriesValue "c" 1 -15
        SeriesValue "c" 1 25
        CategoryLabel "c" 2 2024-01-01
        CategoryLabel "c" 3 2024-01-02
        CategoryLabel "c" 4 2024-01-03)");
    double reach = 0;
    for (const DrawnItem& label : TextsFrom(0, AxisY())) reach = std::max(reach, std::stod(ToUtf8(label.text)));
    // A level raised by 5000 would push the axis far above 100; without it the levels reach 50 at
    // most.
    EXPECT_LT(reach, 100) << "the value axis' largest label";
    // From 0 up to 40, down to 25 and up to 50.
    const struct {
        Colour kind;
        int32_t point;
        double value, length;
    } steps[] = {{0xBD814F, 2, 40, 40}, {0x0000FF, 3, -15, 15}, {0x59BB9B, 4, 25, 25}};
    // The step of 40 is the yardstick: heights are compared as shares of it, so the pixel scale of
    // the axis does not matter.
    const std::vector<DrawnItem> start = recorder.Fills(steps[0].kind);
    ASSERT_EQ(start.size(), 1u);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.point);
        const std::vector<DrawnItem> drawn = recorder.Fills(step.kind);
        ASSERT_EQ(drawn.size(), 1u);
        // The steps of -15 and 25 have to be 0.375 and 0.625 of the first in height.
        EXPECT_NEAR(drawn[0].bounds.height / start[0].bounds.height, step.length / 40, 0.05);
        const int32_t x = Round(drawn[0].Centre().x), y = Round(drawn[0].Centre().y);
        // The hit gives the number of the point in the data, where the undated first one still
        // counts.
        EXPECT_EQ(Do("PointProperty", "c", PointProperty::Point, x, y).AsInteger(), step.point);
        EXPECT_EQ(Do("PointProperty", "c", PointProperty::Value1, x, y).AsReal(), step.value);
    }
}

}  // namespace
}  // namespace qelmar
