#include "model/run_building.h"

#include <algorithm>
#include <cstdlib>

#include "model/graph.h"
#include "model/series/category_list.h"

namespace qelmar {
namespace {

// The positions of consecutive categories.
struct Stretch {
    int32_t first = 0;
    std::vector<PointPosition> positions;

    void Load(CGraph& graph, int32_t series, int32_t from, int32_t to) {
        first = from;
        positions.resize(to - from);
        graph.GetPointPositions(series, from, positions);
    }

    int32_t End() const { return first + static_cast<int32_t>(positions.size()); }
};

// Shows each category of from..last to `visit`, until that answers false.
template <class Visit>
void VisitPositions(CGraph& graph, int32_t series, int32_t from, int32_t last, Visit visit) {
    constexpr int32_t kBatch = 1024;
    Stretch batch;
    for (; from <= last; from = batch.End()) {
        batch.Load(graph, series, from, std::min(from + kBatch, last + 1));
        for (int32_t category = from; category < batch.End(); ++category) {
            if (!visit(category, batch.positions[category - from])) return;
        }
    }
}

Point FirstPosition(CGraph& graph, int32_t series, int32_t first, int32_t last) {
    Point found;
    VisitPositions(graph, series, first, last, [&](int32_t, const PointPosition& at) {
        if (at.hasValue) found = {at.x, at.y};
        return !at.hasValue;
    });
    return found;
}

// A bucket without values lies level with the anchor.
Point Centre(const Stretch& bucket, Point anchor) {
    int64_t sumX = 0, sumY = 0, count = 0;
    for (const PointPosition& at : bucket.positions) {
        if (!at.hasValue) continue;
        sumX += at.x;
        sumY += at.y;
        ++count;
    }
    if (count == 0) return {bucket.positions.front().x, anchor.y};
    return {static_cast<int32_t>(sumX / count), static_cast<int32_t>(sumY / count)};
}

// The index of the earliest point that spans the largest triangle; 0 when none has a value.
size_t LargestTriangle(const Stretch& bucket, Point anchor, Point centre) {
    // Pixels lie within kPixelLimit, so these products fit.
    const auto from = [](int32_t origin, int32_t pixel) { return int64_t{pixel} - origin; };
    const int64_t baseX = from(anchor.x, centre.x), baseY = from(anchor.y, centre.y);
    size_t best = 0;
    int64_t largest = -1;
    for (size_t i = 0; i < bucket.positions.size(); ++i) {
        const PointPosition& at = bucket.positions[i];
        const int64_t area = std::abs(from(anchor.x, at.x) * baseY - from(anchor.y, at.y) * baseX);
        if (at.hasValue && area > largest) {
            largest = area;
            best = i;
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
    const int32_t end = std::min(bucket.End(), categories.nLastWithSettings() + 1);
    for (int32_t category = bucket.first; category < end; ++category) {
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
            const size_t best = LargestTriangle(bucket, anchor, Centre(next, anchor));
            kept.push_back(KeptPoint(bucket.first + static_cast<int32_t>(best)));
            if (const PointPosition& at = bucket.positions[best]; at.hasValue) anchor = {at.x, at.y};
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
    VisitPositions(graph, series, first + 1, last, [&](int32_t category, const PointPosition& at) {
        if (tooClose(startPixel, at.x)) return true;
        // The rest joins this group unless, with the room of its last category, it is as wide as one.
        const int64_t pitch = int64_t{at.x} - pixelOf(category - 1);
        if (category != last && tooClose(lastPixel + pitch, at.x)) return false;
        groups.push_back(GroupOf(start, category));
        start = category;
        startPixel = at.x;
        return true;
    });
    groups.push_back(GroupOf(start, last + 1));
    return groups;
}

}  // namespace qelmar
