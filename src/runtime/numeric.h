// Real to integer, and the missing value. No other code casts a real to an integer.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace qelmar {

// Toward zero, held to the integer's range; NaN gives 0.
template <std::integral Integer = int32_t>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

// To the nearest integer, halves upward; otherwise as Truncate.
template <std::integral Integer = int32_t>
Integer Round(double value) {
    // Without std::floor, which is a slow library call on this target: every pixel of a dense series comes through
    // here.
    const double raised = value + 0.5;
    const Integer whole = Truncate<Integer>(raised);
    return static_cast<double>(whole) > raised && whole != std::numeric_limits<Integer>::min() ? whole - 1 : whole;
}

// A wider integer, held to the range of a narrower one.
template <std::integral Integer = int32_t, std::integral Wide>
constexpr Integer Saturate(Wide value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

// Pixels stay this close to 0, far outside any picture, so that sums of a few of them cannot overflow.
inline constexpr int32_t kPixelLimit = 1 << 27;

constexpr int32_t ClampPixel(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, -kPixelLimit, kPixelLimit));
}
constexpr int32_t TruncatePixel(double value) { return ClampPixel(Truncate(value)); }
inline int32_t RoundPixel(double value) { return ClampPixel(Round(value)); }

// A point without a value. The host compares this exact bit pattern, which is not that of quiet_NaN().
inline constexpr uint64_t kMissingValueBits = 0xFFF8000000000000;
inline constexpr double kMissingValue = std::bit_cast<double>(kMissingValueBits);

constexpr bool IsMissing(double value) { return std::bit_cast<uint64_t>(value) == kMissingValueBits; }

// 0, -1, 1, -2, 2 ... give 0, 1, 2, 3, 4 ...
constexpr uint32_t nZigzagIndex(int32_t n) {
    return n >= 0 ? 2 * static_cast<uint32_t>(n) : 2 * static_cast<uint32_t>(-(n + 1)) + 1;
}

}  // namespace qelmar
