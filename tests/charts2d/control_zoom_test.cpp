/*
 * Drives charts in a control through script commands and direct calls, and checks that what the
 * control sets on a chart survives scaling, a change of type and late creation. The first three
 * tests create a control named "c", fill it by script and draw it with DrawChart before they look
 * at the result. The last works on a chart without a control at first, and reads everything from
 * the printed transcript of one script. State set on the control or chart carries over from step
 * to step within a test, so the order of the calls matters.
 */
#include <algorithm>
#include <array>

#include "devhost/painter/recorder.h"
#include "qelmar/settings.h"
#include "tests/support/control_test.h"

namespace qelmar {
namespace {

using ControlZoom = ControlTest;

// Compares the number of strokes per colour at scale 0.4 and at scale 1. A line lost in shrinking
// would make the first count smaller.
TEST_F(ControlZoom, ThinLinesStayVisibleWhenTheContentShrinks) {
    constexpr Colour kSeries = 0x0000C0;
    control->Create(L"c", ChartType::Line);
    RunScript(R"(
        SeriesValue "c" 1 3.0
        SeriesValue "c" 1 5.0
        SeriesColour "c" 1 0x0000C0
        AxisDisplay "c" AxisValue 1
        AxisDisplay "c" AxisCategory 1)");
    // The recorder is local to the call, so each count covers one drawing only, and the strokes of
    // an earlier scale cannot add to it.
    const auto countStrokes = [&](double scale) {
        control->scale = scale;
        control->zoomMode = control::kZoomPixelSettings;
        devhost::Recorder recorder;
        Do("DrawChart", "c");
        const auto count = [&](Colour colour) { return recorder.Strokes(colour).size(); };
        return std::array{count(kSeries), count(kBlack),
                          count(Params().colours[static_cast<size_t>(ColourKind::Grid)])};
    };
    // A fixed step of 1 asks for the same grid lines at both scales.
    Do("AxisStep", "c", 1.0, Axis::Value);
    EXPECT_EQ(countStrokes(0.4), countStrokes(1));
    // Equal counts alone would also hold if both drawings lacked the series, so its single stroke
    // is required as well.
    EXPECT_EQ(countStrokes(0.4)[0], 1u);
}

// The control puts its scroll strip on the left once; a chart of another class must keep it there.
TEST_F(ControlZoom, TheStripsStayOnTheLeftWhenTheTypeChanges) {
    control->Create(L"c", ChartType::Line);
    RunScript("SeriesValue \"c\" 1 3.0\nSeriesValue \"c\" 1 5.0");
    chart::SetStripsOnLeft(Chart(), 1);
    // Nothing in the loop sets the side again, and the last type is the one the chart began with,
    // so the way back is covered too.
    for (const ChartType type : {ChartType::GroupedBar, ChartType::Scatter, ChartType::Line}) {
        Do("ChartType", "c", type);
        Do("DrawChart", "c");
        // Without this, a type change that did nothing would let the check of the strips pass.
        EXPECT_EQ(Do("ChartType", "c").AsInteger(), static_cast<int32_t>(type));
        EXPECT_TRUE(chart::bGetStripsOnLeft(Chart())) << int(type);
    }
}

// What the control saved before a zoom, to undo it, outlives charts of other classes, even one without axes.
TEST_F(ControlZoom, TheSavedZoomStaysWhenTheTypeChanges) {
    // The ranges start at -1, so a getter that writes nothing gives neither the saved ranges nor
    // the zeros expected after clearing.
    const auto saved = [&] {
        std::array<double, 4> ranges = {-1, -1, -1, -1};
        chart::GetSavedZoomRangeX(Chart(), &ranges[0], &ranges[1]);
        chart::GetSavedZoomRangeY(Chart(), &ranges[2], &ranges[3]);
        return ranges;
    };
    control->Create(L"c", ChartType::GroupedBar);
    RunScript("SeriesValue \"c\" 1 3.0\nSeriesValue \"c\" 1 5.0\nSeriesValue \"c\" 1 4.0");
    Do("AxisBounds", "c", 0, 10, Axis::Value);
    Do("DrawChart", "c");
    // Three categories, and the value axis from 0 to 10, as the user saw them before the zoom.
    chart::SaveZoomRanges(Chart());
    // The zoomed bounds differ from the saved ones at three of the four ends, so current bounds
    // returned by mistake would show.
    chart::SetAxisBounds(Chart(), 2, 3, Axis::Category);
    chart::SetAxisBounds(Chart(), 2, 6, Axis::Value);
    Do("DrawChart", "c");
    // Category minimum and maximum, then value minimum and maximum. The order is the same for
    // horizontal bars: X here follows the categories, not the direction on the screen.
    constexpr std::array<double, 4> kBeforeTheZoom = {1, 3, 0, 10};
    for (const ChartType type : {ChartType::Line, ChartType::HorizontalBar, ChartType::Pie, ChartType::GroupedBar}) {
        Do("ChartType", "c", type);
        Do("DrawChart", "c");
        // The ranges are not read while the chart is a pie. The grouped bars that follow show that
        // they outlived it.
        if (type != ChartType::Pie) {
            EXPECT_EQ(saved(), kBeforeTheZoom) << int(type);
        }
    }
    // Forgotten, they stay forgotten.
    chart::ClearSavedZoomRanges(Chart());
    // One more change of type after the clearing shows that no copy of the old ranges is brought
    // back.
    Do("ChartType", "c", ChartType::Area);
    Do("DrawChart", "c");
    EXPECT_EQ(saved(), (std::array<double, 4>{}));
}

// The program may switch the zoom on before the chart is in a control, as it sets everything else.
using ZoomBeforeTheControl = HostTest;

TEST_F(ZoomBeforeTheControl, TakesEffectWhenTheControlComes) {
    for (const bool on : {true, false}) {
        Restart();
        const std::string switched = on ? "true" : "false";
        // A ChartParameter line with a value sets the zoom, one without reads it. The last lines
        // fix the order of the answers: two settings, the value at pixel 300 before and after the
        // drag, then the menu.
        const std::string printed = Transcript(R"(
            CreateChart "st" TypeLine
            :timeaxis "st" true
            ValueAtCategoryValue "st" 1 2024-01-01 5
            ValueAtCategoryValue "st" 1 2024-01-02 7
            ValueAtCategoryValue "st" 1 2024-01-03 6
            ValueAtCategoryValue "st" 1 2024-01-04 9
            ChartParameter "st" ParameterHorizontalZoom )" +
                                               switched + R"(
            ChartParameter "st" ParameterVerticalZoom )" +
                                               switched + R"(
            :control "st" 400 300
            ChartParameter "st" ParameterHorizontalZoom
            ChartParameter "st" ParameterVerticalZoom
            PixelToXValue "st" 300
            :drag 100 150 250 150
            PixelToXValue "st" 300
            :menu)");
        std::vector<std::string> answers;
        for (size_t start = 0, end; start < printed.size(); start = end + 1) {
            end = printed.find('\n', start);
            // Keeps what follows the mark: "= true" gives "true". Other lines are skipped.
            if (printed.compare(start, 2, "= ") == 0) answers.push_back(printed.substr(start + 2, end - start - 2));
        }
        // Four answers are read by index below, and at least one menu entry must follow them.
        ASSERT_GT(answers.size(), 4u) << printed;
        EXPECT_EQ(answers[0], switched);
        EXPECT_EQ(answers[1], switched);
        // Dragging across the chart zooms into it only when the zoom is on.
        EXPECT_EQ(answers[2] != answers[3], on) << answers[2] << ' ' << answers[3];
        // Menu entries are found by the number they start with, so their place in the menu does
        // not matter. The spaces around it keep a longer number from matching.
        for (const std::string_view command : {"  9010 ", "  9020 "}) {
            const auto entry =
                std::ranges::find_if(answers, [&](const std::string& answer) { return answer.starts_with(command); });
            ASSERT_NE(entry, answers.end()) << printed;
            EXPECT_EQ(entry->ends_with(" checked"), on) << *entry;
        }
    }
}

}  // namespace
}  // namespace qelmar
