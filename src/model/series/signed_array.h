#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "model/series/ranges.h"

namespace qelmar {

// Whether a slot holds what it held before it was written. A kind of slot whose default is not equal to itself says
// so with an overload of its own.
template <class T>
bool IsUnsetSlot(const T& slot) {
    return slot == T{};
}

// Slots by index, in pages that are made when one of their slots is first asked for. A page table: one value far out
// costs a page or two, not the room of every index below it, and a walk passes over the pages that were never made.
template <class T>
class CPagedSlots {
public:
    static constexpr size_t kPageBits = 8;
    static constexpr size_t kBlockBits = 8;
    static constexpr size_t kPageSize = size_t{1} << kPageBits;
    static constexpr size_t kBlockSize = size_t{1} << kBlockBits;

    CPagedSlots() = default;
    CPagedSlots(CPagedSlots&&) noexcept = default;
    CPagedSlots& operator=(CPagedSlots&&) noexcept = default;
    CPagedSlots(const CPagedSlots& other) : blocks_(other.blocks_.size()), end_(other.end_) {
        for (size_t b = 0; b < blocks_.size(); ++b) {
            if (const Block* block = other.blocks_[b].get()) blocks_[b] = std::make_unique<Block>(*block);
        }
    }
    CPagedSlots& operator=(const CPagedSlots& other) { return *this = CPagedSlots(other); }

    const T* pFind(size_t index) const {
        const Page* page = pFindPage(index);
        return page ? &(*page)[index & (kPageSize - 1)] : nullptr;
    }

    T& operator[](size_t index) {
        std::unique_ptr<Block>& block = BlockSlot(index >> (kPageBits + kBlockBits));
        if (!block) block = std::make_unique<Block>();
        std::unique_ptr<Page>& page = block->pages[(index >> kPageBits) & (kBlockSize - 1)];
        if (!page) page = std::make_unique<Page>();
        end_ = std::max(end_, index + 1);
        return (*page)[index & (kPageSize - 1)];
    }

    // One past the highest index that was given a slot.
    size_t End() const { return end_; }

    // The first index from `index` up to `last` whose slot holds something; none when there is none. Only the pages
    // that were made are looked into, and the search ends at `last`, however far the slots reach beyond it.
    std::optional<size_t> nNextSlot(size_t index, size_t last = SIZE_MAX) const {
        const size_t end = last < end_ ? last + 1 : end_;
        while (index < end) {
            const Page* page = pFindPage(index);
            if (!page) {
                index = pFindBlock(index) ? PageStart(index) + kPageSize : BlockStart(index) + kBlockSpan;
                continue;
            }
            const size_t pageEnd = std::min(end, PageStart(index) + kPageSize);
            for (; index < pageEnd; ++index) {
                if (!IsUnsetSlot((*page)[index & (kPageSize - 1)])) return index;
            }
        }
        return std::nullopt;
    }

    // The last index from `index` down to `first` whose slot holds something; none when there is none.
    std::optional<size_t> nPreviousSlot(size_t index, size_t first = 0) const {
        if (end_ == 0) return std::nullopt;
        for (index = std::min(index, end_ - 1); index >= first;) {
            const Page* page = pFindPage(index);
            const size_t start = page ? PageStart(index) : pFindBlock(index) ? PageStart(index) : BlockStart(index);
            const size_t lowest = std::max(start, first);
            if (page) {
                for (size_t at = index + 1; at-- > lowest;) {
                    if (!IsUnsetSlot((*page)[at & (kPageSize - 1)])) return at;
                }
            }
            if (lowest == 0 || lowest == first) break;
            index = lowest - 1;
        }
        return std::nullopt;
    }

    // Shows `visit` the index of every slot that holds something, with the slot, in rising order.
    template <class Visit>
    void ForEachSlot(Visit&& visit) const {
        for (auto index = nNextSlot(0); index; index = nNextSlot(*index + 1)) visit(*index, *pFind(*index));
    }

    // Drops the slots from `end` on.
    void Trim(size_t end) {
        if (end >= end_) return;
        if (Page* page = pFindPage(end)) {
            for (size_t slot = end & (kPageSize - 1); slot < kPageSize; ++slot) (*page)[slot] = T{};
        }
        const size_t firstWholePage = (end + kPageSize - 1) >> kPageBits;
        for (size_t page = firstWholePage; page << kPageBits < end_; ++page) {
            if (Block* block = blocks_[page >> kBlockBits].get()) block->pages[page & (kBlockSize - 1)].reset();
        }
        const size_t blocksKept = (firstWholePage + kBlockSize - 1) >> kBlockBits;
        if (blocks_.size() > blocksKept) blocks_.resize(blocksKept);
        end_ = end;
    }

private:
    using Page = std::array<T, kPageSize>;
    struct Block {
        Block() = default;
        Block(const Block& other) {
            for (size_t p = 0; p < kBlockSize; ++p) {
                if (other.pages[p]) pages[p] = std::make_unique<Page>(*other.pages[p]);
            }
        }
        std::array<std::unique_ptr<Page>, kBlockSize> pages;
    };

