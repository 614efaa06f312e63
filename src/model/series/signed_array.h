#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/series/ranges.h"

namespace qelmar {

// An array indexed by signed numbers. Its two halves are stored apart, so that the usual chart, which counts from 1,
// pays nothing for the negative one. Slots that were never written hold a default-made T.
template <class T>
class CSignedArray {
public:
    const T* pFind(int32_t number) const {
        const std::vector<T>& half = halves_[number < 0];
        return Index(number) < half.size() ? &half[Index(number)] : nullptr;
    }

    // Grows as needed, in amortised constant time.
    T& operator[](int32_t number) {
        std::vector<T>& half = halves_[number < 0];
        if (Index(number) == half.size()) return half.emplace_back();
        if (Index(number) > half.size()) half.resize(Index(number) + 1);
        return half[Index(number)];
    }

    // Gives every number of the range a slot.
    void Cover(const CNumberRange& numbers) {
        for (const int32_t number : {numbers.lowest, numbers.highest}) (*this)[number];
    }

    void Swap(int32_t a, int32_t b) {
        Cover({a, b});
        std::swap((*this)[a], (*this)[b]);
    }

    // Makes room for the numbers up to `highest`.
    void Reserve(int32_t highest) { halves_[0].reserve(Index(highest) + 1); }

    // Drops the slots outside -limit..limit.
    void Trim(int32_t limit) {
        const auto kept = static_cast<size_t>(limit);
        if (halves_[0].size() > kept + 1) halves_[0].resize(kept + 1);
        if (halves_[1].size() > kept) halves_[1].resize(kept);
    }

    // The lowest and the highest number that have a slot; 0 and -1 when none has.
    int32_t nFirstSlot() const { return -static_cast<int32_t>(halves_[1].size()); }
    int32_t nLastSlot() const { return static_cast<int32_t>(halves_[0].size()) - 1; }

private:
    static size_t Index(int32_t number) { return static_cast<size_t>(number < 0 ? ~number : number); }

    std::vector<T> halves_[2];
};

}  // namespace qelmar
