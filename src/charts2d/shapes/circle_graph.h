#pragma once

#include "charts2d/shapes/circle_layout.h"
#include "charts2d/whole/whole_graph.h"

namespace qelmar {

// Nested circles, one for each category. The last category is the whole, of which the others are parts.
class CCircleGraph : public CWholeGraph {
public:
    void Paint() override;
    CPointInfo HitTest(Point pixel, int32_t seriesFilter) override;
    Colour nGetCategoryColour(int32_t category) const override;
    int32_t nGetSampleLastCategory() const override;
    double bGetSampleValue(int32_t series, int32_t point) const override;

private:
    std::wstring BuildTooltip(const CPointInfo& element) const override;
    void DrawLabels(ClockAngle direction) const;
    // Null when the category has none.
    const NestedCircle* CircleOf(int32_t category) const;

    std::vector<NestedCircle> circles_;  // as last drawn
};

}  // namespace qelmar
