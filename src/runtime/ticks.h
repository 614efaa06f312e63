// The one walk over the ticks of an axis or the lines of a grid.
#pragma once

#include <cstdint>
#include <ranges>

namespace qelmar {

inline constexpr int32_t kMaxTicks = 10'000;

// Whether `step` is finite and positive and cuts `span` into at most kMaxTicks pieces. An axis replaces any other
// step by its automatic one.
bool IsUsableStep(double step, double span);

// How many of start, start + step, ... do not pass `end`; 0 when the step is not usable.
int32_t CountTicks(double start, double end, double step);

// Those values. Each is computed from its index, so rounding errors do not add up and the walk always ends.
inline auto Ticks(double start, double end, double step) {
    return std::views::iota(0, CountTicks(start, end, step)) |
           std::views::transform([=](int32_t i) { return start + i * step; });
}

}  // namespace qelmar
