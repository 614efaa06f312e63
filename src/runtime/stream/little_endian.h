#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace qelmar {

static_assert(std::endian::native == std::endian::little);

// From an address of any alignment.
inline uint32_t LoadUInt32(const uint8_t* bytes) {
    uint32_t value;
    std::memcpy(&value, bytes, sizeof(value));
    return value;
}

}  // namespace qelmar
