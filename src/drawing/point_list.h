#pragma once

#include <span>
#include <vector>

#include "drawing/fill_desc.h"
#include "qelmar/painter.h"

namespace qelmar {

struct CurveStyle {
    bool smooth = false;
    bool valuesAlongY = true;  // the coordinate that smoothing keeps in range, and in which an area reaches its base
    bool stepJoin = false;     // a straight line starts one pixel early where it turns up or down, to close the corner
    // The relief of the value axis, drawn over the series: it starts at `reliefAt` across the categories and covers
    // `reliefDepth` pixels beside it.
    int32_t reliefAt = INT32_MIN;
    int32_t reliefDepth = 0;
    // The gap between an axis line and its labels: the dot of a lone point on that line reaches no further into it.
    int32_t labelGap = INT32_MAX;
};

// How the room under or between curves is filled.
struct AreaFill {
    CBrushRecord brush;
    const CFillDesc* gradient = nullptr;  // takes the brush's place
};

// The pixels of a series, in the order in which they are joined.
class CPointList {
public:
    void vAdd(Point point);
    void Clear() { *this = {}; }

    std::span<const Point> Points() const { return points_; }
    bool IsEmpty() const { return points_.empty(); }
    // The outermost points lie on its edges. All -1 for an empty list.
    const Rect& Bounds() const { return bounds_; }

    // A single point is a dot a little wider than the pen.
    void vDrawCurve(IPainter* target, const CPenRecord& pen, const CurveStyle& style) const;
    // The area between the curve and the base line through `base`, then the curve with step joins.
    void vDrawFilled(IPainter* target, const CPenRecord& pen, const AreaFill& fill, Point base, CurveStyle style) const;
    // A dot at each point that stands on an edge of `view` across the categories while its neighbours lie beyond
    // `view`: nothing of its segments is in view, yet it can be pointed at.
    void vDrawStrandedPoints(IPainter* target, const CPenRecord& pen, const Rect& view, const CurveStyle& style) const;

private:
    std::vector<Point> points_;
    Rect bounds_ = {-1, -1, -1, -1};
};

// The band between two curves of as many points, then both curves.
void vDrawAreaBetweenCurves(IPainter* target, const CPointList& first, const CPointList& second, const CPenRecord& pen,
                            const AreaFill& fill, const CurveStyle& style);

// A poly-Bezier curve through the points, 3n - 2 of them, that overshoots no value.
std::vector<Point> vComputeBezierControlPoints(std::span<const Point> points, bool valuesAlongY);

}  // namespace qelmar
