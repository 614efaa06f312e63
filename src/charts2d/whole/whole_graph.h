#pragma once

#include "charts2d/whole/category_view.h"
#include "model/graph.h"

namespace qelmar {

// The base of the charts that show series 1 with a colour for each category. Their legend's entries are ranks.
class CWholeGraph : public CGraph {
public:
    std::optional<std::wstring> GetTooltipText() override;
    Colour nGetCategoryColour(int32_t category) const override;
    void DrawLegendSymbol(int32_t rank, const Rect& rect) override;

protected:
    // Asked only when the cursor has come to another element. By default the chart's usual text for a point.
    virtual std::wstring BuildTooltip(const CPointInfo& element) const;
};

// How far the animation has come, at an even pace from 0 to 1; 1 when none runs.
double ProgressOf(const Animation& animation);

// What a hit test answers for a category of series 1.
CPointInfo CategoryHit(int32_t category, double value);

// The tooltip bookkeeping, also for a class with another base. Empty with no element under the cursor; none when the
// tooltip already tells of that element; else what `build` makes of it.
std::optional<std::wstring> TooltipIfChanged(HoverState& hover, std::invocable<const CPointInfo&> auto build) {
    const CPointInfo& element = hover.element;
    // A query for one series names it even where nothing was hit.
    const bool none = element.series == kAnySeries || (element.point == kNoPoint && IsMissing(element.values[0]));
    if (!none && element.series == hover.tooltipSeries && element.point == hover.tooltipPoint) return std::nullopt;
    std::wstring text = none ? std::wstring() : build(element);
    hover.tooltipSeries = element.series;
    hover.tooltipPoint = element.point;
    return text;
}

// The chart's usual text for a point.
std::wstring PointTooltip(const CGraph& graph, const CPointInfo& element);

}  // namespace qelmar
