#pragma once

#include "charts2d/renderers/line_renderer.h"

namespace qelmar {

// Each series as a band between two curves. Its internal series hold the start and the end of each category's range.
class CRangeRenderer final : public CLineRenderer {
public:
    CRangeRenderer() : CLineRenderer(Form::Area) {}

    ChartType nGetChartType() const override { return ChartType::Range; }
    int32_t nGetSeriesPerPoint(const CAxisGraph&, int32_t) const override { return 2; }

    void Draw(CAxisGraph& graph) override;

    // Anywhere above or below a category, the band that is nearest there.
    CPointInfo HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t seriesFilter) const override;
    std::wstring GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const override;
};

}  // namespace qelmar
