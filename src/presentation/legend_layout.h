// The geometry of a legend: how its entries are arranged, and where each one's symbol and text lie.
#pragma once

#include <span>
#include <vector>

#include "qelmar/geometry.h"
#include "runtime/numeric.h"

namespace qelmar {

struct LegendMetrics {
    int32_t outerMargin = 0;  // on both sides, across the edge that the legend is docked to
    int32_t symbolWidth = 0;
    int32_t gap = 0;
    bool atSide = false;   // the entries prefer one column to one row
    bool compact = false;  // a scale: the symbols touch, and the first text stands before its symbol
};

// Texts of one size, for `count` entries in a row: a legend may hold millions alike.
struct LegendTexts {
    Size size;
    int64_t count = 1;
};

struct LegendItem {
    Rect symbol;
    Rect text;
    int64_t place = 0;  // among all entries, from 0
};

inline constexpr Rect kAllPixels{-kPixelLimit, -kPixelLimit, kPixelLimit, kPixelLimit};

class LegendLayout {
public:
    // Takes the fewest columns (at a side) or rows that fit into `room`; one when no number does.
    LegendLayout(const LegendMetrics& metrics, std::vector<LegendTexts> texts, Size room);

    // With the outer margins.
    Size MeasuredSize() const { return SizeFor(grid_); }
    // The first entries, as far as they lie inside the frame; none from the first that lies wholly past the end of
    // `shown`, the part of the drawing that is seen, where all that follow lie too. Of entries that stand on one
    // another, nothing across, only the last is given: it is the one that shows.
    std::vector<LegendItem> Items(const Rect& frame, const Rect& shown = kAllPixels) const;

private:
    struct Grid {
        int64_t rows;
        int64_t columns;
    };

    Grid ChooseGrid(Size room) const;
    Size SizeFor(Grid grid) const;
    int64_t ColumnPitch() const { return int64_t{metrics_.symbolWidth} + 2 * metrics_.gap + largestText_.width; }
    int32_t RowGap() const;
    int32_t EntryGap() const { return metrics_.compact ? 0 : metrics_.gap; }
    LegendItem Item(const Rect& frame, int64_t row, int64_t symbolLeft, int64_t textLeft, int32_t textWidth) const;
    LegendItem GridItem(const Rect& frame, int64_t index) const;
    LegendItem RowItem(const Rect& frame, std::span<const LegendItem> before, int32_t textWidth) const;
    int64_t LastOnSamePlace(const Rect& frame, const LegendItem& item, int64_t last, int32_t textWidth) const;

    LegendMetrics metrics_;
    std::vector<LegendTexts> texts_;
    int64_t count_ = 0;
    Size largestText_;
    int64_t totalTextWidth_ = 0;
    Grid grid_;
};

}  // namespace qelmar
