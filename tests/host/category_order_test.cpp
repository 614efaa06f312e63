// A time axis puts its dates in order when it is drawn. A point's number then means its place in that order, for
// whatever is written afterwards and for every later drawing.
#include <algorithm>
#include <array>
#include <string>

#include "devhost/painter/recorder.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

using Values = std::vector<double>;

// Labels categories 1 to 3 with the 3rd, the 1st and the 2nd of a month, and gives series 1 the values at them.
std::string OutOfOrder(const std::string& chart, const std::string& month, std::array<std::string, 3> values) {
    std::string script;
    const std::string name = '"' + chart + "\" ";
    for (const int point : {1, 2, 3}) {
        const std::string number = std::to_string(point) + ' ';
        const std::string day = std::to_string((point + 1) % 3 + 1);
        script += "CategoryLabel " + name + number + month + "-0" + day + '\n';
        script += "SeriesValue " + name + "1 " + number + values[point - 1] + '\n';
    }
    return script;
}

class CategoryOrder : public HostTest {
protected:
    Values Read(const char* chart, int32_t series, int32_t count = 3) {
        Values values;
        for (int32_t point = 1; point <= count; ++point) values.push_back(Do("ValueAt", chart, series, point).AsReal());
        return values;
    }
};

TEST_F(CategoryOrder, AValueWrittenAfterTheSortStaysAtItsDate) {
    RunScript("CreateChart \"c\" TypeLine\n:timeaxis \"c\" true\n" + OutOfOrder("c", "2024-03", {"30", "10", "20"}) +
              "SeriesSource \"c\" 2 SourceValueList \"5;6;7\"\nSeriesSourceOption \"c\" 2 true");
    Draw("c");
    for (const double value : {100, 200, 300}) Do("SeriesValue", "c", 3, value);
    for (int drawing = 0; drawing < 2; ++drawing) {
        Draw("c");
        EXPECT_EQ(Read("c", 1), (Values{10, 20, 30}));
        EXPECT_EQ(Read("c", 2), (Values{6, 7, 5}));
        EXPECT_EQ(Read("c", 3), (Values{100, 200, 300}));
    }
}

// The second drawing sorts again, without going back to the order of delivery; the third goes back, to fetch.
TEST_F(CategoryOrder, WhatIsWrittenBetweenTwoSortsFollowsBoth) {
    RunScript("CreateChart \"c\" TypeArea\n:timeaxis \"c\" true\n" + OutOfOrder("c", "2024-03", {"-30", "-10", "-20"}));
    Draw("c");
    for (const double value : {-100, -200, -300}) Do("SeriesValue", "c", 2, value);
    RunScript(R"(
        CategoryLabel "c" 4 2024-02-28
        SeriesValue "c" 1 4 -5
        SeriesValue "c" 2 4 -50)");
    Draw("c");
    EXPECT_EQ(Read("c", 1, 4), (Values{-5, -10, -20, -30}));
    EXPECT_EQ(Read("c", 2, 4), (Values{-50, -100, -200, -300}));

    RunScript(R"(
        SeriesSource "c" 3 SourceValueList "1;2;3;4"
        SeriesSourceOption "c" 3 true)");
    for (int drawing = 0; drawing < 2; ++drawing) {
        Draw("c");
        EXPECT_EQ(Read("c", 1, 4), (Values{-5, -10, -20, -30}));
        EXPECT_EQ(Read("c", 2, 4), (Values{-50, -100, -200, -300}));
        EXPECT_EQ(Read("c", 3, 4), (Values{4, 2, 3, 1}));
    }
}

// Emptying the series leaves only the fetched values, at fewer points than there are dates: every date keeps its
// place all the same.
TEST_F(CategoryOrder, DatesStayInOrderWhenTheValuesCoverFewerPoints) {
    RunScript("CreateChart \"c\" TypeLine\n:timeaxis \"c\" true\n" + OutOfOrder("c", "2024-03", {"30", "10", "20"}) +
              "SeriesSource \"c\" 2 SourceValueList \"5;6\"\nSeriesSourceOption \"c\" 2 true");
    const auto labels = [&] {
        std::vector<std::wstring> read;
        for (const int32_t point : {1, 2, 3}) read.push_back(Do("CategoryLabel", "c", point).AsText());
        return read;
    };
    Draw("c");
    const std::vector<std::wstring> sorted = labels();
    EXPECT_TRUE(sorted[0] < sorted[1] && sorted[1] < sorted[2]) << "not sorted by day";
    EXPECT_EQ(Read("c", 2), (Values{6, 0, 5}));
    Do("DeleteSeries", "c", -1);
    for (int drawing = 0; drawing < 2; ++drawing) {
        Draw("c");
        EXPECT_EQ(labels(), sorted);
        EXPECT_EQ(Read("c", 1), (Values{0, 0, 0}));
        EXPECT_EQ(Read("c", 2), (Values{6, 0, 5}));
    }
}

