#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/series/ranges.h"

namespace qelmar {

// A reordering of numbered things, kept as exchanges of two, so that it can be done and undone without allocating.
class CRearrangement {
public:
    // What is at first + from[i] goes to first + i.
    CRearrangement(int32_t first, std::vector<int32_t> from);

    // Covers every number that is touched.
    const CNumberRange& Numbers() const { return numbers_; }
    CRearrangement Inverse() const;
    CRearrangement Then(const CRearrangement& next) const;

    template <class Exchange>
    void Apply(Exchange&& exchange) const {
        for (const auto& [a, b] : exchanges_) exchange(a, b);
    }

private:
    CNumberRange numbers_;
    std::vector<std::pair<int32_t, int32_t>> exchanges_;
};

}  // namespace qelmar
