#include "runtime/stream/keyed_stage.h"

#include <algorithm>
#include <vector>

#include "runtime/stream/little_endian.h"
#include "runtime/text/code_pages.h"

namespace qelmar {
namespace {

// A block can only be read by a build that has the same values.
constexpr CXKeyedStage::Key kDefaultKey = {0x6B, 0x1E, 0xD4, 0x37, 0x92, 0xA9, 0x05, 0xFC,
                                           0x48, 0xE3, 0x7A, 0xB1, 0x2D, 0xC6, 0x5F, 0x80};
constexpr CXKeyedStage::Key kInnerKey = {0xB7, 0x42, 0x0D, 0xE8, 0x59, 0x9C, 0x23, 0x76,
                                         0xF1, 0x3A, 0xAF, 0x64, 0xCB, 0x10, 0x85, 0xDE};
constexpr int kFirstByteModulus = 61;
constexpr uint8_t kMiddleAddend = 0x5B;
constexpr uint8_t kSingleByteOffset = 0x2F;

constexpr uint8_t Low(uint64_t value) { return static_cast<uint8_t>(value); }

template <class Unit>
std::span<const uint8_t> BytesOf(std::basic_string_view<Unit> text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size() * sizeof(Unit)};
}

}  // namespace

CXKeyedStage CXKeyedStage::ForStreams() { return CXKeyedStage(nDeriveKeyFromText(L"" QELMAR_STREAM_KEY)); }

void CXKeyedStage::bSetKeyBytes(std::span<const uint8_t> bytes) {
    Key key = {};
    std::copy_n(bytes.begin(), std::min(bytes.size(), key.size()), key.begin());
    key_ = key;
}

uint8_t CXKeyedStage::SingleByteMask() const {
    uint64_t sum = 0;
    for (size_t at = 0; at < key_.size(); at += sizeof(uint32_t)) sum += LoadUInt32(&key_[at]);
    return Low(sum + (sum >> 16));
}

// Two cursors cross the bytes from both ends, each chaining a byte to its neighbour and to the one under the other.
void CXKeyedStage::vForwardTransform(std::span<uint8_t> bytes) const {
    if (bytes.size() == 1) bytes[0] = SingleByteMask() ^ Low(bytes[0] - kSingleByteOffset);
    if (bytes.size() < 2) return;

    bytes.front() = Low(bytes.back() + bytes.front()) ^ key_.back();
    for (size_t front = 1; front < bytes.size(); ++front) {
        const size_t back = bytes.size() - 1 - front, step = front - 1;
        const bool middle = front == back;
        bytes[front] = Low(bytes[front - 1] + bytes[front] + (middle ? 0 : bytes[back])) ^ FromBack(step);
        bytes[back] = Low(bytes[front] + (middle ? kMiddleAddend : bytes[back])) ^ FromFront(step);
    }
}

void CXKeyedStage::vInverseTransform(std::span<uint8_t> bytes) const {
    if (bytes.size() == 1) bytes[0] = Low((SingleByteMask() ^ bytes[0]) + kSingleByteOffset);
    if (bytes.size() < 2) return;

    for (size_t front = bytes.size() - 1; front >= 1; --front) {
        const size_t back = bytes.size() - 1 - front, step = front - 1;
        const bool middle = front == back;
        bytes[back] = Low((bytes[back] ^ FromFront(step)) - (middle ? kMiddleAddend : bytes[front]));
        bytes[front] = Low((bytes[front] ^ FromBack(step)) - bytes[front - 1] - (middle ? 0 : bytes[back]));
    }
    bytes.front() = Low((bytes.front() ^ key_.back()) - bytes.back());
}

CXKeyedStage::Key CXKeyedStage::vDeriveKey(std::span<const uint8_t> bytes) {
    Key key = kDefaultKey;
    if (bytes.empty()) return key;

    std::vector mixed(bytes.begin(), bytes.end());
    mixed[0] = Low(static_cast<int8_t>(mixed[0]) % kFirstByteModulus);
    for (size_t i = 1; i < mixed.size(); ++i) mixed[i] ^= mixed[i - 1];
    CXKeyedStage(kInnerKey).vForwardTransform(mixed);

    const size_t rounds = std::max(mixed.size(), key.size());
    for (size_t i = 0; i < rounds; ++i) {
        key[i % key.size()] = Low(mixed[i % mixed.size()] + key[(i + 1) % key.size()]) ^ Low(rounds * i);
    }
    return key;
}

CXKeyedStage::Key CXKeyedStage::nDeriveKeyFromText(std::string_view text) { return vDeriveKey(BytesOf(text)); }

CXKeyedStage::Key CXKeyedStage::nDeriveKeyFromText(std::wstring_view text) {
    if (!bIsCp1252Text(text)) return vDeriveKey(BytesOf(text));
    return nDeriveKeyFromText(WideToMultiByte(text, code_page::kWestern));
}

}  // namespace qelmar
