#include "runtime/stream/byte_block.h"

#include <cstdlib>
#include <new>
#include <utility>

#include "runtime/host_services.h"

namespace qelmar {
namespace {

constexpr HostAllocRequest kRequest;

}  // namespace

void ByteBlock::Reallocate(size_t capacity) {
    if (capacity == 0) return Free();
    if (!data_) allocator_ = Host().allocator;

    void* block = nullptr;
    if (!allocator_) {
        block = std::realloc(data_, capacity);
    } else if (allocator_ == Host().allocator) {
        block = data_ ? allocator::ReallocateBytes(allocator_, data_, capacity, &kRequest)
                      : allocator::AllocateBytes(allocator_, capacity, &kRequest);
    }
    if (!block) throw std::bad_alloc();
    data_ = static_cast<uint8_t*>(block);
    capacity_ = capacity;
}

void ByteBlock::Free() noexcept {
    capacity_ = 0;
    void* block = std::exchange(data_, nullptr);
    if (!allocator_) return std::free(block);
    // An allocator that is no longer bound may be gone, and its blocks with it.
    if (block && allocator_ == Host().allocator) allocator::FreeBytes(allocator_, block, &kRequest);
}

}  // namespace qelmar
