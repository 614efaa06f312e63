/*
 * Turns directions around a centre into points on the screen, and a pixel back into a direction
 * and a distance. Screen y grows downward, so the clock form subtracts its cosine from y where the
 * arc form adds its sine. Spokes go through the arc form and are then squared up.
 */
#include "charts2d/whole/angles.h"

namespace qelmar {
namespace {

// A sine or cosine up to this counts as none: the direction is then within about 0.57 degrees of
// an axis.
constexpr double kLeastLean = 0.01;

}  // namespace

PointF PointOnCircle(PointF centre, double radius, ClockAngle angle) {
    return {centre.x + std::sin(angle.radians) * radius, centre.y - std::cos(angle.radians) * radius};
}

PointF PointOnCircle(PointF centre, double radius, ArcAngle angle) {
    const double radians = ToRadians(angle.degrees);
    return {centre.x + std::cos(radians) * radius, centre.y + std::sin(radians) * radius};
}

PointF PointOnCircle(PointF centre, double radius, SpokeAngle spoke) {
    const PointF point = PointOnCircle(centre, radius, ToArcAngle(spoke));
    // Spoke 3 of 12 gives 12, one whole quarter turn: odd, so horizontal. Spoke 1 of 8 gives 4, no
    // whole quarter, and its point stays as computed.
    const int64_t quarters = 4 * int64_t{spoke.index};
    if (quarters % spoke.count != 0) return point;
    const bool vertical = quarters / spoke.count % 2 == 0;
    return vertical ? PointF{centre.x, point.y} : PointF{point.x, centre.y};
}

Point GetPointOnCircle(Point centre, double radius, ClockAngle angle) {
    return {centre.x + RoundPixel(std::sin(angle.radians) * radius),
            centre.y - RoundPixel(std::cos(angle.radians) * radius)};
}

bool LeadsSideways(ClockAngle angle) { return std::abs(std::sin(angle.radians)) > kLeastLean; }
bool LeadsUpOrDown(ClockAngle angle) { return std::abs(std::cos(angle.radians)) > kLeastLean; }

double DistanceWithin(SizeF reach, ClockAngle angle) {
    constexpr double kAny = std::numeric_limits<double>::infinity();
    // Sine and cosine are never both that small, so a finite angle has at least one limit. A reach
    // of 30 by 40 at 3 o'clock gives 30.
    return std::min(LeadsSideways(angle) ? reach.width / std::abs(std::sin(angle.radians)) : kAny,
                    LeadsUpOrDown(angle) ? reach.height / std::abs(std::cos(angle.radians)) : kAny);
}

PolarPosition GetPolarPosition(PointF centre, Point pixel) {
    const double right = pixel.x - centre.x;
    const double up = centre.y - pixel.y;
    // With the rightward part first, atan2 measures clockwise from 12 o'clock: a pixel straight to
    // the right gives a quarter turn.
    return {ClockAngle{std::atan2(right, up)}.Normalised(), std::hypot(right, up)};
}

}  // namespace qelmar
