// A legend lists its series one after another: listing thousands of them costs what they are, not their square.

#include <algorithm>
#include <chrono>
#include <string>

#include "devhost/painter/recorder.h"
#include "devhost/work_time.h"
#include "qelmar/settings.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

constexpr int32_t kSeriesCount = 4000;
// Drawing them listed one by one from the first took over 1.5 s of work.
constexpr auto kOneDrawing = std::chrono::milliseconds(500);

class LegendWalk : public HostTest {
protected:
    // Series n is named "sn" and holds one value; each `lineEvery`th is a line.
    void FillSeries(int32_t lineEvery = 0) {
        for (int32_t series = 1; series <= kSeriesCount; ++series) {
            Do("SeriesName", "c", series, "s" + std::to_string(series));
            Do("SeriesValue", "c", series, 1 + series % 3, series % 7 - 3.0);
            if (lineEvery > 0 && series % lineEvery == 0) Do("SeriesKind", "c", series, ChartType::Line);
        }
    }

    // The names of the legend at the right, from the top down, as far as they fit.
    static std::vector<std::wstring> LegendNames(const devhost::Recorder& recorder) {
        std::vector<std::pair<int32_t, std::wstring>> found;
        for (const std::wstring& text : recorder.Texts()) {
            const devhost::DrawnItem item = recorder.Text(text);
            if (text.starts_with(L"s") && item.bounds.x > 520) found.emplace_back(item.bounds.y, text);
        }
        std::ranges::sort(found);
        std::vector<std::wstring> names;
        for (const auto& [top, name] : found) names.push_back(name);
        return names;
    }
};

// Bars, lines, bars mixed with lines, pairs of a scatter chart, and horizontal bars, which list their series from
// the last up.
TEST_F(LegendWalk, ThousandsOfSeriesAreListedInOneQuickDrawing) {
    const struct {
        ChartType type;
        int32_t lineEvery;
        std::vector<std::wstring> first;
    } cases[] = {
        {ChartType::GroupedBar, 0, {L"s1", L"s2", L"s3"}},
        {ChartType::Line, 0, {L"s1", L"s2", L"s3"}},
        {ChartType::GroupedBar, 2, {L"s1", L"s2", L"s3"}},
        {ChartType::StackedBar, 3, {L"s1", L"s2", L"s3"}},
        {ChartType::Scatter, 0, {L"s1", L"s3", L"s5"}},
        {ChartType::HorizontalBar, 0, {L"s4000", L"s3999", L"s3998"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << ", a line every " << c.lineEvery);
        Do("CreateChart", "c", c.type);
        Do("LegendPosition", "c", Position::Right);
        FillSeries(c.lineEvery);
        EXPECT_LT(devhost::WorkOn([&] { Draw("c", {640, 400}); }), kOneDrawing);
        const devhost::Recorder recorder;
        EXPECT_LT(devhost::WorkOn([&] { Draw("c", {640, 400}); }), kOneDrawing) << "a second drawing";
        const std::vector<std::wstring> names = LegendNames(recorder);
        ASSERT_GE(names.size(), c.first.size());
        EXPECT_EQ(std::vector(names.begin(), names.begin() + std::ssize(c.first)), c.first);
        EXPECT_LT(names.size(), 40u) << "only those that fit";
    }
}

// An area chart given a stock value at a high series number, and then a line width for every series, which makes each
// number up to it a series: its legend lists them all at once.
TEST_F(LegendWalk, ALineWidthForEverySeriesUpToAFarOneDrawsQuickly) {
    RunScript(R"(CreateChart "c" TypeArea
LegendPosition "c" PositionRight
StockValue "c" 16383 3 80.17 8 -1e+19
LineWidth "c" 0 0)");
    constexpr auto kSecond = std::chrono::milliseconds(1000);  // it took minutes
    EXPECT_LT(devhost::WorkOn([&] { Draw("c", {640, 400}); }), kSecond);
    EXPECT_LT(devhost::WorkOn([&] { Draw("c", {640, 400}); }), kSecond) << "a second drawing";
}

}  // namespace
}  // namespace qelmar
