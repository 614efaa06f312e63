#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "charts2d/renderers/renderer.h"

namespace qelmar {

// Lets each series have its own chart type: it keeps one renderer for each type that occurs and merges their answers.
class CMixedRenderer final : public CSeriesRenderer {
public:
    ChartType nGetChartType() const override { return ChartType::Any; }
    int32_t nGetSeriesPerPoint(const CAxisGraph& graph, int32_t series) const override;
    bool bIsEverySeriesOneWide(const CAxisGraph& graph) const override;
    bool bPointsBelongToSeries() const override { return true; }
    bool bIsBarFamily() const override;
    double CategorySlotWidth(const CAxisGraph& graph) const override;
    bool bTicksOnCategories(Axis axis) const override;
    bool bUsesTimeAxis(const CAxisGraph& graph) const override;
    bool bIsGrouped(const CAxisGraph& graph) const override;
    int32_t nGetBarSlotCount(const CAxisGraph& graph) const override;
    bool bSharesBarSlot() const override;
    int32_t FirstBarSlotOf(const CAxisGraph& graph, const CSeriesRenderer& part) const override;
    double dGetBarOffset() const override;
    bool bDrawsZeroValueLabel() const override;
    bool bRedrawAxesOverSeries(const CAxisGraph& graph) const override;

    void Regroup(CAxisGraph& graph) override;
    Range GetValueRange(CAxisGraph& graph, Axis axis) override;
    TickSteps ComputeTickSteps(CAxisGraph& graph) const override;
    TickRange GetTickRange(const CAxisGraph& graph, Axis axis, Range range) const override;
    double dGetAxisCrossing(const CAxisGraph& graph, Axis axis) const override;
    IndexRange GetDrawnCategoryRange(const CAxisGraph& graph) const override;
    void PrepareBars(CAxisGraph& graph) override;
    std::wstring GetTickLabelText(const CAxisGraph& graph, Axis axis, int32_t tick, int32_t row,
                                  const CNumberFormat& format) const override;
    bool bNamesCategoryTicks() const override;
    double dGetCategoryX(const CAxisGraph& graph, Axis axis, double value, int32_t row) const override;
    int32_t nGetTickLabelChars() const override;

    void Draw(CAxisGraph& graph) override;
    void DrawValueLabels(CAxisGraph& graph) override;

    int32_t nGetSeriesCount(const CAxisGraph& graph) const override;

    // A series is listed in the legend when the renderer that draws it lists it.

    std::unique_ptr<CLegendWalk> NewLegendWalk(const CAxisGraph& graph) const override;
    std::wstring GetLegendText(const CAxisGraph& graph, int32_t series) const override;
    bool bDrawLegendSymbol(CAxisGraph& graph, int32_t series, const Rect& rect) const override;

    CPointInfo HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t seriesFilter) const override;
    std::wstring GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const override;
    std::optional<Point> bGetCategoryPixel(CAxisGraph& graph, PixelQuery query, int32_t series, int32_t point,
                                           CXError* error) const override;
    int32_t nGetCategoryAtPixel(const CAxisGraph& graph, const AxisCursor& cursor) const override;
    Range GetDataRange(Axis axis) const override;
    bool bAnimatesValue(const CAxisGraph& graph, int32_t series, int32_t point) const override;
    Colour nGetSeriesColour(const CAxisGraph& graph, int32_t series, int32_t point) const override;
    Colour nGetCellColour(const CAxisGraph& graph, int32_t series, int32_t point) const override;
    double dGetCategoryTotal(const CAxisGraph& graph, int32_t point) const override;
    std::wstring GetDefaultLabelMask() const override;

private:
    class MixedLegendWalk;

    void BuildRenderers(const CAxisGraph& graph) const;
    CSeriesRenderer* pFindRendererByType(ChartType type) const;
    CSeriesRenderer* pRendererForSeries(const CAxisGraph& graph, int32_t series) const;

    // In the order of their first series. The graph may ask how series are grouped before its first paint.
    mutable std::vector<std::unique_ptr<CSeriesRenderer>> renderers_;
    // The one that answers what cannot be merged: the first with bars, else the first.
    mutable CSeriesRenderer* primary_ = nullptr;
    // The number of series when they were last grouped.
    mutable std::optional<int32_t> builtForCount_;
};

// The renderer for the series of a type within a mixed chart; null for a type that cannot be mixed.
std::unique_ptr<CSeriesRenderer> pCreateSeriesRenderer(ChartType type);

}  // namespace qelmar
