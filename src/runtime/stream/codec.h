// Compressed blocks. The first byte names the method:
//
//     0        u32 length, the bytes unchanged
//     2 or 4   u32 packed length, u32 plain length, u16 0, the packed bytes
//
// Method 4 is LZW (lzw.h). Method 2 is known by its header only: there is no coder for it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qelmar::codec {

// The block is at most seven bytes longer than the input: what is short, or would grow, is stored. An input that the
// header's lengths cannot describe is std::bad_alloc.
std::vector<uint8_t> Compress(std::span<const uint8_t> plain);

// None for a block that is cut short, corrupt, or of a method without a coder. Bytes behind the block are ignored.
std::optional<std::vector<uint8_t>> Decompress(std::span<const uint8_t> block);

struct BlockLengths {
    size_t whole = 0;
    size_t plain = 0;
};

// None for an unknown method, and when `block` holds less than its header promises.
std::optional<BlockLengths> ReadLengths(std::span<const uint8_t> block);

}  // namespace qelmar::codec
