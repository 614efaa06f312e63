// LZW with codes of 9 to 16 bits, packed from the lowest bit up.
//
// Code 0 restarts the dictionary, 1 to 256 are the single bytes, 257 ends the data and the rest are dictionary strings.
// A full dictionary is kept for as long as the compression ratio improves.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qelmar::lzw {

// None as soon as the codes of the strings fill `giveUpAt` bytes.
std::optional<std::vector<uint8_t>> Encode(std::span<const uint8_t> plain, size_t giveUpAt);

// None unless the codes make exactly `length` bytes. Memory is taken as they come, not on the word of `length`.
std::optional<std::vector<uint8_t>> Decode(std::span<const uint8_t> packed, size_t length);

}  // namespace qelmar::lzw