    static constexpr size_t kBlockSpan = kPageSize * kBlockSize;
    static size_t PageStart(size_t index) { return index & ~(kPageSize - 1); }
    static size_t BlockStart(size_t index) { return index & ~(kBlockSpan - 1); }

    const Block* pFindBlock(size_t index) const {
        const size_t b = index >> (kPageBits + kBlockBits);
        return b < blocks_.size() ? blocks_[b].get() : nullptr;
    }
    const Page* pFindPage(size_t index) const {
        const Block* block = pFindBlock(index);
        return block ? block->pages[(index >> kPageBits) & (kBlockSize - 1)].get() : nullptr;
    }
    Page* pFindPage(size_t index) { return const_cast<Page*>(std::as_const(*this).pFindPage(index)); }

    std::unique_ptr<Block>& BlockSlot(size_t b) {
        if (b >= blocks_.size()) blocks_.resize(b + 1);
        return blocks_[b];
    }

    std::vector<std::unique_ptr<Block>> blocks_;
    size_t end_ = 0;
};

// An array indexed by signed numbers. Its two halves are stored apart, so that the usual chart, which counts from 1,
// pays nothing for the negative one. Slots that were never written hold a default-made T.
template <class T>
class CSignedArray {
public:
    const T* pFind(int32_t number) const { return halves_[number < 0].pFind(Index(number)); }

    T& operator[](int32_t number) { return halves_[number < 0][Index(number)]; }

    // Drops the slots outside -limit..limit.
    void Trim(int32_t limit) {
        const auto kept = static_cast<size_t>(limit);
        halves_[0].Trim(kept + 1);
        halves_[1].Trim(kept);
    }

    // The lowest and the highest number that have been given a slot; 0 and -1 when none has.
    int32_t nFirstSlot() const { return -static_cast<int32_t>(halves_[1].End()); }
    int32_t nLastSlot() const { return static_cast<int32_t>(halves_[0].End()) - 1; }

    // The first number from `number` on, up to `last`, that holds something other than a default T; past `last` when
    // none does. Lets a walk over a range pass over the stretches that were never written, and costs no more than the
    // pages that lie within the range.
    int32_t nNextSlot(int32_t number, int32_t last) const {
        if (number > last) return number;
        if (number < 0) {
            // Rising numbers below 0 are falling indexes of the other half.
            if (const auto index = halves_[1].nPreviousSlot(Index(number), last < 0 ? Index(last) : 0))
                return ~static_cast<int32_t>(*index);
            if (last < 0) return Beyond(last, 1);
            number = 0;
        }
        const auto index = halves_[0].nNextSlot(Index(number), Index(last));
        return index ? static_cast<int32_t>(*index) : Beyond(last, 1);
    }

    // The same downwards: the last number from `number` down to `first`; below `first` when none.
    int32_t nPreviousSlot(int32_t number, int32_t first) const {
        if (number < first) return number;
        if (number >= 0) {
            if (const auto index = halves_[0].nPreviousSlot(Index(number), first > 0 ? Index(first) : 0))
                return static_cast<int32_t>(*index);
            if (first >= 0) return Beyond(first, -1);
            number = -1;
        }
        const auto index = halves_[1].nNextSlot(Index(number), Index(first));
        return index ? ~static_cast<int32_t>(*index) : Beyond(first, -1);
    }

    // Shows `visit` every number whose slot holds something, with the slot.
    template <class Visit>
    void ForEachSlot(Visit&& visit) const {
        halves_[1].ForEachSlot([&](size_t index, const T& slot) { visit(~static_cast<int32_t>(index), slot); });
        halves_[0].ForEachSlot([&](size_t index, const T& slot) { visit(static_cast<int32_t>(index), slot); });
    }

private:
    static size_t Index(int32_t number) { return static_cast<size_t>(number < 0 ? ~number : number); }
    // The neighbour of an end of the range, which wraps at the ends of the numbers as it always has.
    static int32_t Beyond(int32_t end, int32_t step) { return static_cast<int32_t>(int64_t{end} + step); }

    CPagedSlots<T> halves_[2];
};

}  // namespace qelmar
