#include "model/run_building.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "model/graph.h"
#include "model/series/category_list.h"

namespace qelmar {
namespace {

// Shows each category of from..last to `visit`, with its position, until that answers false.
template <class Visit>
void VisitPositions(CGraph& graph, int32_t series, int32_t from, int32_t last, Visit visit) {
    constexpr int32_t kBatch = 1024;
    std::vector<PointPosition> batch;
    for (; from <= last; from += static_cast<int32_t>(batch.size())) {
        batch.resize(std::min(kBatch, last - from + 1));
        graph.GetPointPositions(series, from, batch);
        for (int32_t i = 0; i < std::ssize(batch); ++i) {
            if (!visit(from + i, batch[i])) return;
        }
    }
}

// Shows each category of from..last that has a value to `visit`, with its position, until that answers false. The
// stretches where the series holds nothing are passed over.
template <class Visit>
void VisitValuedPositions(CGraph& graph, int32_t series, int32_t from, int32_t last, Visit visit) {
    constexpr int32_t kBatch = 1024;
    std::vector<PointPosition> batch;
    while ((from = graph.nNextPointWithValue(series, from, last)) <= last) {
        batch.resize(std::min(kBatch, last - from + 1));
        graph.GetPointPositions(series, from, batch);
        for (const PointPosition& at : batch) {
            if (at.hasValue && !visit(from, at)) return;
            ++from;
        }
    }
}

// The categories first..end - 1: where the first lies, and the positions of those that have a value.
struct Stretch {
    struct Valued {
        int32_t category;
        Point at;
    };

    int32_t first = 0;
    int32_t end = 0;
    int32_t firstX = 0;
    std::vector<Valued> valued;

