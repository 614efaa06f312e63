// What a chart of one series shows: series 1 over the visible categories, read once for a paint.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "qelmar/colour.h"

namespace qelmar {

class CGraph;

inline constexpr int32_t kShownSeries = 1;

struct CategoryItem {
    int32_t category = 0;
    std::optional<double> value;  // as CGraph::bGetPointValue gives it
    std::wstring label;
    Colour colour = kBlack;  // CGraph::nGetCategoryColour
    int32_t offset = 0;      // CGraph::nGetSeriesWidthPercent: how far a slice is pushed out
};

// Where a chart gives the categories without a value a place too, no more than this many of them are listed: no chart
// shows more, and two stray category numbers can have millions of empty ones between them.
inline constexpr int32_t kEmptyCategoriesShown = 1'000;

// One item for each visible category with a value, and for each without one up to kEmptyCategoriesShown of them.
std::vector<CategoryItem> ViewCategories(const CGraph& graph);
// Only those with a value. Two stray category numbers can have millions of empty ones between them.
std::vector<CategoryItem> ViewCategoriesWithValue(const CGraph& graph);

// The sum of the absolute values.
double ComputeValueSum(std::span<const CategoryItem> items);

// The colour of the category's point, else that of the series with the category's number, else the palette's.
Colour nGetSliceCategoryColour(const CGraph& graph, int32_t category);
// The category's own offset or the chart's; without one, room for a wide outline that follows the fill.
int32_t nGetSliceOffset(const CGraph& graph, int32_t category);

// Legend entries are ranks: 1 is the first visible category.
int32_t CategoryOfRank(const CGraph& graph, int32_t rank);
// The next rank whose category has a value, or -1: nGetNextCategory of a legend that leaves out the others.
int32_t NextRankWithValue(const CGraph& graph, int32_t rank);

}  // namespace qelmar
