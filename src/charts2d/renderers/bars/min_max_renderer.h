#pragma once

#include "charts2d/renderers/bars/bar_renderer.h"

namespace qelmar {

// For each category a bar from a low value to a high one: those of the first series of its type and of the next.
class CMinMaxRenderer final : public CFloatingBarRenderer {
public:
    ChartType nGetChartType() const override { return ChartType::MinMax; }
    int32_t nGetSeriesPerPoint(const CAxisGraph&, int32_t) const override { return 2; }
    // Only the first pair is drawn, and only it is listed in the legend.
    std::unique_ptr<CLegendWalk> NewLegendWalk(const CAxisGraph& graph) const override;

    void Draw(CAxisGraph& graph) override;
    void DrawValueLabels(CAxisGraph& graph) override;

    CPointInfo HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t seriesFilter) const override;
    std::wstring GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const override;
    // `rank` counts the series of the program.
    std::optional<Point> bGetCategoryPixel(CAxisGraph& graph, PixelQuery query, int32_t rank, int32_t point,
                                           CXError* error) const override;

private:
    Bars BarsOf(const CAxisGraph& graph, const BarColumn& column, const SeriesInSlots& series) const override;
    Range MeasureValues(CAxisGraph& graph, Axis axis) override;
    // A period of a time axis spans from the lowest low value of its categories to the highest high one.
    bool FillsPeriodsOfTime() const override { return true; }
    // A bar whose low value lies above its high one is hit, but not shown.
    void ForEachShownBar(const CAxisGraph& graph, const std::function<void(const Bar&)>& visit) const;
};

}  // namespace qelmar
