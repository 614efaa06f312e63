// The tick labels of spatial charts as the host's painter receives them.
#include <algorithm>

#include "devhost/painter/recorder.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

using SpatialLabelsTest = HostTest;

// Seattle's mean daily high in degrees, by month and year.
constexpr std::string_view kMonthlyHighs = R"(
        CreateChart "s" TypeSurface
        ChartRectangle "s" 0 0 640 420
        XYZValue "s" 1 2012 7.0
        XYZValue "s" 1 2013 6.1
        XYZValue "s" 1 2014 9.6
        XYZValue "s" 1 2015 10.2
        XYZValue "s" 2 2012 9.3
        XYZValue "s" 2 2013 9.5
        XYZValue "s" 2 2014 8.2
        XYZValue "s" 2 2015 12.5
        XYZValue "s" 3 2012 9.6
        XYZValue "s" 3 2013 12.7
        XYZValue "s" 3 2014 12.9
        XYZValue "s" 3 2015 14.4
        XYZValue "s" 4 2012 14.9
        XYZValue "s" 4 2013 14.2
        XYZValue "s" 4 2014 15.5
        XYZValue "s" 4 2015 15.5
        XYZValue "s" 5 2012 17.7
        XYZValue "s" 5 2013 19.6
        XYZValue "s" 5 2014 19.9
        XYZValue "s" 5 2015 20.0
        XYZValue "s" 6 2012 18.7
        XYZValue "s" 6 2013 23.2
        XYZValue "s" 6 2014 21.6
        XYZValue "s" 6 2015 26.1
        XYZValue "s" 7 2012 22.9
        XYZValue "s" 7 2013 26.1
        XYZValue "s" 7 2014 26.9
        XYZValue "s" 7 2015 28.1
        XYZValue "s" 8 2012 25.9
        XYZValue "s" 8 2013 26.1
        XYZValue "s" 8 2014 26.4
        XYZValue "s" 8 2015 26.1
        XYZValue "s" 9 2012 22.9
        XYZValue "s" 9 2013 21.4
        XYZValue "s" 9 2014 23.2
        XYZValue "s" 9 2015 20.3
        XYZValue "s" 10 2012 15.8
        XYZValue "s" 10 2013 14.2
        XYZValue "s" 10 2014 18.0
        XYZValue "s" 10 2015 17.5
        XYZValue "s" 11 2012 11.3
        XYZValue "s" 11 2013 12.1
        XYZValue "s" 11 2014 11.0
        XYZValue "s" 11 2015 9.7
        XYZValue "s" 12 2012 7.2
        XYZValue "s" 12 2013 7.0
        XYZValue "s" 12 2014 10.1
        XYZValue "s" 12 2015 8.4
)";

// Draws one surface chart twice, first with the steps the chart picks and then with steps set by
// the caller. The sample starts at month 1, year 2012 and 6.1 degrees, so the origin of a scale
// can be told from its labels.
TEST_F(SpatialLabelsTest, TicksStandAtMultiplesOfAnEvenStepOrOfTheUsersOwn) {
    const std::wstring chart = RunScript(kMonthlyHighs);
    devhost::Recorder recorder;
    // Draw is not handed the recorder, so the recorder has to exist before this call to receive
    // the texts.
    Draw(chart);
    // Years, months and degrees, not counted from the smallest value of each.
    for (const wchar_t* label : {L"2012", L"2013", L"2014", L"2015", L"1", L"6", L"12", L"10", L"20"}) {
        EXPECT_TRUE(recorder.HasText(label)) << testing::PrintToString(label);
    }
    const std::vector<std::wstring> texts = recorder.Texts();
    // Degrees run from 6.1 to 28.1, so a scale begun at the smallest value would bring a decimal
    // point into its labels.
    EXPECT_FALSE(std::ranges::any_of(texts, [](const std::wstring& text) { return text.find(L'.') != text.npos; }));

    Do("AxisStep", chart, 5, Axis::Depth);
    Do("AxisStep", chart, 3, Axis::Category);
    // Without this the labels of the first drawing would remain, and its "1" would fail the check
    // for absent labels below.
    recorder.Clear();
    Draw(chart);
    for (const wchar_t* label : {L"10", L"15", L"20", L"25", L"3", L"9"}) {
        EXPECT_TRUE(recorder.HasText(label)) << testing::PrintToString(label);
    }
    // These are the labels that counting from the smallest value would give: 6.1 and 6.1 + 5 =
    // 11.1 for degrees, 1 and 1 + 3 = 4 for months. HasText has to compare whole texts here, since
    // 10 and 15 contain a 1.
    for (const wchar_t* label : {L"6.1", L"11.1", L"1", L"4"}) {
        EXPECT_FALSE(recorder.HasText(label)) << testing::PrintToString(label);
    }
}

// Near the edge of a small chart, or of one whose cube is turned far.
TEST_F(SpatialLabelsTest, AxisTitlesStayWholeInsideTheChart) {
    const std::wstring chart = RunScript(std::string(kMonthlyHighs) + R"(
        AxisTitle "s" "Month of the year" AxisCategory
        AxisTitle "s" "Year of the measure" AxisValue
        AxisTitle "s" "Degrees Celsius" AxisDepth
    )");
    const struct {
        Size size;
        double turn;
    } cases[] = {{{120, 90}, 0}, {{400, 260}, 0}, {{400, 260}, 80}, {{90, 200}, 300}};
    for (const auto& [size, turn] : cases) {
        SCOPED_TRACE(size.width);
        // One chart serves all cases, so each pass sets the turn itself, also when it is 0.
        Do("SpatialRotation", chart, kZAxisCode, turn);
        // A new recorder in each pass keeps the title count to a single drawing.
        devhost::Recorder recorder;
        Draw(chart, size);
        size_t titles = 0;
        for (const devhost::DrawnItem& text : recorder.Items(devhost::DrawnItem::Kind::Text)) {
            const RectF box = text.bounds;
            // Applies to tick labels as well as titles; the margin of 1e-6 absorbs rounding in the
            // floating-point bounds.
            EXPECT_TRUE(box.x >= -1e-6 && box.y >= -1e-6 && box.x + box.width <= size.width + 1e-6 &&
                        box.y + box.height <= size.height + 1e-6)
                << testing::PrintToString(text.text) << " at " << box.x << ", " << box.y;
            // A title is recognised by its first two letters, which no numeric tick label shares;
            // the bool adds 0 or 1.
            titles += text.text.starts_with(L"Mo") || text.text.starts_with(L"Ye") || text.text.starts_with(L"De");
        }
        // Staying inside must not be reached by leaving a title out, not even at 120 by 90.
        EXPECT_EQ(titles, 3u);
    }
}

}  // namespace
}  // namespace qelmar
