/*
 * Checks how series and categories get their data from each kind of source: literal lists, called
 * procedures, host arrays, controls, item providers, data files and formulas. A test binds a
 * source to a series number or to kCategoryList, runs the fetch with Refresh, and compares
 * ValuesOf or AllLabels with worked results. Binding only arms the fetch, so values appear after
 * Refresh and not before. The fixture and the tests share the host object data, and a test alters
 * it between two refreshes to see which series read their source again. Computed series take their
 * input from other series of the same list.
 */
#include "devhost/item_provider.h"
#include "model/sources/regression.h"
#include "model/sources/timestamp_text.h"
#include "tests/model/series_fixture.h"

namespace qelmar {
namespace {

using devhost::DataField;
using devhost::Value;
using enum SourceKind;

// Builds the host that each test binds to: one procedure, four arrays and one data file. It is
// done in the constructor, so a test body may change an entry before it binds or between two
// refreshes.
class DataSources : public SeriesFixture {
protected:
    DataSources() {
        // Answers for points 1 to 3 and then returns a Boolean, which ends the fetch. Series 2
        // gets 21, 22 and 23; its fourth call gets false, which is not stored.
        data.procedures[L"Table"] = [](int32_t series, int32_t point) {
            return point <= 3 ? Value(series * 10 + point) : Value(false);
        };
        // The empty middle row keeps its place and is read as a gap, so 3.5 stays at point 3.
        data.arrays[L"Plain"] = {.rows = {{1.5}, {Value()}, {3.5}}};
        data.arrays[L"Towns"] = {ArrayKind::OfStructures, {L"Name", L"Size"}, {{L"Lyon", 5}, {L"Nice", 3}}};
        data.arrays[L"Grid"] = {.kind = ArrayKind::TwoDimensional, .rows = {{1, 2}, {3, 4}}};
        data.arrays[L"Cube"] = {.kind = static_cast<ArrayKind>(769)};
        data.engine = MakeCounted<devhost::DataEngine>();
        // Stored order, Day order and Rank order all differ, so the order of the values tells
        // which key was used: Sales is 20, 10, 30 as stored, 10, 20, 30 by Day and 30, 20, 10 by
        // Rank. Costs holds one null, one unreadable field and one number.
        data.engine->files[L"Orders"] = {
            .items = {{L"Day", DataItemType::Date}, {L"Sales"}, {L"Costs"}, {L"Rank"}},
            .records = {{L"20240302", 20, DataField::Null(), 2},
                        {L"20240301", 10, DataField::Unreadable(), 3},
                        {L"20240303", 30, 3, 1}},
            .defaultKey = L"Day",
        };
    }

