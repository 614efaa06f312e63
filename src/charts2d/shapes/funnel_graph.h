#pragma once

#include "charts2d/shapes/funnel_layout.h"
#include "charts2d/whole/whole_graph.h"

namespace qelmar {

// Where a segment's label stands.
struct FunnelLabel {
    LabelBlock block;
    Size size;
    Point corner;
};

// A funnel with a segment for each category, whose height or area follows the value.
class CFunnelGraph : public CWholeGraph {
public:
    void Paint() override;
    CPointInfo HitTest(Point pixel, int32_t seriesFilter) override;

private:
    void DrawSegment(const CFunnelSegment& segment) const;
    std::optional<FunnelLabel> PlaceLabel(const CFunnelSegment& segment, const LabelWriter& labels, double base,
                                          const Rect& drawing) const;
    void DrawLabels(double base, const Rect& drawing) const;

    Funnel funnel_;  // as last drawn
};

}  // namespace qelmar
