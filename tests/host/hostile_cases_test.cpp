// The smallest cases of what the sweep of hostile calls has found.

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <ranges>

#include "devhost/control/chart_control.h"
#include "devhost/files.h"
#include "devhost/painter/recorder.h"
#include "devhost/print_component.h"
#include "devhost/work_time.h"
#include "qelmar/palette.h"
#include "qelmar/parameter_codes.h"
#include "qelmar/series.h"
#include "qelmar/settings.h"
#include "qelmar/table.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

using namespace devhost;

// What a sweep allows one step, in the thread's own time. Each case below took several times as long.
constexpr std::chrono::milliseconds kStepBudget{1000};

class HostileCase : public HostTest {
protected:
    void Show(const std::wstring& chart) { ASSERT_TRUE(control->Show(chart)); }

    CParamRecord& Settings() {
        CParamRecord* settings = nullptr;
        chart::bGetParams(control->Chart(), &settings);
        return *settings;
    }

    // Bars of 1.5, 3, 4.5 and so on, each with a label by the mask.
    void LabelBarsByMask(int32_t bars, const std::wstring& mask) {
        Do("CreateChart", "c", ChartType::GroupedBar);
        for (int32_t bar = 1; bar <= bars; ++bar) Do("SeriesValue", "c", 1, bar, bar * 1.5);
        constexpr int32_t kLabelValue = 0, kValueMask = 0;
        Do("DefaultLabelOption", "c", kLabelValue, true);
        Do("LabelMask", "c", kValueMask, mask);
    }

    static constexpr int32_t kFarPoint = 1 << 25;  // the farthest that a chart holds
    static constexpr Colour kSeriesColour = 0x2040C0;

    // 5 at the first point and 8 at the farthest.
    void LineOfTwoFarPoints() {
        Do("CreateChart", "c", ChartType::Line);
        Do("SeriesValue", "c", 1, 1, 5.0);
        Do("SeriesValue", "c", 1, kFarPoint, 8.0);
        Do("SeriesColour", "c", 1, kSeriesColour);
    }

