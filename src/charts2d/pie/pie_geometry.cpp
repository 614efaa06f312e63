#include "charts2d/pie/pie_geometry.h"

namespace qelmar {
namespace {

constexpr double kRoundingSlack = 1e-9;
constexpr double kSquareTolerance = 0.01;  // radians

}  // namespace

ClockAngle PieArc::First(ClockAngle angle, double period) const {
    return angle + std::ceil((from.radians - angle.radians) / period) * period;
}

bool PieArc::IsFullTurn() const { return Sweep() >= kFullTurn - kRoundingSlack; }

// A slice pushed out is found where it is drawn, around its own centre: a slice of the whole pie pushed down would
// otherwise answer as far above the disc as it was pushed, and the gap it leaves beside its neighbours would be its.
// A donut's slice is its ring alone: nothing is drawn in the hole.
const PieSlice* PieGeometry::SliceAt(Point pixel) const {
    const PieArc shown = ShownArc();
    const auto slice = std::ranges::find_if(slices, [&](const PieSlice& s) {
        const PieArc arc = s.ArcIn(shown);
        const Point centre = GetPointOnCircle(circle.centre, s.item.offset, arc.Middle());
        const auto [angle, distance] = GetPolarPosition(ToPointF(centre), pixel);
        return arc.Holds(angle) && distance >= circle.holeRadius && distance <= circle.radius;
    });
    return slice != slices.end() ? &*slice : nullptr;
}

PieGeometry CutPie(std::vector<CategoryItem> items, ClockAngle start, bool half) {
    const double sum = ComputeValueSum(items);
    if (sum == 0 || !std::isfinite(sum)) return {};

    start = std::isfinite(start.radians) ? start.Normalised() : ClockAngle{};
    PieGeometry pie{.arc = {start, start + (half ? kPi : kFullTurn)}, .half = half, .valueSum = sum};
    double before = 0;
    for (CategoryItem& item : items) {
        const double size = std::abs(item.value.value_or(0));
        if (size != 0) pie.slices.push_back({std::move(item), before / sum, (before + size) / sum});
        before += size;
    }
    return pie;
}

FlatSide FlatSideOf(const PieGeometry& pie) {
    using enum FlatSide;
    if (!pie.half) return Oblique;
    double squareStart = 0;
    for (const FlatSide side : {Left, Top, Right, Bottom}) {
        if (std::abs(std::remainder(pie.arc.from.radians - squareStart, kFullTurn)) < kSquareTolerance) return side;
        squareStart += kPi / 2;
    }
    return Oblique;
}

PieCircle ComputeCircle(const Rect& plot, FlatSide flatSide) {
    PieCircle circle{.centre = Centre(plot), .radius = std::min(plot.Width(), plot.Height()) / 2};
    switch (flatSide) {
        case FlatSide::Left: circle.centre.x = plot.left + plot.Width() / 4; break;
        case FlatSide::Top: circle.centre.y = plot.top + plot.Height() / 4; break;
        case FlatSide::Right: circle.centre.x = plot.right - plot.Width() / 4; break;
        case FlatSide::Bottom: circle.centre.y = plot.bottom - plot.Height() / 4; break;
        case FlatSide::Oblique: break;
    }
    return circle;
}

}  // namespace qelmar
