#pragma once

#include <optional>
#include <vector>

#include "model/graph.h"

namespace qelmar {

// From `first` to `last`, both included: categories, or the indices of ticks.
struct IndexRange {
    int32_t first = 0;
    int32_t last = 0;

    bool Contains(int32_t index) const { return first <= index && index <= last; }
    bool operator==(const IndexRange&) const = default;
};

// One axis as the last paint laid it out.
struct CAxisScale {
    Range range;
    double step = 0;
    double crossing = 0;  // where its line stands, as a value of the other axis
    IndexRange ticks;
    double pixelOffset = 0;
    double pixelScale = 0;  // negative where pixels run against the values
    bool horizontalLabels = true;
    std::optional<Range> savedRange;  // from before a zoom

    // A time axis has further rows of labels beyond those of its ticks. Each lists the ticks that start its bands.
    std::vector<std::vector<int32_t>> bandRows;

    int32_t ToPixel(double value) const { return RoundPixel(value * pixelScale + pixelOffset); }
    double ToValue(int32_t pixel) const { return pixelScale == 0 ? 0 : (pixel - pixelOffset) / pixelScale; }
    double PixelsPerStep() const { return std::abs(pixelScale) * step; }
};

}  // namespace qelmar
