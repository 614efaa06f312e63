#pragma once

#include <cstddef>

#include "qelmar/chart_types.h"
#include "qelmar/interface.h"

namespace qelmar {

// The text is a host string, which the engine replaces and the caller releases.
struct CAxisLabelRecord {
    wchar_t* text = nullptr;
    double value = 0;
};
static_assert(sizeof(CAxisLabelRecord) == 16 && offsetof(CAxisLabelRecord, value) == 8);

// The texts that a program has put in place of tick labels. Not counted: they live as long as their chart's class.
struct IAxisLabels : Interface {};

// Operations 0 and 1 do nothing and answer 0.
namespace axis_labels {
template <size_t N, class Signature>
using Op = Operation<IAxisLabels, N, Signature>;

inline constexpr Op<2, int32_t(Axis)> nGetCount;
// Fills `out` and answers the stored entry; null for an index that has none.
inline constexpr Op<3, const CAxisLabelRecord*(Axis, int32_t index, CAxisLabelRecord* out)> GetEntry;

inline constexpr size_t kOperationCount = 4;
}  // namespace axis_labels

}  // namespace qelmar
