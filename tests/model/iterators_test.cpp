/*
 * Checks the walks over a chart: series by group and type, categories in both directions, points
 * that hold a value, and lists shortened to a number of points or a bar width. Most tests collect
 * a walk into a vector and compare it whole. Shortened lists are kept in the graph's run cache,
 * which answers a later request from the list it has, even if the budget differs, so a test must
 * clear it before it expects a new result. The last tests step iterators the way the host does,
 * through numbered slots.
 */
#include <limits>

#include "model/point_runs.h"
#include "model/series/category_list.h"
#include "tests/model/plain_graph.h"
#include "tests/support/call_slot.h"

namespace qelmar {
namespace {

using Numbers = std::vector<int32_t>;
constexpr double kGap = kMissingValue;

// Turns each kind of walk into a list of numbers, so that order, ends and omissions show in one
// comparison.
class WalkTest : public PlainGraphTest {
protected:
    Numbers Series(ChartType filter, Direction direction = Direction::Forward) const {
        Numbers numbers;
        for (const int32_t series : CSeriesIterator(graph, filter, direction)) numbers.push_back(series);
        return numbers;
    }

    // Takes the walk by value and restarts it, so the direction decides which end comes first: 0
    // to 2 backward gives 2, 1, 0.
    static Numbers Categories(CCategoryIterator walk, Direction direction = Direction::Forward) {
        Numbers numbers;
        walk.vRestart(direction);
        for (const auto& at : walk) numbers.push_back(at.Category());
        return numbers;
    }

