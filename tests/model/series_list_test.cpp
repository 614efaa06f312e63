/*
 * Checks how a chart's series list stores values, settles colours and labels, copies itself and
 * sorts by date. Values and labels go in through the fixture's helpers or the list itself, Refresh
 * lets sources and dates take effect, and the results are read back by number. Series numbers
 * count from 1, while pGetSeriesAt and bSetSeriesObject take a position from 0. The last two tests
 * exercise CRearrangement alone, without a chart.
 */
#include <climits>

#include "model/series/rearrangement.h"
#include "tests/model/series_fixture.h"

namespace qelmar {
namespace {

using devhost::Value;
using SeriesList = SeriesFixture;

constexpr Colour kRed = 0x0000FF;
constexpr Colour kGreen = 0x00FF00;

TEST_F(SeriesList, MakesOnlyTheSeriesThatIsWritten) {
    ASSERT_TRUE(list.bSetPointValue(defaults, 5, 5, 1.5));
    // Goes after the highest number, 5, so 7 lands at 6 and becomes 9 when 2 is added below.
    // Adding 4 to the gap at 2 counts the gap as 0.
    ASSERT_TRUE(list.bAppendValue(defaults, 5, 7));
    ASSERT_TRUE(list.bSetPointValue(defaults, 5, -1, -3));
    ASSERT_TRUE(list.bAddToPointValue(defaults, 5, 6, 2));
    ASSERT_TRUE(list.bAddToPointValue(defaults, 5, 2, 4));

    // Counts up to the highest series number, holes included; series 1 to 4 were never made.
    EXPECT_EQ(list.nGetCount(), 5);
    EXPECT_FALSE(list.bHasSeries(2));
    EXPECT_EQ(list.dGetSeriesMax(2), 0);
    EXPECT_EQ(ValuesOf(5), (Values{kGap, 4, kGap, kGap, 1.5, 9}));
    EXPECT_EQ(list.GetValue(5, -1), -3);
    EXPECT_EQ(list.GetValue(5, 0), kGap);
    EXPECT_EQ(list.GetValue(INT_MIN, INT_MIN), kGap);
    EXPECT_EQ(list.Bounds().points.lowest, -1);
    EXPECT_EQ(list.Bounds().points.highest, 6);
}

TEST_F(SeriesList, BoundsWidenByAxisAndNarrowWhenTheirEdgeIsOverwrittenOrCleared) {
    list.bSetStyle(defaults, 2, &CSeriesStyle::axis, 1);
    // The missing value takes number 2 but adds nothing to the bounds, so 8 stands at number 3.
    // 2.0000001 is near enough to 2 to count as an integer.
    Fill(1, {2.0000001, kMissingValue, 8});
    EXPECT_TRUE(list.Bounds().allInteger);
    EXPECT_FALSE(list.Bounds().secondaryUsed);

    Fill(2, {-2.5, 100});
    list.bSetPointValue(defaults, 1, 3, 5);
    list.vRecomputeBounds();
    const CDataBounds& bounds = list.Bounds();
    EXPECT_EQ(bounds.primary.highest, 5) << "8 was overwritten";
    EXPECT_EQ(bounds.secondary.lowest, -2.5);
    EXPECT_EQ(bounds.values.highest, 100);
    EXPECT_TRUE(bounds.secondaryUsed && !bounds.allInteger && list.bHasChanged());

    list.ResetSeriesMarks();
    // The bounds narrow here without a call to vRecomputeBounds: with -2.5 and 100 gone, the
    // highest value is 5 and the rest count as integers again.
    ASSERT_TRUE(list.bClearSeries(2));
    EXPECT_EQ(bounds.values.highest, 5);
    EXPECT_TRUE(bounds.allInteger && !list.bHasChanged());
}

TEST_F(SeriesList, RefusesNumbersThatCannotBeStoredAndStaysAsItWas) {
    Fill(1, {1});
    for (const int32_t number : {1'000'000'000, 1 << 30, INT_MAX, INT_MIN}) {
        EXPECT_FALSE(list.bSetPointValue(defaults, 1, number, 9));
        EXPECT_FALSE(list.bAppendValue(defaults, number, 9));
        EXPECT_FALSE(list.bSetSeriesObject(number, nullptr));
        EXPECT_FALSE(list.bClearSeries(number));
        EXPECT_FALSE(list.Categories().bSetColour(number, kRed));
        EXPECT_EQ(list.pGetSeriesAt(number), nullptr);
    }
    EXPECT_FALSE(list.bSetSeriesObject(-1, nullptr));
    EXPECT_EQ(list.nGetCount(), 1);
    EXPECT_EQ(ValuesOf(1), Values{1});
    EXPECT_EQ(list.Bounds().values.highest, 1);
    EXPECT_TRUE(list.Categories().Numbers().bIsEmpty());
}

TEST_F(SeriesList, SnapshotKeepsTheValuesOfItsMoment) {
    Fill(1, {1, 2});
    list.vSnapshotAll();
    list.bSetPointValue(defaults, 1, 1, 10);
    Fill(1, {3});
    EXPECT_EQ(list.GetSnapshotValue(1, 1), 1);
    EXPECT_EQ(list.GetSnapshotValue(1, 3), kGap);
    list.bClearSeries(1);
    EXPECT_EQ(list.GetSnapshotValue(1, 2), 2);
}

TEST_F(SeriesList, ColoursFollowTheRankUnlessTakenAtCreation) {
    Fill(1, {1});
    list.SetCreationMode(kCreateWithColour);
    Fill(2, {1});
    // Asked for rank 3, series 1 answers that rank's colour, while series 2 keeps that of rank 2,
    // taken when it was made. Without a palette even series 2 has no colour.
    EXPECT_EQ(list.nGetSeriesColour(defaults.palette, 1, 3), 0x35ABFDu);
    EXPECT_EQ(list.nGetSeriesColour(defaults.palette, 2, 3), 0x663399u);
    EXPECT_EQ(list.nGetSeriesColour(nullptr, 2, 3), kColourNotSet);
}

TEST_F(SeriesList, WidthForEverySeriesFillsHolesAndLastsUntilTheNextLayout) {
    Fill(3, {1});
    // Makes the missing series 1 and 2 as well, and holds for series made before the next Refresh:
    // 4 gets the width, 5 comes too late and has 1.
    ASSERT_TRUE(list.bSetSeriesLineWidth(defaults, kEverySeries, 4));
    EXPECT_TRUE(list.bHasSeries(2));
    Fill(4, {1});
    Refresh();
    Fill(5, {1});
    EXPECT_EQ(list.nGetSeriesLineWidth(2), 4);
    EXPECT_EQ(list.nGetSeriesLineWidth(4), 4);
    EXPECT_EQ(list.nGetSeriesLineWidth(5), 1);
}

TEST_F(SeriesList, APointFallsBackOnItsCategoryThenOnItsSeries) {
    CCategoryList& categories = list.Categories();
    list.bSetStyle(defaults, 1, &CSeriesStyle::markerShape, 3);
    list.bSetStyle(defaults, 1, &CSeriesStyle::pointSize, 6);
    // Series -1 addresses the whole category, not one cell.
    categories.bSetPointOptionA(-1, 2, 4);
    categories.bSetColour(2, kGreen);
    categories.bSetPointText(1, 2, L"note");
    categories.bSetPointOptionA(1, 3, 5);
    categories.bSetPointOptionB(1, 3, 9);
    categories.bSetPointColour(1, 3, kRed);

    const struct {
        int32_t category, shape, size;
        // Category 1 has nothing set and shows the series; category 2 overrides shape and colour
        // but still takes size 6 from the series; category 3 has a cell that settles all three.
        Colour colour;
    } cases[] = {{1, 3, 6, 0xFF9999}, {2, 4, 6, kGreen}, {3, 5, 9, kRed}};
    for (const auto& [category, shape, size, colour] : cases) {
        EXPECT_EQ(list.nGetPointOptionA(1, category), shape);
        EXPECT_EQ(list.nGetPointSize(1, category), size);
        EXPECT_EQ(list.nGetPointColour(defaults.palette, 1, category, 1), colour);
    }
    EXPECT_EQ(list.pszGetPointText(1, 2), L"note");
    EXPECT_EQ(list.nGetPointOptionA(2, 3), kNoMarker);
}

TEST_F(SeriesList, KeepsAnObjectThatIsPutInItsOwnPlace) {
    Fill(1, {4});
    SetLabel(1, L"North");
    // Setting an object in its own place must not drop the last reference before taking the new
    // one. A null category list, below, leaves the present one standing.
    ASSERT_TRUE(list.bSetSeriesObject(0, list.pGetSeries(1)));
    list.SetCategoryList(&list.Categories());
    list.SetCategoryList(nullptr);
    EXPECT_EQ(ValuesOf(1), Values{4});
    EXPECT_EQ(AllLabels(), Labels{L"North"});
}

TEST_F(SeriesList, ADeepCopyIsIndependentAndAShallowOneShares) {
    Fill(2, {4, 5});
    SetLabel(1, L"North");
    list.Categories().bSetPointText(2, 1, L"note");

    CSeriesList deep;
    deep.vCopyList(list, true);
    list.bSetPointValue(defaults, 2, 1, 40);
    SetLabel(1, L"South");
    EXPECT_FALSE(deep.bHasSeries(1));
    EXPECT_EQ(deep.GetValue(2, 1), 4);
    EXPECT_EQ(deep.Categories().Numbers().highest, 1);
    EXPECT_EQ(deep.Categories().nFindByLabel(L"north"), 1);
    EXPECT_EQ(deep.pszGetPointText(2, 1), L"note");

    CSeriesList shallow;
    shallow.vCopyList(list, false);
    EXPECT_EQ(shallow.pGetSeries(2), list.pGetSeries(2));
    EXPECT_EQ(shallow.Categories().pszGetLabel(1), L"South");
}

TEST_F(SeriesList, TakesALinkedChartsSeriesAndGivesThemUpAgain) {
    constexpr std::array<Bool, kLabelOptionCount> kLabelDefaults = {5, 0, 1, 0};
    CSeriesList linked;
    linked.bAppendValue({}, 2, 7);
    linked.pEditStyle({}, 2)->labelOptions[2] = 0;

    // The hole at the linked list's series 1 is skipped, so the taken series becomes number 1 and
    // the chart's own, filled next, is 2.
    list.vCopyFrom(linked, ChartType::Area, kLabelDefaults);
    Fill(2, {1});
    // Copying a list from itself must change nothing.
    list.vCopyFrom(list, ChartType::Area, kLabelDefaults);
    ASSERT_EQ(list.nGetCount(), 2);
    // The 0 set on option 2 wins over the default 1; the others come from the defaults, where 5 is
    // turned into 1.
    EXPECT_EQ(list.Style(1).labelOptions, (std::array{1, 0, 0, 0}));
    EXPECT_EQ(list.nGetLastSeriesOfType(ChartType::Area), 1);
    EXPECT_EQ(list.nGetFirstSeriesOfType(defaults.type), 2);

    // Only the taken series goes; the chart's own moves from 2 to 1.
    list.vRemoveMarkedSeries();
    ASSERT_EQ(list.nGetCount(), 1);
    EXPECT_EQ(ValuesOf(1), Values{1});
}

// ---- Categories

using Categories = SeriesFixture;

TEST_F(Categories, AreFoundByTheirPresentLabelInAnyCase) {
    CCategoryList& categories = list.Categories();
    SetLabel(1, L"Paris");
    SetLabel(2, L"Brest");
    SetLabel(2, L"\u00C9vry");
    SetLabel(3, L"paris");
    EXPECT_EQ(categories.nFindByLabel(L"Brest"), -1);
    // Categories 1 and 3 both match, and the one labelled last wins. Renaming 1 further on must
    // not remove the lookup entry that now belongs to 3.
    EXPECT_EQ(categories.nFindByLabel(L"PARIS"), 3);
    EXPECT_EQ(categories.nFindByLabel(L"\u00E9VRY"), 2);

    SetLabel(1, L"Lyon");
    SetLabel(2, L"Nice");
    EXPECT_EQ(categories.nFindByLabel(L"Paris"), 3);
    EXPECT_EQ(categories.nFindByLabel(L"\u00C9vry"), -1);

    const auto findOrAdd = [&](const Value& value) {
        return categories.nFindOrAddCategory(CDynamicValue::Of(value), {});
    };
    EXPECT_EQ(findOrAdd(L"nice"), 2);
    EXPECT_EQ(findOrAdd(2024), 4);
    EXPECT_EQ(findOrAdd(L""), -1);
    EXPECT_EQ(categories.pszGetLabel(4), L"2024");
}

TEST_F(Categories, AreLabelledByTheTypeOfTheirValue) {
    // 30'600'000 milliseconds after midnight is 08:30; the duration below, 37'230'000, is 10 h 20
    // m 30 s (36'000 + 1'200 + 30 seconds).
    const CXDateTime moment{{15, 1, 2024}, 30'600'000};
    SetLabel(1, Value::Date(L"20240115"));
    SetLabel(2, Value::Time(L"083000000"));
    SetLabel(3, moment);
    EXPECT_EQ(AllLabels(), (Labels{L"15/01/2024", L"08:30:00", L"20240115083000000"}));
    EXPECT_EQ(list.Categories().GetDateTimeValue(3), moment);
    EXPECT_EQ(list.Categories().nGetValueType(), ValueType::DateTime);

    program->format->duration.mask = L"HH h MM m SS s";
    SetLabel(1, Value::Duration(37'230'000));
    EXPECT_EQ(list.Categories().pszGetLabel(1), L"10 h 20 m 30 s");
    EXPECT_EQ(list.Categories().GetDurationValue(1), 37'230'000);
    EXPECT_EQ(list.Categories().GetDateTimeValue(1), std::nullopt);
    EXPECT_EQ(list.Categories().nGetValueType(), ValueType::Duration);

    graph.working.Text(TextKind::CategoryMask) = L"YYYY";
    SetLabel(1, Value::Date(L"20240115"));
    // Without the program's format the date is kept as its plain text: the mask no longer applies
    // and no date can be read back.
    program->format.Reset();
    SetLabel(2, Value::Date(L"20240115"));
    EXPECT_EQ(list.Categories().pszGetLabel(1), L"2024");
    EXPECT_EQ(list.Categories().pszGetLabel(2), L"20240115");
    EXPECT_EQ(list.Categories().GetDateTimeValue(2), std::nullopt);
}

TEST_F(Categories, AShorterFetchDropsThoseBeyondItAndACopyKeepsFarOnes) {
    CCategoryList& categories = list.Categories();
    const int32_t numbers[] = {-kPointNumberLimit, -257, -256, 1, 255, 256, 257, 600, kPointNumberLimit};
    for (const int32_t number : numbers) SetLabel(number, std::to_wstring(number).c_str());
    // Keeps the numbers from -256 to 256 and drops the rest, from the lookup too. The numbers
    // chosen include both sides of each edge.
    categories.Reserve(256);
    for (const int32_t number : numbers) {
        EXPECT_EQ(categories.pszGetLabel(number).empty(), std::abs(number) > 256) << number;
    }
    EXPECT_EQ(categories.nFindByLabel(L"600"), CCategoryList::kNotFound);

    SetLabel(kPointNumberLimit, L"far");
    SetLabel(-kPointNumberLimit, L"below");
    const HostRef<CCategoryList> copy = categories.pclClone();
    EXPECT_EQ(copy->nFindByLabel(L"FAR"), kPointNumberLimit);
    EXPECT_EQ(copy->nFindByLabel(L"below"), -kPointNumberLimit);
    EXPECT_EQ(copy->pszGetLabel(-256), L"-256");
    EXPECT_EQ(copy->pszGetLabel(kPointNumberLimit - 1), L"");
}

// ---- The order of a time axis

class TimeOrder : public SeriesFixture {
protected:
    TimeOrder() {
        graph.working.chart.timeAxis = 1;
        graph.working.Text(TextKind::CategoryMask) = L"DD";
    }

    static Value Day(int day) { return Value::Date(std::to_wstring(20240100 + day)); }
};

TEST_F(TimeOrder, MovesValuesAndCellsWithTheirDatesAndKeepsEqualOnesInPlace) {
    Fill(1, {30, 10, 21, 22, 99});
    Fill(2, {3});
    // One object now stands at series 1 and 3, so a sort that goes through the series must move
    // its values once, not twice.
    list.bSetSeriesObject(2, list.pGetSeries(1));
    for (int32_t category = 0; const int day : {3, 1, 2, 2}) SetLabel(++category, Day(day));
    list.Categories().bSetColour(1, kRed);

    // Laying out again must not move anything further. Category 5 has no date and sorts first,
    // giving 99; the two equal days keep 21 before 22; 30 moves from 1 to 5 with its date and
    // colour.
    for (int layout = 0; layout < 3; ++layout) {
        ASSERT_TRUE(Refresh());
        EXPECT_EQ(AllLabels(), (Labels{L"", L"01", L"02", L"02", L"03"}));
        EXPECT_EQ(ValuesOf(1), (Values{99, 10, 21, 22, 30}));
        EXPECT_EQ(ValuesOf(2), (Values{kGap, kGap, kGap, kGap, 3}));
    }
    EXPECT_EQ(list.Categories().Entry(5).colour, kRed);
    EXPECT_EQ(list.Categories().nFindByLabel(L"03"), 5);
}

TEST_F(TimeOrder, ValuesKeepTheirDatesWhicheverSideIsFetchedAgain) {
    data.arrays[L"Days"] = {.rows = {{Day(3)}, {Day(1)}, {Day(2)}}};
    data.arrays[L"Sales"] = {.rows = {{30.0}, {10.0}, {20.0}}};
    Bind(kCategoryList, SourceKind::HostArray, L"Days");
    Bind(1, SourceKind::HostArray, L"Sales");
    Fill(2, {3, 1, 2});

    // The first two rounds fetch the sales again, the last two the days. What is fetched arrives
    // in the unsorted order 3, 1, 2 and must be moved as before, while the side not fetched is
    // already sorted and must stay.
    for (const bool categoriesRefetch : {false, false, true, true}) {
        list.nApplyToSeries(defaults, kCategoryList, categoriesRefetch);
        list.nApplyToSeries(defaults, 1, !categoriesRefetch);
        ASSERT_TRUE(Refresh());
        EXPECT_EQ(AllLabels(), (Labels{L"01", L"02", L"03"}));
        EXPECT_EQ(ValuesOf(1), (Values{10, 20, 30}));
        EXPECT_EQ(ValuesOf(2), (Values{1, 2, 3}));
    }

    // A series that is filled anew after a sort fills the dates in the order that they have come to.
    list.bClearSeries(2);
    Fill(2, {6, 4, 5});
    for (int refresh = 0; refresh < 2; ++refresh) {
        ASSERT_TRUE(Refresh());
        EXPECT_EQ(ValuesOf(2), (Values{6, 4, 5}));
        EXPECT_EQ(ValuesOf(1), (Values{10, 20, 30}));
    }
}

TEST(Rearrangement, ComposesOverDifferentRangesAndIsUndone) {
    // The letters stand at the numbers -1 to 4.
    const std::wstring letters = L"abcdef";
    const auto moved = [](const CRearrangement& order, const std::wstring& from) {
        std::wstring to = from;
        for (int32_t number = -1; number <= 4; ++number) to.at(order.nDestination(number) + 1) = from[number + 1];
        return to;
    };
    // Each list names, place by place, the offset that the content comes from. The first turns
    // abcdef into cabdef over the numbers -1 to 1; the second, over 1 to 4, turns the bdef there
    // into fdbe, giving cafdbe.
    const CRearrangement both = CRearrangement(-1, {2, 0, 1}).Then({1, {3, 1, 0, 2}});
    EXPECT_EQ(moved(both, letters), L"cafdbe");
    EXPECT_EQ(moved(both.Inverse(), moved(both, letters)), letters);
    EXPECT_EQ(moved(both.Then(both.Inverse()), letters), letters);
    EXPECT_TRUE(both.Then(both.Inverse()).bIsIdentity());
}

TEST(Rearrangement, MovesLongStretchesWhole) {
    // Two things at the ends of a long range change places, and all between moves up by one: three stretches.
    constexpr int32_t kFar = 1 << 25;
    // Each triple is a first number, its destination and a length. The middle one sends 2 to 1 and
    // kFar - 1 to kFar - 2.
    const CRearrangement order({{1, kFar, 1}, {2, 1, kFar - 2}, {kFar, kFar - 1, 1}});
    const struct {
        int32_t number, destination;
    } cases[] = {{0, 0},           {1, kFar},           {2, 1}, {kFar / 2, kFar / 2 - 1}, {kFar - 1, kFar - 2},
                 {kFar, kFar - 1}, {kFar + 1, kFar + 1}};
    const CRearrangement twice = order.Then(order);
    for (const auto& [number, destination] : cases) {
        EXPECT_EQ(order.nDestination(number), destination) << number;
        EXPECT_EQ(order.Inverse().nDestination(destination), number) << number;
        // For number 1 this goes first to kFar and then on to kFar - 1.
        EXPECT_EQ(twice.nDestination(number), order.nDestination(destination)) << number;
    }
    EXPECT_EQ(order.Numbers().lowest, 1);
    EXPECT_EQ(order.Numbers().highest, kFar);
}

}  // namespace
}  // namespace qelmar
