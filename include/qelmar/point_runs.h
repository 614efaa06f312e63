// The points that a dense series is reduced to, and the groups of categories that share one bar.
#pragma once

#include "qelmar/interface.h"
#include "qelmar/settings.h"

namespace qelmar {

enum class Direction : int32_t { Forward, Backward };

// A walk over kept points or groups. Once its chart's class is gone, it has no values.
struct ICategoryIterator : CountedInterface<0, 1> {};

namespace category_iterator {
template <size_t N, class Signature>
using Op = Operation<ICategoryIterator, N, Signature>;

// Next and Restart answer the new index; Next answers 0 when the walk was already over.
inline constexpr Op<3, int32_t()> Next;
inline constexpr Op<4, Bool()> bIsValid;
inline constexpr Op<5, int32_t()> nGetCategory;  // -1 when the walk is over
inline constexpr Op<6, Bool(int32_t series, double* out)> bGetValue;
inline constexpr Op<7, int32_t(Direction)> Restart;
// False for a kept point. `to` is the category after the group.
inline constexpr Op<8, Bool(int32_t* from, int32_t* to)> bGetRange;

inline constexpr size_t kOperationCount = 9;
}  // namespace category_iterator

// Not counted: it lives as long as its chart's class. It works on that chart, whatever the `graph` arguments are.
struct IPointRunCache : Interface {};

// An iterator comes with a reference for the caller.
namespace point_run_cache {
template <size_t N, class Signature>
using Op = Operation<IPointRunCache, N, Signature>;

inline constexpr Op<1, void()> Clear;
inline constexpr Op<2, ICategoryIterator*(void* graph, int32_t series, int32_t first, int32_t last, int32_t budget,
                                          void* optionGraph)>
    pNewReducedIterator;
inline constexpr Op<3, ICategoryIterator*(Grouping, void* graph, int32_t series, int32_t first, int32_t last,
                                          int32_t minimumWidth)>
    pNewGroupedIterator;

inline constexpr size_t kOperationCount = 4;
}  // namespace point_run_cache

}  // namespace qelmar
