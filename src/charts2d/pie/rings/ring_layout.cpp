#include "charts2d/pie/rings/ring_layout.h"

namespace qelmar {
namespace {

constexpr double kHalfTurnDegrees = kFullTurnDegrees / 2;
// A slice is too narrow for a label in this part of its radius.
constexpr double kTipOfSlice = 0.3;

// The radii of the rings, which a drill-down moves.
class RingRadii {
public:
    RingRadii(const CRingTree& tree, const RingFocus& focus, const RingPlan& plan)
        : focus_(focus),
          shown_(std::max(plan.ringsShown, 0)),
          centreLevel_(tree[focus.centre].level),
          zoomedRing_(tree[focus.zoomed].level - centreLevel_),
          ringsBelowZoomed_(tree.nGetLevelCount() - tree[focus.zoomed].level),
          outer_(plan.outerRadius),
          hole_(std::trunc(plan.holePercent / 100.0 * outer_)),
          width_((outer_ - hole_) / RingCount(tree.nGetLevelCount() - centreLevel_, shown_)) {}

    bool bIsLevelVisible(int32_t level) const {
        const int32_t ring = level - centreLevel_;
        const int32_t extra = focus_.zoom == Zoom::In ? zoomedRing_ : focus_.zoom == Zoom::Out ? 1 : 0;
        return shown_ == 0 || ring - extra <= shown_;
    }

    // The outside of that level's ring. The centre node's level ends at the edge of the hole.
    double dGetLevelRadius(int32_t level) const {
        const int32_t ring = level - centreLevel_;
        if (focus_.zoom == Zoom::None) return hole_ + ring * width_;

        // The rings up to the zoomed node are squeezed, and those below it share what is left.
        const bool out = focus_.zoom == Zoom::Out;
        const double progress = focus_.progress;
        const double squeezed = width_ * (out ? progress : 1 - progress);
        if (ring < zoomedRing_) return hole_ + ring * squeezed;
        const double base = hole_ + zoomedRing_ * squeezed;
        const double width = (outer_ - base) / RingCount(ringsBelowZoomed_, out ? shown_ - progress : shown_);
        const bool leaving = out && shown_ > 0 && ring > shown_;
        return base + (ring - zoomedRing_) * width * (leaving ? 1 - progress : 1);
    }

private:
    using Zoom = RingFocus::Zoom;

    double RingCount(double rings, double limit) const {
        if (shown_ > 0) rings = std::min(rings, limit);
        return rings > 0 ? rings : 1;
    }

