/*
 * Cuts the visible categories into runs of equal length, the last one perhaps shorter, so that a
 * chart's bars fit the room it has. The constructor fixes the run length, Run turns a column's
 * rank into its categories, and Value and MinMaxRange sum up the points in that run. Points are
 * read from the graph at each call, while the division into runs stays as it was at construction.
 */
#include "render3d/direct3d/charts/bar_columns.h"

#include "model/graph.h"

namespace qelmar {
namespace {

// Series 3 and 4, an opening and a closing value, must lie inside the range where they are given.
std::optional<Range> RangeAt(const CGraph& graph, int32_t category) {
    const auto low = graph.bGetPointValue(1, category);
    const auto high = graph.bGetPointValue(2, category);
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!low || !high || !(*low <= *high)) return std::nullopt;
    for (const int32_t series : {3, 4}) {
        // A missing inner value is replaced by the low one, which passes the test.
        const double inner = graph.bGetPointValue(series, category).value_or(*low);
        if (!(*low <= inner && inner <= *high)) return std::nullopt;
    }
    return Range{*low, *high};
}

}  // namespace

BarColumns::BarColumns(const CGraph& graph, int64_t barsPerColumn, int64_t room)
    : graph_(graph),
      first_(graph.nGetFirstVisibleCategory()),
      categories_(std::max(graph.nGetVisibleCategoryCount(), 0)) {
    const int64_t bars = categories_ * std::max<int64_t>(barsPerColumn, 1);
    // Rounded up: 100 categories of 2 bars in a room of 50 give 200 bars, so 4 categories to a
    // column and 25 columns.
    const int64_t size = room > 0 ? std::max<int64_t>(1, (bars + room - 1) / room) : 1;
    // At least 1 even without categories, because the next line divides by it.
    size_ = static_cast<int32_t>(std::min<int64_t>(size, std::max(categories_, 1)));
    count_ = static_cast<int32_t>((int64_t{categories_} + size_ - 1) / size_);
}

CategoryRun BarColumns::Run(int32_t rank) const {
    const int32_t from = first_ + rank * size_;
    const int32_t to = std::min(from + size_, first_ + categories_);
    // The end is exclusive, and the middle category speaks for the run: from 8 to 10 it is 9.
    return {from + (to - from) / 2, from, to};
}

std::optional<double> BarColumns::Value(int32_t series, int32_t rank) const {
    const CategoryRun run = Run(rank);
    if (!IsGrouped()) return graph_.bGetPointValue(series, run.from);
    std::optional<double> found;
    int32_t count = 0;
    const Grouping grouping = graph_.working.chart.barGrouping;
    // Only the points that hold a value: a column may stand for millions of categories never written.
    for (int32_t category = graph_.nNextPointWithValue(series, run.from, run.to - 1); category < run.to;
         category = graph_.nNextPointWithValue(series, category + 1, run.to - 1)) {
        const auto value = graph_.bGetPointValue(series, category);
        if (!value) continue;
        ++count;
        if (!found) {
            found = *value;
        } else if (grouping == Grouping::Minimum) {
            found = std::min(*found, *value);
        } else if (grouping == Grouping::Maximum) {
            found = std::max(*found, *value);
        } else {
            *found += *value;
        }
    }
    // Divides by the values found, not by the run's length: 2 and 6 among four categories average
    // 4.
    if (found && grouping == Grouping::Average) *found /= count;
    return found;
}

std::optional<Range> BarColumns::MinMaxRange(int32_t rank) const {
    const CategoryRun run = Run(rank);
    std::optional<Range> found;
    // A range needs its low value: only the points where series 1 holds one.
    for (int32_t category = graph_.nNextPointWithValue(1, run.from, run.to - 1); category < run.to;
         category = graph_.nNextPointWithValue(1, category + 1, run.to - 1)) {
        const auto range = RangeAt(graph_, category);
        if (!range) continue;
        found =
            found ? Range{std::min(found->minimum, range->minimum), std::max(found->maximum, range->maximum)} : *range;
    }
    return found;
}

}  // namespace qelmar
