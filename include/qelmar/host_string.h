// The counted strings that the host and the engine share. A string is one pointer to its text, null when empty; this
// header lies in front of the text, and two zero bytes follow it. The blocks come from the host's allocator.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qelmar {

struct HostStringHeader {
    // A property of the text that only the host sets and reads. Editing the end of the text takes it away.
    static constexpr uint32_t kHostMark = 0x01;
    // What the host has cached about the text. Whoever changes the text clears these flags and the cache words.
    static constexpr uint32_t kCacheFlags = 0x1C;
    static constexpr uint32_t kSecondCacheInUse = 0x10;

    uint32_t secondCache = 0;
    uint32_t firstCache = 0;
    uint32_t flags = 0;
    // Read and changed atomically; a block with several is never written. Whoever keeps a text adds one, and
    // whoever lets it go takes one away; who takes the last frees the block, the engine through allocator::Free.
    uint32_t references = 1;
    uint32_t capacityBytes = 0;
    uint32_t lengthBytes = 0;
};
static_assert(sizeof(HostStringHeader) == 24 && offsetof(HostStringHeader, flags) == 8 &&
              offsetof(HostStringHeader, references) == 12 && offsetof(HostStringHeader, lengthBytes) == 20);

inline constexpr size_t kMaxHostStringUnits = 0x7FFFFEFF;
inline constexpr size_t kHostStringTerminatorBytes = 2;

inline HostStringHeader& HeaderOf(const void* text) {
    return static_cast<HostStringHeader*>(const_cast<void*>(text))[-1];
}

}  // namespace qelmar
