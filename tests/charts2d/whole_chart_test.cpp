// What holds for every chart that has no axes.

#include <set>

#include "tests/charts2d/round_chart_test.h"

namespace qelmar {
namespace {

using devhost::DrawnItem;
using enum ChartType;

using WholeChartTest = RoundChartTest;

// The chart is recorded bare, then again with both added. If the first item keeps its top edge and
// width, no room was taken; if the title follows after as many items as the bare chart had, it
// lies on top.
TEST_F(WholeChartTest, AFloatingTitleAndLegendTakeNoRoomAndLieOverTheChart) {
    for (const ChartType type : {Pie, ReliefPie, Donut, HalfPie, MultiLevelPie, Ring, Radar, PolarArea, Funnel, Waffle,
                                 StackedColumn, Circles}) {
        SCOPED_TRACE(static_cast<int>(type));
        NewChart(type, {10, 30, 50});
        if (type == StackedColumn) FillImage(0);
        Do("SeriesName", "c", 1, "C");
        // A copy, because it has to outlast the next Record().
        const std::vector<DrawnItem> bare = Record().Items();
        ASSERT_FALSE(bare.empty());

        Do("ChartTitle", "c", "Title");
        CParamRecord& chart = Params();
        chart.titlePosition = Position::Top;
        chart.legendPosition = Position::Right;
        chart.freePlacement = true;
        chart.margins = {};
        chart.referenceWidth = 640;
        chart.referenceHeight = 480;
        chart.titleRect = {.top = 200, .left = 200, .bottom = 230, .right = 440};
        chart.legendRect = {.top = 250, .left = 280, .bottom = 350, .right = 360};
        const std::vector<DrawnItem>& items = Record().Items();
        // Without this, the index bare.size() below could run past the end.
        ASSERT_GT(items.size(), bare.size());
        EXPECT_EQ(items[0].bounds.y, bare[0].bounds.y);
        EXPECT_EQ(items[0].bounds.width, bare[0].bounds.width);
        EXPECT_EQ(items[bare.size()].text, L"Title");
        // The multi-level pie is the one type here that does not show the series name.
        EXPECT_EQ(recorder->HasText(L"C"), type != MultiLevelPie) << "the legend";
    }
}

TEST_F(WholeChartTest, ATitleWiderThanTheChartIsCutToIt) {
    const std::wstring title = L"Electricity generated, by source";
    for (const ChartType type : {Pie, Line}) {
        for (const Position position : {Position::Top, Position::Bottom}) {
            SCOPED_TRACE(static_cast<int>(type));
            NewChart(type, {10, 30, 50});
            control->Resize({120, 90});
            Do("ChartTitle", "c", title.c_str());
            Params().titlePosition = position;
            const std::vector<DrawnItem>& items = Record().Items();
            // The title is sought by its first letters, since how much of it survives the cut is
            // not fixed here.
            const auto drawn = std::ranges::find_if(items, [&](const DrawnItem& item) {
                return item.kind == DrawnItem::Kind::Text && item.text.starts_with(L"Elec");
            });
            ASSERT_NE(drawn, items.end());
            EXPECT_TRUE(drawn->text.ends_with(L"\u2026")) << drawn->text;
            EXPECT_GE(drawn->bounds.x, 0);
            EXPECT_LE(drawn->bounds.x + drawn->bounds.width, 120);
        }
    }
    // The last chart drawn, a line chart with its title at the bottom, gets its full text back:
    // the cut applies to what is drawn and not to the title itself.
    control->Resize({640, 480});
    EXPECT_TRUE(Record().HasText(title)) << "a title with room is whole";
}

TEST_F(WholeChartTest, ATitleTallerThanTheChartIsLeftOut) {
    Do("DefineFont", 1, 37, 0, "Arial");
    for (const Position position : {Position::Top, Position::Bottom}) {
        for (const Size size : {Size{40, 30}, Size{120, 90}}) {
            SCOPED_TRACE(size.width);
            NewChart(Pie, {10, 30, 50});
            control->Resize(size);
            Do("ChartTitle", "c", "Rainfall");
            Do("TitleFont", "c", 1);
            Params().titlePosition = position;
            const devhost::Recorder& recorder = Record();
            const std::vector<devhost::DrawnItem> texts = recorder.Items(devhost::DrawnItem::Kind::Text);
            for (const devhost::DrawnItem& text : texts) {
                EXPECT_TRUE(text.bounds.y >= 0 && text.bounds.y + text.bounds.height <= size.height)
                    << testing::PrintToString(text.text);
            }
            // Letters 37 high cannot fit in a height of 30, so there the title goes and no other
            // text is drawn; at 90 it has to appear, and wholly inside.
            EXPECT_EQ(texts.empty(), size.height == 30);
        }
    }
}

TEST_F(WholeChartTest, ATitlePlacedByHandKeepsInsideASmallerChart) {
    for (const ChartType type : {Pie, Line}) {
        SCOPED_TRACE(static_cast<int>(type));
        NewChart(type, {10, 30, 50});
        Do("ChartTitle", "c", "Electricity generated, by source");
        Params().freePlacement = true;
        Params().titleRect = {0, 0, 400, 20};
        // The chart shrinks after the title is placed, so the title's rectangle was not chosen for
        // the size it now has to fit.
        control->Resize({120, 90});
        const std::vector<DrawnItem> texts = Record().Items(DrawnItem::Kind::Text);
        const auto drawn =
            std::ranges::find_if(texts, [](const DrawnItem& item) { return item.text.starts_with(L"E"); });
        ASSERT_NE(drawn, texts.end());
        EXPECT_TRUE(drawn->text.ends_with(L"\u2026")) << drawn->text;
        EXPECT_GE(drawn->bounds.x, 0);
        EXPECT_LE(drawn->bounds.x + drawn->bounds.width, 120);
    }
}

// Differs from the other fixture in one option alone: the control is told that it stands in a
// designer and not in a running program.
class WholeChartAtDesignTime : public RoundChartTest {
protected:
    WholeChartAtDesignTime() : RoundChartTest({.designTime = true}) {}
};

// The sample ends in a negative value, which at run time would leave the rings blank.
TEST_F(WholeChartAtDesignTime, AnEmptyChartShowsASampleInSeveralColours) {
    for (const ChartType type : {Pie, ReliefPie, Donut, HalfPie, MultiLevelPie, Ring, Radar, Funnel, Waffle, Circles}) {
        control->Close();
        control->Create(L"sample" + std::to_wstring(static_cast<int>(type)), type);
        // Without a legend, the colours counted below are those of the chart itself.
        Params().legendPosition = Position::None;
        // A set keeps each colour once, so a sample drawn in a single colour would count as one
        // however many parts it had.
        std::set<Colour> colours;
        for (const DrawnItem& fill : Record().Fills()) colours.insert(fill.colour);
        EXPECT_GE(colours.size(), 3u) << static_cast<int>(type);
    }
}

}  // namespace
}  // namespace qelmar
