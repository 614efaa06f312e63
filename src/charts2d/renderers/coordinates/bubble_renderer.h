#pragma once

#include "charts2d/renderers/coordinates/coordinate_renderer.h"

namespace qelmar {

// From a bubble's Z to its radius in pixels.
struct BubbleSizes {
    BubbleSizeMode mode = BubbleSizeMode::Area;
    double largestZ = 0;
    double largestRadius = 0;

    // None for a negative Z, and when no Z is above 0.
    std::optional<double> dGetBubbleRadius(double z) const;
};

// A disc at each X and Y, whose size shows Z.
class CBubbleRenderer final : public CCoordinateRenderer {
public:
    ChartType nGetChartType() const override { return ChartType::Bubble; }
    int32_t nGetSeriesPerPoint(const CAxisGraph&, int32_t) const override { return 3; }
    bool bRedrawAxesOverSeries(const CAxisGraph&) const override { return false; }

    // With room for the largest bubble at the ends.
    Range GetValueRange(CAxisGraph& graph, Axis axis) override;

    void Draw(CAxisGraph& graph) override;
    bool bDrawLegendSymbol(CAxisGraph& graph, int32_t series, const Rect& rect) const override;

    CPointInfo HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t seriesFilter) const override;
    std::wstring GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const override;
    // New bubbles grow in their places; those that were there before also move.
    bool bAnimatesValue(const CAxisGraph& graph, int32_t series, int32_t point) const override;

private:
    struct Bubble {
        int32_t point;
        std::array<double, 3> values;
        Point centre;
        double radius;
    };

    void PrepareBubbleSizes(CAxisGraph& graph);
    std::vector<Bubble> PlaceBubbles(const CAxisGraph& graph, int32_t series) const;

    BubbleSizes sizes_;  // as last drawn
};

}  // namespace qelmar
