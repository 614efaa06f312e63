/*
 * Hands out strings and plain blocks behind one header layout, and enters each block in the ledger
 * under its kind. The allocating operations in kTable go through ResizeBlock, which the ledger can
 * refuse; the host's own strings go straight to NewBlock. Strings are shared by the count in their
 * header, and the last release deletes the block.
 */
#include "devhost/allocator.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

#include "devhost/ledger.h"
#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

constexpr char kString[] = "string";
constexpr char kPlainBlock[] = "plain block";

// Both kinds of block have a string's header, which holds their size.
void* NewBlock(const char* kind, size_t capacity) {
    // The header keeps the size in 32 bits.
    if (capacity > UINT32_MAX) throw std::bad_alloc();
    void* memory = operator new(sizeof(HostStringHeader) + capacity + kHostStringTerminatorBytes);
    TheLedger().Add(kind);
    // The caller gets the address just past the header, from which HeaderOf finds the way back and
    // DeleteBlock the start of the memory.
    return new (memory) HostStringHeader{.capacityBytes = static_cast<uint32_t>(capacity)} + 1;
}

void DeleteBlock(const char* kind, const void* block) {
    if (!block) return;
    TheLedger().Remove(kind);
    operator delete(&HeaderOf(block));
}

// A block always moves, so that a stale pointer to it shows. Null when the request is refused.
void* ResizeBlock(const char* kind, void* old, size_t capacity) {
    if (TheLedger().FailsToAllocate()) return nullptr;
    void* block = Guarded([&] { return NewBlock(kind, capacity); });
    // On failure the old block stays as it was, still owned by the caller.
    if (!block || !old) return block;

    const HostStringHeader& header = HeaderOf(old);
    // Going from 20 bytes to 6 or from 6 to 20 copies 6, plus the terminator's room that both
    // blocks have beyond their capacity.
    std::memcpy(block, old, std::min<size_t>(header.capacityBytes, capacity) + kHostStringTerminatorBytes);
    HeaderOf(block) = header;
    // The copied header brings the length and the reference count along, but also the old
    // capacity.
    HeaderOf(block).capacityBytes = static_cast<uint32_t>(capacity);
    DeleteBlock(kind, old);
    return block;
}

ERuntimeStatus Store(void** holder, void* block) {
    // A failed request leaves the holder with the string it had.
    if (!block) return ERuntimeStatus::NoMemory;
    *holder = block;
    return ERuntimeStatus::Ok;
}

using Request = const HostAllocRequest*;

const auto kTable =
    Table<IAllocator, allocator::kOperationCount>()
        .Add(allocator::Free, [](IAllocator&, void* text) { DeleteBlock(kString, text); })
        .Add(allocator::Allocate, [](IAllocator&, void** text, uint32_t bytes,
                                     uint32_t) { return Store(text, ResizeBlock(kString, nullptr, bytes)); })
        .Add(allocator::Reallocate,
             [](IAllocator&, void** text, uint32_t bytes, uint32_t) {
                 // Resizing deletes the old block, to which the other holders still point.
                 if (*text && HeaderOf(*text).references != 1) TheLedger().Complain("a shared string was reallocated");
                 return Store(text, ResizeBlock(kString, *text, bytes));
             })
        .Add(allocator::AllocateBytes,
             [](IAllocator&, size_t bytes, Request) { return ResizeBlock(kPlainBlock, nullptr, bytes); })
        .Add(allocator::ReallocateBytes,
             [](IAllocator&, void* block, size_t bytes, Request) { return ResizeBlock(kPlainBlock, block, bytes); })
        .Add(allocator::FreeBytes, [](IAllocator&, void* block, Request) { DeleteBlock(kPlainBlock, block); });

}  // namespace

IAllocator* TheAllocator() {
    static IAllocator instance{{kTable.Slots()}};
    return &instance;
}

void* NewStringBlock(const void* bytes, size_t count) {
    // No bytes need no block, so an empty text has no entry in the ledger.
    if (count == 0) return nullptr;
    auto* text = static_cast<char*>(NewBlock(kString, count));
    std::memcpy(text, bytes, count);
    std::memset(text + count, 0, kHostStringTerminatorBytes);
    HeaderOf(text).lengthBytes = static_cast<uint32_t>(count);
    return text;
}

void* ShareStringBlock(const void* text) {
    if (text) ++std::atomic_ref(HeaderOf(text).references);
    return const_cast<void*>(text);
}

void ReleaseStringBlock(const void* text) {
    // The count drops atomically, so just one release sees zero.
    if (text && --std::atomic_ref(HeaderOf(text).references) == 0) DeleteBlock(kString, text);
}

}  // namespace qelmar::devhost
