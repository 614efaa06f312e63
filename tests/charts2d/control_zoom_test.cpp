#include "devhost/painter/recorder.h"
#include "qelmar/settings.h"
#include "tests/support/control_test.h"

namespace qelmar {
namespace {

using ControlZoom = ControlTest;

TEST_F(ControlZoom, ThinLinesStayVisibleWhenTheContentShrinks) {
    constexpr Colour kSeries = 0x0000C0;
    control->Create(L"c", ChartType::Line);
    RunScript(R"(
        SeriesValue "c" 1 3.0
        SeriesValue "c" 1 5.0
        SeriesColour "c" 1 0x0000C0
        AxisDisplay "c" AxisValue 1
        AxisDisplay "c" AxisCategory 1)");
    const auto countStrokes = [&](double scale) {
        control->scale = scale;
        control->zoomMode = control::kZoomPixelSettings;
        devhost::Recorder recorder;
        Do("DrawChart", "c");
        const auto count = [&](Colour colour) { return recorder.Strokes(colour).size(); };
        return std::array{count(kSeries), count(kBlack),
                          count(Params().colours[static_cast<size_t>(ColourKind::Grid)])};
    };
    Do("AxisStep", "c", 1.0, Axis::Value);
    EXPECT_EQ(countStrokes(0.4), countStrokes(1));
    EXPECT_EQ(countStrokes(0.4)[0], 1u);
}

}  // namespace
}  // namespace qelmar
