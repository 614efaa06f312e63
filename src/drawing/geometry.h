// Conversions and tests of points, rectangles and angles. None overflows, whatever it is given.
#pragma once

#include <algorithm>
#include <array>
#include <numbers>

#include "qelmar/geometry.h"
#include "runtime/numeric.h"

namespace qelmar {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kFullTurn = 2 * kPi;
inline constexpr double kFullTurnDegrees = 360;

constexpr double ToRadians(double degrees) { return degrees * kPi / 180; }
constexpr double ToDegrees(double radians) { return radians * 180 / kPi; }

// Into [0, 2 pi).
double dNormaliseAngle(double radians);
// Whether `angle`, give or take whole turns, lies on the arc between `from` and `to`.
bool bIsAngleBetween(double angle, double from, double to);

constexpr PointF ToPointF(Point p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }
constexpr Point TruncatePoint(PointF p) { return {TruncatePixel(p.x), TruncatePixel(p.y)}; }
inline Point RoundPoint(PointF p) { return {RoundPixel(p.x), RoundPixel(p.y)}; }

constexpr CRectXYWH ToBox(const Rect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }
constexpr RectF ToRectF(const CRectXYWH& box) { return {1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height}; }
constexpr RectF ToRectF(const Rect& rect) { return ToRectF(ToBox(rect)); }

// The edges, held within the pixel limit.
constexpr Rect PixelRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return {ClampPixel(left), ClampPixel(top), ClampPixel(right), ClampPixel(bottom)};
}
constexpr Rect ClampRect(const Rect& rect) { return PixelRect(rect.left, rect.top, rect.right, rect.bottom); }
constexpr Rect RectAt(Point corner, Size size = {}) {
    return PixelRect(corner.x, corner.y, int64_t{corner.x} + size.width, int64_t{corner.y} + size.height);
}
constexpr Rect Moved(const Rect& rect, int64_t dx, int64_t dy) {
    return PixelRect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
}
// Each side moved inwards; outwards for a negative distance.
constexpr Rect Inset(const Rect& rect, int64_t dx, int64_t dy) {
    return PixelRect(rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy);
}
// With left <= right and top <= bottom.
constexpr Rect Normalised(const Rect& rect) {
    return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
            std::max(rect.top, rect.bottom)};
}
// The smallest rectangle around the edges of both, empty or not.
constexpr Rect UnionOfEdges(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
// The same, but an empty one adds nothing.
Rect Union(const Rect& a, const Rect& b);
// What the two have in common; empty when nothing.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}
// True when the two share a pixel; edges that only touch share none.
constexpr bool bRectsMeet(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The box of a circle.
constexpr RectF SquareAround(PointF centre, double radius) {
    return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

// The mean of the edges, toward zero.
constexpr Point Centre(const Rect& rect) {
    return {Saturate((int64_t{rect.left} + rect.right) / 2), Saturate((int64_t{rect.top} + rect.bottom) / 2)};
}
constexpr Point pRectCentre(const CRectXYWH& box) {
    return {Saturate(int64_t{box.x} + box.width / 2), Saturate(int64_t{box.y} + box.height / 2)};
}

// Where a span of `size` that would start at `start` starts when it is kept between `low` and `high`; centred between
// them when it is longer.
constexpr int32_t KeptWithin(int32_t start, int32_t size, int32_t low, int32_t high) {
    if (int64_t{size} >= int64_t{high} - low) return Saturate(low + (int64_t{high} - low - size) / 2);
    return Saturate(std::clamp<int64_t>(start, low, int64_t{high} - size));
}

// Of two points within the pixel limit.
constexpr int64_t SquaredPixelDistance(Point a, Point b) {
    const int64_t dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// In these two, all four edges belong to a rectangle.
bool bRectsOverlap(const CRectXYWH& a, const CRectXYWH& b);
bool bRectContainsPoint(const CRectXYWH& box, Point point);

}  // namespace qelmar
