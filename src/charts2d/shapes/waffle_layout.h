// The waffle's geometry: a grid of cells, numbered from 0 at the bottom left, row by row upward.
#pragma once

#include "charts2d/whole/category_view.h"
#include "qelmar/geometry.h"
#include "qelmar/settings.h"

namespace qelmar {

struct WaffleGrid {
    int32_t columns = 0;  // both are 0 when the plot is less than a pixel across
    int32_t rows = 0;
    PointF origin;  // the bottom left corner of cell 0
    SizeF pitch;
    int32_t gap = 0;  // above each cell and to its right

    int64_t CellCount() const { return int64_t{columns} * rows; }
    RectF Cell(int64_t number) const;
    // A cell's gaps count as part of it.
    std::optional<int64_t> CellAt(Point pixel) const;
    // The first and the last column and row of the cells that meet `area`, a cell to spare on either side; first past
    // last when none do.
    struct Span {
        int64_t first;
        int64_t last;
    };
    std::pair<Span, Span> CellsMeeting(const Rect& area) const;
};

WaffleGrid ComputeCells(const Rect& plot, const CParamRecord& chart, int32_t spacing);

// The cells first to end - 1 are the category's.
struct CellRun {
    int32_t category = 0;
    double value = 0;
    int64_t first = 0;
    int64_t end = 0;
};

struct WaffleShares {
    double total = 0;           // of the positive values; a lone category is a share of at least 100
    std::vector<CellRun> runs;  // one for each positive value
    int64_t firstFree = 0;
};

WaffleShares ShareOutCells(std::span<const CategoryItem> items, int64_t cellCount);

}  // namespace qelmar
