/*
 * Draws the pixels of a series as straight pieces or as a smooth poly-Bezier, and fills the area
 * down to a base line or between two lists. vAdd collects the points and their bounds; the drawing
 * methods then choose by `smooth` and by the number of points, as a single point makes no segment
 * and becomes a dot. A smooth area and its line use the same computed curve, so their edges agree.
 * Fills are drawn before lines, which therefore stay on top.
 */
#include "drawing/point_list.h"

#include <algorithm>
#include <compare>

#include "drawing/painting.h"

namespace qelmar {
namespace {

using Points = std::span<const Point>;

// A control point lies 1 / (1 + kPull) of the way from its point to the neighbour.
constexpr double kPull = 2.5;

struct Controls {
    PointF before;
    PointF after;
};

// A weighted mean, 2.5 parts point to 1 part neighbour: from 0 toward 7 it gives 7 / 3.5 = 2.
PointF Toward(PointF point, PointF neighbour) {
    return {(kPull * point.x + neighbour.x) / (kPull + 1), (kPull * point.y + neighbour.y) / (kPull + 1)};
}

// Answers whether it had to move the value.
bool HoldBetween(double& value, double a, double b) {
    // The bounds may come in either order, but std::clamp needs the lower one first.
    const double held = std::clamp(value, std::min(a, b), std::max(a, b));
    return std::exchange(value, held) != held;
}

// With the values along y. The two controls lie on one line through the point, and neither passes its neighbour's
// value.
Controls ControlsAround(PointF previous, PointF point, PointF next) {
    // At a peak the curve comes out level. For (0, 0), (7, 7), (14, 0) the controls start at (5,
    // 5) and (9, 5), the shift is 0 + 7 - 5 = 2, and they end at (5, 7) and (9, 7).
    PointF before = Toward(point, previous);
    PointF after = Toward(point, next);
    if (after.x != before.x) {
        // Moving both controls by the same amount keeps the slope of the line between them and
        // brings that line through the point. Controls with equal x have no such slope, and the
        // division would be by zero.
        const double shift = (after.x - point.x) * (after.y - before.y) / (after.x - before.x) + point.y - after.y;
        before.y += shift;
        after.y += shift;
    }
    // A control that had to be held back has its partner mirrored about the point's value. For (0,
    // 0), (7, 0), (14, 7) the shifted values are -1 and 1; the first is held at 0, which sets the
    // second to 0 too, so the curve does not dip below the level stretch.
    if (HoldBetween(before.y, previous.y, point.y)) after.y = 2 * point.y - before.y;
    if (HoldBetween(after.y, next.y, point.y)) before.y = 2 * point.y - after.y;
    return {before, after};
}

Point OnBaseLine(Point point, Point base, bool valuesAlongY) {
    return valuesAlongY ? Point{point.x, base.y} : Point{base.x, point.y};
}

const CFillRecord* GradientOf(const AreaFill& fill) { return fill.gradient ? fill.gradient->Record() : nullptr; }

// A point on its own has no segment to show it by. Its dot reaches up to three pixels beyond half the pen's width and
// whatever covers it, so that one standing on an axis line or its relief, which are drawn over the series, still
// shows beside them; but not across the gap to that axis' labels, where a thick pen's dot would run into them.
void DrawDot(IPainter* target, const CPenRecord& pen, Point at, const CurveStyle& style) {
    if (!LeavesMark(pen)) return;
    constexpr int32_t kReach = 3;
    // Kept in 64 bits because `reliefAt` defaults to INT32_MIN, and subtracting that from a pixel
    // would overflow 32 bits.
    const int64_t across = style.valuesAlongY ? at.x : at.y;
    const int32_t covered = std::abs(across - style.reliefAt) <= 1 ? std::max(style.reliefDepth, 0) : 0;
    const int32_t half = pen.width / 2;
    // A pen of width 3 has a half of 1. With a label gap of 2 the reach is 1 and the radius 2;
    // with the default gap the reach is the full 3 and the radius 4. Relief is added on top, and
    // only when the point is within one pixel of it.
    const int64_t reach = std::clamp(int64_t{style.labelGap} - half, int64_t{0}, int64_t{kReach});
    const int32_t radius = Saturate(half + reach + covered);
    // The right and bottom edges lie one past the last pixel, so the dot is 2 * radius + 1 wide
    // and centred on the point.
    const Rect box{at.x - radius, at.y - radius, at.x + radius + 1, at.y + radius + 1};
    DrawEllipse(target, SolidBrush(pen.colour, pen.alpha), WithoutLine(pen), ToRectF(box));
}

void StrokePolyline(IPainter* target, const CPenRecord& pen, Points points, const CurveStyle& style) {
    if (points.size() == 1) DrawDot(target, pen, points[0], style);
    std::strong_ordering heading = std::strong_ordering::equal;
    for (size_t i = 1; i < points.size(); ++i) {
        Point from = points[i - 1];
        const std::strong_ordering newHeading = points[i].y <=> from.y;
        // The first piece has no corner behind it to close: moved, a piece that leaves the plot's first category
        // steeply would run beside the plot, outside the clip, and show nothing.
        const bool turns = std::exchange(heading, newHeading) != newHeading && i > 1;
        if (style.stepJoin && turns) --from.x;
        DrawLine(target, pen, from, points[i]);
    }
}

void StrokeBezier(IPainter* target, const CPenRecord& pen, Points curve) {
    if (LeavesMark(pen)) painter::DrawPolyBezier(target, &pen, curve.data(), Saturate(curve.size()));
}

// A pen that leaves no mark also suppresses the brush fill, but not a gradient.
void FillStraightArea(IPainter* target, const CPenRecord& pen, const AreaFill& fill, Points corners) {
    if (fill.gradient) {
        std::vector<PointF> outline(corners.size());
        std::ranges::transform(corners, outline.begin(), ToPointF);
        FillPath(target, *fill.gradient, CPath().vAddPolyline(outline));
    } else if (LeavesMark(pen)) {
        FillPolygon(target, fill.brush, WithoutLine(pen), corners);
    }
}

}  // namespace

void CPointList::vAdd(Point point) {
    // The stored point is taken from the same rectangle as the bounds, so the two agree even where
    // RectAt changes the coordinates.
    const Rect at = RectAt(point);
    points_.push_back({at.left, at.top});
    // The first point replaces the bounds outright. Merged with the initial -1 values, a first
    // point at (5, 5) would leave the left and top edges at -1.
    bounds_ = points_.size() == 1 ? at
                                  : Rect{std::min(bounds_.left, at.left), std::min(bounds_.top, at.top),
                                         std::max(bounds_.right, at.right), std::max(bounds_.bottom, at.bottom)};
}

void CPointList::vDrawCurve(IPainter* target, const CPenRecord& pen, const CurveStyle& style) const {
    if (style.smooth && points_.size() > 1) {
        StrokeBezier(target, pen, vComputeBezierControlPoints(points_, style.valuesAlongY));
    } else {
        StrokePolyline(target, pen, points_, style);
    }
}

void CPointList::vDrawFilled(IPainter* target, const CPenRecord& pen, const AreaFill& fill, Point base,
                             CurveStyle style) const {
    // Fewer than two points enclose no area: one is drawn as a dot, and an empty list draws
    // nothing.
    if (points_.size() < 2) return vDrawCurve(target, pen, style);
    const Point start = OnBaseLine(points_.front(), base, style.valuesAlongY);
    const Point end = OnBaseLine(points_.back(), base, style.valuesAlongY);
    if (style.smooth) {
        const std::vector<Point> curve = vComputeBezierControlPoints(points_, style.valuesAlongY);
        painter::FillBezierArea(target, &fill.brush, &start, &end, curve.data(), Saturate(curve.size()),
                                GradientOf(fill));
        StrokeBezier(target, pen, curve);
    } else {
        // The outline climbs from the base line, follows the points and drops back. Points (2, 5)
        // and (6, 3) over a base at y 9 give (2, 9), (2, 5), (6, 3), (6, 9).
        std::vector<Point> corners{start};
        corners.insert(corners.end(), points_.begin(), points_.end());
        corners.push_back(end);
        FillStraightArea(target, pen, fill, corners);
        // The relief and label gap can be left out, as they matter only to the dot of a single
        // point and there are at least two here.
        StrokePolyline(target, pen, points_, {.valuesAlongY = style.valuesAlongY, .stepJoin = true});
    }
}

void CPointList::vDrawStrandedPoints(IPainter* target, const CPenRecord& pen, const Rect& view,
                                     const CurveStyle& style) const {
    // A list of one point is a dot already.
    if (points_.size() < 2) return;
    const auto along = [&](Point point) { return style.valuesAlongY ? point.x : point.y; };
    const int32_t low = style.valuesAlongY ? view.left : view.top;
    const int32_t high = style.valuesAlongY ? view.right : view.bottom;
    constexpr int32_t kSlack = 1;
    const auto isInView = [&](size_t i) {
        return i < points_.size() && along(points_[i]) >= low - kSlack && along(points_[i]) <= high + kSlack;
    };
    for (size_t i = 0; i < points_.size(); ++i) {
        // An index past the end counts as out of view, so the first and last points qualify with
        // just one neighbour outside.
        if (!isInView(i) || (i > 0 && isInView(i - 1)) || isInView(i + 1)) continue;
        const int32_t at = along(points_[i]);
        // In a view from 100 to 200, positions 40, 100, 260 give the middle point a dot. At 150 it
        // would get none, because its segments cross the view.
        if (at - low <= kSlack || high - at <= kSlack) DrawDot(target, pen, points_[i], style);
    }
}

void vDrawAreaBetweenCurves(IPainter* target, const CPointList& first, const CPointList& second, const CPenRecord& pen,
                            const AreaFill& fill, const CurveStyle& style) {
    // Points are paired by index, and what the longer list has beyond the shorter one is not
    // drawn.
    const size_t count = std::min(first.Points().size(), second.Points().size());
    const Points a = first.Points().first(count);
    const Points b = second.Points().first(count);
    if (count > 1 && style.smooth) {
        const std::vector<Point> curveA = vComputeBezierControlPoints(a, style.valuesAlongY);
        const std::vector<Point> curveB = vComputeBezierControlPoints(b, style.valuesAlongY);
        // One count serves both curves: they come from equally many points, so they are equally
        // long.
        painter::FillBezierBand(target, &fill.brush, curveA.data(), curveB.data(), Saturate(curveA.size()),
                                GradientOf(fill));
        StrokeBezier(target, pen, curveA);
        StrokeBezier(target, pen, curveB);
        return;
    }
    if (count > 1) {
        std::vector<Point> corners(a.begin(), a.end());
        // The second list is added backwards so that the outline runs out along one curve and back
        // along the other: a1, a2, b2, b1. In forward order its sides would cross.
        corners.insert(corners.end(), b.rbegin(), b.rend());
        const CPenRecord noLine = WithoutLine(pen);
        painter::FillPolygonEx(target, &fill.brush, &noLine, corners.data(), Saturate(corners.size()),
                               GradientOf(fill));
    }
    StrokePolyline(target, pen, a, {.valuesAlongY = style.valuesAlongY});
    StrokePolyline(target, pen, b, {.valuesAlongY = style.valuesAlongY});
}

std::vector<Point> vComputeBezierControlPoints(Points points, bool valuesAlongY) {
    if (points.size() < 2) return {points.begin(), points.end()};
    // Swapping x and y is its own inverse, so the same lambda turns points for ControlsAround and
    // turns the controls back.
    const auto upright = [&](PointF p) { return valuesAlongY ? p : PointF{p.y, p.x}; };
    const auto at = [&](size_t i) { return upright(ToPointF(points[i])); };

    // An end point has a neighbour on one side only and serves as its own control, hence the pair
    // here and at the end. Two points give A, A, B, B, a straight line; four points give 2 + 2 * 3
    // + 2 = 10.
    std::vector<Point> curve(2, points.front());
    curve.reserve(3 * points.size() - 2);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const auto [before, after] = ControlsAround(at(i - 1), at(i), at(i + 1));
        curve.insert(curve.end(), {TruncatePoint(upright(before)), points[i], TruncatePoint(upright(after))});
    }
    curve.insert(curve.end(), 2, points.back());
    return curve;
}

}  // namespace qelmar
