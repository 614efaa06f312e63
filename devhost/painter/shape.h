// Outlines as the back ends take them: every curve is already a run of straight pieces.
#pragma once

#include <span>
#include <vector>

#include "devhost/painter/plane.h"

namespace qelmar::devhost {

struct Figure {
    std::vector<PointF> points;
    bool closed = true;  // matters to a pen only

    size_t EdgeCount() const { return closed || points.empty() ? points.size() : points.size() - 1; }
    PointF EndOfEdge(size_t edge) const { return points[edge + 1 < points.size() ? edge + 1 : 0]; }

    void AddPoints(std::span<const Point> more);
    // Radians, clockwise from 3 o'clock. A sweep beyond a full turn is a full turn.
    void AddArc(const RectF& ellipse, double start, double sweep);
    // The first point, then two control points and an end point for each piece.
    void AddCurve(std::span<const Point> curve);
};

using Shape = std::vector<Figure>;

Shape ShapeOf(Figure figure);
Shape RectangleShape(const RectF& box);
Shape RoundRectangleShape(const RectF& box, double radiusX, double radiusY);
Shape EllipseShape(const RectF& box);
Shape SectorShape(const RectF& ellipse, double start, double sweep);
Shape PolygonShape(std::span<const Point> corners);
// Reads up to the first command that is unknown or lacks its arguments.
Shape PathShape(const CPathRecord& path);

// Points beyond kFar are drawn in to it; a shape with a point that is no number becomes empty.
Shape Transformed(Shape shape, const Matrix3& transform);

RectF BoundsOf(const Shape& shape);
// The shape as a rectangle, when it is an upright one that ends between pixels.
std::optional<Rect> AsPixelRectangle(const Shape& shape);

// The part of a filled shape where Dot(point, normal) >= distance.
Shape CutToHalfPlane(const Shape& shape, PointF normal, double distance);
// The part of a filled shape inside a convex figure.
Shape CutToConvex(Shape shape, const Figure& convex);

// A list that crossed the boundary, whatever its count says.
template <class Element>
std::span<const Element> Elements(const Element* first, int64_t count) {
    return {first, first && count > 0 ? static_cast<size_t>(count) : 0};
}

}  // namespace qelmar::devhost
