// The geometry of nested circles: all touch at one point, and their areas follow their values.
#pragma once

#include "charts2d/whole/angles.h"
#include "charts2d/whole/category_view.h"

namespace qelmar {

struct NestedCircle {
    int32_t category = 0;
    std::wstring name;
    Colour colour = kBlack;
    double value = 0;
    double share = 0;  // of the last value
    PointF centre;
    double radius = 0;

    bool Contains(Point pixel) const;
};

// From the innermost on. They touch on the side opposite `direction`, and `progress` scales their radii. Empty when a
// value is missing or negative, when one is below the one before it, or when the last is 0.
std::vector<NestedCircle> NestCircles(std::span<const CategoryItem> items, const Rect& plot, ClockAngle direction,
                                      double progress);

// For labels of these sizes, one for each circle: the middle of each one's top edge, or none for one that is left out.
// A label lies in the widest part of its circle's ring, or on the circle's edge when that is too narrow.
std::vector<std::optional<Point>> PlaceCircleLabels(std::span<const NestedCircle> circles, std::span<const Size> sizes,
                                                    ClockAngle direction, bool keepOverlapping);

}  // namespace qelmar
