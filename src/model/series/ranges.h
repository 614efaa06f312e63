// Ranges that start empty and widen with what they are shown.
#pragma once

#include <cstdint>
#include <limits>

namespace qelmar {

template <class T>
struct CExtent {
    T lowest = std::numeric_limits<T>::max();
    T highest = std::numeric_limits<T>::lowest();

    bool bIsEmpty() const { return highest < lowest; }

    // A NaN changes nothing.
    void Widen(T value) {
        if (value < lowest) lowest = value;
        if (value > highest) highest = value;
    }

    void Widen(const CExtent& other) {
        if (other.lowest < lowest) lowest = other.lowest;
        if (other.highest > highest) highest = other.highest;
    }
};

using CNumberRange = CExtent<int32_t>;
using CValueRange = CExtent<double>;

// Layouts and sums walk every number of a range, and their arithmetic must not overflow: stores beyond these limits
// are refused. The first is large enough for dates written YYYYMMDD.
inline constexpr int32_t kPointNumberLimit = 1 << 25;
inline constexpr int32_t kSeriesNumberLimit = 1 << 17;

constexpr bool IsStorablePoint(int32_t number) { return -kPointNumberLimit <= number && number <= kPointNumberLimit; }

}  // namespace qelmar
