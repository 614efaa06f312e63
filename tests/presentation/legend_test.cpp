// The title and the legend: their sizes, their places and the room that they leave.
#include "model/host_context.h"
#include "presentation/legend_layout.h"
#include "presentation/placement.h"
#include "tests/presentation/probe.h"

namespace qelmar {
namespace {

// One column of five 40 by 20 texts measures 100 by 160 at the side and 80 by 180 at an end. The
// extra 20 is the outer margin on the two sides that face the chart's edge and the plot: across
// the legend at the side, up and down at an end.
constexpr LegendMetrics kAtSide{.outerMargin = 10, .symbolWidth = 10, .gap = 10, .atSide = true};
constexpr LegendMetrics kAtEnd{.outerMargin = 10, .symbolWidth = 10, .gap = 10};

// At the side columns are added until the height fits, at an end rows until the width fits. One
// column needs 5 * 20 + 4 * 10 + 2 * 10 = 160 pixels, so at 159 there are two columns of at most
// three rows, 170 by 100. Where even one entry across is too wide, as in 99 or 79 pixels, the
// answer is the single column or row, larger than the room.
TEST(LegendLayout, TakesTheFewestLinesThatFit) {
    const struct {
        LegendMetrics metrics;
        Size room, size;
    } cases[] = {
        {kAtSide, {600, 160}, {100, 160}}, {kAtSide, {600, 159}, {170, 100}}, {kAtSide, {600, 99}, {240, 70}},
        {kAtSide, {600, 69}, {380, 40}},   {kAtSide, {99, 99}, {100, 160}},   {kAtEnd, {360, 400}, {360, 60}},
        {kAtEnd, {359, 400}, {220, 90}},   {kAtEnd, {80, 400}, {80, 180}},    {kAtEnd, {79, 400}, {360, 60}},
    };
    // Five entries alike, each on its own or as one run.
    const std::vector<LegendTexts> forms[] = {std::vector(5, LegendTexts{{40, 20}}), {{{40, 20}, 5}}};
    for (const auto& c : cases) {
        for (const auto& texts : forms) {
            const LegendLayout layout(c.metrics, texts, c.room);
            EXPECT_EQ(layout.MeasuredSize(), c.size) << c.room.width << " x " << c.room.height;
        }
    }
}

// The room of 159 gives two columns 70 apart and rows 30 apart, and places run on from the first
// run of texts into the second. The third row would cover 70 to 90, which is past the bottom at
// 89, so four of the five entries remain.
TEST(LegendLayout, FillsRowByRowAndDropsWhatWouldStickOut) {
    const LegendLayout layout(kAtSide, {{{40, 20}, 2}, {{40, 20}, 3}}, {600, 159});
    const auto items = layout.Items({100, 0, 250, 89});
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1].symbol, (Rect{180, 10, 190, 30}));
    EXPECT_EQ(items[2].text, (Rect{130, 40, 170, 60}));
    // The second argument limits the items as well: the second row starts at 40, just where that
    // drawing ends, so the tall legend rectangle does not save it.
    EXPECT_EQ(layout.Items({100, 0, 250, 10'000}, {0, 0, 600, 40}).size(), 2u) << "the rows below the drawing";
}

TEST(LegendLayout, AScaleHasTouchingSymbolsBetweenItsTwoTexts) {
    LegendMetrics metrics = kAtEnd;
    metrics.compact = true;
    // The middle entry has no text but keeps its symbol. The symbols stand at 40, 50 and 60
    // without gaps, one gap after the first text, and the last text follows one gap after them, at
    // 80.
    const LegendLayout layout(metrics, {{{20, 20}}, {}, {{30, 20}}}, {600, 400});
    EXPECT_EQ(layout.MeasuredSize(), (Size{130, 60}));
    const auto items = layout.Items({0, 0, 130, 40});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, (Rect{10, 10, 30, 30}));
    EXPECT_EQ(items[0].symbol.left, 40);
    EXPECT_EQ(items[1].symbol.left, 50);
    EXPECT_EQ(items[2].symbol.left, 60);
    EXPECT_EQ(items[2].text, (Rect{80, 10, 110, 30}));
}

// Scaled down to nothing, symbols and gaps are 0 across, and texts may be. Of a run of entries that then stand on one
// place only the last is given, which is the one that would show; an entry with a text after them still stands past
// them.
TEST(LegendLayout, EntriesOnOnePlaceGiveTheLastOfThem) {
    constexpr int64_t kMillion = 1'000'000;
    using Item = std::array<int64_t, 3>;  // place, text left, text top
    // A single LegendTexts with a count stands for the million blank entries. They take the places
    // 1 to 1,000,000 between the two entries with a text, which have the places 0 and 1,000,001.
    const auto blanksBetween = [](int32_t height) {
        return std::vector<LegendTexts>{{{40, height}}, {{0, height}, kMillion}, {{30, height}}};
    };
    const struct {
        bool atSide;
        std::vector<LegendTexts> texts;
        Item first, last;
        size_t count;
    } cases[] = {
        {false, blanksBetween(1), {0, 0, 0}, {kMillion + 1, 40, 0}, 3},  // one row
        {true, blanksBetween(0), {0, 0, 0}, {kMillion + 1, 0, 0}, 3},    // one column with rows 0 apart
        // Rows a pixel apart: 400 rows of 2,500 columns 0 apart, each its last.
        {true, {{{0, 1}, kMillion}}, {2'499, 0, 0}, {kMillion - 1, 0, 399}, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The metrics that are not named here keep their defaults, so only the texts give the
        // entries any extent.
        const LegendLayout layout({.atSide = c.atSide}, c.texts, {600, 400});
        std::vector<Item> placed;
        for (const LegendItem& item : layout.Items({0, 0, 600, 400})) {
            placed.push_back({item.place, item.text.left, item.text.top});
        }
        ASSERT_EQ(placed.size(), c.count);
        EXPECT_EQ(placed.front(), c.first);
        EXPECT_EQ(placed.back(), c.last);
        if (c.count == 3) {
            // The middle item has to be the last of the blank run, not its first.
            EXPECT_EQ(placed[1][0], kMillion);
        }
    }
}

// The thirds of the reference size decide how a rectangle moves, and it keeps its 40 by 20
// throughout. Near the left or top it keeps that distance, in the middle its corner scales (130 *
// 2 = 260, 140 * 3 = 420), and near the right or bottom it keeps the distance to that edge (300 -
// 290 = 10, so 600 - 10 = 590). A centre at 100 of 300 counts with the left third, and a reference
// of 0 by 0 moves nothing.
TEST(Floating, ARectangleStaysInItsNinthOfAResizedChart) {
    const struct {
        Rect placed;
        Size reference;
        Rect moved;
    } cases[] = {
        {{10, 20, 50, 40}, {300, 300}, {10, 20, 50, 40}},
        {{130, 140, 170, 160}, {300, 300}, {260, 420, 300, 440}},
        {{250, 270, 290, 290}, {300, 300}, {550, 870, 590, 890}},
        {{80, 270, 120, 290}, {300, 300}, {80, 870, 120, 890}},  // its centre is on the border
        {{130, 140, 170, 160}, {0, 0}, {130, 140, 170, 160}},
    };
    for (const auto& c : cases) EXPECT_EQ(KeepRectInCell(c.placed, {40, 20}, c.reference, {0, 0, 600, 900}), c.moved);
    // Keeping 10 pixels to the bottom of a chart 5 high would put the top at -25. It stops at 0
    // instead, and the height of 20 is not cut.
    EXPECT_EQ(KeepRectInCell({10, 270, 50, 290}, {40, 20}, {300, 300}, {0, 0, 600, 5}), (Rect{10, 0, 50, 20}));
}

class Legend : public RecordedTest {
protected:
    Legend() { graph.entries = {L"aa", L"bbbb", L"c"}; }
    void Paint() {
        // Without this a test that paints several times would also find the texts and fills of its
        // earlier paints.
        recorder.Clear();
        PresentationTest::Paint(nullptr);
    }
};

// Each column is as wide as its own text, here 20, 40 and 10, so the row at the top is 10 + 40 +
// 10 + 60 + 10 + 30 + 10 = 170 wide and is centred at 215. The plot gives up the legend and a
// margin of 10 on both sides of it: 80 + 20 = 100 pixels at the right.
TEST_F(Legend, DocksToEachEdge) {
    const struct {
        Position position;
        Rect legend, plot, secondText;
    } cases[] = {
        {Position::Right, {510, 150, 590, 250}, {0, 0, 500, 400}, {540, 190, 580, 210}},
        {Position::Left, {10, 150, 90, 250}, {100, 0, 600, 400}, {40, 190, 80, 210}},
        {Position::Top, {215, 10, 385, 50}, {0, 60, 600, 400}, {295, 20, 335, 40}},
        {Position::Bottom, {215, 350, 385, 390}, {0, 0, 600, 340}, {295, 360, 335, 380}},
    };
    for (const auto& c : cases) {
        settings.legendPosition = c.position;
        Paint();
        EXPECT_EQ(graph.layout.legend, c.legend);
        EXPECT_EQ(graph.layout.frame, c.plot);
        EXPECT_EQ(TextRect(L"bbbb"), c.secondText);
        // Entry 2 is the green one, and its symbol lies between 20 and 10 pixels left of its text.
        EXPECT_NEAR(recorder.Fills(kGreen).at(0).Centre().x, c.secondText.left - 15, 1);
    }
}

TEST_F(Legend, TheTitleTakesItsRoomInsideTheFrame) {
    graph.SetTitle(L"Sales!");
    settings.frame = true;
    settings.titlePosition = Position::Top;
    Paint();
    EXPECT_EQ(TextRect(L"Sales!"), (Rect{270, 7, 330, 27}));
    // The frame takes 7 pixels on each side, and the title its 20 plus a gap of 10, so the plot
    // starts at 37. The chart zone still includes the title.
    EXPECT_EQ(graph.layout.plot, (Rect{7, 37, 593, 393}));
    EXPECT_EQ(graph.layout[Zone::Chart], (Rect{7, 7, 593, 393}));
    settings.titlePosition = Position::Bottom;
    Paint();
    EXPECT_EQ(TextRect(L"Sales!"), (Rect{270, 373, 330, 393}));
    EXPECT_EQ(graph.layout.plot, (Rect{7, 7, 593, 363}));
}

TEST_F(Legend, FreePlacementStartsFromTheDockedPictureAndDrawsOverTheChart) {
    graph.SetTitle(L"Sales!");
    settings.titlePosition = Position::Top;
    settings.legendPosition = Position::Right;
    Paint();
    // This has to be a copy, because the next paint writes into the same layout.
    const GraphLayout docked = graph.layout;

    settings.freePlacement = true;
    settings.referenceWidth = 600;
    settings.referenceHeight = 400;
    Paint();
    EXPECT_EQ(graph.layout.plot, docked.plot);
    EXPECT_EQ(graph.layout.title, docked.title);
    EXPECT_EQ(graph.layout.legend, docked.legend);
    // The plot comes first in the record, so the title and the legend lie on top of it.
    EXPECT_EQ(recorder.Items().front().colour, ProbeGraph::kPlotColour);
    EXPECT_EQ(recorder.Texts(), (std::vector<std::wstring>{L"Sales!", L"aa", L"bbbb", L"c"}));
}

TEST_F(Legend, KeepsItsRowsAndColumnsWhenItBeginsToFloat) {
    settings.referenceWidth = 600;
    settings.referenceHeight = 400;
    // Three entries fit on one line. Twenty would need 610 pixels in one column or 1,410 in one
    // row, so they have to wrap, and floating must keep that wrapping.
    for (const size_t count : {3, 20}) {
        for (const Position position : {Position::Right, Position::Left, Position::Top, Position::Bottom}) {
            graph.entries.assign(count, L"name");
            settings.legendPosition = position;
            // The pass before left free placement on, so it is switched off and the margins are
            // cleared before the docked picture is taken.
            settings.freePlacement = false;
            settings.margins = {};
            Paint();
            const Rect docked = graph.layout.legend;

            settings.freePlacement = true;
            Paint();
            EXPECT_EQ(graph.layout.legend, docked);
            EXPECT_EQ(recorder.Texts().size(), count);
        }
    }
}

TEST_F(Legend, ListsEachEntryOnceAndNamesBlankOnesAtDesignTime) {
    settings.legendPosition = Position::Right;
    graph.entries[1].clear();
    // The next entry after 3 is now 1 again, so the legend has to notice that it has come round,
    // or it would never end.
    graph.entriesGoRound = true;
    Paint();
    EXPECT_EQ(recorder.Texts(), (std::vector<std::wstring>{L"aa", L"c"}));
    // This context is not set up, unlike the one of the fixture, and that makes it design time.
    // The blank entry then gets a name that ends in its number.
    graph.SetHostContext(std::make_shared<CHostContext>(&services->application, nullptr));
    Paint();
    ASSERT_EQ(recorder.Texts().size(), 3u);
    EXPECT_TRUE(recorder.Texts()[1].ends_with(L"2"));
}

// Every combination only has to paint without an error. The rectangles are partly inside out, and
// a width such as INT32_MAX - INT32_MIN does not fit in 32 bits. The variants are docked,
// floating, and floating with an automatic size.
TEST_F(Legend, SurvivesAnyNumbersInTheSettings) {
    settings.titlePosition = Position::Top;
    settings.legendPosition = Position::Right;
    for (const int32_t a : {INT32_MIN, 0, INT32_MAX}) {
        for (const int32_t b : {INT32_MIN, 3, INT32_MAX}) {
            for (const double zoom : {1.0, 0.0, -1e300, 1e300, kMissingValue}) {
                for (const int variant : {0, 1, 2}) {
                    settings.freePlacement = variant > 0;
                    settings.legendAutoSize = variant > 1;
                    settings.legendRect = settings.titleRect = {a, b, b, a};
                    settings.margins = {a, a, a, a};
                    settings.referenceWidth = settings.referenceHeight = b;
                    control->zoom = zoom;
                    Paint();
                    ASSERT_EQ(graph.status, Status::Ok);
                }
            }
        }
    }
}

}  // namespace
}  // namespace qelmar
