/*
 * Exercises the runtime's containers through short sequences of calls, then compares the contents,
 * counts and return values left behind. Most of the cases concern limits: indices outside the
 * range, arguments that point into the container itself, equal keys and empty containers. The
 * sequences depend on their order, as each call works on what the ones before it left.
 */
#include <cmath>

#include "qelmar/geometry.h"
#include "runtime/containers/grow_array.h"
#include "runtime/containers/hash_maps.h"
#include "runtime/containers/item_list.h"
#include "runtime/containers/record_list.h"
#include "runtime/containers/string_array.h"
#include "runtime/containers/xarray.h"
#include "tests/support/engine_test.h"

namespace qelmar {
namespace {

using Numbers = std::vector<int32_t>;

// The array works on a separate record, which Contents reads directly. The record is declared
// first so that it exists when the array is bound to it; vInit then prepares it for 32-bit
// elements.
class XArrayTest : public testing::Test {
protected:
    XArrayTest() { CXArray::vInit(record, sizeof(int32_t), 1); }
    ~XArrayTest() override { array.vFree(); }

    Numbers Contents() const {
        const auto elements = ElementsOf<int32_t>(record);
        return {elements.begin(), elements.end()};
    }

    ArrayRecord record;
    CXArray array{record};
    const int32_t one = 1, two = 2, nine = 9;
};

TEST_F(XArrayTest, GrowsAndFillsEvenFromItsOwnElements) {
    array.pAdd(&one);
    array.pInsertAt(&two, 0);
    // The argument lies in the array's own storage, which growing may move, so the element has to
    // survive that.
    array.pAdd(array.pGetAt(0));
    // Index 5 is past the three elements, so 3 and 4 are filled with the third argument, here the
    // array's own 1.
    array.vSetAtGrow(5, &nine, array.pGetAt(1));
    EXPECT_EQ(Contents(), (Numbers{2, 1, 2, 1, 1, 9}));
    // Returns the count that remains. Dropping two more leaves 2, 2, 1, and nFreeExtra then trims
    // the capacity to those three.
    EXPECT_EQ(array.nRemoveAt(1), 5);
    array.vDropLast(2);
    EXPECT_EQ(array_record::nFreeExtra(&record), 3);
    EXPECT_EQ(record.capacity, 3);
    EXPECT_EQ(Contents(), (Numbers{2, 2, 1}));
}

TEST_F(XArrayTest, IsUnchangedByWhatItCannotDo) {
    array_record::vInitFilled(&record, &one, 2);
    // With two elements, 2 would still be a place to insert at, so 3 is the first index past it.
    for (const int32_t index : {-1, 3, INT32_MIN}) {
        EXPECT_EQ(array.pInsertAt(&two, index), nullptr);
        array.vSetAt(&two, index);
        array.nRemoveAt(index);
        array.vDropLast(index);
    }
    EXPECT_THROW(array.vSetAtGrow(INT32_MAX, &two, &two), std::bad_alloc);
    EXPECT_EQ(Contents(), (Numbers{1, 1}));
}

TEST(GrowArray, AnswersForAnyIndex) {
    CXGrowArray<Point> points;
    EXPECT_EQ(points.pAt(0), Point());
    points.pAtGrow(9) = {9, 9};
    points.pAtGrow(0) = {1, 1};
    // Ten elements end at index 9, so this removes nothing.
    points.vRemoveAt(10);
    EXPECT_EQ(points.nGetCount(), 10u);
    EXPECT_EQ(points.pAt(5), Point());
    // An index past the end answers with the first element, while an empty array answers with a
    // default one.
    EXPECT_EQ(points.pAt(10), (Point{1, 1}));
}

// Equal positions keep their order, so stop 0 stays ahead of stop 3, and NaN goes last. A plain <
// would not do, since NaN compares false with everything and gives no valid sort order.
TEST(GrowArray, SortsStopsAroundOneThatIsNotANumber) {
    struct Stop {
        double position;
        int32_t number;
    };
    CXGrowArray<Stop> stops;
    for (const Stop stop : {Stop{2, 0}, {NAN, 1}, {1, 2}, {2, 3}}) stops.nAppend(stop);
    stops.vSortByPosition();
    Numbers order;
    for (const Stop& stop : stops) order.push_back(stop.number);
    EXPECT_EQ(order, (Numbers{2, 0, 3, 1}));
}

using StringArrayTest = EngineTest;

TEST_F(StringArrayTest, FindsWithoutCase) {
    CXStringArray texts;
    texts.pAddN(L"abcdef", 3);
    texts.pInsertAt(L"", 0);
    // The array holds "" and "abc", so index 2 is refused and nothing is added.
    EXPECT_EQ(texts.pSetAt(L"lost", 2), nullptr);
    EXPECT_EQ(texts.nFindNoCase(L"ABC"), 1u);
    EXPECT_EQ(texts.nFindNoCase({}), 0u);
    EXPECT_EQ(texts.nRemoveAt(1), 1u);
    EXPECT_EQ(texts.nFindNoCase(L"abc"), std::nullopt);
}

TEST(HashMap, FindsTheLatestEntryAndIteratesInOrderOfInsertion) {
    CXHashMap<int32_t> map;
    // The value is the count before the insertion, so the two entries for 5 hold 1 and 3, and the
    // search has to find 3.
    for (const uint32_t key : {900, 5, 17, 5}) map.vInsert(key, static_cast<int32_t>(map.nGetCount()));
    EXPECT_EQ(map.pFind(5)->value, 3);
    EXPECT_EQ(map.pFind(6), nullptr);
    Numbers keys;
    for (const auto& entry : map) keys.push_back(entry.key);
    EXPECT_EQ(keys, (Numbers{900, 5, 17, 5}));
    map.vRemoveAll();
    EXPECT_EQ(map.pFind(5), nullptr);
}

TEST(IdStringMap, AddsAnIdOnce) {
    CIdStringMap map;
    map.pGetOrAdd(16).vAssign(L"kept");
    EXPECT_EQ(map.pGetOrAdd(16).Text(), L"kept");
    // A lookup adds nothing, so the count below stays at 1.
    EXPECT_EQ(map.pLookup(17), nullptr);
    EXPECT_EQ(map.nGetCount(), 1u);
}

TEST(RecordList, InsertsAtItsCursor) {
    using List = CXRecordList<int32_t>;
    List list;
    EXPECT_EQ(list.pNext(), nullptr);
    list.vInsert(1, List::Side::After);
    list.vInsert(2, List::Side::Before);
    // The cursor moves to each inserted record: 3 lands behind 2. Had it stayed on 1, the order
    // would be 2, 1, 3.
    list.vInsert(3, List::Side::After);
    Numbers records;
    for (const int32_t* record = list.pFirst(); record; record = list.pNext()) records.push_back(*record);
    EXPECT_EQ(records, (Numbers{2, 3, 1}));
    // Running off the end leaves the cursor on the last record.
    EXPECT_EQ(*list.pGetCurrent(), 1);
}

TEST(ItemList, TellsAnEmptyListFromAnIndexPastItsEnd) {
    const ItemList::Item items[] = {{L"cm"}, {L"inch"}};
    EXPECT_EQ(pszCurrentItemText({items, 1}), L"inch");
    EXPECT_EQ(pszCurrentItemText({items, 2}), L"");
    EXPECT_EQ(pszCurrentItemText({}), std::nullopt);
}

}  // namespace
}  // namespace qelmar
