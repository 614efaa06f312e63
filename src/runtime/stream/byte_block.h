#pragma once

#include <cstddef>
#include <cstdint>

namespace qelmar {

struct IAllocator;

// A block of bytes from the host's allocator, or from the process heap when none is bound.
class ByteBlock {
public:
    ByteBlock() = default;
    ByteBlock(const ByteBlock&) = delete;
    ByteBlock& operator=(const ByteBlock&) = delete;
    ~ByteBlock() { Free(); }

    uint8_t* Data() const { return data_; }
    size_t Capacity() const { return capacity_; }

    // Keeps the contents that fit. A refusal throws std::bad_alloc and leaves the block as it was.
    void Reallocate(size_t capacity);
    void Free() noexcept;

private:
    uint8_t* data_ = nullptr;
    size_t capacity_ = 0;
    IAllocator* allocator_ = nullptr;  // where the data came from; null for the process heap
};

}  // namespace qelmar
