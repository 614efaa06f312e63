// How a dense series is thinned out, going by the pixels of the last layout.
#pragma once

#include <span>
#include <vector>

#include "model/iterators.h"

namespace qelmar {

// Cuts first..last into `budget` buckets, the two ends having one each, and keeps from each bucket the point that
// spans the largest triangle with the point kept before it and the centre of the next bucket. A bucket that has points
// with a marker of their own keeps those instead.
std::vector<CategoryRun> ReduceSeries(CGraph& graph, int32_t series, int32_t first, int32_t last, int32_t budget);

// Cuts first..last into groups of at least `minimumWidth` pixels. A narrower tail joins the group before it.
std::vector<CategoryRun> GroupCategories(CGraph& graph, int32_t series, int32_t first, int32_t last,
                                         int32_t minimumWidth);

// The same cut, but only of the groups that hold a value of one of `held`: after a stretch without any, the next group
// begins at the next value. Its cost follows the values held, not the categories.
std::vector<CategoryRun> GroupHeldCategories(CGraph& graph, int32_t series, std::span<const int32_t> held,
                                             int32_t first, int32_t last, int32_t minimumWidth);

}  // namespace qelmar
