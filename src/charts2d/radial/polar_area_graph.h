#pragma once

#include "charts2d/radial/radial_graph.h"

namespace qelmar {

// A wedge for each category, from its spoke to the next, as long as its value in series 1.
class CPolarAreaGraph final : public CRadialGraph {
public:
    CPointInfo HitTest(Point pixel, int32_t seriesFilter) override;
    Colour nGetCategoryColour(int32_t category) const override;
    void DrawLegendSymbol(int32_t rank, const Rect& rect) override;

private:
    Range GetScaleDataRange() const override;
    int32_t FitRadiusToLabels(const RadialLayout& web) const override;
    double ScaleLabelIndent() const override { return working.axes.xGrid ? TickLength() : 0; }

    void DrawAllSeries() override;
    void DrawSpokesAndLabels() const override;
    void DrawGrid() const override;

    static ClockAngle WedgeMiddle(const RadialLayout& web, int32_t category);
    double LabelledValue(int32_t category) const;
    void DrawWedge(int32_t category) const;
    void DrawSpokes() const;
    void DrawWedgeLabels() const;
};

}  // namespace qelmar
