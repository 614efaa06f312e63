#pragma once

#include "charts2d/pie/rings/ring_layout.h"

namespace qelmar {

// Decides which of the upright labels of a paint are left out.
class LabelCollisions {
public:
    LabelCollisions(const CRingTree& tree, const RingLayout& rings) : tree_(tree), rings_(rings) {}

    // Takes the place, unless the label would cover an earlier one or reach past the neighbours of a thin sector.
    bool bPlaceLabel(NodeId id, PointF centre, Size size);

private:
    std::optional<double> bEdgeXAt(ArcAngle edge, double y) const;
    bool IsThinFor(const RingSector& sector, const RectF& label) const;
    bool ReachesPastNeighbours(NodeId id, const RectF& label) const;

    const CRingTree& tree_;
    const RingLayout& rings_;
    std::vector<RectF> placed_;
};

}  // namespace qelmar
