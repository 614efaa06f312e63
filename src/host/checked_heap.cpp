// The checked build's operator new and delete, in place of the address sanitizer that this target lacks.
//
// Guard bytes around each block show an overrun when it is freed. A freed block is poisoned and waits in a
// quarantine: reading it gives pointers that crash, and writing it shows when it leaves.

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "qelmar/heap_probe.h"

namespace qelmar {
namespace {

// 256 << 20 is 268435456 bytes. A larger request is answered like one for which memory ran out.
constexpr size_t kLargestBlock = 256 << 20;
constexpr size_t kQuarantineBytes = 16 << 20;
constexpr size_t kGuardBytes = 16;
constexpr uint8_t kGuard = 0xFD;
constexpr uint8_t kUnwritten = 0xCD;
constexpr uint8_t kPoison = 0xDD;

[[noreturn]] void Fail(const char* fault) {
    std::fputs(fault, stderr);
    std::fflush(stderr);
    __builtin_trap();
}

// Comparing the bytes with themselves moved on by one shows that each equals the next, so with the
// first one right all are. A count of 1 compares nothing more.
bool IsFilledWith(const uint8_t* bytes, size_t count, uint8_t value) {
    return count == 0 || (bytes[0] == value && std::memcmp(bytes, bytes + 1, count - 1) == 0);
}

// The header lies directly before the caller's data, and its alignment makes the data fit for any
// ordinary type. With 8-byte pointers it takes 8 + 8 + 16 = 32 bytes, so the guard touches the
// data with no gap.
struct alignas(std::max_align_t) Block {
    size_t size;
    Block* nextFreed;
    uint8_t frontGuard[kGuardBytes];

    uint8_t* Data() { return reinterpret_cast<uint8_t*>(this + 1); }
    size_t Footprint() const { return sizeof(Block) + size + kGuardBytes; }
};

class SpinLock {
public:
    void lock() {
        while (taken_.test_and_set(std::memory_order_acquire)) {
        }
    }
    void unlock() { taken_.clear(std::memory_order_release); }

private:
    std::atomic_flag taken_;
};

// Memory comes straight from malloc and the freed blocks are linked through their own headers. The
// heap must not allocate with new, as it would call itself.
class CheckedHeap {
public:
    void* Allocate(size_t size) {
        // The probe may refuse a request, which lets a caller bring about want of memory on
        // purpose.
        if (size > kLargestBlock || (probe_ && probe_->bRefuses && probe_->bRefuses())) return nullptr;
        auto* block = static_cast<Block*>(std::malloc(sizeof(Block) + size + kGuardBytes));
        if (!block) return nullptr;
        block->size = size;
        block->nextFreed = nullptr;
        std::memset(block->frontGuard, kGuard, kGuardBytes);
        std::memset(block->Data(), kUnwritten, size);
        std::memset(block->Data() + size, kGuard, kGuardBytes);
        // The block is not yet known to any other thread, so the lock is needed only for the
        // count.
        const std::scoped_lock hold(lock_);
        Count(+1);
        return block->Data();
    }

    void Free(void* data) {
        if (!data) return;
        Block* block = static_cast<Block*>(data) - 1;
        // This test comes first because a poisoned guard would also fail the next one and be
        // reported as an overrun. It works while the block is still in quarantine.
        if (IsFilledWith(block->frontGuard, kGuardBytes, kPoison)) Fail("heap: a block was freed twice\n");
        if (!IsFilledWith(block->frontGuard, kGuardBytes, kGuard)) Fail("heap: written before a block\n");
        if (!IsFilledWith(block->Data() + block->size, kGuardBytes, kGuard)) Fail("heap: written past a block\n");
        std::memset(block->frontGuard, kPoison, kGuardBytes);
        std::memset(block->Data(), kPoison, block->size);

        const std::scoped_lock hold(lock_);
        Count(-1);
        (oldest_ ? newest_->nextFreed : oldest_) = block;
        // Once the list has run empty, newest_ still points to a released block. That is why the
        // link above asks oldest_, not newest_, whether there is a list.
        newest_ = block;
        quarantined_ += block->Footprint();
        // A block that alone exceeds the limit does not stay: one of 20 MiB pushes out all older
        // ones and is then released itself.
        Shrink(kQuarantineBytes);
    }

    void Attach(HeapProbe* probe) {
        const std::scoped_lock hold(lock_);
        probe_ = probe;
        // A change of 0 leaves the count alone but shows it to the new probe at once.
        Count(0);
    }

    void EmptyQuarantine() {
        const std::scoped_lock hold(lock_);
        Shrink(0);
    }

private:
    void Count(int change) {
        liveBlocks_ += change;
        if (probe_) probe_->liveBlocks = liveBlocks_;
    }

    void Shrink(size_t limit) {
        while (quarantined_ > limit) {
            Block* block = oldest_;
            // Blocks leave oldest first. Their data must still be all poison, or someone has
            // written through a stale pointer.
            if (!IsFilledWith(block->Data(), block->size, kPoison)) Fail("heap: a freed block was written\n");
            // The link and the footprint are both read from the header, so this must happen before
            // the block is released.
            oldest_ = block->nextFreed;
            quarantined_ -= block->Footprint();
            std::free(block);
        }
    }

    SpinLock lock_;
    HeapProbe* probe_ = nullptr;
    int64_t liveBlocks_ = 0;
    Block* oldest_ = nullptr;
    Block* newest_ = nullptr;
    size_t quarantined_ = 0;
};

// Constant initialisation makes the heap ready before any constructor of a static object can call
// operator new.
constinit CheckedHeap heap;

// Blocks still in quarantine at unload get their check for late writes here.
[[gnu::destructor]] void OnUnload() { heap.EmptyQuarantine(); }

}  // namespace
}  // namespace qelmar

extern "C" __declspec(dllexport) void AttachHeapProbe(qelmar::HeapProbe* probe) noexcept { qelmar::heap.Attach(probe); }

// The standard library builds the array and the non-throwing forms on these.
void* operator new(size_t size) {
    // A request for 0 bytes also gets a block of its own with guards, so null always means
    // failure.
    if (void* data = qelmar::heap.Allocate(size)) return data;
    throw std::bad_alloc();
}

void operator delete(void* data) noexcept { qelmar::heap.Free(data); }
void operator delete(void* data, size_t) noexcept { qelmar::heap.Free(data); }
