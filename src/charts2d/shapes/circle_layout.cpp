/*
 * Computes where nested circles and their labels go, without drawing. NestCircles gives each
 * category a circle whose area is its share of the last one, all touching at one point of the
 * outermost. PlaceCircleLabels takes these circles in the same order, with one label size for
 * each, and answers with a place or none.
 */
#include "charts2d/shapes/circle_layout.h"

#include "charts2d/whole/label_block.h"

namespace qelmar {
namespace {

// A label on a circle's edge is left out when the ring has less room than this much of it.
constexpr double kLeastRoomForLabel = 0.9;

// A missing value fails the comparisons before it is read. Equal neighbours may pass: 1, 3, 3, 6
// nests, while 3, 1, 6 does not.
bool CanNest(std::span<const CategoryItem> items) {
    if (items.empty() || !(items.back().value > 0)) return false;
    const auto hasArea = [whole = *items.back().value](const CategoryItem& item) {
        return item.value >= 0 && std::isfinite(*item.value / whole);
    };
    // The last one is the whole: one below it would be drawn larger than the plot, over title and legend.
    return std::ranges::all_of(items, hasArea) && std::ranges::is_sorted(items, {}, &CategoryItem::value);
}

// How much of a ring's width a label takes up, to the nearest eighth of a turn.
double ExtentAcrossRing(Size label, ClockAngle direction) {
    // A label straight above or below needs its height, one straight to the side its width, and
    // any other its diagonal: 30 by 40 needs 50.
    const TextAlign side = nGetLabelAlignment(direction);
    if (HorizontalPart(side) == TextAlign::TopCentre) return label.height;
    if (VerticalPart(side) == TextAlign::MiddleLeft) return label.width;
    return std::hypot(label.width, label.height);
}

bool LabelsCollide(const CRectXYWH& a, const CRectXYWH& b) {
    const auto isBlank = [](const CRectXYWH& box) { return box.width == 0 && box.height == 0; };
    return !isBlank(a) && !isBlank(b) && bRectsOverlap(a, b);
}

}  // namespace

bool NestedCircle::Contains(Point pixel) const {
    // A circle of radius 0 contains nothing, not even its centre.
    return radius > 0 && GetPolarPosition(centre, pixel).distance <= radius;
}

std::vector<NestedCircle> NestCircles(std::span<const CategoryItem> items, const Rect& plot, ClockAngle direction,
                                      double progress) {
    if (!CanNest(items)) return {};
    const PointF middle = ToPointF(pRectCentre(ToBox(plot)));
    const int32_t fullRadius = std::min(plot.Width(), plot.Height()) / 2;
    std::vector<NestedCircle> circles;
    for (const CategoryItem& item : items) {
        const double share = *item.value / *items.back().value;
        // The root makes the area follow the share: a quarter of the whole gets half the radius.
        // With a full radius of 50 that is 25, and the centre moves 25 against the direction, so
        // both circles touch 50 from the middle. This holds at any progress.
        const double radius = std::sqrt(share) * fullRadius * progress;
        const PointF centre = PointOnCircle(middle, radius - fullRadius, direction);
        circles.push_back({item.category, item.label, item.colour, *item.value, share, centre, radius});
    }
    return circles;
}

std::vector<std::optional<Point>> PlaceCircleLabels(std::span<const NestedCircle> circles, std::span<const Size> sizes,
                                                    ClockAngle direction, bool keepOverlapping) {
    std::vector<std::optional<Point>> places(circles.size());
    CRectXYWH lastShown;
    for (size_t i = 0; i < circles.size(); ++i) {
        const NestedCircle& circle = circles[i];
        const Size size = sizes[i];
        // The ring is widest opposite the touching point: radii 25 and 50 leave 50 there. The
        // first circle has its whole diameter.
        const double room = 2 * (circle.radius - (i == 0 ? 0 : circles[i - 1].radius));
        const double extent = ExtentAcrossRing(size, direction);
        const bool fits = i == 0 || extent <= room;

        // A label that fits sits halfway across the ring, or at the centre of the first circle;
        // any other is centred on the circle's edge.
        const PointF anchor = PointOnCircle(circle.centre, circle.radius - (fits ? room / 2 : 0), direction);
        const Point top = RoundPoint({anchor.x, anchor.y - size.height / 2.0});
        const CRectXYWH box{top.x - size.width / 2, top.y, size.width, size.height};
        // An extent of 20 gets by with a room of 19, but not of 17, and only clear of the last
        // label shown. Labels left out do not count.
        const bool nearlyFits = room >= kLeastRoomForLabel * extent && !LabelsCollide(box, lastShown);
        if (!fits && !nearlyFits && !keepOverlapping) continue;
        places[i] = top;
        lastShown = box;
    }
    return places;
}

}  // namespace qelmar