    // Inside margins that leave the end of the plot in the drawing, and put the rest of it far to the left, or above.
    enum class Far { Left, Above };
    void PaintInsideFarMargins(int32_t margin, Far side = Far::Left) {
        Settings().freePlacement = true;
        Settings().margins = {.left = 20, .right = 20, .top = 20, .bottom = 40};
        (side == Far::Left ? Settings().margins.left : Settings().margins.top) = margin;
        const Recorder recorder(Recorder::Log::Off);
        EXPECT_LT(devhost::WorkOn([&] { control->Paint(); }), kStepBudget);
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
    // A drawing makes no series at the numbers that a program leaves out: each is made here.
    for (int32_t series = kSeriesCount; series >= 1; --series) Do("SeriesValue", "c", series, 5);
    Show(L"c");
    for (int32_t index = 0; index < kSeriesCount; ++index) {
        data_handle::SetChartType(Adopt(chart::pGetSeries(control->Chart(), index)), ChartType::Pie);
    }
    Do("SeriesValue", "c", 1, 5);
    EXPECT_EQ(Call("DrawChart", "c").status, Status::Ok);
}

// A mask is read when it is set, not again for each label, and no further than any real mask goes.
TEST_F(HostileCase, AMegabyteValueMaskLabelsAThousandBarsAtOnce) {
    const Recorder recorder(Recorder::Log::Off);
    std::wstring mask = L"9 999,9 ;(9 999,9);nothing ";
    mask.resize(1 << 20, L'x');
    LabelBarsByMask(1000, mask);
    EXPECT_LT(devhost::WorkOn([&] { Draw("c"); }), kStepBudget);
}

TEST_F(HostileCase, LongMasksStillWriteWhatTheirStartSays) {
    const auto labels = [&](const std::wstring& mask) {
        const Recorder recorder;
        LabelBarsByMask(2, mask);
        Draw("c");
        std::vector<std::wstring> texts;
        for (const std::wstring& text : recorder.Texts()) {
            if (text.find(L"kg") != text.npos) texts.push_back(text);
        }
        return texts;
    };
    // Group marks that only spaces follow, in a section that a long run of them ends. The host's decimal separator is
    // ".".
    const std::wstring spaces(50'000, L' ');
    EXPECT_EQ(labels(L"9 999,9 kg" + spaces), (std::vector<std::wstring>{L"1.5 kg", L"3.0 kg"}));
    EXPECT_EQ(labels(L"0 000 kg" + spaces), (std::vector<std::wstring>{L"0 002 kg", L"0 003 kg"}));
}

// A radar of 100 series on 100 spokes, with one value in each of two series. The points without a value sit at the
// centre with the scale's minimum, here about -1e194, which the value labels write as overflow, on the very same
// pixels.
class RadarOfMissingPoints : public HostileCase {
protected:
    void SetUp() override {
        HostileCase::SetUp();
        RunScript(R"(
            CreateChart "c" TypeRadar
            DefaultLabelOption "c" LabelValue true
            SeriesValue "c" 1 100 -15.4
            SeriesValue "c" 100 3 10.3
            AxisStep "c" 1e194)");
    }

    static size_t Count(const std::vector<std::wstring>& texts, std::wstring_view beginning) {
        return std::ranges::count_if(texts, [&](const std::wstring& text) { return text.starts_with(beginning); });
    }
};

TEST_F(RadarOfMissingPoints, WritesTheLabelThatTheyShareOnce) {
    const Recorder recorder;
    Draw("c");
    const std::vector<std::wstring> texts = recorder.Texts();
    EXPECT_EQ(Count(texts, L"-1E+194"), 1u) << "9,998 points without a value, at the minimum";
    EXPECT_EQ(Count(texts, L"-15.4"), 1u);
    EXPECT_EQ(Count(texts, L"10.3"), 1u);
}

TEST_F(HostileCase, EqualLabelsInDifferentPlacesAreEachWritten) {
    RunScript(R"(
        CreateChart "c" TypeRadar
        DefaultLabelOption "c" LabelValue true
        SeriesValue "c" 1 7.3
        SeriesValue "c" 1 7.3
        SeriesValue "c" 1 7.3
        SeriesValue "c" 2 7.3
        SeriesValue "c" 2 0
        SeriesValue "c" 2 7.3
        CreateChart "bars" TypeGroupedBar
        DefaultLabelOption "bars" LabelValue true
        SeriesValue "bars" 1 7.3
        SeriesValue "bars" 1 7.3
        SeriesValue "bars" 2 7.3)");
    const auto labels = [&](const char* chart) {
        const Recorder recorder;
        Draw(chart);
        return std::ranges::count(recorder.Texts(), std::wstring(L"7.3"));
    };
    // The radar's second series lies on the first at spokes 1 and 3.
    EXPECT_EQ(labels("c"), 3);
    EXPECT_EQ(labels("bars"), 3);
}

// A palette of the host's that gives the first series by rank one colour and every later one another.
struct TwoColourPalette : IPalette, Counted<TwoColourPalette> {
    static constexpr Colour kFirst = 0x2020C0, kLater = 0xC08020;
    TwoColourPalette() {
        static const auto slots =
            Table<TwoColourPalette, palette::kOperationCount>()
                .AddCounting<IPalette>()
                .Add(palette::bIsValid, Answer<1>)
                .Add(palette::nGetColour, [](auto&, int32_t index) { return index == 0 ? kFirst : kLater; });
        table = slots.Slots();
    }
};

// With the host's palette every corner of a radar asks its series' rank. A radar draws each series number up to the
// last, and the rank of each counted the numbers before it one by one, for each of its corners.
TEST_F(HostileCase, ARadarOfManySeriesTakesItsColoursByRankAtOnce) {
    RunScript(R"(
        CreateChart "c" TypeRadar
        Gradient "c" false
        ChartParameter "c" ParameterColoursByRank true)");
    for (int32_t spoke = 1; spoke <= 24; ++spoke) {
        Do("SeriesValue", "c", 1, spoke, 60.0 + spoke % 3);
        Do("SeriesValue", "c", 5'000, spoke, -20.0 - spoke % 5);
    }
    Show(L"c");
    chart::SetCustomPalette(control->Chart(), MakeCounted<TwoColourPalette>().Get());
    {
        const Recorder recorder(Recorder::Log::Off);
        EXPECT_LT(devhost::WorkOn([&] { control->Paint(); }), kStepBudget);
    }
    control->Paint();
    const Image picture = control->Picture();
    const auto shows = [&](Colour colour) {
        return std::ranges::any_of(picture.pixels, [&](Pixel pixel) { return ColourOf(pixel) == colour; });
    };
    EXPECT_TRUE(shows(TwoColourPalette::kFirst));
    EXPECT_TRUE(shows(TwoColourPalette::kLater)) << "the far series is not the first";
}

// A scatter's points each ask the rank of their pair of series, and the rank of a pair far out in the numbers was found
// by a look at each empty number before it, for each point: a paint took seconds. The second pair still takes the
// palette's second colour.
TEST_F(HostileCase, AScatterOfAFarPairTakesItsColoursByRankAtOnce) {
    RunScript(R"(
        CreateChart "c" TypeScatter
        Gradient "c" false
        ChartParameter "c" ParameterColoursByRank true)");
    for (int32_t point = 1; point <= 2'000; ++point) {
        Do("SeriesValue", "c", 1, point, 1.0 * point);
        Do("SeriesValue", "c", 2, point, 60.0 + point % 3);
        Do("SeriesValue", "c", 131'071, point, 2.0 * point);
        Do("SeriesValue", "c", 131'072, point, -20.0 - point % 5);
    }
    Show(L"c");
    chart::SetCustomPalette(control->Chart(), MakeCounted<TwoColourPalette>().Get());
    const Recorder recorder;
    EXPECT_LT(devhost::WorkOn([&] { control->Paint(); }), kStepBudget);
    const auto drawnIn = [&](Colour colour) {
        return std::ranges::count_if(recorder.Items(), [&](const DrawnItem& item) { return item.colour == colour; });
    };
    EXPECT_GT(drawnIn(TwoColourPalette::kFirst), 0);
    EXPECT_GT(drawnIn(TwoColourPalette::kLater), 0) << "the far pair is the second";
}

// A floating legend takes the size of all its entries, and a series or a category numbered far out makes every number
// before it an entry: a row of them a million pixels long. Each was drawn, far past the drawing, and with colours by
// rank each asked its rank with a walk over the series: a paint or a print took seconds. Only the entries that start
// inside the drawing are drawn, and the first ones still show in their colours.
TEST_F(HostileCase, AFloatingLegendDrawsOnlyTheEntriesInsideTheDrawing) {
    const struct {
        const char* scene;
        const wchar_t* chart;
        ChartType type;
        const char* farOff;
        int32_t number;
        const wchar_t* firstEntry;
        Colour firstColour;  // the scene's own colour of its first series, or the palette's of the first category
    } cases[] = {
        {"04-relief-bar", L"harvest", ChartType::Range, "SeriesValue", 46'341, L"Apples", 0xB4771F},
        {"11-grouped-bar-3d", L"sales", ChartType::Ring, "AddToValue", 1'000'000, L"Q1", TwoColourPalette::kFirst},
    };
    const std::shared_ptr<Printer> printer = OfferPrintComponent(host->services.application);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.scene);
        printer->operations.clear();
        Show(RunExample(each.scene));
        Do("ChartType", each.chart, each.type);
        if (std::string_view(each.farOff) == "SeriesValue") {
            Do("SeriesValue", each.chart, each.number, 181.87);
        } else {
            Do("AddToValue", each.chart, 1, each.number, 6.79);
        }
        Do("ChartParameter", each.chart, ParameterCode::ColoursByRank, true);
        chart::SetCustomPalette(control->Chart(), MakeCounted<TwoColourPalette>().Get());
        Settings().freePlacement = true;
        Settings().legendRect.left = 38;
        const Recorder recorder;
        EXPECT_LT(devhost::WorkOn([&] { control->Paint(); }), kStepBudget);
        EXPECT_LT(recorder.Items().size(), 2'000u) << "tens of thousands of legend entries past the drawing";
        EXPECT_EQ(std::ranges::count(recorder.Texts(), std::wstring(each.firstEntry)), 1);
        const auto drawnIn = [&](Colour colour) {
            return std::ranges::count_if(recorder.Items(),
                                         [&](const DrawnItem& item) { return item.colour == colour; });
        };
        EXPECT_GT(drawnIn(each.firstColour), 0);
        EXPECT_GT(drawnIn(TwoColourPalette::kLater), 0);

        const Recorder printed(Recorder::Log::Off);
        EXPECT_LT(devhost::WorkOn([&] { Do("PrintChart", each.chart); }), kStepBudget);
        EXPECT_EQ(printer->operations.size(), 8u) << "the job ends";
    }
}

// Printed, a drawing thirty million pixels wide fills the width of a page that has a few thousand pixels at most. Its
// axis of sixteen million categories, a tick to every other pixel of the drawing, was marked at each one: the print
// took seconds, and then failed. What stands on one pixel of the page is marked there once.
TEST_F(HostileCase, APrintOfADrawingFarWiderThanItsPageMarksThePixelsOfThePage) {
    const std::shared_ptr<Printer> printer = OfferPrintComponent(host->services.application);
    RunScript(R"(
        CreateChart "c" TypeLine
        SeriesValue "c" 1 1 5
        SeriesValue "c" 1 16777215 -7
        SeriesMarkerShape "c" 1 MarkerCircle
        AxisStep "c" 1 AxisCategory)");
    Do("SeriesColour", "c", 1, kSeriesColour);
    Do("ChartParameter", "c", ParameterCode::ReduceDenseSeries, false);
    Do("ChartRectangle", "c", 0, 0, 33'554'432, 300);
    const Recorder recorder;
    EXPECT_LT(devhost::WorkOn([&] { Do("PrintChart", "c"); }), kStepBudget);
    EXPECT_EQ(printer->operations.size(), 8u) << "the job ends";
    const std::vector<DrawnItem> strokes = recorder.Strokes();
    EXPECT_LT(strokes.size(), 5'000u);
    // The points at both ends keep their markers.
    const auto markedNear = [&](double x) {
        return std::ranges::count_if(recorder.Fills(kSeriesColour),
                                     [&](const DrawnItem& fill) { return std::abs(fill.Centre().x - x) < 20; });
    };
    EXPECT_EQ(markedNear(16), 1);
    EXPECT_EQ(markedNear(33'554'432), 1);
}

// The same for series that all exist: each of eight thousand asked its rank with a walk from the first series to it,
// for its colour, so a paint cost the square of them. Lines and bars, one value each; the legend shows the first
// series in the palette's first colour and the next ones in the other.
TEST_F(HostileCase, ThousandsOfSeriesTakeTheirColoursByRankAtOnce) {
    for (const ChartType type : {ChartType::Line, ChartType::GroupedBar}) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("CreateChart", "c", type);
        Do("ChartParameter", "c", ParameterCode::ColoursByRank, true);
        Do("LegendPosition", "c", Position::Right);
        for (int32_t series = 1; series <= 8'000; ++series)
            Do("SeriesValue", "c", series, 1 + series % 3, series % 5 - 2.0);
        Show(L"c");
        chart::SetCustomPalette(control->Chart(), MakeCounted<TwoColourPalette>().Get());
        {
            const Recorder recorder(Recorder::Log::Off);
            EXPECT_LT(devhost::WorkOn([&] { control->Paint(); }), kStepBudget);
        }
        const Recorder recorder;
        control->Paint();
        const auto drawnIn = [&](Colour colour) {
            return std::ranges::count_if(recorder.Items(),
                                         [&](const DrawnItem& item) { return item.colour == colour; });
        };
        EXPECT_GT(drawnIn(TwoColourPalette::kFirst), 0);
        EXPECT_GT(drawnIn(TwoColourPalette::kLater), 2) << "the legend's later entries";
    }
}

// A pair far out in a bubble chart leaves tens of thousands of numbers without a series before it. At a hundredth of
// the control's scale the legend has room for a symbol at each of them, and each symbol's rank by the host's palette
// looked for the next series through every empty number after it: a paint cost the square of that far number.
TEST_F(HostileCase, ABubbleLegendOfNumbersFarApartTakesItsColoursByRankAtOnce) {
    const std::wstring chart = RunExample("32-bubble");
    Show(chart);
    Settings().coloursByRank = true;
    chart::SetCustomPalette(control->Chart(), MakeCounted<TwoColourPalette>().Get());
    control->scale = 0.01;
    Do("PairValue", chart, 46'341, 6.0, 66.61);
    const TemporaryFile file;
    Do("DisplayToEMFFile", chart, file.Path());
    EXPECT_LT(devhost::WorkOn([&] { control->Paint(); }), kStepBudget);
    const std::string emf = ReadWholeFile(file.Path()).value_or("");
    EXPECT_EQ(emf.substr(std::min<size_t>(40, emf.size()), 4), " EMF");
}

// A line width for every series makes each number up to the last a series, without values. Grouped, each of them
// drew a bar of the sum of nothing in every group: thousands of flat bars, where without grouping there are none.
// The one series with values keeps its bars.
TEST_F(HostileCase, SeriesWithoutValuesDrawNoBarsInGroups) {
    constexpr Colour kBarColour = 0x2040C0;
    for (const ChartType type : {ChartType::ReliefBar, ChartType::GroupedBar, ChartType::StackedBar}) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("CreateChart", "c", type);
        Do("Gradient", "c", false);
        Do("SeriesColour", "c", 1, kBarColour);
        for (int32_t point = 1; point <= 24; ++point) Do("SeriesValue", "c", 1, point, point % 4 - 1.5);
        Do("SeriesName", "c", 8'000, "last");
        Do("LineWidth", "c", 0, 2);
        Do("BarTimeOption", "c", 1);
        const Recorder recorder;
        EXPECT_LT(devhost::WorkOn([&] { Draw("c", {640, 400}); }), kStepBudget);
        EXPECT_FALSE(recorder.Fills(kBarColour).empty());
        EXPECT_LT(recorder.Items().size(), 2'000u) << "no bar for a series without values";
    }
}

// Inside margins far below 0 the plot reaches the least pixel on the left and runs far below the drawing: its value
// axis has ten thousand ticks, whose labels have up to three hundred digits. Each pass of the layout laid all of them
// out; now only those beside the drawing. Two paints, as a control makes on a resize, must each take well under a
// step's budget: on the old code one took about 800 ms.
TEST_F(HostileCase, FarAlongAValueAxisOnlyTheLabelsBesideTheDrawingAreLaidOut) {
    Do("CreateChart", "c", ChartType::StockBar);
    Do("StockValue", "c", 46, 1.7e308, 0, 0, 1e-9);
    Show(L"c");
    Settings().freePlacement = true;
    Settings().margins = {.left = -1'569'872'463, .right = 134'217'732, .top = 20, .bottom = -221'719'004};
    const Recorder recorder(Recorder::Log::Off);
    EXPECT_LT(devhost::WorkOn([&] {
                  control->Paint();
                  control->Paint();
              }),
              kStepBudget);
}

// A line from the first point to the farthest that a chart holds, inside margins far below 0: the plot reaches the
// least pixel on the left, and its category axis has a tick for each of the 33 million points, four pixels apart.
// Each walk along the axis (the step's measure, the labels, the marks, the grid) went through every pixel of it, and a
// paint took 46 s. What lies beside the drawing is drawn as before; the rest of the axis costs nothing.
TEST_F(HostileCase, ACategoryAxisFarLongerThanItsDrawingIsWalkedOnlyBesideIt) {
    LineOfTwoFarPoints();
    // Every tenth category of the last two hundred is named, forty pixels apart.
    for (int32_t back = 0; back < 200; back += 10)
        Do("CategoryLabel", "c", kFarPoint - back, L"c" + std::to_wstring(back));
    Do("AxisDisplay", "c", Axis::Category, AxisDisplay::Full);
    Do("GridLines", "c", true, Axis::Value);
    Show(L"c");
    Settings().defaultLineMode = LineMode::Join;
    PaintInsideFarMargins(-1'569'872'463);
    const Recorder recorder;
    control->Paint();
    // The plot's last 300 pixels lie in the drawing, and in them a grid line every 4 pixels.
    constexpr Colour kGridColour = 0xE1E1E1;
    const auto grid = recorder.Strokes(kGridColour);
    const auto across = std::ranges::count_if(grid, [](const DrawnItem& line) { return line.bounds.width == 0; });
    EXPECT_NEAR(across, 300 / 4 + 1, 1);
    EXPECT_LT(recorder.Strokes().size(), 500u) << "and with each a mark, drawn once more over the line";
    // c0 stands at the plot's right end, 20 pixels inside the drawing; c70 is 280 pixels to its left, in the drawing.
    std::vector<std::wstring> expected;
    for (int32_t back = 0; back <= 70; back += 10) expected.push_back(L"c" + std::to_wstring(back));
    std::vector<std::wstring> texts = recorder.Texts();
    std::ranges::sort(texts);
    std::ranges::sort(expected);
    EXPECT_EQ(texts, expected);
    // The two points are joined: the line comes in from the first, far to the left, up to the last.
    const auto line = recorder.Strokes(kSeriesColour);
    EXPECT_TRUE(std::ranges::any_of(line, [](const DrawnItem& stroke) {
        return stroke.bounds.x < -1'000'000 && stroke.bounds.x + stroke.bounds.width > 250;
    }));
}

// Summed bars inside margins far below 0, in a plot 200,000 pixels wide: every column was summed, laid out, drawn and
// labelled, in each pass of the layout, where the drawing shows three.
TEST_F(HostileCase, BarsFarOffTheirDrawingAreNeitherDrawnNorLabelled) {
    constexpr int32_t kBars = 2'000;
    Do("CreateChart", "c", ChartType::GroupedBar);
    Do("BarTimeOption", "c", Grouping::Sum);
    Do("SeriesColour", "c", 1, kSeriesColour);
    constexpr int32_t kLabelValue = 0;
    Do("DefaultLabelOption", "c", kLabelValue, true);
    for (int32_t bar = 1; bar <= kBars; ++bar) Do("SeriesValue", "c", 1, bar, 1.0 + bar % 7);
    Show(L"c");
    PaintInsideFarMargins(-200'000);
    Recorder recorder;
    control->Paint();
    // A column is 100 pixels wide, and the drawing shows the last three of them, labelled 1 + 1998 % 7 = 4, 5 and 6.
    // Their neighbours beside the drawing may be laid out, no more.
    const auto inDrawing = [](const DrawnItem& item) { return item.bounds.x + item.bounds.width > 0; };
    const auto bars = recorder.Fills(kSeriesColour);
    EXPECT_LE(bars.size(), 12u);
    EXPECT_EQ(std::ranges::count_if(bars, inDrawing), 3);
    std::vector<std::wstring> shown;
    for (const DrawnItem& text : recorder.Items(DrawnItem::Kind::Text)) {
        if (inDrawing(text)) shown.push_back(text.text);
    }
    std::ranges::sort(shown);
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"4", L"5", L"6"}));

    // Lying bars, from the bottom up: the drawing shows the plot's first 140 pixels, the first two columns.
    Do("ChartType", "c", ChartType::HorizontalBar);
    Show(L"c");
    PaintInsideFarMargins(-200'000, Far::Above);
    recorder.Clear();
    control->Paint();
    const auto lying = recorder.Fills(kSeriesColour);
    EXPECT_LE(lying.size(), 12u);
    EXPECT_EQ(std::ranges::count_if(lying, [](const DrawnItem& bar) { return bar.bounds.y + bar.bounds.height > 0; }),
              2);
    EXPECT_TRUE(recorder.HasText(L"2") && recorder.HasText(L"3")) << "the values of categories 1 and 2";
}

// Summed bars of 16,777,215 categories inside margins far below 0: the plot is a hundred million pixels wide, with a
// group every few of them. Every group of the plot was cut and summed for the value axis, for three values, where the
// drawing shows one bar. Upright, stacked and lying, the drawing shows the bar at its end of the plot, and the value
// axis holds the sums at the other end too.
TEST_F(HostileCase, GroupedBarsOfAPlotFarWiderThanTheirDrawingAreCutBesideIt) {
    constexpr int32_t kLast = 16'777'215;
    constexpr int32_t kMargin = -100'000'000;
    Do("CreateChart", "c", ChartType::GroupedBar);
    Do("BarTimeOption", "c", Grouping::Sum);
    Do("SeriesColour", "c", 1, kSeriesColour);
    Do("SeriesValue", "c", 1, 1, 5.0);
    Do("SeriesValue", "c", 1, 2, -7.0);
    Do("SeriesValue", "c", 1, kLast, 8.0);
    const struct {
        ChartType type;
        Far side;
    } cases[] = {
        {ChartType::GroupedBar, Far::Left},
        {ChartType::StackedBar, Far::Left},
        {ChartType::HorizontalBar, Far::Above},
        {ChartType::StackedHorizontalBar, Far::Above},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Do("ChartType", "c", c.type);
        Show(L"c");
        PaintInsideFarMargins(kMargin, c.side);
        Recorder recorder;
        control->Paint();
        const auto bars = recorder.Fills(kSeriesColour);
        EXPECT_LE(bars.size(), 3u);
        const auto inDrawing = [](const DrawnItem& bar) {
            return bar.bounds.x + bar.bounds.width > 0 && bar.bounds.y + bar.bounds.height > 0 && bar.bounds.x < 320 &&
                   bar.bounds.y < 200;
        };
        EXPECT_EQ(std::ranges::count_if(bars, inDrawing), 1);
        const auto shown = std::ranges::find_if(bars, inDrawing);
        ASSERT_NE(shown, bars.end());
        // Upright, the bar of the last category, 8, stands on a baseline above the plot's bottom (at 160), for the
        // group of the first two below 0; lying, that group's bar ends on a baseline left of the middle, for the 8.
        const RectF& bar = shown->bounds;
        if (c.side == Far::Left) {
            EXPECT_LT(bar.y + bar.height, 150);
        } else {
            EXPECT_LT(bar.x + bar.width, 160);
        }
    }
}

// The same for the points of a line, an area and a range: each was placed, marked and labelled.
TEST_F(HostileCase, PointsFarOffTheirDrawingAreNeitherMarkedNorLabelled) {
    constexpr int32_t kPoints = 2'000;
    constexpr int32_t kLabelValue = 0;
    for (const ChartType type : {ChartType::Line, ChartType::Area, ChartType::Range}) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("CreateChart", "c", type);
        Do("SeriesColour", "c", 1, kSeriesColour);
        for (int32_t point = 1; point <= kPoints; ++point) {
            const double value = 2.0 + point % 7;
            if (type == ChartType::Range) {
                Do("PairValue", "c", 1, point, value, value + 1);
            } else {
                Do("SeriesValue", "c", 1, point, value);
            }
        }
        Do("DefaultLabelOption", "c", kLabelValue, true);
        Show(L"c");
        PaintInsideFarMargins(-200'000);
        const Recorder recorder;
        control->Paint();
        // A category is 100 pixels wide: three lie in the drawing, and a few beside it.
        EXPECT_LE(recorder.Items().size(), 200u);
        EXPECT_GE(recorder.Texts().size(), 3u);
        EXPECT_LE(recorder.Texts().size(), 40u);
    }
}

// A joined line runs on from the ends of what it draws to the next points beyond. Zoomed in between two points 33
// million categories apart, it walked every category between them to find the next.
TEST_F(HostileCase, AJoinedLineFindsItsNextPointBeyondTheZoomAtOnce) {
    LineOfTwoFarPoints();
    Do("AxisBounds", "c", 1'000'000, 1'000'010);
    Show(L"c");
    Settings().defaultLineMode = LineMode::Join;
    const Recorder recorder;
    EXPECT_LT(devhost::WorkOn([&] { control->Paint(); }), kStepBudget);
    // Across the whole plot, from the point far to the left to the one far to the right.
    const auto line = recorder.Strokes(kSeriesColour);
    EXPECT_TRUE(std::ranges::any_of(line, [](const DrawnItem& stroke) {
        return stroke.bounds.x < -1'000'000 && stroke.bounds.x + stroke.bounds.width > 1'000'000;
    }));
}

// A category axis that shows half a category, stepped by a millionth, has half a million ticks in a few hundred pixels,
// all in the span of one category. Each of them was visited as if a label might stand there: a paint took seconds, and
// hung with a finer step. A pixel's ticks now cost it two visits at most.
TEST_F(HostileCase, ACategoryAxisOfAMillionTicksToACategoryCostsItsPixels) {
    Do("CreateChart", "c", ChartType::MinMax);
    for (int32_t point = 1; point <= 3; ++point) {
        Do("SeriesValue", "c", 1, point, -point * 2.5);
        Do("CategoryLabel", "c", point, L"k" + std::to_wstring(point));
    }
    // A chart of a million categories may have as many ticks.
    Do("SeriesValue", "c", 1, 1 << 20, 1.0);
    Do("AxisDisplay", "c", Axis::Category, AxisDisplay::Full);
    Do("GridLines", "c", true, Axis::Category);
    Show(L"c");
    // As the host may write them: the ticks start at the first whole number, 1, and all lie where k2's label may stand.
    CAxesRecord sized;
    CAxesRecord* axes = &sized;
    ASSERT_TRUE(chart::bGetAxes(control->Chart(), &axes));
    axes->xMinimumFixed = axes->xMaximumFixed = 1;
    axes->xMinimum = 1e-9;
    axes->xMaximum = 0.5;
    axes->xStepAutomatic = 0;
    for (const double step : {1e-6, 0.5 / (1 << 20)}) {
        SCOPED_TRACE(step);
        axes->xStep = step;
        {
            const Recorder recorder(Recorder::Log::Off);
            EXPECT_LT(devhost::WorkOn([&] { control->Paint(); }), kStepBudget);
        }
        const Recorder recorder;
        control->Paint();
        EXPECT_LT(recorder.Strokes().size(), 2000u) << "a grid line for a pixel at most";
    }
}

// An enhanced metafile as wide as a drawing of four million pixels, of 16 million categories stepped by 9, has almost
// two million ticks that each stand in pixels of their own. Each was found by halving all the ticks that lie ahead of
// it, and then every walk of the labels still went through all of them, though no category has a name: the drawing
// took seconds. The labels are now sought only where a category was made.
TEST_F(HostileCase, AFarWideMetafileOfMillionsOfUnnamedTicksIsDrawnInASecond) {
    const std::wstring chart = RunExample("37-heat-map");
    Do("StockValue", chart, 34, -16'777'216, 5, 0, 3, -1);
    Do("AxisStep", chart, 9);
    Show(chart);
    Settings().titlePosition = Position::Left;
    Do("ChartType", chart, ChartType::MinMax);
    const TemporaryFile file;
    Do("DisplayToEMFFile", chart, file.Path());
    Do("ChartRectangle", chart, 0, 2, 4'194'303, 4);
    EXPECT_LT(devhost::WorkOn([&] { Call("DrawChart", chart); }), kStepBudget);
    const auto written = ReadWholeFile(file.Path());
    ASSERT_TRUE(written.has_value());
    EXPECT_GT(written->size(), 44u) << "an enhanced metafile's header at least";
}

// A scatter of ten thousand steps along each axis, in a metafile sixteen million pixels wide and a quarter of a million
// high: every label of both axes has room of its own. Each value label was looked for among all the category labels,
// to give way to one it met, though only those at the corner can meet: the drawing took seconds.
TEST_F(HostileCase, ValueLabelsOfALargeMetafileLookOnlyNearTheCategoryLabels) {
    RunScript(R"(
        CreateChart "c" TypeScatter
        PairValue "c" 1 1 0 0
        PairValue "c" 1 2 9999 9999
        AxisBounds "c" 0 9999 AxisCategory
        AxisBounds "c" 0 9999 AxisValue
        AxisStep "c" 1 AxisCategory
        AxisStep "c" 1 AxisValue)");
    const TemporaryFile file;
    Do("DisplayToEMFFile", "c", file.Path());
    Do("ChartRectangle", "c", 0, 0, 16'777'215, 262'143);
    EXPECT_LT(devhost::WorkOn([&] { Call("DrawChart", "c"); }), kStepBudget);
    const std::vector<std::wstring> texts = MetafileTexts(file.Path());
    // Each label at the top of the value axis is written once.
    for (int32_t value = 9'900; value <= 9'999; ++value)
        EXPECT_EQ(std::ranges::count(texts, std::to_wstring(value)), 1) << value;
}

// A heat map whose rows run to 1e305 (a series number beyond them all), in a metafile sixteen million pixels high: its
// value axis shows ten thousand headers, each with room of its own. They were written with all three hundred digits,
// as no other axis writes such numbers, and the drawing took well over a second.
constexpr std::string_view kHeatMapOfTenThousandRows = R"(
        CreateChart "c" TypeHeatMap
        AddColourStop "c" 0 0xE5F7FF
        AddColourStop "c" 120 0x3C5AE8
        HeatMapValue "c" 1 1 34
        HeatMapValue "c" 2 2 50
        SeriesValue "c" 131072 inf)";

// The rows that its headers name: one for each header, none twice.
void SortTenThousandDifferentRows(std::vector<double>& rows) {
    ASSERT_EQ(rows.size(), 10'000u);
    std::ranges::sort(rows);
    EXPECT_EQ(std::ranges::adjacent_find(rows), rows.end());
}

TEST_F(HostileCase, TenThousandLongValueLabelsOfATallMetafileAreEachWrittenOnce) {
    RunScript(kHeatMapOfTenThousandRows);
    const TemporaryFile file;
    Do("DisplayToEMFFile", "c", file.Path());
    Do("ChartRectangle", "c", 0, 0, 2'000, 16'777'215);
    const Recorder recorder;
    EXPECT_LT(devhost::WorkOn([&] { Call("DrawChart", "c"); }), kStepBudget);
    // Every row is named once, by the few digits that part it from the next: the axis runs up by
    // 1e301 to 1e305, the largest bound that an axis takes.
    std::vector<double> rows;
    for (const std::wstring& text : recorder.Texts()) {
        if (text.find(L"E+") == std::wstring::npos) continue;
        EXPECT_LE(text.size(), 10u) << testing::PrintToString(text);
        rows.push_back(std::wcstod(text.c_str(), nullptr));
    }
    ASSERT_NO_FATAL_FAILURE(SortTenThousandDifferentRows(rows));
    EXPECT_EQ(rows.front(), 1e301);
    EXPECT_EQ(rows.back(), 1e305);
}

// The same rows through an axis mask of 310 digit places: a mask keeps its own form, so each header is the whole
// number, 302 to 306 digits, each written once, whatever the labeller keeps of them between its questions.
TEST_F(HostileCase, TenThousandRowsOfATallMetafileThroughALongAxisMaskAreEachWrittenWhole) {
    RunScript(kHeatMapOfTenThousandRows);
    Do("LabelMask", "c", 2, std::wstring(310, L'9'));
    const TemporaryFile file;
    Do("DisplayToEMFFile", "c", file.Path());
    Do("ChartRectangle", "c", 0, 0, 2'000, 16'777'215);
    const Recorder recorder;
    Call("DrawChart", "c");
    std::vector<double> rows;
    for (const std::wstring& text : recorder.Texts()) {
        if (text.size() < 300) continue;
        EXPECT_EQ(text.find_first_not_of(L"0123456789"), std::wstring::npos) << testing::PrintToString(text);
        EXPECT_LE(text.size(), 306u);
        rows.push_back(std::wcstod(text.c_str(), nullptr));
    }
    ASSERT_NO_FATAL_FAILURE(SortTenThousandDifferentRows(rows));
    // The whole digits of a real are its exact value, which the reading may miss by its last bit.
    EXPECT_DOUBLE_EQ(rows.front(), 1e301);
    EXPECT_DOUBLE_EQ(rows.back(), 1e305);
}

// Names far apart among the millions of ticks of such a metafile: the next name was sought again from each pixel,
// across all the numbers up to it, and the drawing took a minute.
TEST_F(HostileCase, AFarWideMetafileOfMillionsOfTicksSeeksEachNameOnce) {
    Do("CreateChart", "c", ChartType::Line);
    Do("SeriesValue", "c", 1, 1, 5.0);
    Do("SeriesValue", "c", 1, 16'777'215, 8.0);
    Do("AxisStep", "c", 9);
    // A mark at every other pixel of four million is the drawing's own cost, and not what is measured here.
    Do("AxisDisplay", "c", Axis::Category, AxisDisplay::LabelsOnly);
    for (const auto& [category, name] :
         {std::pair{900'000, L"North"}, {900'009, L"Beside North"}, {13'500'000, L"South"}})
        Do("CategoryLabel", "c", category, name);
    const TemporaryFile file;
    Do("DisplayToEMFFile", "c", file.Path());
    Do("ChartRectangle", "c", 0, 0, 4'194'303, 300);
    EXPECT_LT(devhost::WorkOn([&] { Call("DrawChart", "c"); }), kStepBudget);
}

// Of millions of categories along a few hundred pixels, the first name of each pixel is shown. One at a tick that was
// not the first of its pixel was lost: the walk took the tick before it, which names no category.
TEST_F(HostileCase, NamesAmongMillionsOfCategoriesAreShownWhereverTheyFall) {
    struct Scene {
        int32_t low, high;
        std::vector<std::pair<int32_t, std::wstring>> names;
    };
    const Scene scenes[] = {
        {1, 2'000'000, {{1, L"First"}, {300'000, L"Far"}, {1'999'999, L"Last but one"}}},
        // Below 0 a value is made whole upwards; each of these is the first name of its pixel.
        {-1'000'000, 1'000'000, {{-1'000'000, L"Lowest"}, {-5, L"Minus five"}, {999'999, L"Nearly the end"}}},
    };
    for (const Scene& scene : scenes) {
        Do("CreateChart", "c", ChartType::Line);
        Do("SeriesValue", "c", 1, scene.low, 5.0);
        Do("SeriesValue", "c", 1, scene.high, 8.0);
        Do("AxisStep", "c", 1);
        for (const auto& [category, name] : scene.names) Do("CategoryLabel", "c", category, name);
        const Recorder recorder;
        Draw("c", {800, 500});
        for (const auto& [category, name] : scene.names)
            EXPECT_EQ(std::ranges::count(recorder.Texts(), name), 1) << category;
        Do("DeleteChart", "c");
    }
}

// Mixed series that make no whole group left the renderers empty, and each step of the legend's walk grouped them anew.
TEST_F(HostileCase, SeriesOfIncompleteGroupsAreGroupedOncePerDrawing) {
    constexpr int32_t kSeriesCount = 600;
    const Recorder recorder(Recorder::Log::Off);
    Do("CreateChart", "c", ChartType::Line);
    Do("LegendPosition", "c", Position::Right);
    for (int32_t series = 1; series <= kSeriesCount; ++series) {
        Do("SeriesValue", "c", series, 5);
        Do("SeriesKind", "c", series, series % 2 ? ChartType::Scatter : ChartType::Range);
    }
    EXPECT_LT(devhost::WorkOn([&] { Draw("c"); }), kStepBudget);
}

// A drawing two pixels wide and a billion tall took seconds to fill as a bitmap file, where the screen's driver made
// it.
TEST_F(HostileCase, ABitmapFileOfTheDrawingIsRefusedPastWhatAScreenCouldHold) {
    RunScript(R"(
        CreateChart "c" TypeLine
        SeriesValue "c" 1 5)");
    const TemporaryFile file;
    // The drawing takes its new rectangle, and draws into the file; then the chart is saved into it.
    const auto saved = [&](int32_t width, int32_t height) {
        Do("DisplayToBMPFile", "c", file.Path());
        Do("ChartRectangle", "c", 0, 0, width, height);
        Call("DrawChart", "c");
        return Call("SaveAsBMP", "c", file.Path()).value.AsBool();
    };
    EXPECT_LT(devhost::WorkOn([&] { EXPECT_FALSE(saved(2, 1'073'741'824)); }), kStepBudget);
    EXPECT_TRUE(saved(32'767, 4));
    EXPECT_FALSE(saved(32'768, 4));
    EXPECT_FALSE(saved(20'000, 7'000)) << "more than 2^27 pixels";
    EXPECT_TRUE(saved(300, 200));
    EXPECT_TRUE(ReadWholeFile(file.Path())->starts_with("BM"));
}

// An enhanced metafile counts in 32 bits: a line drawn 65,535 pixels wide and more is written whole, where a bitmap of
// it is refused.
TEST_F(HostileCase, AnEnhancedMetafileOfALineIsWrittenWiderThanSixteenBits) {
    RunScript(R"(
        CreateChart "c" TypeLine
        SeriesValue "c" 1 1 5
        SeriesValue "c" 1 2 -7
        SeriesValue "c" 1 3 6)");
    const TemporaryFile file;
    for (const int32_t width : {65'535, 65'536, 4'194'303}) {
        Do("DisplayToEMFFile", "c", file.Path());
        Do("ChartRectangle", "c", 0, 0, width, 300);
        EXPECT_EQ(Call("DrawChart", "c").status, Status::Ok) << width;
        const auto written = ReadWholeFile(file.Path());
        ASSERT_TRUE(written && written->size() > 88) << width;
        // The header: its type, where its drawing reaches in pixels, and its signature.
        int32_t header[11] = {};
        std::memcpy(header, written->data(), sizeof header);
        EXPECT_EQ(header[0], 1) << width;
        EXPECT_EQ(header[2], 0) << width;
        EXPECT_EQ(header[4], width - 1) << width;
        EXPECT_EQ(header[10], 0x464D4520) << width;
        EXPECT_FALSE(Call("SaveAsBMP", "c", file.Path()).value.AsBool()) << width;
    }
}

// Horizontal bars up to 1.8e308 in a drawing 134 million pixels wide: ten thousand labels of 305 digits along the value
// axis, all inside the drawing, were laid out into a metafile that could not say where its picture lies (a placeable
// header holds 16 bits) or how large it is (an enhanced one's frame overflowed 32 bits).
TEST_F(HostileCase, AMetafileOfADrawingPastWhatItsFormatHoldsIsRefusedAtOnce) {
    RunScript(R"(
        CreateChart "c" TypeHorizontalBar
        SeriesValue "c" 1 1 1.7976931348623157e+308
        SeriesValue "c" 1 2 5)");
    Show(L"c");
    const TemporaryFile file;
    Do("ChartRectangle", "c", -2'147'483'647, -1, 8, 360);
    Do("DisplayToBMPFile", "c", file.Path());
    control->Paint();
    const Recorder recorder(Recorder::Log::Off);
    for (const char* save : {"SaveAsWMF", "SaveAsEMF"}) {
        EXPECT_LT(devhost::WorkOn([&] { EXPECT_FALSE(Call(save, "c", file.Path()).value.AsBool()) << save; }),
                  kStepBudget)
            << save;
    }
    // The same chart in an ordinary rectangle is saved as before.
    Do("ChartRectangle", "c", -20, 0, 600, 360);
    Do("DisplayToBMPFile", "c", file.Path());
    control->Paint();
    EXPECT_TRUE(Call("SaveAsWMF", "c", file.Path()).value.AsBool());
    EXPECT_TRUE(ReadWholeFile(file.Path())->starts_with("\xD7\xCD\xC6\x9A"));
    EXPECT_TRUE(Call("SaveAsEMF", "c", file.Path()).value.AsBool());
    const std::string emf = ReadWholeFile(file.Path()).value_or("");
    EXPECT_EQ(emf.substr(std::min<size_t>(40, emf.size()), 4), " EMF");
}

// Date and duration masks, made afresh for each label of a time axis, were read whole however long they were.
TEST_F(HostileCase, AMegabyteDateMaskLabelsATimeAxisAtOnce) {
    const std::wstring chart = RunExample("time-axis");
    std::wstring mask = L"DD/MM/YYYY ";
    mask.resize(1 << 20, L'x');
    constexpr int32_t kUnits = 7;  // milliseconds to years
    for (int32_t unit = 0; unit < kUnits; ++unit) Do("TimeUnitMask", chart, unit, mask);
    const Recorder recorder(Recorder::Log::Off);
    EXPECT_LT(devhost::WorkOn([&] { Draw(chart); }), kStepBudget);
}

// Two value axes of ten thousand ticks each in a plot three hundred pixels high, each labelled with the 301 digits of a
// number near 1e300. Every label was written and measured in each pass of the layout, to find the longest.
TEST_F(HostileCase, TicksCloserThanAPixelAreLabelledByTheFewThatFit) {
    RunScript(R"(
        CreateChart "c" TypeLine
        SeriesValue "c" 1 1 0
        SeriesValue "c" 1 2 1e300
        SeriesValue "c" 2 1 0
        SeriesValue "c" 2 2 1e300
        SeriesOnSecondaryAxis "c" 2 true
        AxisStep "c" 1e296 AxisValue
        AxisStep "c" 1e296 AxisSecondary)");
    PlacedControl wide(*host, {4'400, 300});
    ASSERT_TRUE(wide->Show(L"c"));
    {
        const Recorder recorder(Recorder::Log::Off);
        EXPECT_LT(devhost::WorkOn([&] { wide->Paint(); }), kStepBudget);
    }
    const Recorder recorder;
    wide->Paint();
    std::vector<RectF> labels;
    for (const DrawnItem& text : recorder.Items(DrawnItem::Kind::Text)) {
        if (text.text.find(L"E+") != std::wstring::npos) labels.push_back(text.bounds);
    }
    // A few on either side, none over another.
    ASSERT_GE(labels.size(), 4u);
    const auto meet = [](const RectF& a, const RectF& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) EXPECT_FALSE(meet(labels[i], labels[j])) << i << " " << j;
    }
}
// Missing values drawn as 0 lie flat along the zero line. A short gap keeps a marker and a label at each of its
// categories; tens of thousands of them on a plot of a few hundred pixels take no more markers than it has pixels
// across, and draw the same band along the line.
TEST_F(HostileCase, MissingValuesDrawnAsZeroCostThePixelsThatTheyCross) {
    const auto drawnUpTo = [&](int32_t last) {
        RunScript(
            "CreateChart \"c\" TypeLine\nPointSize \"c\" 3\nSeriesMarkerShape \"c\" 1 MarkerCircle\n"
            "DefaultLabelOption \"c\" LabelValue true\nSeriesValue \"c\" 1 1 5\nSeriesValue \"c\" 1 " +
            std::to_string(last) + " -7");
        Do("ChartParameter", "c", ParameterCode::ReduceDenseSeries, false);
        Show(L"c");
        Settings().defaultLineMode = LineMode::Zero;
        const Recorder recorder;
        EXPECT_LT(devhost::WorkOn([&] { control->Paint(); }), kStepBudget) << last;
        return std::pair(recorder.Fills().size(), std::ranges::count(recorder.Texts(), std::wstring(L"0")));
    };
    const auto [fewFills, fewZeros] = drawnUpTo(4);
    const auto [moreFills, moreZeros] = drawnUpTo(5);
    EXPECT_EQ(moreFills, fewFills + 1) << "one marker for each category";
    EXPECT_EQ(moreZeros, fewZeros + 1);

    const auto [manyFills, manyZeros] = drawnUpTo(46'341);
    EXPECT_GT(manyFills, 100u);
    EXPECT_LT(manyFills, fewFills + 2 * 320u);
    EXPECT_LT(manyZeros, 2 * 320);
}

// The numbers between two series far apart hold none, and draw nothing, in every line mode: here they would be tens
// of thousands of lines along 0, each under the last.
TEST_F(HostileCase, TheNumbersBetweenFarSeriesDrawNoLinesAtZero) {
    RunScript(R"(CreateChart "c" TypeLine
DefaultLabelOption "c" LabelValue true
SeriesValue "c" 1 1 5
SeriesValue "c" 1 2 6
SeriesValue "c" 1 3 7
SeriesValue "c" 46341 1 15
SeriesValue "c" 46341 2 16
SeriesValue "c" 46341 3 17)");
    Show(L"c");
    const auto linesIn = [&](LineMode mode) {
        Settings().defaultLineMode = mode;
        const Recorder recorder;
        EXPECT_LT(devhost::WorkOn([&] { control->Paint(); }), kStepBudget);
        EXPECT_TRUE(recorder.HasText(L"17"));
        return recorder.Strokes().size();
    };
    const size_t broken = linesIn(LineMode::Break);
    EXPECT_EQ(linesIn(LineMode::Zero), broken);
    EXPECT_EQ(linesIn(LineMode::Join), broken);
}

// Series that are there but hold no value, tens of thousands of them, as a width given to every series makes them:
// they draw nothing in any line mode, and a paint costs the series that hold values, not all of them. Each once cost
// a paint its walk of the categories in view, about a second in all, and with missing values at 0 a line each.
TEST_F(HostileCase, TensOfThousandsOfSeriesWithoutValuesDrawNothing) {
    // Two series at each end: two lines each, or one range.
    constexpr int32_t kLastSeries = 65'534;
    constexpr Colour kLastColour = 0xC04020;
    const auto drawnIn = [&](LineMode mode) {
        Settings().defaultLineMode = mode;
        const Recorder recorder;
        EXPECT_LT(devhost::WorkOn([&] { control->Paint(); }), kStepBudget) << static_cast<int>(mode);
        EXPECT_TRUE(recorder.HasText(L"-4"));
        return std::tuple(recorder.Strokes(kSeriesColour).size(), recorder.Strokes(kLastColour).size(),
                          recorder.Strokes().size(), recorder.Texts().size());
    };
    for (const ChartType type : {ChartType::Line, ChartType::Area, ChartType::Range}) {
        Do("CreateChart", "c", type);
        Do("LegendPosition", "c", Position::None);
        Do("DefaultLabelOption", "c", 0, true);
        for (const int32_t series : {1, kLastSeries - 1}) {
            Do("SeriesColour", "c", series, series == 1 ? kSeriesColour : kLastColour);
            for (const int32_t next : {0, 1}) {
                const auto points = series == 1
                                        ? std::vector<std::pair<int32_t, double>>{{1, 3}, {2, -4}, {4, 6}, {5, 2}}
                                        // many categories, of which the line keeps a few
                                        : std::vector<std::pair<int32_t, double>>{{3, -1}, {4, 1}, {40'000, 2}};
                for (const auto& [category, value] : points)
                    Do("SeriesValue", "c", series + next, category, value + 3 * next);
            }
        }
        Show(L"c");
        std::vector<std::tuple<size_t, size_t, size_t, size_t>> alone;
        for (const LineMode mode : {LineMode::Break, LineMode::Join, LineMode::Zero}) alone.push_back(drawnIn(mode));

        // Every number between them becomes a series of its own, with the width, and nothing else.
        Do("LineWidth", "c", 0, 1);
        size_t each = 0;
        for (const LineMode mode : {LineMode::Break, LineMode::Join, LineMode::Zero}) {
            const auto drawn = drawnIn(mode);
            EXPECT_EQ(drawn, alone[each++]) << static_cast<int>(type) << " " << static_cast<int>(mode);
            EXPECT_GE(std::get<0>(drawn), 1u) << static_cast<int>(type) << ": the first series' line";
        }
        Do("DeleteChart", "c");
    }
}

// The axes leave room at their ends for the last marker, but not more than half the plot: markers two million pixels
// wide would otherwise turn the category axis back past its start, over two million pixels.
TEST_F(HostileCase, HugeMarkersLeaveTheCategoryAxisRunningForward) {
    Show(RunExample("02-line"));
    Do("SeriesValue", "weather", 1, 1'000'000, -10.0);
    const auto pixelOf = [&](int32_t point) { return Do("AxisCoordinate", "weather", 0, 1, point).AsInteger(); };
    for (const int32_t size : {20, 2'097'152}) {
        Settings().defaultPointSize = size;
        EXPECT_LT(devhost::WorkOn([&] { control->Paint(); }), kStepBudget) << size;
        EXPECT_GT(pixelOf(1), 0) << size;
        EXPECT_GT(pixelOf(1'000'000), pixelOf(1)) << size;
        EXPECT_LT(pixelOf(1'000'000), 320) << size;
    }
}

// A radar leaves room at its rim for the markers of its corners. Only a series that there is has corners: a pair of
// series numbered 92,681 once made the rim ask every number below it for its 360 markers' sizes.
TEST_F(HostileCase, ARadarMeasuresTheMarkersOfItsSeriesAloneAtItsRim) {
    RunScript(R"(CreateChart "c" TypeRadar
PointSize "c" 6
ShowMarkers "c" true)");
    for (int32_t category = 1; category <= 360; ++category) Do("SeriesValue", "c", 1, category, 1.0 + category % 7);
    Do("SeriesColour", "c", 1, kSeriesColour);
    Show(L"c");
    // The series' outline, and the room that it takes.
    const auto drawn = [&] {
        const Recorder recorder;
        EXPECT_LT(devhost::WorkOn([&] { control->Paint(); }), kStepBudget);
        const auto lines = recorder.Strokes(kSeriesColour);
        RectF reach = lines.empty() ? RectF{} : lines.front().bounds;
        for (const DrawnItem& line : lines) {
            const double right = std::max(reach.x + reach.width, line.bounds.x + line.bounds.width);
            const double bottom = std::max(reach.y + reach.height, line.bounds.y + line.bounds.height);
            reach = {std::min(reach.x, line.bounds.x), std::min(reach.y, line.bounds.y), 0, 0};
            reach.width = right - reach.x;
            reach.height = bottom - reach.y;
        }
        return std::tuple{lines.size(), reach.x, reach.y, reach.width, reach.height};
    };
    const auto alone = drawn();
    EXPECT_EQ(std::get<0>(alone), 1u);
    // The far pair is only a style: it has no corner, and the web keeps its size.
    Do("ShowMarkers", "c", 46341, false);
    EXPECT_EQ(drawn(), alone);
}

// Summed, a group without a value holds stacks of 0, which show nothing. Over a drawing 8,000 pixels wide, a group to
// a pixel, forty series once cost 320,000 segments in each of the paint's walks.
TEST_F(HostileCase, StackedGroupsWithoutValuesArePassedOver) {
    constexpr int32_t kSeries = 40, kLast = 8'192;
    Do("CreateChart", "wide", ChartType::StackedBar);
    Do("BarTimeOption", "wide", Grouping::Sum);
    for (int32_t series = 1; series <= kSeries; ++series) {
        Do("SeriesColour", "wide", series, kSeriesColour);
        for (const int32_t category : {1, 2, kLast}) Do("SeriesValue", "wide", series, category, 1.0 + series);
    }
    PlacedControl wide{*host, {8'000, 60}};
    // At a scale of 0 the least width of a group is a pixel.
    wide->scale = 0;
    ASSERT_TRUE(wide->Show(L"wide"));
    const Recorder recorder;
    EXPECT_LT(devhost::WorkOn([&] { wide->Paint(); }), kStepBudget);
    // The segments of the three categories that hold values, at the ends of the plot (those at least a pixel high).
    const auto segments = recorder.Fills(kSeriesColour);
    EXPECT_GE(segments.size(), 2u * kSeries);
    EXPECT_LE(segments.size(), 3u * kSeries);
    const auto [low, high] = std::ranges::minmax(
        segments | std::views::transform([](const DrawnItem& segment) { return segment.bounds.x; }));
    EXPECT_LT(low, 1'000);
    EXPECT_GT(high, 7'000);
}

// On a time axis bars are grouped by the period that each category's time falls in. A chart made again under the
// name of the one in the control keeps its time axis and none of its dates, and there a value far below the others
// once had every number up to them asked for its time, in each drawing.
TEST_F(HostileCase, BarsOnATimeAxisPassOverTheNumbersBetweenTheirCategories) {
    const auto drawnWithPairAt = [&](int32_t category) {
        const std::wstring chart = RunExample("time-axis");
        Show(chart);
        Do("CreateChart", chart, ChartType::ReliefBar);
        Do("TripleValue", control->Chart(), 41, 0, 1e-300, -1e9, 0, 0);
        Do("PairValue", control->Chart(), 4, category, 5.0, 6.0);
        const Recorder recorder;
        EXPECT_LT(devhost::WorkOn([&] { control->Paint(); }), kStepBudget) << category;
        return std::pair{recorder.Fills().size(), recorder.Texts()};
    };
    // A value without a date has no place along the axis, however far its number: the picture is the same.
    const auto close = drawnWithPairAt(-2);
    EXPECT_EQ(drawnWithPairAt(-(1 << 24)), close);
}

// A pyramid of 65,543 categories has a segment for each pixel row, and each filled its whole lid, nearly all of which
// the segment above it covers: the painter filled the pyramid's area once a row. Only what shows of a lid is filled
// now, and the segments still meet without a crack, seen from above or from below.
TEST_F(HostileCase, APyramidOfAPixelToASegmentFillsWhatShowsOfItsLids) {
    Do("CreateChart", "c", ChartType::Pyramid);
    Do("SeriesValue", "c", 1, -65'536, 7.0);
    Do("SeriesValue", "c", 1, 7, 5.0);
    constexpr Size kSize = {1'000, 960};
    const struct { double x, z; } views[] = {{335, 40}, {300, 10}, {20, 200}};
    for (const auto& [x, z] : views) {
        Do("SpatialRotation", "c", kXAxisCode, x);
        Do("SpatialRotation", "c", kZAxisCode, z);
        std::optional<Image> picture;
        EXPECT_LT(devhost::WorkOn([&] { picture = Draw("c", kSize); }), kStepBudget) << x;
        // Down the middle, from the apex to the base, every pixel is a segment's.
        int32_t first = -1, last = -1, white = 0;
        for (int32_t y = 0; y < kSize.height; ++y) {
            if (picture->ColourAt(kSize.width / 2, y) == kWhite) continue;
            if (first < 0) first = y;
            last = y;
        }
        for (int32_t y = first; y <= last; ++y) white += picture->ColourAt(kSize.width / 2, y) == kWhite;
        EXPECT_GT(last - first, 600) << x;
        EXPECT_EQ(white, 0) << x;
    }
    // Seen from below, the base is the nearest face, and nothing is drawn over it.
    const Image below = Draw("c", kSize);
    const Colour base = below.ColourAt(470, 840);
    int32_t otherwise = 0;
    for (int32_t y = 800; y < 900; ++y)
        for (int32_t x = 235; x < 700; ++x) otherwise += below.ColourAt(x, y) != base;
    EXPECT_EQ(otherwise, 0);
}
}  // namespace
}  // namespace qelmar
