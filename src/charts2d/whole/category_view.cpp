/*
 * Reads the visible categories of series 1 into items and translates between ranks, which count
 * from 1, and category numbers. Both lists take their items from ItemOfRank, which asks the graph
 * for colour and offset, so a chart's own overrides apply. NextRankWithValue is the shared way of
 * skipping categories without a value.
 */
#include "charts2d/whole/category_view.h"

#include "model/graph.h"

namespace qelmar {
namespace {

CategoryItem ItemOfRank(const CGraph& graph, int32_t rank) {
    const int32_t category = CategoryOfRank(graph, rank);
    return {.category = category,
            .value = graph.bGetPointValue(kShownSeries, category),
            .label = graph.pszGetCategoryLabel(category),
            .colour = graph.nGetCategoryColour(category),
            .offset = graph.nGetSeriesWidthPercent(category)};
}

}  // namespace

std::vector<CategoryItem> ViewCategories(const CGraph& graph) {
    std::vector<CategoryItem> items;
    const int32_t count = graph.nGetVisibleCategoryCount();
    int32_t empty = 0;
    for (int32_t rank = 1; rank <= count; ++rank) {
        if (empty == kEmptyCategoriesShown) {
            // From here on the loop jumps from value to value. The search starts after the rank it
            // is given, hence the step back, without which the current rank would be missed.
            rank = NextRankWithValue(graph, rank - 1);
            if (rank < 0) break;
        }
        items.push_back(ItemOfRank(graph, rank));
        empty += !items.back().value;
    }
    return items;
}

std::vector<CategoryItem> ViewCategoriesWithValue(const CGraph& graph) {
    std::vector<CategoryItem> items;
    for (int32_t rank = NextRankWithValue(graph, 0); rank > 0; rank = NextRankWithValue(graph, rank)) {
        items.push_back(ItemOfRank(graph, rank));
    }
    return items;
}

double ComputeValueSum(std::span<const CategoryItem> items) {
    double sum = 0;
    // Negative values count by their size and absent ones as 0: 3, -1 and none sum to 4.
    for (const CategoryItem& item : items) sum += std::abs(item.value.value_or(0));
    return sum;
}

Colour nGetSliceCategoryColour(const CGraph& graph, int32_t category) {
    const Colour own = graph.nGetPointOwnColour(kShownSeries, category);
    if (own != kColourNotSet) return own;
    return graph.seriesList.nGetSeriesColour(graph.pGetPalette(PaletteKind::Chart), category, category);
}

int32_t nGetSliceOffset(const CGraph& graph, int32_t category) {
    const int32_t given = ClampPixel(graph.working.nGetSeriesWidthPercent(category));
    // An offset below 1 gives way to the outline only when that is automatic. An outline of 3 then
    // yields 3, and one of 1 yields 0.
    if (given >= 1 || !graph.working.chart.automaticOutline) return given;
    const int32_t outline = graph.nGetSeriesLineWidth(kShownSeries);
    return outline >= 2 ? outline : 0;
}

int32_t CategoryOfRank(const CGraph& graph, int32_t rank) {
    // With 5 as the first visible category, rank 3 is category 7. The sum is formed in 64 bits and
    // saturated, so it cannot overflow.
    return Saturate(int64_t{graph.nGetFirstVisibleCategory()} + rank - 1);
}

int32_t NextRankWithValue(const CGraph& graph, int32_t rank) {
    const int32_t count = graph.nGetVisibleCategoryCount();
    const int32_t last = CategoryOfRank(graph, count);
    // A negative rank searches from the start, as 0 does. With no visible categories the loop is
    // not entered and the answer is -1.
    for (rank = std::max(rank, 0); rank < count;) {
        const int32_t category = graph.nNextPointWithValue(kShownSeries, CategoryOfRank(graph, rank + 1), last);
        if (category > last) break;
        // The reverse of CategoryOfRank: category 7 with 5 as the first is rank 3. If the graph
        // then gives no value for it, the search goes on from there.
        rank = static_cast<int32_t>(int64_t{category} - graph.nGetFirstVisibleCategory() + 1);
        if (graph.bGetPointValue(kShownSeries, category)) return rank;
    }
    return -1;
}

}  // namespace qelmar
