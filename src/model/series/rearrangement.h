#pragma once

#include <cstdint>
#include <vector>

#include "model/series/ranges.h"

namespace qelmar {

// A reordering of numbered things, kept as the stretches of consecutive numbers that move together. A sort of a few
// categories far apart moves the long runs of empty numbers between them as a few stretches, so that what it costs
// follows what is there, not the distance between.
class CRearrangement {
public:
    // `length` numbers from `from` on go to `to` on.
    struct Stretch {
        int32_t from = 0;
        int32_t to = 0;
        int32_t length = 0;
    };

    CRearrangement() = default;
    // What is at first + from[i] goes to first + i.
    CRearrangement(int32_t first, const std::vector<int32_t>& from);
    // The stretches must not overlap, and together they must move their numbers onto themselves; the numbers outside
    // them stay where they are.
    explicit CRearrangement(std::vector<Stretch> stretches);

    // Covers every number that moves.
    const CNumberRange& Numbers() const { return numbers_; }
    bool bIsIdentity() const { return stretches_.empty(); }
    int32_t nDestination(int32_t number) const;
    CRearrangement Inverse() const;
    CRearrangement Then(const CRearrangement& next) const;

private:
    // By their first number, and none that stays.
    void Settle();

    std::vector<Stretch> stretches_;
    CNumberRange numbers_;
};

}  // namespace qelmar