    void Load(CGraph& graph, int32_t series, int32_t from, int32_t to) {
        first = from;
        end = to;
        PointPosition front;
        graph.GetPointPositions(series, from, {&front, 1});
        firstX = front.x;
        valued.clear();
        VisitValuedPositions(graph, series, from, to - 1, [&](int32_t category, const PointPosition& at) {
            valued.push_back({category, {at.x, at.y}});
            return true;
        });
    }
};

Point FirstPosition(CGraph& graph, int32_t series, int32_t first, int32_t last) {
    Point found;
    VisitValuedPositions(graph, series, first, last, [&](int32_t, const PointPosition& at) {
        found = {at.x, at.y};
        return false;
    });
    return found;
}

// A bucket without values lies level with the anchor.
Point Centre(const Stretch& bucket, Point anchor) {
    if (bucket.valued.empty()) return {bucket.firstX, anchor.y};
    int64_t sumX = 0, sumY = 0;
    for (const auto& [category, at] : bucket.valued) {
        sumX += at.x;
        sumY += at.y;
    }
    const auto count = std::ssize(bucket.valued);
    return {static_cast<int32_t>(sumX / count), static_cast<int32_t>(sumY / count)};
}

// The earliest point that spans the largest triangle; none when none has a value.
const Stretch::Valued* LargestTriangle(const Stretch& bucket, Point anchor, Point centre) {
    // Pixels lie within kPixelLimit, so these products fit.
    const auto from = [](int32_t origin, int32_t pixel) { return int64_t{pixel} - origin; };
    const int64_t baseX = from(anchor.x, centre.x), baseY = from(anchor.y, centre.y);
    const Stretch::Valued* best = nullptr;
    int64_t largest = -1;
    for (const Stretch::Valued& point : bucket.valued) {
        const int64_t area = std::abs(from(anchor.x, point.at.x) * baseY - from(anchor.y, point.at.y) * baseX);
        if (area > largest) {
            largest = area;
            best = &point;
        }
    }
    return best;
}

CategoryRun KeptPoint(int32_t category) { return {category, category, category + 1}; }
CategoryRun GroupOf(int32_t from, int32_t to) { return {from + (to - from) / 2, from, to}; }

// Answers whether the bucket had any.
bool KeepOwnMarkers(const CGraph& graph, int32_t series, const Stretch& bucket, std::vector<CategoryRun>& kept) {
    const CCategoryList& categories = graph.seriesList.Categories();
    const MarkerShape usual = graph.nGetSeriesOption(series);
    const size_t before = kept.size();
    const int32_t end = std::min(bucket.end, categories.nLastWithSettings() + 1);
    for (int32_t category = categories.nNextCategory(bucket.first, end - 1); category < end;
         category = categories.nNextCategory(category + 1, end - 1)) {
        const auto own = static_cast<MarkerShape>(categories.nGetMarkerShape(series, category));
        if (own != MarkerShape::NotSet && own != MarkerShape::None && own != usual) kept.push_back(KeptPoint(category));
    }
    return kept.size() > before;
}

// The first category from `from` on that has a value or settings of its own; last + 1 when none has.
int32_t NextHeldOrMarked(const CGraph& graph, int32_t series, int32_t from, int32_t last) {
    const CCategoryList& categories = graph.seriesList.Categories();
    const int32_t valued = graph.nNextPointWithValue(series, from, last);
    const int32_t settingsEnd = std::min(last, categories.nLastWithSettings());
    const int32_t set = from <= settingsEnd ? categories.nNextCategory(from, settingsEnd) : last + 1;
    return std::min({valued, set, last + 1});
}

// Nothing is stored beyond the limit, and within it no sum or difference of categories overflows.
void HoldToStorable(int32_t& first, int32_t& last) {
    first = std::max(first, -kPointNumberLimit);
    last = std::min(last, kPointNumberLimit);
}

}  // namespace

std::vector<CategoryRun> ReduceSeries(CGraph& graph, int32_t series, int32_t first, int32_t last, int32_t budget) {
    HoldToStorable(first, last);
    if (last < first) return {};
    std::vector kept{KeptPoint(first)};
    if (last == first) return kept;
    // A series that holds nothing here draws as its two ends do.
    if (NextHeldOrMarked(graph, series, first, last) > last) return {KeptPoint(first), KeptPoint(last)};

    const int32_t innerPoints = last - first - 1;
    const int32_t innerBuckets = std::min(std::max(budget, 2) - 2, innerPoints);
    if (innerBuckets > 0) {
        // The first buckets take one more each of the points that are left over; the one after the last is {last}.
        const int32_t share = innerPoints / innerBuckets, over = innerPoints % innerBuckets;
        const auto start = [&](int32_t i) { return first + 1 + i * share + std::min(i, over); };
        const auto bucketOf = [&](int32_t category) {
            if (category >= last) return innerBuckets;
            const int64_t offset = int64_t{category} - first - 1, larger = int64_t{over} * (share + 1);
            return static_cast<int32_t>(offset < larger ? offset / (share + 1) : over + (offset - larger) / share);
        };
        const auto load = [&](Stretch& bucket, int32_t index) {
            bucket.Load(graph, series, start(index), index < innerBuckets ? start(index + 1) : last + 1);
        };
        Point anchor = FirstPosition(graph, series, first, last);
        Stretch bucket, next;
        load(next, 0);
        for (int32_t index = 0; index < innerBuckets; ++index) {
            std::swap(bucket, next);
            load(next, index + 1);
            if (KeepOwnMarkers(graph, series, bucket, kept)) continue;
            // A bucket without values keeps its first category, and leaves the anchor where it was.
            const Stretch::Valued* best = LargestTriangle(bucket, anchor, Centre(next, anchor));
            kept.push_back(KeptPoint(best ? best->category : bucket.first));
            if (best) {
                anchor = best->at;
                continue;
            }
            // Buckets without values or markers of their own draw a line no other than their first and last do,
            // flat at nothing or at 0: those between are passed over, so that a series of few values over many
            // categories costs its values, not its buckets.
            const int32_t held = NextHeldOrMarked(graph, series, next.first, last);
            const int32_t lastEmpty = bucketOf(held) - 1;
            if (lastEmpty > index + 1) {
                load(next, lastEmpty);
                index = lastEmpty - 1;
            }
        }
    }
    kept.push_back(KeptPoint(last));
    return kept;
}

namespace {

// Where the groups of first..last end, each group being found from its start alone.
class CGroupEnds {
public:
    CGroupEnds(CGraph& graph, int32_t series, int32_t last, int32_t minimumWidth)
        : graph_(graph),
          series_(series),
          last_(last),
          width_(std::abs(int64_t{minimumWidth})),
          lastPixel_(PixelOf(last)),
          evenlySpaced_(!graph.bIsTimeAxis()) {}

