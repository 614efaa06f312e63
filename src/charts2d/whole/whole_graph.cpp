/*
 * Supplies the tooltip, colour and legend behaviour shared by charts of series 1. GetTooltipText
 * hands the virtual BuildTooltip to TooltipIfChanged, so a derived chart can change the text and
 * keep the bookkeeping.
 */
#include "charts2d/whole/whole_graph.h"

#include "presentation/tooltip_text.h"

namespace qelmar {

std::optional<std::wstring> CWholeGraph::GetTooltipText() {
    return TooltipIfChanged(hover, [this](const CPointInfo& element) { return BuildTooltip(element); });
}

Colour CWholeGraph::nGetCategoryColour(int32_t category) const { return nGetSliceCategoryColour(*this, category); }

void CWholeGraph::DrawLegendSymbol(int32_t rank, const Rect& rect) {
    // The base class is given a category, not a rank: with 5 as the first visible category, entry
    // 1 draws the symbol of category 5.
    CGraph::DrawLegendSymbol(CategoryOfRank(*this, rank), rect);
}

std::wstring CWholeGraph::BuildTooltip(const CPointInfo& element) const { return PointTooltip(*this, element); }

double ProgressOf(const Animation& animation) {
    // Step 3 of 12 gives 0.25; the factor 1.0 keeps the division from being done in integers.
    return animation.IsRunning() ? std::clamp(1.0 * animation.step / animation.stepCount, 0.0, 1.0) : 1;
}

CPointInfo CategoryHit(int32_t category, double value) {
    CPointInfo hit{.series = kShownSeries, .point = category};
    // PointTooltip reads the value back from this slot.
    hit.values[0] = value;
    return hit;
}

std::wstring PointTooltip(const CGraph& graph, const CPointInfo& element) {
    return bBuildTooltipText(graph, TooltipSubject::Point, element.series, element.point, element.values[0]);
}

}  // namespace qelmar
