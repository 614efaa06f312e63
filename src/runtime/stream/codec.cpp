#include "runtime/stream/codec.h"

#include <new>

#include "runtime/stream/little_endian.h"
#include "runtime/stream/lzw.h"

namespace qelmar::codec {
namespace {

enum Method : uint8_t { kStored = 0, kWithoutCoder = 2, kLzw = 4 };

#pragma pack(push, 1)
struct StoredHeader {
    Method method = kStored;
    uint32_t length = 0;
};

struct PackedHeader {
    Method method = kLzw;
    uint32_t packedLength = 0;
    uint32_t plainLength = 0;
    uint16_t reserved = 0;
};
#pragma pack(pop)
static_assert(sizeof(StoredHeader) == 5 && sizeof(PackedHeader) == 11);

constexpr size_t kShortestPacked = 20;
constexpr size_t kLongestPlain = UINT32_MAX - sizeof(PackedHeader);
// Packing is given up when the block has grown to this much more than the input.
constexpr size_t kGiveUpExcess = 3;

template <class Header>
std::vector<uint8_t> MakeBlock(const Header& header, std::span<const uint8_t> body) {
    std::vector<uint8_t> block(sizeof(header) + body.size());
    std::memcpy(block.data(), &header, sizeof(header));
    std::copy(body.begin(), body.end(), block.begin() + sizeof(header));
    return block;
}

}  // namespace

std::vector<uint8_t> Compress(std::span<const uint8_t> plain) {
    if (plain.size() > kLongestPlain) throw std::bad_alloc();
    const auto length = static_cast<uint32_t>(plain.size());
    if (length >= kShortestPacked) {
        if (const auto packed = lzw::Encode(plain, length + kGiveUpExcess - sizeof(PackedHeader))) {
            return MakeBlock(PackedHeader{kLzw, static_cast<uint32_t>(packed->size()), length}, *packed);
        }
    }
    return MakeBlock(StoredHeader{kStored, length}, plain);
}

std::optional<BlockLengths> ReadLengths(std::span<const uint8_t> block) {
    if (block.size() < sizeof(StoredHeader)) return std::nullopt;
    const bool stored = block[0] == kStored;
    if (!stored && block[0] != kWithoutCoder && block[0] != kLzw) return std::nullopt;

    const size_t body = LoadUInt32(&block[offsetof(PackedHeader, packedLength)]);
    const size_t whole = body + (stored ? sizeof(StoredHeader) : sizeof(PackedHeader));
    if (whole > block.size()) return std::nullopt;
    return BlockLengths{whole, stored ? body : LoadUInt32(&block[offsetof(PackedHeader, plainLength)])};
}

std::optional<std::vector<uint8_t>> Decompress(std::span<const uint8_t> block) {
    const auto lengths = ReadLengths(block);
    if (!lengths || block[0] == kWithoutCoder) return std::nullopt;
    block = block.first(lengths->whole);
    if (block[0] == kLzw) return lzw::Decode(block.subspan(sizeof(PackedHeader)), lengths->plain);
    return std::vector(block.begin() + sizeof(StoredHeader), block.end());
}

}  // namespace qelmar::codec
