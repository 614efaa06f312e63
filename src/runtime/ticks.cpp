#include "runtime/ticks.h"

#include "runtime/numeric.h"

namespace qelmar {

bool IsUsableStep(double step, double span) {
    return std::isfinite(step) && step > 0 && std::abs(span) / step <= kMaxTicks;
}

int32_t CountTicks(double start, double end, double step) {
    if (!(end >= start) || !IsUsableStep(step, end - start)) return 0;
    // 0.3 / 0.1 falls just short of 3: a tick that misses the end by a rounding error still counts.
    constexpr double kTolerance = 1e-9;
    return Truncate((end - start) / step + kTolerance) + 1;
}

}  // namespace qelmar