    // The category after the group that begins at `start`: the first that stands apart from it, unless the rest, with
    // the room of its last category, would be narrower than a group and joins this one.
    int32_t After(int32_t start) const {
        const int32_t startPixel = PixelOf(start);
        const int32_t category = NextApart(start + 1, startPixel);
        if (category > last_) return last_ + 1;
        const int32_t x = PixelOf(category);
        const int64_t pitch = int64_t{x} - PixelOf(category - 1);
        return category != last_ && TooClose(lastPixel_ + pitch, x) ? last_ + 1 : category;
    }

private:
    int32_t PixelOf(int32_t category) const {
        PointPosition at;
        graph_.GetPointPositions(series_, category, {&at, 1});
        return at.x;
    }

    bool TooClose(int64_t a, int64_t b) const { return std::abs(a - b) < width_; }

    // The first category from `from` on that stands apart from `startPixel`; last + 1 when none does. Off a time axis
    // the categories stand in their order, evenly, so that the distance only grows, and it is searched for.
    int32_t NextApart(int32_t from, int32_t startPixel) const {
        if (evenlySpaced_) {
            return *std::ranges::partition_point(std::views::iota(from, last_ + 1), [&](int32_t category) {
                return TooClose(startPixel, PixelOf(category));
            });
        }
        int32_t found = last_ + 1;
        VisitPositions(graph_, series_, from, last_, [&](int32_t category, const PointPosition& at) {
            if (TooClose(startPixel, at.x)) return true;
            found = category;
            return false;
        });
        return found;
    }

    CGraph& graph_;
    int32_t series_;
    int32_t last_;
    int64_t width_;
    int32_t lastPixel_;
    bool evenlySpaced_;
};

// The first category from `from` on where one of `held` has a value; last + 1 when none has.
int32_t NextHeld(const CGraph& graph, std::span<const int32_t> held, int32_t from, int32_t last) {
    int64_t next = int64_t{last} + 1;
    for (const int32_t series : held) next = std::min<int64_t>(next, graph.nNextPointWithValue(series, from, last));
    return static_cast<int32_t>(next);
}

}  // namespace

std::vector<CategoryRun> GroupCategories(CGraph& graph, int32_t series, int32_t first, int32_t last,
                                         int32_t minimumWidth) {
    HoldToStorable(first, last);
    if (last < first) return {};
    const CGroupEnds ends(graph, series, last, minimumWidth);
    std::vector<CategoryRun> groups;
    for (int32_t start = first; start <= last;) {
        const int32_t after = ends.After(start);
        groups.push_back(GroupOf(start, after));
        start = after;
    }
    return groups;
}

std::vector<CategoryRun> GroupHeldCategories(CGraph& graph, int32_t series, std::span<const int32_t> held,
                                             int32_t first, int32_t last, int32_t minimumWidth) {
    HoldToStorable(first, last);
    if (last < first) return {};
    const CGroupEnds ends(graph, series, last, minimumWidth);
    std::vector<CategoryRun> groups;
    for (int32_t start = NextHeld(graph, held, first, last); start <= last;) {
        const int32_t after = ends.After(start);
        groups.push_back(GroupOf(start, after));
        start = after <= last ? NextHeld(graph, held, after, last) : after;
    }
    return groups;
}

}  // namespace qelmar
