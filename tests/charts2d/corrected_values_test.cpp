// A value that a user puts right, or takes away, leaves the chart as if it had never been typed: the value axis and
// the range that the host reads back end at the values held, through the DLL.
#include <algorithm>
#include <chrono>
#include <cwctype>
#include <string>

#include "devhost/painter/recorder.h"
#include "qelmar/chart.h"
#include "runtime/numeric.h"
#include "tests/support/control_test.h"

namespace qelmar {
namespace {

using devhost::DrawnItem;
using enum ChartType;
using Texts = std::vector<std::wstring>;

class CorrectedValues : public ControlTest {
protected:
    struct Seen {
        Texts labels;  // the numbers written on the chart, from the bottom up
        double lowest = 0, highest = 0;
    };

    // The categories are named, so that the only numbers drawn are those of the value axis.
    void ShowValues(ChartType type, std::initializer_list<double> values) {
        ShowNewChart(type, "");
        for (int32_t point = 1; const double value : values) {
            Do("CategoryLabel", "c", point, L"Month " + std::wstring(1, static_cast<wchar_t>(L'A' + point - 1)));
            Do("SeriesValue", "c", 1, point++, value);
        }
    }

    // The range as the host reads it before drawing, then the drawing.
    Seen Look() {
        Seen seen{.lowest = chart::dGetDataMinimum(Chart()), .highest = chart::dGetDataMaximum(Chart())};
        devhost::Recorder recorder;
        Draw("c");
        std::vector<DrawnItem> numbers;
        for (const DrawnItem& item : recorder.Items(DrawnItem::Kind::Text)) {
            const bool number = !item.text.empty() && std::ranges::all_of(item.text, [](wchar_t c) {
                return std::iswdigit(c) || c == L'-' || c == L'.' || c == L'E' || c == L'e' || c == L'+';
            });
            if (number) numbers.push_back(item);
        }
        std::ranges::sort(numbers, std::ranges::greater{}, [](const DrawnItem& item) { return item.bounds.y; });
        for (const DrawnItem& item : numbers) seen.labels.push_back(item.text);
        return seen;
    }
};

TEST_F(CorrectedValues, LeaveTheAxisAndTheRangeOfTheValuesHeld) {
    const struct {
        const char* what;
        ChartType type;
        std::initializer_list<double> typed;
        int32_t point;
        double mistake, correction;
        std::initializer_list<double> held;  // what the chart holds at the end, typed without the mistake
        double lowest, highest;
    } cases[] = {
        {"a mistyped bar", GroupedBar, {10, 20, 30, 40}, 4, 5e12, 50.5, {10, 20, 30, 50.5}, 10, 50.5},
        {"all negative", Line, {-10, -20, -30, -40}, 4, -5e12, -50.5, {-10, -20, -30, -50.5}, -50.5, -10},
        {"across zero, at the lowest", GroupedBar, {-10, 20, 30, 40}, 1, -5e12, -15, {-15, 20, 30, 40}, -15, 40},
        {"the largest lowered", Line, {10, 20, 30, 40}, 4, 40, 25, {10, 20, 30, 25}, 10, 30},
        {"taken away", GroupedBar, {10, 20, 30}, 4, 5e12, kMissingValue, {10, 20, 30}, 10, 30},
        // Whole values are ticked in whole steps, once the fraction has gone.
        {"a fraction put right", GroupedBar, {1, 2, 3}, 2, 2.5, 2, {1, 2, 3}, 1, 3},
    };
    for (const auto& c : cases) {
        ShowValues(c.type, c.held);
        const Seen expected = Look();
        ASSERT_EQ(expected.lowest, c.lowest) << c.what;
        ASSERT_EQ(expected.highest, c.highest) << c.what;

        ShowValues(c.type, c.typed);
        Do("SeriesValue", "c", 1, c.point, c.mistake);
        EXPECT_NE(Look().labels, expected.labels) << c.what << ": the mistake is seen";

        Do("SeriesValue", "c", 1, c.point, c.correction);
        const Seen corrected = Look();
        EXPECT_EQ(corrected.lowest, c.lowest) << c.what;
        EXPECT_EQ(corrected.highest, c.highest) << c.what;
        EXPECT_EQ(corrected.labels, expected.labels) << c.what;
        EXPECT_EQ(Look().labels, expected.labels) << c.what << ", drawn again";
    }
}

TEST_F(CorrectedValues, FollowTheSeriesThatHoldsTheEdge) {
    // The second series holds the largest value; when it is lowered the first series' values decide.
    ShowValues(Line, {10, 20, 30});
    Do("SeriesValue", "c", 2, 2, 900);
    Do("SeriesValue", "c", 2, 3, 60);
    EXPECT_EQ(Look().highest, 900);
    Do("SeriesValue", "c", 2, 2, 5);
    EXPECT_EQ(Look().highest, 60);
    Do("SeriesValue", "c", 2, 3, 7);
    EXPECT_EQ(Look().highest, 30);
    EXPECT_EQ(Look().lowest, 5);
    // Emptied and filled again, it widens from nothing.
    Do("DeleteSeries", "c", 2, -1);
    Do("SeriesValue", "c", 2, 1, 12);
    EXPECT_EQ(Look().lowest, 10);
}

TEST_F(CorrectedValues, AtFarPointsAndOneByOneStayQuick) {
    constexpr int32_t kFar = 1 << 25;
    ShowNewChart(Line, "");
    Do("SeriesValue", "c", 1, -kFar, -5e12);
    Do("SeriesValue", "c", 1, 2, 20);
    Do("SeriesValue", "c", 1, kFar, 5e12);
    Do("SeriesValue", "c", 1, kFar, 7);
    Do("SeriesValue", "c", 1, -kFar, 3);
    EXPECT_EQ(chart::dGetDataMinimum(Chart()), 3);
    EXPECT_EQ(chart::dGetDataMaximum(Chart()), 20);

    // Each store takes the largest value away: a walk over the series at each would make the loop quadratic.
    constexpr int32_t kPoints = 50'000;
    ShowNewChart(Line, "");
    for (int32_t point = 1; point <= kPoints; ++point) Do("SeriesValue", "c", 1, point, 1.0 * point);
    const auto start = std::chrono::steady_clock::now();
    for (int32_t point = kPoints; point >= 2; --point) Do("SeriesValue", "c", 1, point, 0.5);
    EXPECT_EQ(chart::dGetDataMaximum(Chart()), 1);
    EXPECT_EQ(chart::dGetDataMinimum(Chart()), 0.5);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace qelmar
