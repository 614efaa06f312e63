#include "model/series/rearrangement.h"

#include <algorithm>
#include <numeric>

namespace qelmar {

CRearrangement::CRearrangement(int32_t first, std::vector<int32_t> from) {
    // Each cycle is followed once; a place that is settled is marked by pointing at itself.
    for (int32_t start = 0; start < std::ssize(from); ++start) {
        int32_t place = start;
        while (from[place] != place && from[place] != start) {
            const int32_t next = std::exchange(from[place], place);
            exchanges_.emplace_back(first + place, first + next);
            numbers_.Widen(first + place);
            numbers_.Widen(first + next);
            place = next;
        }
        from[place] = place;
    }
}

CRearrangement CRearrangement::Inverse() const {
    CRearrangement inverse = *this;
    std::ranges::reverse(inverse.exchanges_);
    return inverse;
}

CRearrangement CRearrangement::Then(const CRearrangement& next) const {
    CNumberRange both = numbers_;
    both.Widen(next.numbers_);
    if (both.bIsEmpty()) return *this;

    std::vector<int32_t> from(both.highest - both.lowest + 1);
    std::iota(from.begin(), from.end(), 0);
    const auto exchange = [&](int32_t a, int32_t b) { std::swap(from[a - both.lowest], from[b - both.lowest]); };
    Apply(exchange);
    next.Apply(exchange);
    return {both.lowest, std::move(from)};
}

}  // namespace qelmar
