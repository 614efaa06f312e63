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

    const int32_t innerPoints = last - first - 1;
    const int32_t innerBuckets = std::min(std::max(budget, 2) - 2, innerPoints);
    if (innerBuckets > 0) {
        // The first buckets take one more each of the points that are left over; the one after the last is {last}.
        const auto load = [&](Stretch& bucket, int32_t index) {
            const auto start = [&](int32_t i) {
                return first + 1 + i * (innerPoints / innerBuckets) + std::min(i, innerPoints % innerBuckets);
            };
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
            if (best) anchor = best->at;
        }
    }
    kept.push_back(KeptPoint(last));
    return kept;
}

std::vector<CategoryRun> GroupCategories(CGraph& graph, int32_t series, int32_t first, int32_t last,
                                         int32_t minimumWidth) {
    HoldToStorable(first, last);
    if (last < first) return {};
    const auto pixelOf = [&](int32_t category) {
        PointPosition at;
        graph.GetPointPositions(series, category, {&at, 1});
        return at.x;
    };
    const auto tooClose = [&](int64_t a, int64_t b) { return std::abs(a - b) < std::abs(int64_t{minimumWidth}); };

    std::vector<CategoryRun> groups;
    const int32_t lastPixel = pixelOf(last);
    int32_t start = first, startPixel = pixelOf(first);
    // The first category from `from` on that stands apart from the start of the group; last + 1 when none does. Off a
    // time axis the categories stand in their order, evenly, so that the distance only grows, and it is searched for.
    const bool evenlySpaced = !graph.bIsTimeAxis();
    const auto nextApart = [&](int32_t from) {
        if (evenlySpaced) {
            return *std::ranges::partition_point(std::views::iota(from, last + 1), [&](int32_t category) {
                return tooClose(startPixel, pixelOf(category));
            });
        }
        int32_t found = last + 1;
        VisitPositions(graph, series, from, last, [&](int32_t category, const PointPosition& at) {
            if (tooClose(startPixel, at.x)) return true;
            found = category;
            return false;
        });
        return found;
    };
    for (int32_t category = nextApart(first + 1); category <= last; category = nextApart(category + 1)) {
        const int32_t x = pixelOf(category);
        // The rest joins this group unless, with the room of its last category, it is as wide as one.
        const int64_t pitch = int64_t{x} - pixelOf(category - 1);
        if (category != last && tooClose(lastPixel + pitch, x)) break;
        groups.push_back(GroupOf(start, category));
        start = category;
        startPixel = x;
    }
    groups.push_back(GroupOf(start, last + 1));
    return groups;
}

}  // namespace qelmar
