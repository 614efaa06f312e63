// The smallest cases of what the sweep of hostile calls has found.

#include "devhost/control/chart_control.h"
#include "devhost/painter/recorder.h"
#include "qelmar/series.h"
#include "qelmar/settings.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

using namespace devhost;

class HostileCase : public HostTest {
protected:
    void Show(const std::wstring& chart) { ASSERT_TRUE(control->Show(chart)); }

    CParamRecord& Settings() {
        CParamRecord* settings = nullptr;
        chart::bGetParams(control->Chart(), &settings);
        return *settings;
    }

    PlacedControl control{*host, {320, 200}};
};

TEST_F(HostileCase, ANegativeReliefDepthCountsAsItsMagnitude) {
    Show(RunExample("10-plain-pie"));
    const auto drawnWith = [&](int32_t depth) {
        Settings().reliefDepth = depth;
        control->Paint();
        return control->Picture().pixels;
    };
    EXPECT_TRUE(drawnWith(-20) == drawnWith(20));
    EXPECT_TRUE(drawnWith(INT32_MIN) == drawnWith(INT32_MAX));
}

TEST_F(HostileCase, APieFarLargerThanItsDrawingIsLeftToThePainter) {
    const Recorder recorder;
    Show(RunExample("10-plain-pie"));
    const size_t usualFills = recorder.Fills().size();
    Settings().freePlacement = true;
    Settings().margins = {-20'000, -20'000, -20'000, -20'000};
    const Recorder huge;
    control->Paint();
    EXPECT_GT(huge.Fills().size(), usualFills);
}

TEST_F(HostileCase, ACopyCannotBindItselfToAControlThatHasEnded) {
    HostRef<IChart> copy;
    {
        const PlacedControl passing(*host, {320, 200});
        passing->Show(RunExample("02-line"));
        copy = Adopt(chart::pClone(passing->Chart()));
    }
    chart::PaintAgain(copy);
    copy.Reset();
    EXPECT_EQ(TheLedger().Outstanding("chart control"), 1) << "the fixture's own";
}

// A line counts its ticks from the axis' minimum, a scatter series from 0.
TEST_F(HostileCase, MixedSeriesFarFromZeroDoNotMakeABillionTicks) {
    RunScript(R"(
        CreateChart "c" TypeLine
        SeriesValue "c" 1 5
        SeriesValue "c" 2 1
        SeriesValue "c" 3 2
        SeriesKind "c" 2 TypeScatter
        SeriesKind "c" 3 TypeScatter
        AxisBounds "c" 1e9)");
    Draw("c");
}

TEST_F(HostileCase, ATinyZoomGivesNoMoreTicksThanPixels) {
    const Recorder recorder;
    control->zoomMode = control::kZoomPixelSettings;
    control->scale = 0.01;
    Do("CreateChart", "c", ChartType::GroupedBar);
    Do("SeriesValue", "c", 1, 1e300);
    Do("GridLines", "c", true, Axis::Value);
    Show(L"c");
    EXPECT_GT(recorder.Strokes().size(), 0u);
    EXPECT_LT(recorder.Strokes().size(), 1000u);
}

TEST_F(HostileCase, SeriesThatNoRendererDrawsDoNotStallTheLegend) {
    constexpr int32_t kSeriesCount = 1000;
    const Recorder recorder;
    Do("CreateChart", "c", ChartType::Line);
    Do("LegendPosition", "c", Position::Right);
    Do("SeriesValue", "c", kSeriesCount, 5);
    Show(L"c");
    for (int32_t index = 0; index < kSeriesCount; ++index) {
        data_handle::SetChartType(Adopt(chart::pGetSeries(control->Chart(), index)), ChartType::Pie);
    }
    Do("SeriesValue", "c", 1, 5);
    EXPECT_EQ(Call("DrawChart", "c").status, Status::Ok);
}

}  // namespace
}  // namespace qelmar
