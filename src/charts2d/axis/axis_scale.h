#pragma once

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

// The smallest that holds both.
inline Range Union(const Range& a, const Range& b) {
    return {std::min(a.minimum, b.minimum), std::max(a.maximum, b.maximum)};
}
inline IndexRange Union(const IndexRange& a, const IndexRange& b) {
    return {std::min(a.first, b.first), std::max(a.last, b.last)};
}

struct LabelRow {
    std::vector<int32_t> bandStarts;  // the tick at which each day, month or year begins; none in the first row
    int32_t height = 0;               // across the axis; 0 while the row has shown no label
};

// Where the ticks of a logarithmic value axis stand.
struct LogTicks {
    enum class Kind {
        Decades,     // 10 to the power of the origin and of each multiple of the step from it
        OneTwoFive,  // 1, 2 and 5 times each power of ten
        Even,        // each multiple of the step
    };
    Kind kind = Kind::Decades;
    double step = 1;
    int32_t origin = 0;  // in decades

    bool operator==(const LogTicks&) const = default;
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
    Range savedRange;  // from before a zoom; all zero when there is none
    LogTicks logTicks;

    // The first holds the ticks' own labels. A time axis adds one for each larger unit.
    std::vector<LabelRow> rows = std::vector<LabelRow>(1);

    int32_t ToPixel(double value) const { return RoundPixel(value * pixelScale + pixelOffset); }
    double ToValue(int32_t pixel) const { return pixelScale == 0 ? 0 : (pixel - pixelOffset) / pixelScale; }
    double PixelsPerStep() const { return std::abs(pixelScale) * step; }

    // How far from the axis a row begins.
    int32_t nGetRowOffset(size_t row) const {
        int64_t offset = 0;
        for (size_t above = 0; above < row && above < rows.size(); ++above) offset += rows[above].height;
        return ClampPixel(offset);
    }
};

}  // namespace qelmar
