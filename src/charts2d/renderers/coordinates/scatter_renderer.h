#pragma once

#include "charts2d/renderers/coordinates/coordinate_renderer.h"

namespace qelmar {

// A marker at each X and Y, and a line through them unless the series has that off.
class CScatterRenderer final : public CCoordinateRenderer {
public:
    ChartType nGetChartType() const override { return ChartType::Scatter; }
    int32_t nGetSeriesPerPoint(const CAxisGraph&, int32_t) const override { return 2; }

    void Draw(CAxisGraph& graph) override;

    // The nearest point, if that is within half a step on both axes.
    CPointInfo HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t seriesFilter) const override;
    std::wstring GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const override;
};

}  // namespace qelmar
