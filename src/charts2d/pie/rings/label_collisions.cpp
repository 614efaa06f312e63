/*
 * Drops upright labels that would collide or stray too far from a thin sector. bPlaceLabel runs
 * both tests and remembers the boxes it accepts, so the order of its calls decides which of two
 * overlapping labels survives.
 */
#include "charts2d/pie/rings/label_collisions.h"

namespace qelmar {
namespace {

// Labels that only touch do not.
bool Overlap(const RectF& a, const RectF& b) {
    return std::max(a.x, b.x) < std::min(a.x + a.width, b.x + b.width) &&
           std::max(a.y, b.y) < std::min(a.y + a.height, b.y + b.height);
}

}  // namespace

// Where the line of a sector's edge crosses that height.
std::optional<double> LabelCollisions::bEdgeXAt(ArcAngle edge, double y) const {
    // The line runs both ways through the centre. With the centre at (100, 100) and a direction of
    // (0.6, -0.8), height 60 is crossed at 100 + 0.6 / -0.8 * -40 = 130. A level edge would divide
    // by zero.
    const PointF direction = PointOnCircle({}, 1, edge);
    if (direction.y == 0) return std::nullopt;
    const PointF centre = rings_.Plan().centre;
    return centre.x + direction.x / direction.y * (y - centre.y);
}

bool LabelCollisions::IsThinFor(const RingSector& sector, const RectF& label) const {
    const auto start = bEdgeXAt(sector.start, label.y), end = bEdgeXAt(sector.End(), label.y);
    return start && end && ToRadians(sector.sweep) < kPi && std::abs(*end - *start) < label.width / 2;
}

bool LabelCollisions::ReachesPastNeighbours(NodeId id, const RectF& label) const {
    const std::vector<NodeId>& siblings = tree_[tree_[id].parent].children;
    const size_t position = tree_[id].position, count = siblings.size();
    // The siblings form a circle: of five, position 0 has 4 before it and 1 after it. With one or
    // two siblings both neighbours are the same node, and the label passes.
    const NodeId before = siblings[(position + count - 1) % count], after = siblings[(position + 1) % count];
    if (before == after) return false;

    const auto from = bEdgeXAt(rings_[before].start, label.y), to = bEdgeXAt(rings_[after].End(), label.y);
    return from && to && (*from >= label.x || (label.x + label.width >= *to && *from != *to));
}

bool LabelCollisions::bPlaceLabel(NodeId id, PointF centre, Size size) {
    const RectF label = {centre.x - size.width / 2.0, centre.y - size.height / 2.0, 1.0 * size.width,
                         1.0 * size.height};
    if (IsThinFor(rings_[id], label) && ReachesPastNeighbours(id, label)) return false;
    if (std::ranges::any_of(placed_, [&](const RectF& earlier) { return Overlap(label, earlier); })) return false;
    // A refused label is not stored, so it blocks no later one.
    placed_.push_back(label);
    return true;
}

}  // namespace qelmar
