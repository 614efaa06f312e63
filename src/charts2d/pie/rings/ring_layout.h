// Where each node of a ring tree lies. Drawing, labels, pictures and the hit test all read this.
#pragma once

#include "charts2d/pie/rings/ring_tree.h"
#include "charts2d/whole/angles.h"
#include "drawing/path.h"

namespace qelmar {

// Which part of the tree the chart shows.
struct RingFocus {
    enum class Zoom { None, In, Out };

    NodeId centre = kRootNode;  // stands in the hole
    // A drill-down under way: into `zoomed`, or out of it.
    Zoom zoom = Zoom::None;
    NodeId zoomed = kRootNode;
    double progress = 0;  // 0 to 1
};

struct RingPlan {
    ChartType type = ChartType::MultiLevelPie;
    PointF centre;
    double outerRadius = 0;
    int32_t holePercent = 0;
    int32_t ringsShown = 0;  // 0 or less: all
    ArcAngle start;
    double sweep = kFullTurnDegrees;  // negative counter-clockwise
};

struct RingSector {
    PointF centre;
    double inner = 0;
    double outer = 0;
    ArcAngle start;
    double sweep = 0;  // a progress ring's may be negative, or more than a turn
    double shift = 0;  // how far `centre` has moved from the chart's

    ArcAngle Middle() const { return start + sweep / 2; }
    ArcAngle End() const { return start + sweep; }
    double MiddleRadius() const { return (inner + outer) / 2; }
    // The chord across its middle, and its thickness.
    Size LabelRoom() const;
    CPath Path() const;
    bool RingContains(Point pixel) const;
    bool Contains(Point pixel) const;
};

class RingLayout {
public:
    RingLayout(const CRingTree& tree, const RingFocus& focus, const RingPlan& plan);

    const RingPlan& Plan() const { return plan_; }
    NodeId CentreNode() const { return centreNode_; }
    // In the order of drawing.
    const std::vector<NodeId>& DrawnNodes() const { return drawn_; }
    // The centre node's is the ring just inside the hole's edge, and is not drawn.
    const RingSector& operator[](NodeId id) const { return sectors_[id]; }

    // May be the centre node.
    std::optional<NodeId> pNodeAt(Point pixel) const;

private:
    RingPlan plan_;
    NodeId centreNode_;
    std::vector<RingSector> sectors_;
    std::vector<NodeId> drawn_;
};

// The furthest that any node below `centre` is pushed out.
double nGetOffsetReach(const CRingTree& tree, NodeId centre);

// How far a 2D animation has come, from 0 to 1: quickly at first, and slowly at its end.
double dEaseOut(int32_t frame, int32_t count);

}  // namespace qelmar
