#pragma once

#include <cstdint>

namespace qelmar {

// An exact amount: an 80-bit two's-complement count of millionths, least significant word first.
struct CXCurrency {
    uint16_t words[5] = {};

    constexpr bool IsNegative() const { return words[4] >> 15; }
    constexpr bool operator==(const CXCurrency&) const = default;
};
static_assert(sizeof(CXCurrency) == 10);

}  // namespace qelmar