    // Hands out the host's own entry, not a copy: a record added through it is found by the next
    // browse.
    devhost::DataFile& Orders() { return data.engine->files[L"Orders"]; }
};

TEST_F(DataSources, ValueListSkipsWhatIsEmptyOrNoNumber) {
    Fill(1, {9});
    // Only 1 and 2.5 survive. The empty entry, the letter and 12,5 with its decimal comma are
    // dropped without leaving a gap, so 2.5 lands at point 2.
    ASSERT_EQ(Bind(1, ValueList, L"1;;x;12,5;2.5"), Status::Ok);
    // The 9 goes as soon as the source is bound, before anything has been fetched.
    EXPECT_EQ(ValuesOf(1), Values{});
    ASSERT_EQ(Bind(kCategoryList, ValueList, L"North;;South"), Status::Ok);
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(ValuesOf(1), (Values{1, 2.5}));
    EXPECT_EQ(AllLabels(), (Labels{L"North", L"South"}));

    // Fill adds after the last value. The second Refresh keeps the 4, so a list that was read once
    // is not read again over what the program adds.
    Fill(1, {4});
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(ValuesOf(1), (Values{1, 2.5, 4}));
}

TEST_F(DataSources, ValueListWithoutAValueTouchesNothing) {
    // Neither list holds a usable entry. The label and the 7 are stored after their Bind, as
    // binding itself empties a series, and the fetch that finds nothing must not clear them.
    Bind(kCategoryList, ValueList, L";");
    list.Categories().bSetLabel(5, {L"kept"});
    Bind(1, ValueList, L"x;y");
    Fill(1, {7});
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(list.Categories().pszGetLabel(5), L"kept");
    EXPECT_EQ(ValuesOf(1), Values{7});
}

TEST_F(DataSources, SetUpSaysWhatIsWrong) {
    // The first text names the element and the second its member or column. The rows for Grid tell
    // two refusals apart: column 3 lies beyond its two columns and is unknown, while column 0 is
    // invalid, because columns count from 1.
    const struct {
        SourceKind kind;
        const wchar_t *first, *second;
        Status status;
    } cases[] = {
        {static_cast<SourceKind>(8), L"", L"", Status::OutOfRange},
        {NamedValue, nullptr, nullptr, Status::UnknownSourceElement},
        {NamedValue, L"Nobody", nullptr, Status::UnknownSourceElement},
        {DataFile, L"", L"Sales", Status::UnknownDataFile},
        {DataFile, L"Nowhere", L"Sales", Status::UnknownDataFile},
        {DataFile, L"Orders", nullptr, Status::UnknownDataItem},
        {DataFile, L"Orders", L"Nothing", Status::UnknownDataItem},
        {HostArray, nullptr, nullptr, Status::UnknownSourceElement},
        {HostArray, L"Nowhere", nullptr, Status::UnknownArray},
        {HostArray, L"Cube", nullptr, Status::UnknownArray},
        {HostArray, L"Towns", L"Age", Status::UnknownArrayMember},
        {HostArray, L"Grid", L"3", Status::UnknownArrayMember},
        {HostArray, L"Grid", L"0", Status::InvalidArrayColumn},
    };
    // Series 1 exists and series 2 does not, so the loop tries each faulty source on the
    // categories, on a series with data and on a number still free. The refusal must be the same
    // for all three and must not create series 2.
    Fill(1, {1});
    for (const auto& [kind, first, second, status] : cases) {
        for (const int32_t series : {kCategoryList, 1, 2}) EXPECT_EQ(Bind(series, kind, first, second), status);
        EXPECT_FALSE(list.bHasSeries(2));

        // What stays bound may be armed again.
        list.nApplyToSeries(defaults, 1, 1);
        Refresh();
        // A refused source still takes the place of the old data: the 1 filled in before the loop
        // is gone, and arming the fetch again brings no value.
        if (kind <= Computed) {
            EXPECT_EQ(ValuesOf(1), Values{});
        }
    }

    // 0 and -2 name neither a series nor the category list.
    EXPECT_EQ(Bind(0, ValueList, L"1"), Status::OutOfRange);
    EXPECT_EQ(Bind(-2, ValueList, L"1"), Status::OutOfRange);
    EXPECT_EQ(Bind(2, {.kind = Computed, .code = static_cast<Formula>(-104)}), Status::OutOfRange);
    EXPECT_EQ(Bind(2, {.kind = DataFile, .texts = {L"Orders", L"Sales"}}), Status::DataUnavailable);
    // Plain exists and is readable, so the refusal comes from the host alone.
    data.acceptsSources = false;
    EXPECT_EQ(Bind(2, HostArray, L"Plain"), Status::DataUnavailable);
}

TEST_F(DataSources, NamedElementIsCalledUntilItAnswersABoolean) {
    ASSERT_EQ(Bind(2, NamedValue, L"Table"), Status::Ok);
    // At design time the name is not checked while binding. An unknown one, such as Nobody below,
    // is accepted here and makes Refresh fail instead.
    ASSERT_EQ(Bind(3, {.kind = NamedValue, .texts = {L"Table"}, .designTime = 1}), Status::Ok);
    // The clone goes into index 0, which is series 1. It gets 11, 12, 13 and not 21, 22, 23, so
    // the procedure is called with the number of the series being filled and not with that of the
    // series it was cloned from.
    list.bSetSeriesObject(0, list.pGetSeries(2)->pclClone(false));
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(ValuesOf(1), (Values{11, 12, 13}));
    EXPECT_EQ(ValuesOf(2), (Values{21, 22, 23}));
    EXPECT_EQ(ValuesOf(3), (Values{31, 32, 33}));

    ASSERT_EQ(Bind(4, {.kind = NamedValue, .texts = {L"Nobody"}, .designTime = 1}), Status::Ok);
    // One failing source makes the whole Refresh return false, yet the bounds still cover the
    // others: 33 is point 3 of series 3.
    EXPECT_FALSE(Refresh());
    EXPECT_EQ(list.Bounds().values.highest, 33);
}

TEST_F(DataSources, TheProgramMayRemoveOrRebindASeriesWhileItIsFetched) {
    // Runs inside Refresh and changes the list under it: the first call rebinds the very series
    // being fetched, the second removes them all. The fetch must not touch a series that is gone,
    // nor bring it back with the number returned afterwards, so the count ends at 0.
    data.procedures[L"Rogue"] = [&](int32_t, int32_t point) {
        if (point == 1) Bind(1, ValueList, L"");
        if (point == 2) list.vRemoveAll();
        return point <= 3 ? std::optional<Value>(1.0) : std::nullopt;
    };
    Bind(1, NamedValue, L"Rogue");
    Fill(2, {1});
    EXPECT_TRUE(Refresh());
    EXPECT_EQ(list.nGetCount(), 0);
}

TEST_F(DataSources, ArraysOfEachKindAreRead) {
    Bind(1, HostArray, L"Plain");
    Bind(2, HostArray, L"Towns", L"Size");
    // Without a column the first one is read, giving 1 and 3; the text 2 selects the second,
    // giving 2 and 4.
    Bind(3, HostArray, L"Grid");
    Bind(4, HostArray, L"Grid", L"2");
    Bind(kCategoryList, HostArray, L"Towns", L"Name");
    // Towns supplies two labels. The colour of category 1 lies within them and survives the fetch;
    // that of category 3 lies beyond and is dropped with its category.
    list.Categories().bSetColour(1, 0x123456);
    list.Categories().bSetColour(3, 0x123456);

    ASSERT_TRUE(Refresh());
    EXPECT_EQ(ValuesOf(1), (Values{1.5, kGap, 3.5}));
    EXPECT_EQ(ValuesOf(2), (Values{5, 3}));
    EXPECT_EQ(ValuesOf(3), (Values{1, 3}));
    EXPECT_EQ(ValuesOf(4), (Values{2, 4}));
    EXPECT_STREQ(data_handle::pszGetSourceText2(list.pGetSeries(4)), L"2");
    EXPECT_EQ(AllLabels(), (Labels{L"Lyon", L"Nice"}));
    EXPECT_EQ(list.Categories().Entry(1).colour, 0x123456u);
    EXPECT_EQ(list.Categories().Entry(3).colour, kColourNotSet);
}

TEST_F(DataSources, OnlyASeriesBornOnItsSourceFetchesAtEveryLayout) {
    // Series 1 exists before it is bound, whereas series 2 is created by its Bind. When Grid loses
    // its last row, series 1 keeps 1 and 3, and series 2 reads the array again and shrinks to 1.
    Fill(1, {0});
    Bind(1, HostArray, L"Grid");
    Bind(2, HostArray, L"Grid");
    Refresh();
    data.arrays[L"Grid"].rows.pop_back();
    Refresh();
    EXPECT_EQ(ValuesOf(1), (Values{1, 3}));
    EXPECT_EQ(ValuesOf(2), Values{1});

    // Arms the fetch of every series once more, so series 1 now sees the shorter array too.
    list.nApplyToSeries(defaults, kEverySeries, 1);
    Refresh();
    EXPECT_EQ(ValuesOf(1), Values{1});
}

TEST_F(DataSources, ALabelFromTheProgramCallsOffThePendingFetch) {
    Bind(kCategoryList, ValueList, L"a;b");
    // Comes after the binding and before the fetch. Had the fetch still run, the labels would be a
    // and b.
    SetLabel(1, L"mine");
    Refresh();
    EXPECT_EQ(AllLabels(), Labels{L"mine"});
}

TEST_F(DataSources, ControlsAreReadThroughTheGateOfTheirNature) {
    Value flagged = 9;
    // Marks the number in its type word. The value 9 is still there, but the series must show a
    // gap for it.
    flagged.impl.typeWord |= kValueIsMarked;
    data.controls[L"List"] = {.items = {{4}, {}, {flagged}, {L"6.5"}}};
    // The same text leads to two controls. Control takes Table.Total as a whole name and reads 1;
    // PageControl goes by the part before the dot and reads 2.
    data.controls[L"Table.Total"] = {ControlNature::Page, {{1}}};
    data.controls[L"Table"] = {ControlNature::Page, {{2}}};
    // The first item is a date value and becomes a formatted label. The second has no value, only
    // a display text of type Date, and becomes a row of digits: eight for the day, six for the
    // time and three for the milliseconds.
    data.controls[L"Days"] = {.items = {{Value::Date(L"20240301")}, {{}, DisplayType::Date, L"2024-03-02 10:00:00"}}};
    Bind(1, Control, L"List");
    Bind(2, Control, L"Table.Total");
    Bind(3, PageControl, L"Table.Total");
    // This name matches no control. Its series stays empty, and the Refresh below succeeds all the
    // same.
    Bind(4, Control, L"Nowhere");
    Bind(kCategoryList, Control, L"Days");

    ASSERT_TRUE(Refresh());
    EXPECT_EQ(ValuesOf(1), (Values{4, kGap, kGap, 6.5}));
    EXPECT_EQ(ValuesOf(2), Values{1});
    EXPECT_EQ(ValuesOf(3), Values{2});
    EXPECT_EQ(ValuesOf(4), Values{});
    EXPECT_EQ(AllLabels(), (Labels{L"01/03/2024", L"20240302100000000"}));

    data.controls[L"List"].nature = static_cast<ControlNature>(2);
    EXPECT_FALSE(Refresh());
}

TEST(Timestamp, IsReadWithOrWithoutPunctuation) {
    // Milliseconds since midnight: 8.5 hours of 3,600,000 each.
    constexpr uint32_t kHalfPastEight = 30'600'000;
    // Fractions are scaled by their length: .5 is 500 ms, .25 is 250 and 125 stays 125. The Z and
    // the offset +02:00 do not shift the time. One row uses full-width hyphens and colons and an
    // ideographic full stop; the escape for that stop takes exactly four digits, so the 125 after
    // it is text.
    const std::pair<std::wstring_view, uint32_t> cases[] = {
        {L"2024-01-15", 0},
        {L"2024-01-15T08:30:00", kHalfPastEight},
        {L"2024-01-15 08:30:00.5Z", kHalfPastEight + 500},
        {L"2024-01-15T08:30:00.25+02:00", kHalfPastEight + 250},
        {L"2024\uFF0D01\uFF0D15T08\uFF1A30\uFF1A00\u3002125", kHalfPastEight + 125},
        {L"20240115", 0},
        {L"20240115083000", kHalfPastEight},
    };
    for (const auto& [text, time] : cases) EXPECT_EQ(ParseTimestamp(text), (CXDateTime{{15, 1, 2024}, time}));
}

TEST_F(DataSources, AnItemProviderServesItsOwnerAndIsClonedWithIt) {
    // The Boolean in third place ends the fetch, so the 4 is not reached and each series holds 1
    // and 2.5.
    const auto provider = MakeCounted<devhost::ItemProvider>(std::vector<Value>{1, 2.5, true, 4});
    // The null text reaches the provider as an empty string and keeps its place between a and c.
    const CDataSourceDesc desc{.kind = ItemProvider, .texts = {L"a", nullptr, L"c"}, .itemProvider = provider};
    ASSERT_EQ(Bind(2, desc), Status::Ok);
    // Replaces a binding with one to the same provider. Letting go of the old binding must not
    // leave the provider without the owner that the new one gave it.
    ASSERT_EQ(Bind(2, desc), Status::Ok);
    EXPECT_EQ(provider->owner, list.pGetSeries(2)->Handle());
    EXPECT_EQ(provider->texts, (std::array<std::wstring, 3>{L"a", L"", L"c"}));

    // The clone fetches as series 1, but this provider was last asked for series 2, so the clone
    // reads from a provider of its own.
    list.bSetSeriesObject(0, list.pGetSeries(2)->pclClone(false));
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(provider->series, 2);
    EXPECT_EQ(ValuesOf(1), (Values{1, 2.5}));
    EXPECT_EQ(ValuesOf(2), (Values{1, 2.5}));

    list.nRemoveSeries(2);
    // The local reference keeps the provider alive after its series is gone, which is why its
    // owner must be reset and not left pointing at a removed series.
    EXPECT_EQ(provider->owner, nullptr);
}

TEST_F(DataSources, ADataFileIsBrowsedOnceForAllItsMembers) {
    // Puts the file on place 1 beforehand. The browse moves through all records and has to restore
    // that place.
    Orders().cursor = {{0, 1, 2}, 1};
    // The key Nothing does not exist, so the default key Day is used. That puts this series in the
    // same browse as the two below.
    Bind(1, DataFile, L"Orders", L"Sales", L"Nothing");
    Bind(2, DataFile, L"Orders", L"Costs");
    Bind(kCategoryList, DataFile, L"Orders", L"Day");

    ASSERT_TRUE(Refresh());
    EXPECT_EQ(Orders().browseCount, 1);
    EXPECT_EQ(Orders().cursor.place, 1u);
    EXPECT_EQ(ValuesOf(1), (Values{10, 20, 30}));
    // The null and the unreadable field both become gaps, and 3 keeps its place at the third
    // record.
    EXPECT_EQ(ValuesOf(2), (Values{kGap, kGap, 3}));
    EXPECT_EQ(AllLabels(), (Labels{L"01/03/2024", L"02/03/2024", L"03/03/2024"}));
    EXPECT_EQ(list.Categories().nGetValueType(), ValueType::Date);

    // One pending member brings the others along; with none, the file is left alone.
    Orders().records.push_back({L"20240304", 40, 4, 4});
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(AllLabels().size(), 4u);
    list.nApplyToSeries(defaults, kEverySeries, 0);
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(Orders().browseCount, 2);
}

TEST_F(DataSources, AQueryWithAKeyIsBrowsedByItself) {
    Orders().kind = DataFileKind::Query;
    // The browse has to work with an engine that cannot save its position.
    data.engine->savesPositions = false;
    Bind(1, DataFile, L"Orders", L"Sales", L"Rank");
    Bind(2, DataFile, L"Orders", L"Sales");
    ASSERT_TRUE(Refresh());
    // Two browses for one file: series 1 has its own key and is read by Rank, and series 2 is read
    // by Day.
    EXPECT_EQ(Orders().browseCount, 2);
    EXPECT_EQ(ValuesOf(1), (Values{30, 20, 10}));
    EXPECT_EQ(ValuesOf(2), (Values{10, 20, 30}));
}

TEST_F(DataSources, AMemberWithoutAReaderFailsAloneAndLeavesTheFileAsItWas) {
    // Binding for design time lets the unknown item through, so the error first shows in Refresh.
    // Series 2 shares the file and must still get all of its values.
    Bind(1, {.kind = DataFile, .texts = {L"Orders", L"Gone"}, .designTime = 1});
    Bind(2, DataFile, L"Orders", L"Sales");
    EXPECT_FALSE(Refresh());
    EXPECT_EQ(ValuesOf(2), (Values{10, 20, 30}));
}

// The fixture's ledger tells whether every use has ended, and every position and object has come back.
TEST_F(DataSources, EveryFailureOfTheHostLeavesItsCountsBalanced) {
    data.controls[L"List"] = {.items = {{L"4"}}};
    Bind(1, DataFile, L"Orders", L"Sales", L"Rank");
    Bind(2, DataFile, L"Orders", L"Sales");
    Bind(3, HostArray, L"Plain");
    Bind(4, Control, L"List");
    Bind(kCategoryList, DataFile, L"Orders", L"Day");

    devhost::Ledger& ledger = devhost::TheLedger();
    int64_t attempt = 0;
    do {
        // Makes one attempt fail per round: the first, then the second, and so on. The loop ends
        // with the first Refresh that finishes before reaching the chosen attempt, so every
        // failing place has been visited once.
        ledger.FailAttempt(++attempt);
        Refresh();
    } while (ledger.HasFailed());
    ledger.FailAttempt(0);
    // Guards against a loop that ends at once because nothing was counted.
    EXPECT_GT(attempt, 5);
    EXPECT_EQ(ValuesOf(2), (Values{10, 20, 30}));
}

// ---- Computed series

class ComputedSeries : public SeriesFixture {
protected:
    // Binds series 1 to a formula and returns its values after one Refresh. The old object in its
    // place is removed first, so no earlier result is left in the list. The series the formula
    // reads must be filled or bound before the call.
    Values Compute(Formula code, double value) {
        list.bSetSeriesObject(0, nullptr);
        EXPECT_EQ(Bind(1, {.kind = Computed, .chart = &graph, .code = code, .value = value}), Status::Ok);
        EXPECT_TRUE(Refresh());
        Values values = ValuesOf(1);
        // Fits end in rounding errors, so values are cut to six decimals before they are compared
        // exactly. Gaps stay gaps.
        for (auto& each : values) {
            if (each) each = std::round(*each * 1e6) / 1e6;
        }
        return values;
    }
};

TEST_F(ComputedSeries, GiveHandWorkedValues) {
    // For Constant the value is the number itself; for the others it is the source series, with
    // its fraction dropped, so 2.9 reads series 2. Series 7 does not exist and has the mean 0. For
    // 1, 2, 6 the line has slope 2.5 through 3 at point 2, giving 0.5, 3, 5.5. A parabola needs
    // three points: through two it becomes a line, through one a constant.
    const struct {
        const wchar_t* given;
        Formula code;
        double value;
        Values expected;
    } cases[] = {
        {L"7;8", Formula::Constant, 12.5, {12.5, 12.5}},
        {L"2;4;9", Formula::Mean, 2.9, {5, 5, 5}},
        {L"2;4", Formula::Mean, 7, {0, 0}},
        {L"1;3;5", Formula::Line, 2, {1, 3, 5}},
        {L"1;2;6", Formula::Line, 2, {0.5, 3, 5.5}},
        {L"1;4;9;16", Formula::Parabola, 2, {1, 4, 9, 16}},
        {L"0;0;0;4", Formula::Parabola, 2, {0.2, -0.6, 0.6, 3.8}},
        {L"3;5", Formula::Parabola, 2, {3, 5}},
        {L"3", Formula::Parabola, 2, {3}},
        {L"3", Formula::Line, 2, {3}},
        {L"", Formula::Constant, 1, {}},
    };
    for (const auto& [given, code, value, expected] : cases) {
        // Series 2 is fetched by the Refresh within Compute. Its values must be there before
        // series 1 is computed, although series 1 has the lower number.
        Bind(2, ValueList, given);
        EXPECT_EQ(Compute(code, value), expected) << std::wstring(given);
    }
}

TEST_F(ComputedSeries, LeaveGapsOutAndStartAtPointOne) {
    // Three squares fix the parabola. Points 1, 4 and 5 have no value of their own and get 1, 16
    // and 25 from the fit.
    for (const int32_t point : {2, 3, 6}) list.bSetPointValue(defaults, 2, point, point * point);
    EXPECT_EQ(Compute(Formula::Parabola, 2), (Values{1, 4, 9, 16, 25, 36}));
}

// Over many points, the computed series has a value only where the chart has a category: where a series holds a value
// or a category has a label, and at both ends.
TEST_F(ComputedSeries, OverManyPointsHaveValuesOnlyAtTheCategories) {
    constexpr int32_t kLast = 1'000'000;
    list.bSetPointValue(defaults, 2, 3, 5);
    list.bSetPointValue(defaults, 2, kLast, 5);
    SetLabel(400'000, L"between");
    Compute(Formula::Constant, 7);
    std::vector<int32_t> points;
    // Visits only slots that exist, so the four points found show that nothing was stored between
    // them.
    list.Values(1).ForEachSlot([&](int32_t point, const CPointValue& slot) {
        EXPECT_EQ(slot.value, 7) << point;
        points.push_back(point);
    });
    EXPECT_EQ(points, (std::vector<int32_t>{1, 3, 400'000, kLast}));
}

TEST_F(ComputedSeries, FollowTheTimeAxisFromTheFirstLayoutOn) {
    graph.working.chart.timeAxis = 1;
    Fill(2, {99, 1, 2, 10});
    // The increment comes first, so the dates go to categories 2, 3 and 4. Category 1 has no place
    // on the time axis: its 99 is left out of the fit and its result is a gap.
    for (int32_t category = 1; const auto day : {L"20240101", L"20240102", L"20240110"})
        SetLabel(++category, Value::Date(day));
    // Measured in days, the values 1, 2, 10 lie on a line, as the dates are the 1st, 2nd and 10th.
    // By point number they would not.
    EXPECT_EQ(Compute(Formula::Line, 2), (Values{kGap, 1, 2, 10}));

    // Without an axis the point number is used as x again, even though the date labels are still
    // set.
    graph.hasAxis = false;
    list.bClearSeries(2);
    Fill(2, {1, 2, 3, 4});
    EXPECT_EQ(Compute(Formula::Line, 2), (Values{1, 2, 3, 4}));
}

TEST(Regression, KeepsItsPrecisionFarFromTheOrigin) {
    constexpr double kFar = 1.7e12;
    // The squares of 1, 2, 3 and 6, moved far to the right. The square of such an x has about 25
    // digits and a double holds about 16, so sums of raw powers would lose the small differences
    // that make up the curve.
    const Sample samples[] = {{kFar + 1, 1}, {kFar + 2, 4}, {kFar + 3, 9}, {kFar + 6, 36}};
    EXPECT_NEAR(FitPolynomial(samples, 2).At(kFar + 5), 25, 1e-9);
}

}  // namespace
}  // namespace qelmar
