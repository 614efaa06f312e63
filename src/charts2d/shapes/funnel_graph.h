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
    // From the top down to the bottom of the room that the label of that segment may take, when a line is so high.
    std::pair<int32_t, int32_t> LabelRoom(size_t index, int32_t line) const;
    std::optional<FunnelLabel> PlaceLabel(size_t index, const LabelWriter& labels, double base,
                                          const Rect& drawing) const;
    void DrawLabels(double base, const Rect& drawing) const;

    Funnel funnel_;  // as last drawn
};

}  // namespace qelmar
