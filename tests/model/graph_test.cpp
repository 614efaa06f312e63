/*
 * Checks the chart as a whole: its sample data, animation, categories found by name, chart and
 * series defaults, palettes, warnings to the host, copies between graphs and the element at a
 * pixel. Most tests fill the graph, change its working settings directly and read the result
 * through its getters. Stored and working settings are separate, so a type set in the stored ones
 * has to be copied over before it shows. Other tests go through the factory, or move one chart
 * through several graph objects.
 */
#include <windows.h>

#include "devhost/call_interface.h"
#include "model/default_palette.h"
#include "model/factory.h"
#include "model/series/category_list.h"
#include "presentation/point_query.h"
#include "runtime/errors/error.h"
#include "runtime/values/dynamic_value.h"
#include "tests/model/plain_graph.h"
#include "tests/support/call_slot.h"

namespace qelmar {
namespace {

using GraphTest = PlainGraphTest;

TEST_F(GraphTest, ShowsSamplesOnlyAtDesignTimeAndWithoutData) {
    EXPECT_FALSE(graph.bHasDataToDraw());
    EXPECT_EQ(graph.nGetVisibleCategoryCount(), 0);
    EXPECT_FALSE(graph.bGetPointValue(1, 1));

    EnterDesignTime();
    EXPECT_TRUE(graph.bHasDataToDraw());
    using enum ChartType;
    // Each type brings its own samples: 11 categories for a line, 4 for a ring and 100 for a heat
    // map. The point column is the category whose sample value is compared.
    const struct {
        ChartType type;
        int32_t count, series, point;
        double value;
    } cases[] = {
        {Line, 11, 2, 1, 50},     {Ring, 4, 1, 3, 70},         {Scatter, 5, 2, 4, 14},     {HeatMap, 100, 3, 100, 50},
        {Surface, 100, 1, 1, -2}, {GroupedBar, 11, 1, 11, -1}, {StackedBar, 11, 1, 11, 1}, {Pie, 11, 2, 5, 3},
    };
    for (const auto& c : cases) {
        graph.Become(c.type);
        EXPECT_EQ(graph.nGetVisibleCategoryCount(), c.count);
        EXPECT_EQ(graph.bGetPointValue(c.series, c.point), c.value) << static_cast<int>(c.type);
    }
    graph.SetType(MultiLevelPie);
    // Copies the new type into the settings the getters read.
    graph.working = graph.stored;
    // This type has labels but no sample series; the tab in a label separates its levels.
    EXPECT_EQ(graph.nGetSeriesCount(), 0);
    EXPECT_EQ(graph.pszGetCategoryLabel(4), L"A\t1");

    // One real value turns the samples off altogether, even at design time: category 4 loses its
    // sample label too.
    graph.Fill(1, {7});
    EXPECT_EQ(graph.nGetVisibleCategoryCount(), 1);
    EXPECT_EQ(graph.pszGetCategoryLabel(4), L"");
}

TEST_F(GraphTest, AnimatesFromTheLastSnapshot) {
    graph.Fill(1, {10});
    graph.animation.stepCount = 10;
    // Halfway through ten steps. Nothing was shown before, so the value grows from 0 and stands at
    // 5.
    graph.SetAnimationStep(5);
    EXPECT_EQ(graph.bGetPointValue(1, 1), 5);
    // The last step ends the animation and makes 10 the starting value of the next one.
    graph.SetAnimationStep(10);
    EXPECT_FALSE(graph.animation.IsRunning());

    graph.Fill(1, {30});
    // While no animation runs, the new value is shown in full.
    EXPECT_EQ(graph.bGetPointValue(1, 1), 30);
    graph.SetAnimationStep(5);
    // Halfway from the snapshot 10 to the new 30.
    EXPECT_EQ(graph.bGetPointValue(1, 1), 20);
    // A point without a value must not get one from the animation.
    EXPECT_FALSE(graph.bGetPointValue(1, 2));
}

TEST_F(GraphTest, LegendStartsAtTheFirstPoint) {
    // The values lie at points 5 and 6. The legend counts from the first of them, so its entry 2
    // is category 6 and the walk ends with -1 after it.
    graph.Fill(1, {1, 2}, 5);
    graph.SetCategoryLabel(6, CDynamicValue::FromText(L"six"));
    EXPECT_EQ(graph.nGetNextCategory(graph.nGetNextCategory(0)), 2);
    EXPECT_EQ(graph.GetVisibleCategoryLabel(2), L"six");
    EXPECT_EQ(graph.nGetNextCategory(2), -1);
}

TEST_F(GraphTest, AnUnknownLabelFollowsEveryCategory) {
    graph.bSetValueByCategoryName(L"north", 1, 1);
    graph.bSetValueByCategoryName(L"south", 1, 2);
    graph.bSetValueByCategoryName(L"east", 2, 3);
    // A category with only a label, or further down only a colour, also takes up a number. That is
    // why west becomes category 5 and not 4.
    graph.SetCategoryLabel(4, CDynamicValue::FromText(L"no value"));
    graph.bSetColourByCategoryName(L"west", 0x123456);
    // Names are compared without regard to case: this finds category 2 and replaces its value.
    graph.bSetValueByCategoryName(L"SOUTH", 1, 20);

    EXPECT_EQ(graph.bGetValueByCategoryName(L"south", 1), 20);
    EXPECT_EQ(graph.pszGetCategoryLabel(3), L"east");
    EXPECT_EQ(graph.bGetPointValue(2, 3), 3);
    EXPECT_EQ(graph.pszGetCategoryLabel(5), L"west");
    EXPECT_EQ(graph.bGetColourByCategoryName(L"west", 1), 0x123456u);
    EXPECT_EQ(graph.TakeStatus(), Status::Ok);

    // The series number cannot be stored. The refused call must not leave its label behind as a
    // new category or rename the last one.
    EXPECT_FALSE(graph.bSetValueByCategoryName(L"refused", INT32_MAX, 1));
    EXPECT_EQ(graph.TakeStatus(), Status::NotStored);
    EXPECT_EQ(graph.pszGetCategoryLabel(5), L"west");
    EXPECT_FALSE(graph.bGetValueByCategoryName(L"refused", 1));
}

TEST_F(GraphTest, LabelsTakeTheColoursThatWereSetBeforeThem) {
    // A colour alone does not use up a category. The names still get numbers 1 and 2 and so pick
    // up the colours waiting there: south has 2 times 0x10.
    for (const int32_t category : {1, 2}) graph.seriesList.Categories().bSetColour(category, category * 0x10);
    for (const auto label : {L"north", L"south"}) graph.bSetValueByCategoryName(label, 1, 5);
    EXPECT_EQ(graph.nGetFirstVisibleCategory(), 1);
    EXPECT_EQ(graph.bGetColourByCategoryName(L"south", 1), 0x20u);
}

TEST_F(GraphTest, TheFactoryDrawsAnUnknownTypeAsALine) {
    // The first code below the range and the first above it. Both yield a usable line chart, with
    // the error kept in its status.
    for (const int32_t code : {-1, kChartTypeCount}) {
        const auto made = pclCreateGraph(ChartType{code});
        EXPECT_NE(made->pGetAxisGraph(), nullptr);
        EXPECT_EQ(made->status, Status::OutOfRange);
        EXPECT_EQ(made->stored.chart.type, ChartType::Line);
    }
}

TEST_F(GraphTest, EveryDirect3DTypeHasAFlatFormToFallBackOn) {
    for (int32_t code = 0; code < kChartTypeCount; ++code) {
        const ChartType type{code}, flat = nTypeTo2D(type);
        // Codes 11 to 22 are the ones drawn by a class that is not flat.
        EXPECT_EQ(pclCreateGraph(type)->bIs2DClass(), code < 11 || code > 22) << code;
        EXPECT_TRUE(pclCreateGraph(flat)->bIs2DClass()) << code;
        if (flat == type) continue;
        // Starts from the flat type, because several types may share one flat form. Going to 3D
        // and back must end at the same flat type.
        EXPECT_EQ(nTypeTo2D(nTypeTo3D(flat)), flat) << code;
        EXPECT_NE(nTypeTo3D(flat), flat) << code;
    }
}

TEST_F(GraphTest, WorksOnWholeGroupsOfSeries) {
    // Two values per point make three groups out of six series.
    graph.valuesPerPoint = 2;
    for (int32_t series = 1; series <= 6; ++series) graph.Fill(series, {1.0 * series});
    graph.SetType(ChartType::Area);
    EXPECT_EQ(graph.nGetSeriesType(2), ChartType::Area);

    // Matches no group, and working out its series numbers must not overflow into one that exists.
    graph.RemoveSeriesGroup(INT32_MAX);
    graph.RemoveSeriesGroup(2);
    // Clearing empties a group but keeps its numbers; only the removal above lowers the count,
    // from 6 to 4. The old series 5 thereby moves to number 3 with its value.
    graph.ClearSeriesGroup(1);
    EXPECT_EQ(graph.nGetSeriesCount(), 4);
    EXPECT_FALSE(graph.bGetPointValue(2, 1));
    EXPECT_EQ(graph.bGetPointValue(3, 1), 5);
}

TEST_F(GraphTest, SeriesFallBackOnTheChartsDefaults) {
    graph.Fill(1, {1});
    graph.Fill(2, {1});
    graph.working.chart.alpha = 100;
    graph.working.chart.smoothing = graph.working.labelDefaults[0] = 1;
    // Point sizes grow with the zoom: the own size 10 of series 2 comes out as 15.
    graph.working.zoomX = 1.5;
    // Gives series 2 a style of its own, while series 1 has none and shows the chart's values.
    CSeriesStyle& own = *graph.seriesList.pEditStyle(graph.SeriesDefaults(), 2);
    own = {.lineWidth = 2,
           .type = ChartType::Scatter,
           .alpha = 255,
           .smoothing = 0,
           .pointSize = 10,
           .lineStyle = PenStyle::Dash,
           .markerMode = MarkerMode::Off,
           .labelOptions = {0}};

    const auto attributes = [&](int32_t series) {
        return std::tuple(graph.nGetSeriesAlpha(series), graph.bGetSeriesSmoothing(series),
                          graph.nGetPointSize(series, 1), graph.nGetSeriesMarkerMode(series),
                          graph.nGetSeriesLabelOption(series, LabelPart::Value), graph.nGetPointOption(series, 1));
    };
    EXPECT_EQ(attributes(1), std::tuple(100, true, 6, true, true, MarkerShape::NotSet));
    // Own values win even where they switch something off, such as smoothing 0 against the chart's
    // 1. The own alpha of 255 is reported as 254.
    EXPECT_EQ(attributes(2), std::tuple(254, false, 15, false, false, MarkerShape::Circle));
}

TEST_F(GraphTest, ColoursComeFromThePaletteInForce) {
    graph.valuesPerPoint = 2;
    for (int32_t series = 1; series <= 4; ++series) graph.Fill(series, {1});
    EXPECT_TRUE(CallSlot(graph.pGetPalette(PaletteKind::Fixed), 3));
    EXPECT_EQ(CallSlot(graph.pGetPalette(PaletteKind::Fixed), 4, 0), 0xFF9999);
    EXPECT_EQ(palette::nGetColour(graph.pGetPalette(PaletteKind::Fixed), 11), 0x808000u);
    EXPECT_EQ(graph.nGetCategoryColour(3), 0x33E4B0u);

    // From here the same category is coloured by the custom palette, without any other setting
    // being changed.
    graph.SetCustomPalette(NewDefaultPalette(0));
    EXPECT_EQ(graph.nGetCategoryColour(3), 0x35ABFDu);
    // Colouring by rank picks a third colour for it although the custom palette is still set.
    graph.working.chart.coloursByRank = 1;
    EXPECT_EQ(graph.nGetCategoryColour(3), 0x663399u);
}

TEST_F(GraphTest, WarnsOnlyAHostThatListens) {
    const auto host = MakeCounted<devhost::CallInterface>();
    graph.name = L"sales";
    graph.SetHostObject(host);
    graph.working.chart.antialiasing = 0;
    graph.ReportDrawingWarnings();
    // Mutes the report that follows. The one after it still gets through, as its last argument
    // forces it.
    graph.errorReports = false;
    graph.ReportError(Status::FrameOff);
    graph.ReportError(Status::NegativeValue, true);
    // A host that takes no warnings gets none, forced or not, so the count stays at two.
    host->acceptsWarnings = false;
    graph.ReportError(Status::ReliefOn, true);

    ASSERT_EQ(host->warnings.size(), 2u);
    EXPECT_EQ(host->warnings[0].status, Status::AntialiasingOff);
    EXPECT_EQ(host->warnings[1].status, Status::NegativeValue);
    EXPECT_NE(host->warnings[1].message.find(L"sales"), std::wstring::npos);
    // Warnings go to the host only and leave the graph's own status alone.
    EXPECT_EQ(graph.status, Status::Ok);
}

TEST_F(GraphTest, SettingTheSameHostObjectKeepsItAlive) {
    // The graph holds the only reference once this line ends. Setting the same object again must
    // not release it before it has been taken up anew.
    graph.SetHostObject(MakeCounted<devhost::CallInterface>());
    graph.SetHostObject(graph.HostObject());
    EXPECT_TRUE(graph.pGetHostFormat());
}

TEST_F(GraphTest, AClassSwitchMovesTheChartAndItsWindow) {
    // A message-only window gives a real handle without showing anything.
    const HWND window = CreateWindowW(L"STATIC", L"", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
    graph.display.window = window;
    graph.SetTitle(L"title");
    graph.Fill(1, {4});
    PlainGraph second, third;
    // The window has no property yet, and the move must work without one.
    second.CopyStateFrom(graph, false);

    // Fixed memory is addressed by its handle, so the property can be read below as a pointer to
    // the graph's address.
    const HGLOBAL property = GlobalAlloc(GMEM_FIXED, sizeof(void*));
    SetPropW(window, L"TRKKVGraph", property);
    third.CopyStateFrom(second, false);
    EXPECT_EQ(*static_cast<CGraph**>(property), &third);
    // The source gives up the window, so the handle belongs to one graph at a time.
    EXPECT_EQ(second.display.window, nullptr);
    EXPECT_EQ(third.stored.Text(TextKind::Title), L"title");
    EXPECT_EQ(third.bGetPointValue(1, 1), 4);

    // Takes the handle out of the graph before the window is destroyed, so its destructor finds
    // none. The memory goes last, as the window's property refers to it.
    DestroyWindow(std::exchange(third.display.window, nullptr));
    GlobalFree(property);
}

TEST_F(GraphTest, ACopyOwnsItsDataAndThatOfTheLinkedChart) {
    PlainGraph other, copy;
    graph.Fill(1, {4});
    other.Fill(1, {9});
    graph.linked = &other;
    // With true, the linked chart's data is copied as well and follows as series 2. The change to
    // graph afterwards must not show in the copy.
    copy.CopyStateFrom(graph, true);
    graph.Fill(1, {5});
    EXPECT_EQ(copy.bGetPointValue(1, 1), 4);
    EXPECT_EQ(copy.bGetPointValue(2, 1), 9);
    EXPECT_EQ(copy.dGetDataMaximum(), 9);
}

TEST_F(GraphTest, ReadsThePropertiesOfTheElementAtAPixel) {
    graph.hit = {.series = 2, .point = 3, .values = {7.5, kMissingValue}};
    CDynamicValue out;
    // Expects the read to fail and returns the status found in the error it filled in.
    const auto refusal = [&](PointProperty property) {
        CXError error;
        EXPECT_FALSE(bReadCurrentProperty(graph, property, out, &error));
        return devhost::Report::Of(error).status;
    };
    // No pixel has been tested yet, so there is no current element.
    EXPECT_EQ(refusal(PointProperty::Series), Status::NoElementAtPosition);
    // With one value per point there is no second value to ask for.
    EXPECT_EQ(refusal(PointProperty::Value2), Status::NotSupported);
    EXPECT_EQ(refusal(PointProperty::Text), Status::NotSupported);

    EXPECT_TRUE(bReadPointProperty(graph, {5, 5}, PointProperty::Point, out, nullptr));
    EXPECT_EQ(out.AsInteger(), 3);
    // The same pixel again is answered from the element already found, which is why one hit test
    // is counted at the end.
    EXPECT_TRUE(bReadPointProperty(graph, {5, 5}, PointProperty::Value1, out, nullptr));
    // With two values per point Value2 is supported, and it reads the first entry of the hit's
    // values.
    graph.valuesPerPoint = 2;
    EXPECT_TRUE(bReadCurrentProperty(graph, PointProperty::Value2, out, nullptr));
    EXPECT_EQ(out.AsReal(), 7.5);
    EXPECT_EQ(graph.hitTests, 1);
}

TEST_F(GraphTest, FillsThePointRecordUpToItsLevel) {
    graph.mixed = true;
    graph.valuesPerPoint = 2;
    for (int32_t series = 1; series <= 4; ++series) graph.Fill(series, {1});
    graph.SetCategoryLabel(1, CDynamicValue::FromText(L"north"));
    graph.working.extraText = L"extra";
    // Series 3 opens the second pair, so the record below reports it as series 2.
    graph.hit = {.series = 3, .point = 1, .values = {7.5}};

    CPointInfoRecord record{.level = CPointInfoRecord::kCategoryText};
    EXPECT_TRUE(bGetPointInfoAt(graph, {}, record));
    // The second call meets a record that already holds a text and has to fill it just as well.
    EXPECT_TRUE(bGetPointInfoAt(graph, {}, record));
    EXPECT_EQ(std::tuple(record.series, record.point, record.colour, record.markerSize, record.values[0]),
              std::tuple(2, 1, 0x33E4B0u, 4, 7.5));
    // Takes over the text, which is released with the temporary object.
    EXPECT_EQ(CHostString::Adopt(record.categoryText).Text(), L"north");
    // The level asked for ends at the category text, so the field beyond it stays untouched
    // although the graph has an extra text.
    EXPECT_EQ(record.extraText, nullptr);

    graph.working.chart.tooltips = 0;
    EXPECT_FALSE(bGetPointInfoAt(graph, {}, record));
}

}  // namespace
}  // namespace qelmar
