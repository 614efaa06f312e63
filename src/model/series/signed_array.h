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

    // The first index from `index` on that lies in a page; none when there is none.
    std::optional<size_t> nNextSlot(size_t index) const {
        while (index < end_) {
            const size_t b = index >> (kPageBits + kBlockBits);
            if (!blocks_[b]) {
                index = (b + 1) << (kPageBits + kBlockBits);
            } else if (!pFindPage(index)) {
                index = ((index >> kPageBits) + 1) << kPageBits;
            } else {
                return index;
            }
        }
        return std::nullopt;
    }

    // The last index up to `index` that lies in a page; none when there is none.
    std::optional<size_t> nPreviousSlot(size_t index) const {
        if (end_ == 0) return std::nullopt;
        for (index = std::min(index, end_ - 1);; --index) {
            const size_t b = index >> (kPageBits + kBlockBits);
            if (!blocks_[b]) {
                index = b << (kPageBits + kBlockBits);
            } else if (!pFindPage(index)) {
                index = (index >> kPageBits) << kPageBits;
            } else {
                return index;
            }
            if (index == 0) return std::nullopt;
        }
    }

    // Shows `visit` the index of every slot that lies in a page, with the slot, in rising order.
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

    const Page* pFindPage(size_t index) const {
        const size_t b = index >> (kPageBits + kBlockBits);
        if (b >= blocks_.size() || !blocks_[b]) return nullptr;
        return blocks_[b]->pages[(index >> kPageBits) & (kBlockSize - 1)].get();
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

    // The first number from `number` on, up to `last`, that may hold something other than a default T; past `last`
    // when none does. Lets a walk over a range pass over the stretches that were never written.
    int32_t nNextSlot(int32_t number, int32_t last) const {
        const auto within = [&](int64_t next) {
            return static_cast<int32_t>(std::min<int64_t>(next, int64_t{last} + 1));
        };
        if (number > last) return number;
        if (number < 0) {
            // Rising numbers below 0 are falling indexes of the other half.
            if (const auto index = halves_[1].nPreviousSlot(Index(number)))
                return within(~static_cast<int64_t>(*index));
            number = 0;
        }
        const auto index = halves_[0].nNextSlot(Index(number));
        return within(index ? static_cast<int64_t>(*index) : int64_t{last} + 1);
    }

    // The same downwards: the last number from `number` down to `first`; below `first` when none.
    int32_t nPreviousSlot(int32_t number, int32_t first) const {
        const auto within = [&](int64_t found) {
            return static_cast<int32_t>(std::max<int64_t>(found, int64_t{first} - 1));
        };
        if (number < first) return number;
        if (number >= 0) {
            if (const auto index = halves_[0].nPreviousSlot(Index(number))) return within(static_cast<int64_t>(*index));
            number = -1;
        }
        const auto index = halves_[1].nNextSlot(Index(number));
        return within(index ? ~static_cast<int64_t>(*index) : int64_t{first} - 1);
    }

    // Shows `visit` every number that has a slot, with the slot.
    template <class Visit>
    void ForEachSlot(Visit&& visit) const {
        halves_[1].ForEachSlot([&](size_t index, const T& slot) { visit(~static_cast<int32_t>(index), slot); });
        halves_[0].ForEachSlot([&](size_t index, const T& slot) { visit(static_cast<int32_t>(index), slot); });
    }

private:
    static size_t Index(int32_t number) { return static_cast<size_t>(number < 0 ? ~number : number); }

    CPagedSlots<T> halves_[2];
};

}  // namespace qelmar
