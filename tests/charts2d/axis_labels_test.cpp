// Axis labels as a host's painter receives them, for scripts a user might write.
#include <algorithm>
#include <string>

#include "devhost/painter/recorder.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

using devhost::DrawnItem;
using Texts = std::vector<std::wstring>;

class AxisLabelsTest : public HostTest {
protected:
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

    int32_t AxisPixel(const std::wstring& chart, Axis axis, int32_t code, int32_t end) {
        return Do("AxisCoordinate", chart, axis, code, end).AsInteger();
    }
};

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

}  // namespace
}  // namespace qelmar
