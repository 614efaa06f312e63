#pragma once

#include "charts2d/renderers/bars/bar_renderer.h"

namespace qelmar {

// The values of a category piled into one bar: the positive ones upwards from 0, the negative ones downwards. A
// two-sided chart has such a pile on each of its value axes.
class CStackedBarRenderer final : public COneSlotRenderer {
public:
    ChartType nGetChartType() const override { return ChartType::StackedBar; }

    void Draw(CAxisGraph& graph) override;
    void DrawValueLabels(CAxisGraph& graph) override;
    bool bDrawLegendSymbol(CAxisGraph& graph, int32_t series, const Rect& rect) const override;

    std::optional<Point> bGetCategoryPixel(CAxisGraph& graph, PixelQuery query, int32_t series, int32_t point,
                                           CXError* error) const override;
    // The sum of the magnitudes, with the sign of the first series' value.
    double dGetCategoryTotal(const CAxisGraph& graph, int32_t point) const override;
    std::wstring GetDefaultLabelMask() const override { return L"[%CATEGORIE%] - [%VALEUR%]"; }

private:
    Bars BarsOf(const CAxisGraph& graph, const BarColumn& column, const SeriesInSlots& series) const override;
    Range MeasureValues(CAxisGraph& graph, Axis axis) override;
    bool IsInReach(const Bar& segment, const AxisCursor& cursor) const override;
    bool ShowsNothingAtZero(const CAxisGraph& graph) const override;
};

}  // namespace qelmar
