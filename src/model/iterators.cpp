/*
 * Steps through the series numbers and the categories of a chart, with shortcuts over stretches
 * that hold nothing. A `CSeriesIterator` fixes its bounds and type filter when it is made, and
 * `CSeriesLegendWalk` moves one on from entry to entry. A `CCategoryIterator` holds a position
 * that is a category in a plain range and otherwise an index into a shared run list. A position
 * outside `first_` to `last_` ends that walk. Group values are computed on first read and
 * remembered.
 */
#include "model/iterators.h"

#include <algorithm>

#include "model/graph.h"

namespace qelmar {
namespace {

// A group without a value has sum and average 0, but no minimum or maximum. A category that the
// search finds may still have no value, and then does not count towards the average.
std::optional<double> Aggregate(const CGraph& graph, int32_t series, const CategoryRun& run, Grouping grouping) {
    CValueRange range;
    double sum = 0;
    int64_t count = 0;
    const int32_t last = run.to - 1;
    for (int32_t category = graph.nNextPointWithValue(series, run.from, last); category <= last;
         category = graph.nNextPointWithValue(series, category + 1, last)) {
        if (const auto value = graph.bGetSeriesValue(series, category)) {
            range.Widen(*value);
            sum += *value;
            ++count;
        }
    }
    switch (grouping) {
        case Grouping::Sum: return sum;
        case Grouping::Average: return count > 0 ? sum / static_cast<double>(count) : 0;
        case Grouping::Minimum: return range.bIsEmpty() ? std::nullopt : std::optional(range.lowest);
        case Grouping::Maximum: return range.bIsEmpty() ? std::nullopt : std::optional(range.highest);
        default: return 0;
    }
}

}  // namespace

CSeriesIterator::CSeriesIterator(const CGraph& graph, ChartType filter, Direction direction)
    : graph_(&graph),
      filter_(filter != ChartType::Any && graph.bPointsBelongToSeries() ? filter : ChartType::Any),
      direction_(direction),
      first_(graph.nGetFirstSeriesOfType(filter)),
      last_(graph.nGetLastSeriesOfType(filter)),
      current_(direction == Direction::Forward ? first_ : LastComplete()) {}

void CSeriesIterator::vNext() {
    if (stepByOne_) {
        current_ += direction_ == Direction::Forward ? 1 : -1;
    } else {
        current_ = Following(current_, direction_);
    }
}

bool CSeriesIterator::IsValid(int32_t series) const {
    const bool inRange = first_ <= series && series <= last_;
    // The bounds decide for a number without a series. One with a series of the wanted type is
    // valid even outside them; one of another type only within them, while the sample series show.
    if (!graph_->seriesList.bHasSeries(series)) return inRange;
    return !IsOfOtherType(series) || (inRange && graph_->ShowsSampleSeries());
}

bool CSeriesIterator::IsOfOtherType(int32_t series) const {
    const CSeriesList& list = graph_->seriesList;
    return filter_ != ChartType::Any && list.bHasSeries(series) && list.Style(series).type != filter_;
}

int64_t CSeriesIterator::vPassBeyond(int32_t series) {
    const CSeriesList& list = graph_->seriesList;
    const bool forward = direction_ == Direction::Forward;
    const auto isBeyond = [&] { return forward ? current_ > series : current_ < series; };
    int64_t taken = 0;
    while (bIsValid() && !isBeyond()) {
        // The numbers between `current_` and the nearest series ahead hold none: all but the last step among them
        // can be taken at once. A step back is as wide as the number before.
        const int32_t left = forward ? current_ : current_ - 1;
        // With `current_` 3, `series` 20, width 2 and the next series at 10, the target 10 is 7 /
        // 2, rounded up to 4 steps, away. Three are taken here, to 9, and `vNext` takes the last,
        // to 11, because only it checks the type of what it lands on. Single stepping ignores
        // widths, so it goes without this shortcut.
        if (!stepByOne_ && !list.bHasSeries(left)) {
            int64_t target = forward ? std::min<int64_t>({int64_t{series} + 1, list.nNextSeries(left), last_ + 1})
                                     : std::max<int64_t>({int64_t{series} - 1, list.nPreviousSeries(left), first_ - 1});
            const int64_t width = Width(left);
            const int64_t steps = (std::abs(target - current_) + width - 1) / width;
            if (steps > 1) {
                current_ = Saturate(current_ + (forward ? 1 : -1) * (steps - 1) * width);
                taken += steps - 1;
            }
        }
        vNext();
        ++taken;
    }
    return taken;
}

// At least 1: a width of 0 would leave `Following` on the same number and make `vPassBeyond`
// divide by zero.
int32_t CSeriesIterator::Width(int32_t series) const { return std::max(graph_->nGetValuesPerPoint(series), 1); }

int32_t CSeriesIterator::Following(int32_t series, Direction direction) const {
    do {
        // A step back passes over the series before, which may be of another type and width.
        series += direction == Direction::Forward ? Width(series) : -Width(series - 1);
    } while (IsOfOtherType(series));
    return series;
}

// A last series of the program that lacks some of its internal series is left out.
int32_t CSeriesIterator::LastComplete() const {
    int32_t series = first_;
    for (;;) {
        const int32_t next = Following(series, Direction::Forward);
        // For `next` 4 with three values per point, the number tested is 4 - 1 + 3 = 6, the last
        // of 4, 5 and 6. If that is not valid, the series before is the last.
        const bool isComplete = graph_->ShowsSampleSeries() || IsValid(next - 1 + graph_->nGetValuesPerPoint(next));
        if (!IsValid(next) || !isComplete) return std::min(series, last_);
        series = next;
    }
}

int32_t CSeriesLegendWalk::nNext(int32_t entry) {
    if (entry != 0) walk_.vPassBeyond(entry);
    return walk_.bIsValid() ? walk_.Current() : kAnySeries;
}

CCategoryIterator::CCategoryIterator(const CGraph& graph, int32_t first, int32_t last)
    : graph_(&graph), first_(first), last_(last), position_(first) {}

// `list_` is declared before `last_`, so the moved list is in place when its size is read. An
// empty list gives `last_` -1, a walk that is over at once.
CCategoryIterator::CCategoryIterator(const CGraph& graph, std::shared_ptr<const RunList> list)
    : graph_(&graph), list_(std::move(list)), first_(0), last_(std::ssize(list_->runs) - 1), position_(0) {}

void CCategoryIterator::vRestart(Direction direction) {
    const bool forward = direction == Direction::Forward;
    step_ = forward ? 1 : -1;
    position_ = forward ? first_ : last_;
}

void CCategoryIterator::vKeepWithin(int32_t first, int32_t last) {
    if (list_) {
        // Runs stand in the order of their categories.
        const auto category = [](const CategoryRun& run) { return run.category; };
        const auto& runs = list_->runs;
        // For runs at categories 2, 5 and 9, keeping 3 to 9 leaves indices 1 and 2. The bounds
        // only narrow and the indices keep their meaning, so remembered aggregates still fit.
        first_ = std::max<int64_t>(first_, std::ranges::lower_bound(runs, first, {}, category) - runs.begin());
        last_ = std::min<int64_t>(last_, std::ranges::upper_bound(runs, last, {}, category) - runs.begin() - 1);
    } else {
        first_ = std::max<int64_t>(first_, first);
        last_ = std::min<int64_t>(last_, last);
    }
    vRestart(step_ > 0 ? Direction::Forward : Direction::Backward);
}

void CCategoryIterator::vNextWithValue(std::span<const int32_t> series) {
    if (list_ && list_->grouping != Grouping::None && bIsValid() && !series.empty()) return vNextGroupWithValue(series);
    if (list_ || !bIsValid() || series.empty()) return vNext();
    const auto from = static_cast<int32_t>(position_ + step_);
    // Starts just past the end, so that the walk is over when no series has a further value. Of
    // hits at 7 and 5, a forward walk takes 5, a backward one 7.
    int64_t next = step_ > 0 ? last_ + 1 : first_ - 1;
    for (const int32_t each : series) {
        next = step_ > 0
                   ? std::min<int64_t>(next, graph_->nNextPointWithValue(each, from, static_cast<int32_t>(last_)))
                   : std::max<int64_t>(next, graph_->nPreviousPointWithValue(each, from, static_cast<int32_t>(first_)));
    }
    position_ = next;
}

// The groups between hold no value of any of the series: the next group that does is found from its value.
void CCategoryIterator::vNextGroupWithValue(std::span<const int32_t> series) {
    const auto& runs = list_->runs;
    const CategoryRun& run = runs[position_];
    const auto first = static_cast<int32_t>(runs[first_].from), last = static_cast<int32_t>(runs[last_].to - 1);
    int64_t found = step_ > 0 ? int64_t{last} + 1 : int64_t{first} - 1;
    for (const int32_t each : series) {
        found = step_ > 0 ? std::min<int64_t>(found, graph_->nNextPointWithValue(each, run.to, last))
                          : std::max<int64_t>(found, graph_->nPreviousPointWithValue(each, run.from - 1, first));
    }
    if (found < first || found > last) {
        position_ = step_ > 0 ? last_ + 1 : first_ - 1;
        return;
    }
    // Runs stand in the order of their categories, each from where the one before ends.
    const auto holding =
        std::ranges::upper_bound(runs, found, {}, [](const CategoryRun& each) { return int64_t{each.from}; });
    // With runs from 0, 10 and 20 and a value found at 14, the first run that starts later has
    // index 2, so index 1 holds it.
    position_ = std::clamp<int64_t>(holding - runs.begin() - 1, first_, last_);
}

void CCategoryIterator::vNextAt(int32_t category) {
    // The product is positive only for a category ahead: at 8 going back, 5 gives (5 - 8) * -1 =
    // 3. Any other becomes an ordinary step, so that a loop cannot stand still.
    if (list_ || !bIsValid() || (category - position_) * step_ <= 0) return vNext();
    position_ = category;
}

int32_t CCategoryIterator::Category() const {
    if (!bIsValid()) return kNoPoint;
    return list_ ? list_->runs[position_].category : static_cast<int32_t>(position_);
}

std::optional<double> CCategoryIterator::Value(int32_t series) const {
    if (!bIsValid()) return std::nullopt;
    const CategoryRun* group = Group();
    if (!group) return graph_->bGetSeriesValue(series, Category());
    // The stored optional may itself be empty, so `isNew`, not the value, tells whether the group
    // still has to be worked out.
    const auto [cached, isNew] = aggregates_.try_emplace({position_, series});
    if (isNew) cached->second = Aggregate(*graph_, series, *group, list_->grouping);
    return cached->second;
}

const CategoryRun* CCategoryIterator::Group() const {
    return list_ && list_->grouping != Grouping::None && bIsValid() ? &list_->runs[position_] : nullptr;
}

}  // namespace qelmar
