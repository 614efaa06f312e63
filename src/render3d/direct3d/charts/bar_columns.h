// The columns of a bar chart. When a bar for each category would be more than a scene holds, each column stands for a
// group of neighbouring categories, as bars on a dense flat axis do.
#pragma once

#include <optional>

#include "model/iterators.h"

namespace qelmar {

class CGraph;
struct Range;

class BarColumns {
public:
    // Of the visible categories, with at most `barsPerColumn` drawables in each column and `room` in all.
    BarColumns(const CGraph& graph, int64_t barsPerColumn, int64_t room);

    int32_t Count() const { return count_; }
    bool IsGrouped() const { return size_ > 1; }
    // From 0.
    CategoryRun Run(int32_t rank) const;
    // Of a group, the chart's grouping, or the sum when it has none; none when no category has a value.
    std::optional<double> Value(int32_t series, int32_t rank) const;
    // The lowest of series 1 and the highest of series 2 over the categories whose range is whole.
    std::optional<Range> MinMaxRange(int32_t rank) const;

private:
    const CGraph& graph_;
    int32_t first_;
    int32_t categories_;
    int32_t size_;
    int32_t count_;
};

}  // namespace qelmar
