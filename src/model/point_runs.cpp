/*
 * Builds thinned or grouped lists of categories once per series and hands out walks over them.
 * Reduced and Grouped both go through Walk, which calls the builder only when the series has no
 * list yet. The host comes in through a function table instead, where its range is first cut to
 * the data and the walk is wrapped in a counted object.
 */
#include "model/point_runs.h"

#include "model/graph.h"
#include "model/run_building.h"
#include "qelmar/host_ref.h"
#include "qelmar/table.h"
#include "runtime/numeric.h"

namespace qelmar {
namespace {

// A walk in the host's hands, which may keep it longer than the graph lives.
class CAggregateSource : public ICategoryIterator, public Counted<CAggregateSource> {
public:
    CAggregateSource(CCategoryIterator walk, std::weak_ptr<const void> graphLifetime)
        : walk_(std::move(walk)), graphLifetime_(std::move(graphLifetime)) {
        using Self = CAggregateSource;
        using namespace category_iterator;
        // One table serves all instances: it is made with the first one, and its entries take the
        // object as an argument.
        static const auto kTable = Table<Self, kOperationCount>()
                                       .AddCounting<ICategoryIterator>()
                                       .Add(Next, Method<&Self::Step>)
                                       .Add(bIsValid, [](Self& self) { return self.walk_.bIsValid(); })
                                       .Add(nGetCategory, [](Self& self) { return self.walk_.Category(); })
                                       .Add(bGetValue, Method<&Self::ReadValue>)
                                       .Add(Restart, Method<&Self::StartOver>)
                                       .Add(bGetRange, Method<&Self::ReadGroup>);
        table = kTable.Slots();
    }

private:
    int32_t Step() {
        // A walk that has ended stays put and answers 0; otherwise the answer is the position
        // after the step.
        if (!walk_.bIsValid()) return 0;
        walk_.vNext();
        return Saturate(walk_.Position());
    }

    int32_t StartOver(Direction direction) {
        walk_.vRestart(direction);
        return Saturate(walk_.Position());
    }

    bool ReadValue(int32_t series, double* out) const {
        // The token expires with the cache, and from then on the walk is not asked for a value. On
        // failure the caller's number stays as it was.
        if (!out || graphLifetime_.expired()) return false;
        const auto value = walk_.Value(series);
        if (value) *out = *value;
        return value.has_value();
    }

    bool ReadGroup(int32_t* from, int32_t* to) const {
        const CategoryRun* group = walk_.Group();
        if (!group || !from || !to) return false;
        *from = group->from;
        *to = group->to;
        return true;
    }

    CCategoryIterator walk_;
    std::weak_ptr<const void> graphLifetime_;
};

// The host may ask for "all" with the widest range that it can write, and every number of a range is visited.
void HoldToData(const CGraph& graph, int32_t& first, int32_t& last) {
    // With a first visible category of 5 the lower bound is still 1; with -3 it is -3. A range
    // wholly beyond the data ends up with last before first, for which the builders return an
    // empty list.
    first = std::max(first, std::min(graph.nGetFirstVisibleCategory(), 1));
    last = std::min(last, graph.nGetLastVisibleCategory());
}

}  // namespace

// The char is never read: lifetime_ serves only as a token that this cache alone owns.
CPointRunCache::CPointRunCache(CGraph& graph) : graph_(graph), lifetime_(std::make_shared<char>()) {
    using Self = CPointRunCache;
    static const auto kTable =
        Table<Self, point_run_cache::kOperationCount>()
            .Add(point_run_cache::Clear, Method<&Self::Clear>)
            .Add(point_run_cache::pNewReducedIterator,
                 [](Self& self, void*, int32_t series, int32_t first, int32_t last, int32_t budget, void*) {
                     HoldToData(self.graph_, first, last);
                     return self.ForHost(self.Reduced(series, first, last, budget));
                 })
            .Add(point_run_cache::pNewGroupedIterator,
                 [](Self& self, Grouping grouping, void*, int32_t series, int32_t first, int32_t last, int32_t width) {
                     HoldToData(self.graph_, first, last);
                     return self.ForHost(self.Grouped(grouping, series, first, last, width));
                 });
    table = kTable.Slots();
}

template <class Build>
CCategoryIterator CPointRunCache::Walk(int32_t series, Grouping grouping, Build build) {
    auto& list = lists_[series];
    // The key is the series alone: after Reduced for series 0, Grouped for series 0 walks the
    // reduced points until Clear. Should build throw, the slot stays null and the next call builds
    // again.
    if (!list) list = std::make_shared<const RunList>(RunList{grouping, build()});
    return {graph_, list};
}

CCategoryIterator CPointRunCache::Reduced(int32_t series, int32_t first, int32_t last, int32_t budget) {
    return Walk(series, Grouping::None, [&] { return ReduceSeries(graph_, series, first, last, budget); });
}

CCategoryIterator CPointRunCache::Grouped(Grouping grouping, int32_t series, int32_t first, int32_t last,
                                          int32_t minimumWidth) {
    return Walk(series, grouping, [&] { return GroupCategories(graph_, series, first, last, minimumWidth); });
}

ICategoryIterator* CPointRunCache::ForHost(CCategoryIterator walk) const {
    // The host takes over the reference that Detach lets go of.
    return MakeCounted<CAggregateSource>(std::move(walk), lifetime_).Detach();
}

}  // namespace qelmar
