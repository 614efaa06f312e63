/*
 * Finds the colours of categories and points by picking a palette and a rank and handing both to
 * the series list. A custom palette takes precedence over the built-in ones, which are made on
 * first use and kept in the links. With a custom palette the visible rank may replace the palette
 * rank, depending on the chart type and, for categories, on a setting. Colour scales are resolved
 * per series, with the chart's own scale as the fallback.
 */
#include "model/default_palette.h"
#include "model/graph.h"
#include "model/graph_links.h"
#include "model/series/category_list.h"

namespace qelmar {
namespace {

constexpr int32_t kFixedPaletteNumber = 0;

// Their slices take the palette's colours by number, whatever the series are.
bool IsSolidPie(ChartType type) {
    using enum ChartType;
    return IsOneOf(type, ReliefPie, Pie3D, MeshDonut, MeshHalfPie, MeshPie);
}

}  // namespace

IPalette* CGraph::pGetPalette(PaletteKind kind) const {
    if (links_->customPalette) return links_->customPalette;
    if (kind == PaletteKind::Fixed) {
        // A const method can fill this cache because the palettes sit behind the links_ pointer.
        if (!links_->fixedPalette) links_->fixedPalette = NewDefaultPalette(kFixedPaletteNumber);
        return links_->fixedPalette;
    }
    // The number can change at any time, and the palette must follow it.
    const int32_t number = working.chart.paletteNumber;
    // The number is kept beside the palette as its key: after a change from 2 to 3 the next call
    // makes a new palette, and later calls reuse it.
    if (!links_->chartPalette || links_->chartPaletteNumber != number) {
        links_->chartPalette = NewDefaultPalette(number);
        links_->chartPaletteNumber = number;
    }
    return links_->chartPalette;
}

void CGraph::SetCustomPalette(IPalette* palette) { links_->customPalette = Share(palette); }

Colour CGraph::nGetCategoryColour(int32_t number) const {
    // Plain pies are left out here but not in nGetPointColour, which also ignores the
    // coloursByRank setting.
    const bool byRank =
        links_->customPalette && working.chart.coloursByRank && Type() != ChartType::Pie && !IsSolidPie(Type());
    return seriesList.nGetSeriesColour(pGetPalette(PaletteKind::Chart), number,
                                       byRank ? nGetVisibleRank(number) : nGetPaletteRank(number));
}

Colour CGraph::nGetCategoryOwnColour(int32_t category) const { return seriesList.Categories().Entry(category).colour; }

Colour CGraph::nGetPointOwnColour(int32_t series, int32_t point) const {
    return seriesList.nGetPointOwnColour(series, point);
}

Colour CGraph::nGetPointColour(int32_t series, int32_t point) const {
    const bool byRank = links_->customPalette && !IsSolidPie(Type());
    return seriesList.nGetPointColour(pGetPalette(PaletteKind::Chart), series, point,
                                      byRank ? nGetVisibleRank(series) : nGetPaletteRank(series));
}

const CColorScale& CGraph::pGetColourScale(int32_t series) const {
    const CColorScale* own = seriesList.pFindSeriesColourScale(series);
    // A series scale without stops counts as none, so the chart's scale is used.
    return own && own->bHasStops() ? *own : working.colourScale;
}

CColorScale* CGraph::pGetPointAttribute(int32_t series) {
    return seriesList.pGetSeriesColourScale(SeriesDefaults(), series);
}

}  // namespace qelmar
