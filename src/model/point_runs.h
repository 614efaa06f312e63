#pragma once

#include <map>
#include <memory>

#include "model/iterators.h"
#include "qelmar/point_runs.h"

namespace qelmar {

// The reduced points or the groups of each series, at the pixels of the last layout. A series keeps the first list
// that was made for it, whatever is asked later, until the cache is cleared.
class CPointRunCache : public IPointRunCache {
public:
    explicit CPointRunCache(CGraph& graph);
    CPointRunCache(const CPointRunCache&) = delete;
    CPointRunCache& operator=(const CPointRunCache&) = delete;

    void Clear() { lists_.clear(); }

    // The `budget` points that best keep the line's shape, and those that have a marker of their own.
    CCategoryIterator Reduced(int32_t series, int32_t first, int32_t last, int32_t budget);
    // Groups of categories that are each at least `minimumWidth` pixels wide.
    CCategoryIterator Grouped(Grouping grouping, int32_t series, int32_t first, int32_t last, int32_t minimumWidth);

private:
    template <class Build>
    CCategoryIterator Walk(int32_t series, Grouping grouping, Build build);
    ICategoryIterator* ForHost(CCategoryIterator walk) const;

    CGraph& graph_;
    std::map<int32_t, std::shared_ptr<const RunList>> lists_;
    std::shared_ptr<const void> lifetime_;  // tells the host's iterators whether the graph is still there
};

}  // namespace qelmar
