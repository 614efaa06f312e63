// A series of the program is a run of internal series: one for each value that its points have.
#pragma once

#include <cstdint>

#include "runtime/numeric.h"

namespace qelmar::functions {

inline constexpr int32_t kPair = 2;
inline constexpr int32_t kTriple = 3;
inline constexpr int32_t kQuadruple = 4;

// The internal series of value `index`, counted from 0. A number that would overflow ends up out of every range.
constexpr int32_t InternalSeries(int32_t series, int32_t groupSize, int32_t index = 0) {
    return Saturate((int64_t{series} - 1) * groupSize + 1 + index);
}

}  // namespace qelmar::functions