    RingFocus focus_;
    int32_t shown_;
    int32_t centreLevel_;
    int32_t zoomedRing_;
    int32_t ringsBelowZoomed_;
    double outer_;
    double hole_;
    double width_;
};

// By node: a node that is pushed out takes all below it along.
std::vector<double> TotalOffsets(const CRingTree& tree, NodeId centre) {
    std::vector<double> offsets(tree.NodeCount());
    for (const NodeId id : tree.Subtree(centre)) {
        if (id != centre) offsets[id] = offsets[tree[id].parent] + std::max(tree[id].offset, 0);
    }
    return offsets;
}

// A band keeps its centre, and gives up half its own offset at each end to stand apart from its neighbours.
void PushOutBand(RingSector& sector, int32_t ownOffset, double totalOffset) {
    if (ownOffset > 0) {
        const double gap = std::min(ToDegrees(ShareOf(ownOffset, sector.inner + ownOffset)), sector.sweep);
        sector.start = sector.start + gap / 2;
        sector.sweep -= gap;
    }
    sector.inner += totalOffset;
    sector.outer += totalOffset;
}

void PushOutSlice(RingSector& sector, double offset) {
    if (offset <= 0) return;
    sector.centre = PointOnCircle(sector.centre, offset, sector.start + std::fmod(sector.sweep, kFullTurnDegrees) / 2);
    sector.shift = offset;
}

bool HasExtent(const RingSector& sector) {
    return sector.sweep != 0 && std::isfinite(sector.End().degrees) && sector.inner <= sector.outer;
}

}  // namespace

Size RingSector::LabelRoom() const {
    const double chord = 2 * MiddleRadius() * std::sin(ToRadians(std::min(sweep, kHalfTurnDegrees)) / 2);
    return {TruncatePixel(std::abs(chord)), TruncatePixel(outer - (inner > 0 ? inner : outer * kTipOfSlice))};
}

CPath RingSector::Path() const {
    // A second turn would be filled as a hole in the first.
    const double covered = std::clamp(sweep, -kFullTurnDegrees, kFullTurnDegrees);
    const ArcAngle end = start + covered;
    CPath path;
    path.vAddLine(PointOnCircle(centre, inner, start), PointOnCircle(centre, outer, start))
        .vAddCurve(SquareAround(centre, outer), start.degrees, covered)
        .vAddLine(PointOnCircle(centre, outer, end), PointOnCircle(centre, inner, end))
        .vAddCurve(SquareAround(centre, inner), end.degrees, -covered)
        .vCloseFigure();
    return path;
}

bool RingSector::RingContains(Point pixel) const {
    const double distance = std::hypot(pixel.x - centre.x, pixel.y - centre.y);
    return distance >= std::abs(inner) && distance < outer;
}

bool RingSector::Contains(Point pixel) const {
    // A sector less than a pixel wide along its outer edge, as a share of 0% is, shows no fill: at most its outline, a
    // hairline on the ray where it starts. It is not hit.
    if (std::abs(ToRadians(sweep)) * outer < 1 || !RingContains(pixel)) return false;
    const double fromStart = GetPolarPosition(centre, pixel).angle.radians - ToClockAngle(start).radians;
    return dNormaliseAngle(sweep < 0 ? -fromStart : fromStart) <= ToRadians(std::abs(sweep));
}

RingLayout::RingLayout(const CRingTree& tree, const RingFocus& focus, const RingPlan& plan)
    : plan_(plan), centreNode_(focus.centre), sectors_(tree.NodeCount()) {
    const RingRadii radii(tree, focus, plan);
    const std::vector<double> offsets = TotalOffsets(tree, centreNode_);
    std::vector<double> sweepTaken(tree.NodeCount());  // of each node, by its children so far

    for (const NodeId id : tree.Subtree(centreNode_)) {
        const CRingNode& node = tree[id];
        if (id != centreNode_ && !radii.bIsLevelVisible(node.level)) continue;
        RingSector& sector = sectors_[id];
        sector.centre = plan.centre;
        sector.inner = radii.dGetLevelRadius(node.level - 1);
        sector.outer = radii.dGetLevelRadius(node.level);
        if (id == centreNode_) continue;

        const bool onFirstRing = node.parent == centreNode_;
        const RingSector& parent = sectors_[node.parent];
        sector.start = (onFirstRing ? plan.start : parent.start) + sweepTaken[node.parent];
        sector.sweep = ShareOf(node.value, tree[node.parent].value) * (onFirstRing ? plan.sweep : parent.sweep);
        if (plan.type != ChartType::Ring) sweepTaken[node.parent] += sector.sweep;

        if (plan.type == ChartType::MultiLevelPie) {
            PushOutBand(sector, node.offset, offsets[id]);
        } else {
            PushOutSlice(sector, offsets[id]);
        }
        if (HasExtent(sector)) drawn_.push_back(id);
    }
}

std::optional<NodeId> RingLayout::pNodeAt(Point pixel) const {
    if (sectors_[centreNode_].RingContains(pixel)) return centreNode_;
    const auto hit = std::ranges::find_if(drawn_, [&](NodeId id) { return sectors_[id].Contains(pixel); });
    return hit == drawn_.end() ? std::nullopt : std::optional(*hit);
}

double nGetOffsetReach(const CRingTree& tree, NodeId centre) { return std::ranges::max(TotalOffsets(tree, centre)); }

double dEaseOut(int32_t frame, int32_t count) {
    if (frame < 0 || frame >= count) return 1;
    const float left = 1 - static_cast<float>(frame) / static_cast<float>(count);
    return 1 - left * left;
}

}  // namespace qelmar
