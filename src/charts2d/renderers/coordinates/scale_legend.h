#pragma once

#include "model/graph.h"

namespace qelmar {

// The values that the boxes of a colour scale's legend stand for. Its entries count from 1.
class ScaleLegend {
public:
    ScaleLegend() = default;
    // Round steps through `values`, with as many boxes as fill about half of `room`.
    ScaleLegend(const Range& values, bool atSide, Size room, int32_t boxSize);

    int32_t Count() const { return count_; }
    // A column begins with the maximum, and a row ends with it.
    double Value(int32_t entry) const;
    // In a row only the two ends have room for one.
    bool HasText(int32_t entry) const { return atSide_ || entry == 1 || entry == count_; }

private:
    Range values_;
    bool atSide_ = false;
    double step_ = 0;
    int32_t count_ = 0;
};

}  // namespace qelmar