// Categories after the dated ones have no date, and go first: the fetched values follow their dates beyond the points
// they were delivered to, and the chart draws them there.
TEST_F(CategoryOrder, FetchedValuesAreDrawnWhereTheirDatesGo) {
    constexpr Colour kSeries = 0x2040C0;
    RunScript(R"(
        CreateChart "c" TypeLine
        ChartRectangle "c" 0 0 400 260
        CategoryLabel "c" 4 "Undated"
        CategoryLabel "c" 5 "Also undated"
        SeriesSource "c" 2 SourceValueList "5;6;7"
        SeriesSourceOption "c" 2 true
        SeriesColour "c" 2 0x2040C0
        :timeaxis "c" true
)" + OutOfOrder("c", "2024-03", {"30", "10", "20"}));
    for (int drawing = 0; drawing < 2; ++drawing) {
        devhost::Recorder recorder;
        Draw("c");
        // The line may come in pieces, and curved.
        std::vector<PointF> points;
        for (const auto& piece : recorder.Strokes(kSeries)) {
            points.insert(points.end(), piece.points.begin(), piece.points.end());
        }
        ASSERT_GE(points.size(), 3u) << drawing;
        std::ranges::sort(points, {}, &PointF::x);
        // 1 March has 6, 2 March 7 and 3 March 5: the line rises to its top between its ends, and ends lower than
        // it began. The time axis spans the three days.
        const auto top = std::ranges::min_element(points, {}, &PointF::y);
        EXPECT_GT(top->x, points.front().x + 100);
        EXPECT_LT(top->x, points.back().x - 100);
        EXPECT_LT(points.front().y, points.back().y);
        EXPECT_EQ(Read("c", 1, 5), (Values{0, 0, 10, 20, 30}));
        EXPECT_EQ(Read("c", 2, 5), (Values{0, 0, 6, 7, 5}));
    }
}

// Chart "a" has its values at 3, 1 and 2 January; "b" shows them over its own, whichever is drawn first.
class LinkedOrder : public CategoryOrder, public testing::WithParamInterface<bool> {
protected:
    LinkedOrder() {
        RunScript("CreateChart \"a\" TypeLine\n:timeaxis \"a\" true\n" +
                  OutOfOrder("a", "2024-01", {"30", "10", "20"}) + "CreateChart \"b\" TypeGroupedBar\n" +
                  OutOfOrder("b", "2024-01", {"3", "1", "2"}) + "LinkChart \"b\" \"a\"");
    }

    void DrawBoth() {
        if (GetParam()) Draw("a");
        Draw("b");
    }
};
INSTANTIATE_TEST_SUITE_P(, LinkedOrder, testing::Bool(),
                         [](const auto& info) { return info.param ? "LinkedDrawnFirst" : "LinkedNotDrawn"; });

TEST_P(LinkedOrder, ALinkedSeriesStaysAtItsDates) {
    RunScript(":timeaxis \"b\" true");
    for (int drawing = 0; drawing < 3; ++drawing) {
        DrawBoth();
        EXPECT_EQ(Read("b", 1), (Values{1, 2, 3}));
        EXPECT_EQ(Read("b", 2), (Values{10, 20, 30})) << drawing;
    }
    // A series that "b" lost on the way would show here.
    Do("LinkChart", "b", "");
    Draw("b");
    EXPECT_EQ(Read("b", 2), (Values{0, 0, 0}));
    EXPECT_EQ(Read("b", 1), (Values{1, 2, 3}));
}

TEST_P(LinkedOrder, ChartsWithoutATimeAxisMatchInTheOrderGiven) {
    Do("ChartType", "b", ChartType::StackedBar);
    for (int drawing = 0; drawing < 2; ++drawing) {
        DrawBoth();
        EXPECT_EQ(Read("b", 1), (Values{3, 1, 2}));
        EXPECT_EQ(Read("b", 2), (Values{30, 10, 20})) << drawing;
    }
}

}  // namespace
}  // namespace qelmar