    Numbers Reduced(std::initializer_list<double> values, int32_t budget) {
        // Without this the list of an earlier call would be returned for the new values. Points
        // left over from a longer earlier call do no harm, as the range ends at the size of this
        // list.
        graph.RunCache().Clear();
        graph.Fill(1, values);
        return Categories(graph.pNewCategoryIterator(1, 1, static_cast<int32_t>(values.size()), budget));
    }
};

TEST_F(WalkTest, StepsOverGroupsOfSeries) {
    graph.valuesPerPoint = 2;
    for (int32_t series = 1; series <= 5; ++series) graph.Fill(series, {1});
    // Series 5 has no partner, so its group is incomplete and left out; series 6 completes it
    // below.
    EXPECT_EQ(Series(ChartType::Any, Direction::Backward), (Numbers{3, 1}));
    graph.Fill(6, {1});
    EXPECT_EQ(Series(ChartType::Area), (Numbers{1, 3, 5}));
    EXPECT_EQ(Series(ChartType::Any, Direction::Backward), (Numbers{5, 3, 1}));
    // Group 3 starts at series 5, that is (3 - 1) * 2 + 1.
    EXPECT_EQ(graph.nGetNthUserSeries(3), 5);
    EXPECT_EQ(graph.nGetVisibleRank(3), 2);
}

// One wide, every number from the first to the last counts, those without a series too; beyond them, all of them.
TEST_F(WalkTest, RanksEachNumberUpToTheLastWhenEverySeriesIsOneWide) {
    EXPECT_EQ(graph.nGetVisibleRank(1), 0) << "no series";
    for (int32_t series : {1, 2, 5}) graph.Fill(series, {1});
    // The smallest integer checks that bringing a number up to 1 does not overflow.
    const struct {
        int32_t series, rank;
    } cases[] = {{std::numeric_limits<int32_t>::min(), 1}, {-3, 1}, {1, 1}, {3, 3}, {5, 5}, {6, 5}, {90, 5}};
    for (const auto& [series, rank] : cases) EXPECT_EQ(graph.nGetVisibleRank(series), rank) << series;
}

TEST_F(WalkTest, SampleSeriesAreGroupedAlikeInBothDirections) {
    graph.valuesPerPoint = 2;
    EnterDesignTime();
    EXPECT_EQ(Series(ChartType::Any), (Numbers{1, 3}));
    // The walk from the end must begin at the first series of the last group, 3, and not at the
    // last sample series, 4.
    EXPECT_EQ(Series(ChartType::Any, Direction::Backward), (Numbers{3, 1}));
}

TEST_F(WalkTest, FiltersTheSeriesOfAMixedChart) {
    graph.mixed = true;
    EXPECT_EQ(Series(ChartType::Any, Direction::Backward), Numbers());
    EnterDesignTime();
    EXPECT_EQ(Series(ChartType::Line), (Numbers{1, 2, 3, 4}));

    for (int32_t series = 1; series <= 3; ++series) graph.Fill(series, {1});
    // The chart allows mixed types, but all three series still have the same one. Only actual
    // differences count.
    EXPECT_FALSE(graph.bHasMixedSeriesTypes());
    for (int32_t series : {1, 3}) graph.seriesList.pEditStyle({}, series)->type = ChartType::GroupedBar;
    EXPECT_TRUE(graph.bHasMixedSeriesTypes());
    EXPECT_EQ(Series(ChartType::GroupedBar, Direction::Backward), (Numbers{3, 1}));
    EXPECT_EQ(Series(ChartType::Line), Numbers{2});
    EXPECT_EQ(graph.nGetSeriesCountOfType(ChartType::Area), 0);
}

TEST_F(WalkTest, CategoriesAreSignedAndEveryWalkEnds) {
    EXPECT_EQ(Categories({graph, -1, 1}), (Numbers{-1, 0, 1}));
    EXPECT_EQ(Categories({graph, 0, 2}, Direction::Backward), (Numbers{2, 1, 0}));
    // One step past this category does not fit into 32 bits, so the walk must end without
    // computing it.
    EXPECT_EQ(Categories({graph, INT32_MAX, INT32_MAX}), Numbers{INT32_MAX});
    // A range whose end lies before its start is empty.
    EXPECT_EQ(Categories({graph, INT32_MAX, INT32_MIN}), Numbers());
}

// A walk that passes over what was never written finds each value, on either side of 0, and looks no further than its
// range: what lies beyond an end is answered as the neighbour of that end. A gap that was written is no value.
TEST_F(WalkTest, AWalkOverValuesFindsEachWithinItsRange) {
    // Each value equals its point, and the points lie far apart on both sides of 0.
    for (const int32_t point : {-70'000, -3, 5, 300, 70'000}) graph.bSetPointValue(1, point, point);
    graph.bSetPointValue(1, 6, kGap);
    // Calls the search again from one past each hit. When nothing is left it answers last + 1,
    // which ends the loop.
    const auto forward = [&](int32_t first, int32_t last) {
        Numbers found;
        for (int32_t at = graph.nNextPointWithValue(1, first, last); at <= last;
             at = graph.nNextPointWithValue(1, at + 1, last)) {
            found.push_back(at);
        }
        return found;
    };
    const auto backward = [&](int32_t last, int32_t first) {
        Numbers found;
        for (int32_t at = graph.nPreviousPointWithValue(1, last, first); at >= first;
             at = graph.nPreviousPointWithValue(1, at - 1, first)) {
            found.push_back(at);
        }
        return found;
    };
    EXPECT_EQ(forward(-100'000, 100'000), (Numbers{-70'000, -3, 5, 300, 70'000}));
    EXPECT_EQ(backward(100'000, -100'000), (Numbers{70'000, 300, 5, -3, -70'000}));
    EXPECT_EQ(forward(-3, 299), (Numbers{-3, 5}));
    EXPECT_EQ(backward(299, -69'999), (Numbers{5, -3}));

    // Each range fits exactly between two values and holds none itself. From -2 to 4 the answers
    // are 5 and -3, one step outside either end. In the second row point 6 holds the written gap,
    // which must be passed over.
    const struct {
        int32_t from, end, next, previous;
    } ends[] = {{-2, 4, 5, -3}, {6, 299, 300, 5}, {-69'999, -4, -3, -70'000}, {301, 69'999, 70'000, 300}};
    for (const auto& [from, end, next, previous] : ends) {
        EXPECT_EQ(graph.nNextPointWithValue(1, from, end), next) << from;
        EXPECT_EQ(graph.nPreviousPointWithValue(1, end, from), previous) << end;
    }
}

TEST_F(WalkTest, ReductionKeepsTheShape) {
    // The ends always stay, and the points between them are split into as many parts as the budget
    // has left. Here 2 to 10 make three parts of three; with equal values the first of each is
    // kept: 2, 5 and 8.
    EXPECT_EQ(Reduced({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 5), (Numbers{1, 2, 5, 8, 11}));
    EXPECT_EQ(Reduced({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 5), (Numbers{1, 2, 5, 8, 10}));
    // The same parts, but now each keeps its extreme: 90 at 3, -90 at 7 and 90 at 9.
    EXPECT_EQ(Reduced({0, 0, 90, 0, 0, 0, -90, 0, 90, 0, 0}, 5), (Numbers{1, 3, 7, 9, 11}));
    // Points 5 to 7 are all gaps, and one of them is kept so that the break stays visible.
    EXPECT_EQ(Reduced({kGap, kGap, 50, 60, kGap, kGap, kGap, 50, 50, 90, 50}, 5), (Numbers{1, 4, 5, 10, 11}));
    // A budget below two still keeps both ends.
    EXPECT_EQ(Reduced({1, 2, 3, 4}, 1), (Numbers{1, 4}));
    EXPECT_EQ(Reduced({1, 2, 3, 4}, 4), (Numbers{1, 2, 3, 4}));

    graph.pixelsPerCategory = 1e7;
    EXPECT_EQ(Reduced({0, 1e3, 1e8, 1e4, 0}, 3), (Numbers{1, 3, 5}));

    // Points with a marker of their own are kept even beyond the budget: 3 is asked for and 4
    // points remain, while the peak at point 3 gives way.
    graph.seriesList.Categories().bSetPointOptionA(1, 2, static_cast<int32_t>(MarkerShape::Square));
    graph.seriesList.Categories().bSetPointOptionA(1, 4, static_cast<int32_t>(MarkerShape::Cross));
    EXPECT_EQ(Reduced({0, 0, 90, 0, 0}, 3), (Numbers{1, 2, 4, 5}));
}

TEST_F(WalkTest, GroupsNarrowBarsOnEitherDirectionOfTheAxis) {
    graph.Fill(1, {4, 1, kGap, 7});
    // At 3 pixels per category a bar of 10 pixels needs four categories; a negative scale counts
    // by its size. Points 1 to 4 hold 4, 1, a gap and 7: the sum is 12, and the average is 4
    // because the gap is not counted. The second run is empty: its sum and average are 0, and it
    // has no minimum or maximum.
    const struct {
        Grouping grouping;
        double pixelsPerCategory;
        std::optional<double> first, second;
    } cases[] = {
        {Grouping::Sum, 3, 12, 0},
        {Grouping::Average, -3, 4, 0},
        {Grouping::Minimum, 3, 1, std::nullopt},
        {Grouping::Maximum, -3, 7, std::nullopt},
    };
    for (const auto& c : cases) {
        graph.RunCache().Clear();
        graph.pixelsPerCategory = c.pixelsPerCategory;
        auto walk = graph.pNewRunIterator(c.grouping, 1, 1, 10, 10);
        ASSERT_EQ(walk.Count(), 2);
        // Middle, first and one past the last category. The second run takes the remainder as well
        // and goes from 5 up to 10.
        EXPECT_EQ(*walk.Group(), (CategoryRun{3, 1, 5}));
        EXPECT_EQ(walk.Value(1), c.first);
        walk.vNext();
        EXPECT_EQ(*walk.Group(), (CategoryRun{8, 5, 11}));
        EXPECT_EQ(walk.Value(1), c.second);
    }
    // A width of one pixel would need no grouping, yet the answer is still the two runs kept in
    // the cache.
    EXPECT_EQ(graph.pNewRunIterator(Grouping::Sum, 1, 1, 10, 1).Count(), 2) << "the cached list";
}

TEST_F(WalkTest, TheHostWalksTheKeptPointsUntilTheCacheIsCleared) {
    graph.Fill(1, {0, 0, 90, 0, 0});
    const auto kept = [&](int32_t budget) {
        // Adopt takes over the reference to the new iterator. Slot 4 tells whether the walk is on
        // a point, slot 5 gives its category and slot 3 moves on.
        const auto walk = Adopt(CallSlot<ICategoryIterator*>(&graph.RunCache(), 2, &graph, 1, 1, 5, budget, &graph));
        Numbers categories;
        for (; CallSlot(walk, 4); CallSlot(walk, 3)) categories.push_back(CallSlot(walk, 5));
        return categories;
    };
    EXPECT_EQ(kept(3), (Numbers{1, 3, 5}));
    // The smaller budget has no effect while the list is cached; it counts after slot 1 has
    // cleared the cache.
    EXPECT_EQ(kept(2), (Numbers{1, 3, 5}));
    CallSlot<void>(&graph.RunCache(), 1);
    EXPECT_EQ(kept(2), (Numbers{1, 5}));
}

TEST_F(WalkTest, TheHostsRangeIsHeldToTheData) {
    graph.Fill(1, {1, 2, 3});
    const auto walk =
        Adopt(point_run_cache::pNewReducedIterator(&graph.RunCache(), nullptr, 1, INT32_MIN, INT32_MAX, 2, nullptr));
    EXPECT_EQ(category_iterator::nGetCategory(walk), 1);
    category_iterator::Next(walk);
    EXPECT_EQ(category_iterator::nGetCategory(walk), 3);
}

TEST_F(WalkTest, TheHostsIteratorMayOutliveTheGraph) {
    auto doomed = std::make_unique<PlainGraph>();
    doomed->Fill(1, {1, 2, 3, 4, 5});
    const auto walk = Adopt(CallSlot<ICategoryIterator*>(&doomed->RunCache(), 3, Grouping::Sum, nullptr, 1, 1, 5, 2));
    int32_t from = 0, to = 0;
    double value = 0;
    EXPECT_EQ(CallSlot(walk, 3), 1);
    EXPECT_TRUE(CallSlot(walk, 8, &from, &to));
    EXPECT_TRUE(CallSlot(walk, 6, 1, &value));
    // The second run covers 3 and 4, with 5 as its open end, so its sum is 7.
    EXPECT_EQ(std::tuple(from, to, value), std::tuple(3, 5, 7));

    // The iterator has its own hold on the list of runs and can still be restarted and read for
    // categories. Values come from the graph, so asking for one must fail instead of reaching into
    // freed memory.
    doomed.reset();
    EXPECT_EQ(CallSlot(walk, 7, Direction::Backward), 2);
    EXPECT_EQ(CallSlot(walk, 5), 5);
    EXPECT_FALSE(CallSlot(walk, 6, 1, &value));
}

}  // namespace
}  // namespace qelmar
