#pragma once

#include "charts2d/renderers/coordinates/coordinate_renderer.h"
#include "charts2d/renderers/coordinates/scale_legend.h"

namespace qelmar {

// A grid of cells in the colours of their Z. A cell is one unit wide and high, and reaches from its X and Y towards
// 0: columns 1 to n fill the axis from 0 to n. The legend shows the colour scale, not the series.
class CHeatMapRenderer final : public CCoordinateRenderer {
public:
    ChartType nGetChartType() const override { return ChartType::HeatMap; }
    int32_t nGetSeriesPerPoint(const CAxisGraph&, int32_t) const override { return 3; }
    bool bTicksOnCategories(Axis) const override { return true; }

    void Regroup(CAxisGraph& graph) override;
    TickSteps ComputeTickSteps(CAxisGraph& graph) const override;
    TickRange GetTickRange(const CAxisGraph& graph, Axis axis, Range range) const override;
    // The tick labels are the headers of the columns and the rows. They stand at the middle of their cells.
    std::wstring GetTickLabelText(const CAxisGraph& graph, Axis axis, int32_t tick, int32_t row,
                                  const CNumberFormat& format) const override;
    double dGetCategoryX(const CAxisGraph&, Axis, double value, int32_t row) const override;
    int32_t nGetTickLabelChars() const override { return kLongestHeader; }

    void Draw(CAxisGraph& graph) override;

    int32_t nGetSeriesCount(const CAxisGraph&) const override { return legend_.Count(); }
    std::unique_ptr<CLegendWalk> NewLegendWalk(const CAxisGraph&) const override;
    std::wstring GetLegendText(const CAxisGraph& graph, int32_t entry) const override;
    // The steps of the colour scale, each its own.
    LegendRun GetBlankEntries(const CAxisGraph&, int32_t, int32_t) const override { return {}; }
    int32_t nGetLegendMode() const override { return 1; }
    bool bDrawLegendSymbol(CAxisGraph& graph, int32_t entry, const Rect& rect) const override;

    CPointInfo HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t seriesFilter) const override;
    std::wstring GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const override;
    std::optional<Point> bGetCategoryPixel(CAxisGraph&, PixelQuery, int32_t, int32_t, CXError* error) const override {
        return NoPosition(error, Status::NotSupported);
    }
    Colour nGetCellColour(const CAxisGraph& graph, int32_t series, int32_t point) const override;

private:
    static constexpr int32_t kLongestHeader = 1000;

    void DrawCells(const CAxisGraph& graph, int32_t series) const;

    CColorScale colourScale_;
    ScaleLegend legend_;
};

}  // namespace qelmar
