/*
 * Calls the chart interface as a host does and compares its answers with what the language and the
 * chart's records say. The fixture first creates the line chart "c" in a control; a test then
 * fills it through Do and asks or changes it through the chart:: calls on Chart(). Pixels, ranges
 * and hits are answered from the last layout, so those tests draw before they ask. Returned
 * objects go into a HostRef by way of Adopt, while lent records remain the chart's own.
 */
#include "devhost/allocator.h"
#include "qelmar/point_info.h"
#include "qelmar/series.h"
#include "qelmar/settings.h"
#include "tests/support/call_slot.h"
#include "tests/support/control_test.h"

namespace qelmar {
namespace {

class ChartInterface : public ControlTest {
protected:
    ChartInterface() { control->Create(L"c", ChartType::Line); }

    void DrawRisingLine() {
        for (const double value : {10.0, 20.0, 40.0}) Do("SeriesValue", "c", 1, value);
        Do("DrawChart", "c");
    }

    // The declared size is separate from the real one so that a test can send a record that claims
    // to be too short: 16 is refused, 32 is taken.
    HostRef<IDataHandle> AddSeries(int32_t index, const wchar_t* values, uint32_t size = 32) {
        const CSeriesSourceRecord record = {size, SourceKind::ValueList, {values}};
        return Adopt(chart::pAddSeriesFromRecord(Chart(), index, &record));
    }
};

TEST_F(ChartInterface, ItsOtherFacesLieBehindTheFirst) {
    const uint32_t references = CallSlot<uint32_t>(Chart(), 8);
    // The arithmetic steps by the size of an IChart, so the three faces must lie directly behind
    // one another in the object.
    Interface* handle = Chart() + 1;
    Interface* counting = Chart() + 2;
    CallSlot<void>(handle, 0);
    EXPECT_EQ(CallSlot<uint32_t>(Chart(), 8), references + 1);
    // The release through the third face answers with the count that is left. It undoes the
    // reference added through the second, which shows that all three share one counter.
    EXPECT_EQ(CallSlot<uint32_t>(counting, 1), references);
}

TEST_F(ChartInterface, TakesAsMuchOfARecordAsItDeclares) {
    // A size of 40 reaches as far as reliefDepth but not tooltips, so the 0 sent for tooltips is
    // ignored. The stored record keeps its own size of 424.
    CParamRecord sent = {.size = 40, .reliefDepth = 7, .tooltips = 0};
    EXPECT_TRUE(chart::bSetParams(Chart(), &sent));
    EXPECT_EQ(Params().reliefDepth, 7);
    EXPECT_EQ(Params().tooltips, 1);
    EXPECT_EQ(Params().size, 424u);

    // One byte more than the 424 the chart knows is refused whole: reliefDepth stays 7 and does
    // not become 9.
    sent = {.size = 425, .reliefDepth = 9};
    EXPECT_FALSE(chart::bSetParams(Chart(), &sent));
    EXPECT_FALSE(chart::bSetParams(Chart(), nullptr));
    // Source and target are the same record here, so the copy must cope with full overlap.
    EXPECT_TRUE(chart::bSetParams(Chart(), &Params()));
    EXPECT_EQ(Params().reliefDepth, 7);
}

TEST_F(ChartInterface, LendsItsOwnRecordsAndKeepsTheCrossings) {
    Do("AxisCrossing", "c", 1, kAtMaximum);
    CAxesRecord sent = {.xGrid = 1, .categoryAxisCrossing = 5};
    ASSERT_TRUE(chart::bSetAxes(Chart(), &sent));

    // Starts at the sent record, so that a call which left the pointer alone would be noticed.
    CAxesRecord* own = &sent;
    ASSERT_TRUE(chart::bGetAxes(Chart(), &own));
    EXPECT_NE(own, &sent);
    EXPECT_EQ(own->xGrid, 1);
    EXPECT_EQ(own->categoryAxisCrossing, kAtMaximum);
    EXPECT_FALSE(chart::bGetSecondaryAxes(Chart(), &own));

    CFontRecord font = {.font = {.height = -20}, .colour = 0x0000FF};
    CFontRecord* ownFont = &font;
    EXPECT_FALSE(chart::bSetFont(Chart(), FontRole(5), &font));
    ASSERT_TRUE(chart::bSetFont(Chart(), FontRole::Legend, &font));
    ASSERT_TRUE(chart::bGetFont(Chart(), FontRole::Legend, &ownFont));
    EXPECT_EQ(ownFont->font.height, -20);
    EXPECT_EQ(ownFont->colour, 0x0000FFu);

    EXPECT_TRUE(chart::bSetText(Chart(), TextKind::Title, L"Sales"));
    EXPECT_STREQ(chart::pszGetText(Chart(), TextKind::Title), L"Sales");
    EXPECT_FALSE(chart::bSetText(Chart(), TextKind(27), L"x"));
    EXPECT_EQ(chart::pszGetText(Chart(), TextKind(-1)), nullptr);
}

TEST_F(ChartInterface, AddsReplacesAndRemovesSeries) {
    EXPECT_FALSE(AddSeries(0, L"1;2", 16));
    const auto first = AddSeries(0, L"1;2;3");
    const auto second = AddSeries(1, L"7;8");
    ASSERT_TRUE(first && second);
    // Adding does not replace: index 1 is taken. Had the 9 been accepted, the data maximum below
    // would be 9 and not 8.
    EXPECT_FALSE(AddSeries(1, L"9"));
    // Nothing has been drawn, so the bounds must be computed before they are read.
    chart::bComputeBounds(Chart());
    EXPECT_EQ(chart::nGetLastCategory(Chart()), 3);
    EXPECT_EQ(chart::dGetDataMaximum(Chart()), 8);

    const auto categories = Adopt(chart::pGetCategoryList(Chart()));
    EXPECT_FALSE(chart::bSetSeriesObject(Chart(), -1, second));
    EXPECT_FALSE(chart::bSetSeriesObject(Chart(), 0, categories));
    // Neither null nor a series is accepted as a category list; the chart keeps the one it had.
    chart::SetCategoryList(Chart(), nullptr);
    chart::SetCategoryList(Chart(), first);
    EXPECT_EQ(Adopt(chart::pGetCategoryList(Chart())).Get(), categories.Get());

    EXPECT_TRUE(chart::bRemoveSeriesObject(Chart(), first));
    EXPECT_FALSE(chart::bRemoveSeriesObject(Chart(), first));
    EXPECT_EQ(Adopt(chart::pGetSeries(Chart(), 0)).Get(), second.Get());
    chart::bRemoveAllSeries(Chart());
    EXPECT_EQ(chart::nGetSeriesCount(Chart()), 0);
}

TEST_F(ChartInterface, AnswersForTheLastLayout) {
    Do("LegendPosition", "c", Position::Right);
    Do("SeriesName", "c", 1, "Rain");
    DrawRisingLine();

    const Point point = {chart::nValueToPixelX(Chart(), 2), chart::nValueToPixelY(Chart(), 20)};
    EXPECT_NEAR(chart::dPixelToValueY(Chart(), point.y), 20, 0.1);
    CPointInfoRecord info = {.level = CPointInfoRecord::kMarker};
    EXPECT_TRUE(chart::bGetPointInfo(Chart(), point.x, point.y, &info));
    EXPECT_EQ(std::tuple(info.series, info.point, info.values[0]), std::tuple(1, 2, 20.0));
    devhost::ReleaseStringBlock(info.tooltip);

    devhost::Value pixel;
    EXPECT_TRUE(chart::bGetAxisCoordinate(Chart(), Axis::Value, 1, 2, &pixel, nullptr));
    EXPECT_EQ(pixel.AsInteger(), point.y);

    Rect legend;
    Rect zone;
    chart::GetLegendRect(Chart(), &legend);
    EXPECT_GT(legend.left, chart::nValueToPixelX(Chart(), 3));
    EXPECT_EQ(chart::nHitZone(Chart(), nullptr, &zone, 5), 5);
    // After the refused index -2 the rectangle is still filled, whereas a search that finds
    // nothing, as at (-5, -5), empties it.
    EXPECT_EQ(chart::nHitZone(Chart(), nullptr, &zone, -2), chart::kNoZone);
    EXPECT_FALSE(zone.IsEmpty());
    const Point outside = {-5, -5};
    EXPECT_EQ(chart::nHitZone(Chart(), &outside, &zone, chart::kFindZone), chart::kNoZone);
    EXPECT_EQ(zone, Rect());
}

TEST_F(ChartInterface, ZoomsAndReturns) {
    DrawRisingLine();
    const auto valueRange = [&] {
        control->Paint();
        std::pair<double, double> range;
        chart::GetAxisRangeY(Chart(), &range.first, &range.second);
        return range;
    };
    // Bounds given the wrong way round are ignored, so the range stays at the automatic 0 to 40.
    chart::SetAxisBounds(Chart(), 30, 10, Axis::Value);
    EXPECT_EQ(valueRange(), std::pair(0.0, 40.0));
    chart::SetAxisBounds(Chart(), 10, 30, Axis::Value);
    EXPECT_EQ(valueRange(), std::pair(10.0, 30.0));
    chart::ResetAxisBounds(Chart(), Axis::Value);
    EXPECT_EQ(valueRange(), std::pair(0.0, 40.0));
}

TEST_F(ChartInterface, FollowsItsChartIntoAnotherClass) {
    DrawRisingLine();
    // Kept for comparing addresses only. The change of type puts another graph behind the same
    // interface, so this pointer must not be followed afterwards.
    const CGraph* before = chart::pGetGraph(Chart());
    Do("ChartType", "c", ChartType::Area);
    Do("DrawChart", "c");
    EXPECT_NE(chart::pGetGraph(Chart()), before);
    EXPECT_EQ(Do("ChartType", Chart()).AsInteger(), 24);
    EXPECT_EQ(Do("ValueAt", "c", 1, 3).AsReal(), 40);
    EXPECT_NE(control->Picture().ColourAt(500, 400), kWhite);
}

TEST_F(ChartInterface, ACloneLeavesItsOriginalAlone) {
    DrawRisingLine();
    auto clone = Adopt(chart::pClone(Chart()));
    ASSERT_TRUE(clone);
    Do("SeriesValue", clone, 1, 1, 99.0);
    Do("ChartType", clone, ChartType::Area);
    Draw(devhost::ToValue(clone));
    EXPECT_EQ(Do("ValueAt", clone, 1, 1).AsReal(), 99);
    // Counted while the clone still lives, so that releasing the clone is the one thing that could
    // change the number.
    const uint32_t references = chart::nGetRefCount(Chart());
    clone.Reset();

    EXPECT_EQ(Do("ValueAt", "c", 1, 1).AsReal(), 10);
    EXPECT_EQ(Do("ChartType", "c").AsInteger(), 2);
    EXPECT_EQ(chart::nGetRefCount(Chart()), references) << "the control was told to let go";
}

TEST_F(ChartInterface, DetachingLeavesTheChartToTheProgram) {
    chart::Detach(Chart());
    EXPECT_TRUE(Do("ChartExists", "c").AsBool());
    Do("CreateChart", "c", ChartType::Area);
    EXPECT_FALSE(chart::bHasGraph(Chart()));
    chart::Repaint(Chart());
}

}  // namespace
}  // namespace qelmar
