/*
 * Builds outlines out of straight pieces, and measures, moves and cuts them. The builders for
 * ellipses, sectors and round rectangles go through Figure::AddArc, which picks the number of
 * pieces from the size in pixels; a path is flattened first and transformed afterwards. Shapes are
 * passed and returned by value, and nothing is shared between calls. The cutting functions treat
 * figures as filled areas, so they count the edge from the last point back to the first even when
 * a figure is open.
 */
#include "devhost/painter/shape.h"

namespace qelmar::devhost {
namespace {

// How far a straight piece may stray from the curve it stands for, in pixels.
constexpr double kFlatness = 0.04;
// With this limit a full circle strays further than kFlatness once its radius passes about 4200.
constexpr double kMaxPiecesPerArc = 720;
constexpr double kMaxPiecesPerCurve = 64;

// Takes a command's arguments off the front of the list and adds what they describe; false when they are not there.
bool AddCommand(Figure& figure, PathCommand command, std::span<const double>& arguments) {
    const auto takePoints = [&](double count) {
        // Written so that a count that is no number fails too. The check comes before the
        // conversion to an integer and before a point is added, so a failing command leaves the
        // figure as it was.
        if (!(count >= 0 && 2 * count <= static_cast<double>(arguments.size()))) return false;
        for (int32_t left = FloorPixel(count); left > 0; --left, arguments = arguments.subspan(2)) {
            figure.points.push_back({arguments[0], arguments[1]});
        }
        return true;
    };
    constexpr size_t kArcArguments = 6;
    const std::span<const double> given = arguments;
    switch (command) {
        case PathCommand::Line: return takePoints(2);
        case PathCommand::Polyline:
            if (given.empty()) return false;
            arguments = given.subspan(1);
            // The count comes first, then the coordinates: 2, 10, 20, 30, 40 is a line from (10,
            // 20) to (30, 40).
            return takePoints(given[0]);
        case PathCommand::Arc:
            if (given.size() < kArcArguments) return false;
            figure.AddArc({given[0], given[1], given[2], given[3]}, given[4] * kRadiansPerDegree,
                          given[5] * kRadiansPerDegree);
            arguments = given.subspan(kArcArguments);
            return true;
        default: return false;
    }
}

}  // namespace

void Figure::AddPoints(std::span<const Point> more) {
    points.reserve(points.size() + more.size());
    for (const Point point : more) points.push_back(Real(point));
}

void Figure::AddArc(const RectF& ellipse, double start, double sweep) {
    sweep = std::clamp(sweep, -kFullTurn, kFullTurn);
    const PointF centre = CentreOf(ellipse);
    const double radius = std::max({std::abs(ellipse.width) / 2, std::abs(ellipse.height) / 2, 1.0});
    // A piece that spans the angle s strays about radius * s * s / 8 from the arc; solving for
    // kFlatness gives this count. A full turn with radius 32 takes 6.28 * 10, rounded up to 63
    // pieces.
    const int32_t pieces = CeilPixel(Limit(std::abs(sweep) * std::sqrt(radius / (8 * kFlatness)), 1, kMaxPiecesPerArc));
    if (points.empty()) points.reserve(pieces + 1);
    // Both ends are included, so a full turn repeats its first point at the end.
    for (int32_t i = 0; i <= pieces; ++i) {
        const double angle = start + sweep * i / pieces;
        points.push_back(centre + PointF{std::cos(angle) * ellipse.width / 2, std::sin(angle) * ellipse.height / 2});
    }
}

void Figure::AddCurve(std::span<const Point> curve) {
    if (!curve.empty()) points.push_back(Real(curve[0]));
    // The end of one piece is the start of the next, so 7 points make two pieces. Points left over
    // at the end are ignored.
    for (; curve.size() >= 4; curve = curve.subspan(3)) {
        const PointF a = Real(curve[0]), b = Real(curve[1]), c = Real(curve[2]), d = Real(curve[3]);
        // The second derivative of a cubic is at most 6 * bend, and n pieces stray at most an
        // eighth of that over n * n, hence the 0.75 below. A bend of 10 gives the root of 187.5,
        // rounded up to 14 pieces.
        const double bend = std::max(Length(a - b * 2 + c), Length(b - c * 2 + d));
        const int32_t pieces = CeilPixel(Limit(std::sqrt(0.75 * bend / kFlatness), 1, kMaxPiecesPerCurve));
        for (int32_t i = 1; i <= pieces; ++i) {
            const double t = 1.0 * i / pieces, u = 1 - t;
            points.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
        }
    }
}

Shape ShapeOf(Figure figure) {
    Shape shape;
    shape.push_back(std::move(figure));
    return shape;
}

// AsPixelRectangle compares points with this order, clockwise from the top left, so the two must
// change together.
Shape RectangleShape(const RectF& box) {
    const double right = box.x + box.width, bottom = box.y + box.height;
    return ShapeOf({{{box.x, box.y}, {right, box.y}, {right, bottom}, {box.x, bottom}}});
}

Shape RoundRectangleShape(const RectF& box, double radiusX, double radiusY) {
    // Both radii shrink together, so that a round corner of a narrow box stays round.
    const double fit = std::min({1.0, box.width / (2 * radiusX), box.height / (2 * radiusY)});
    // A box of 20 by 100 with radii of 15 has fit = 20 / 30, which makes the corner ellipses 20 by
    // 20.
    const double width = 2 * radiusX * fit, height = 2 * radiusY * fit;
    // radiusX needs its own test: two negative radii make fit negative as well, and the products
    // come out positive. A radius of 0 ends here too, whatever the division gave.
    if (!(radiusX > 0 && width > 0 && height > 0)) return RectangleShape(box);

    const double right = box.x + box.width - width, bottom = box.y + box.height - height;
    constexpr double kQuarter = kFullTurn / 4;
    Figure figure;
    double start = 0;
    // Angles run clockwise from 3 o'clock, so the first quarter is the bottom right corner. The
    // straight sides come from joining the end of one arc to the start of the next.
    for (const PointF corner : {PointF{right, bottom}, {box.x, bottom}, {box.x, box.y}, {right, box.y}}) {
        figure.AddArc({corner.x, corner.y, width, height}, start, kQuarter);
        start += kQuarter;
    }
    return ShapeOf(std::move(figure));
}

Shape EllipseShape(const RectF& box) {
    Figure figure;
    figure.AddArc(box, 0, kFullTurn);
    // The last point repeats the first, and the figure is closed anyway.
    figure.points.pop_back();
    return ShapeOf(std::move(figure));
}

Shape SectorShape(const RectF& ellipse, double start, double sweep) {
    constexpr double kAlmostFull = kFullTurn - 1e-9;
    // A full sector has no centre point, or a pen would draw a radius into the ellipse.
    if (std::abs(sweep) >= kAlmostFull) return EllipseShape(ellipse);
    Figure figure = {{CentreOf(ellipse)}};
    figure.AddArc(ellipse, start, sweep);
    return ShapeOf(std::move(figure));
}

Shape PolygonShape(std::span<const Point> corners) {
    Figure figure;
    figure.AddPoints(corners);
    return ShapeOf(std::move(figure));
}

Shape PathShape(const CPathRecord& path) {
    Shape shape;
    std::span<const double> arguments = Elements(path.arguments.data, path.arguments.count);
    for (const PathCommand command : Elements(path.commands.data, path.commands.count)) {
        if (shape.empty() || shape.back().closed) shape.push_back({.closed = false});
        if (command == PathCommand::CloseFigure) {
            shape.back().closed = true;
        } else if (!AddCommand(shape.back(), command, arguments)) {
            // Without knowing how many arguments the command takes, the rest can't be matched up.
            // What was read so far is kept.
            break;
        }
    }
    return Transformed(std::move(shape), path.transform);
}

Shape Transformed(Shape shape, const Matrix3& transform) {
    for (Figure& figure : shape) {
        for (PointF& point : figure.points) {
            const PointF moved = transform * point;
            // Tested before the clamp, which lets a value that is no number through; infinities
            // are drawn in to kFar.
            if (std::isnan(moved.x) || std::isnan(moved.y)) return {};
            point = {std::clamp(moved.x, -kFar, kFar), std::clamp(moved.y, -kFar, kFar)};
        }
    }
    return shape;
}

RectF BoundsOf(const Shape& shape) {
    PointF low = {HUGE_VAL, HUGE_VAL}, high = {-HUGE_VAL, -HUGE_VAL};
    for (const Figure& figure : shape) {
        for (const PointF point : figure.points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    // Without points low stays above high, and the result is an empty box.
    return low.x <= high.x ? RectF{low.x, low.y, high.x - low.x, high.y - low.y} : RectF();
}

std::optional<Rect> AsPixelRectangle(const Shape& shape) {
    if (shape.size() != 1 || shape[0].points.size() != 4) return std::nullopt;
    const Rect box = PixelsOf(BoundsOf(shape));
    // An exact comparison: a corner at 10.5 matches no whole box, and neither does a rectangle
    // listed from another corner or the other way round.
    if (shape[0].points != RectangleShape(Real(box))[0].points) return std::nullopt;
    return box;
}

Shape CutToHalfPlane(const Shape& shape, PointF normal, double distance) {
    Shape kept;
    for (const Figure& figure : shape) {
        Figure part;
        for (size_t i = 0; i < figure.points.size(); ++i) {
            const PointF from = figure.points[i], to = figure.EndOfEdge(i);
            const double fromDepth = Dot(from, normal) - distance, toDepth = Dot(to, normal) - distance;
            if (fromDepth >= 0) part.points.push_back(from);
            // Depths of 3 and -1 put the crossing at 3 / 4 of the edge. A point right on the
            // boundary gives a product of 0, so it is not added twice.
            if (fromDepth * toDepth < 0) part.points.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
        if (part.points.size() >= 3) kept.push_back(std::move(part));
    }
    return kept;
}

Shape CutToConvex(Shape shape, const Figure& convex) {
    PointF middle;
    for (const PointF point : convex.points)
        middle = middle + point * (1.0 / static_cast<double>(convex.points.size()));
    for (size_t i = 0; i < convex.points.size(); ++i) {
        const PointF from = convex.points[i], along = convex.EndOfEdge(i) - from;
        // The average of the corners lies inside, so its side of the edge tells which way is
        // inward, whichever way the figure winds. A repeated corner gives a zero normal, which
        // cuts nothing.
        const PointF inward = PointF{-along.y, along.x} * (Cross(along, middle - from) < 0 ? -1 : 1);
        shape = CutToHalfPlane(shape, inward, Dot(from, inward));
    }
    return shape;
}

}  // namespace qelmar::devhost
