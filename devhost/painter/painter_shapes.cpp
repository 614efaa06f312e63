// Lines and filled shapes. A shape given by points runs through those pixels; one given by a box stays inside it.

#include "devhost/painter/painter.h"

namespace qelmar::devhost {
namespace {

bool IsSmooth(const CPenRecord* pen) { return pen && pen->antialias; }

struct Turn {
    double start;
    double sweep;
};

// Counter-clockwise on an ellipse, from the radius through one point to the radius through another.
Turn TurnBetween(const RectF& ellipse, Point from, Point to) {
    const auto angleOf = [&](Point point) {
        const PointF radius = Real(point) - CentreOf(ellipse);
        return std::atan2(radius.y * ellipse.width, radius.x * ellipse.height);
    };
    const double start = angleOf(from), sweep = angleOf(to) - start;
    return {start, sweep < 0 ? sweep : sweep - kFullTurn};
}

}  // namespace

Paint Painter::PaintFor(Brush brush, Fill fill) const { return fill ? PaintOf(*fill, transform_) : PaintOf(brush); }

// A line of odd width is sharp when it runs along the centres of pixels, one of even width when it runs between them.
Matrix3 Painter::OntoPixelCentres(const std::optional<Pen>& pen) const {
    const bool odd = pen && NearestPixel(pen->width) % 2 != 0;
    return odd && backend_->HasPixels() ? Translation({0.5, 0.5}) * transform_ : transform_;
}

// Where the pen has to run for a line of width 1 to lie just inside the box.
RectF Painter::OutlineOf(const RectF& box, const std::optional<Pen>& pen) const {
    if (!pen || !backend_->HasPixels()) return box;
    return {box.x, box.y, std::max(box.width - 1, 0.0), std::max(box.height - 1, 0.0)};
}

void Painter::Render(Shape shape, const Matrix3& toDevice, const Paint& paint, bool antialias,
                     const std::optional<Pen>& pen) {
    shape = Transformed(std::move(shape), toDevice);
    if (shape.empty()) return;
    if (LeavesMark(paint)) backend_->Fill(shape, paint, antialias);
    if (pen) backend_->Stroke(std::move(shape), *pen);
}

void Painter::RenderThroughPixels(Shape shape, const Paint& paint, PenRecord record, bool antialias) {
    const std::optional<Pen> pen = PenOf(record, transform_);
    Render(std::move(shape), OntoPixelCentres(pen), paint, antialias, pen);
}

void Painter::DrawLine(PenRecord record, const Point* from, const Point* to) {
    std::optional<Pen> pen = PenOf(record, transform_);
    if (!pen || *from == *to) return;
    const PointF start = Real(*from), end = Real(*to), along = end - start;

    // The engine draws a series piece by piece. Round ends close the notches between wide pieces, and the dashes go on
    // from one piece to the next.
    const bool slanted = along.x != 0 && along.y != 0;
    if (slanted && pen->width > 1 && pen->dashes.empty() && pen->ink.alpha == kOpaque) pen->cap = LineCap::Round;
    if (!pen->dashes.empty()) {
        if (Length(start - dashEnd_.point) <= 1) pen->dashPhase = dashEnd_.phase;
        dashEnd_ = {end, Limit(pen->dashPhase + Length(along) * MagnificationOf(transform_), 0, kFar)};
    }

    // Half a step back takes in the whole first pixel and leaves out the last.
    PointF shift;
    if (backend_->HasPixels() && pen->cap == LineCap::Flat && NearestPixel(pen->width) % 2 != 0) {
        shift = along * (-0.5 / std::max(std::abs(along.x), std::abs(along.y)));
    }
    Render(ShapeOf({{start + shift, end + shift}, false}), OntoPixelCentres(pen), PaintOf(nullptr), false, pen);
}

void Painter::FillRectangle(Brush brush, Box box) { DrawRectangle(brush, nullptr, box); }

void Painter::DrawRectangle(Brush brush, PenRecord pen, Box box) {
    const RectF real = Real(*box);
    DrawRoundRect(brush, pen, &real, 0);
}

void Painter::DrawRoundRect(Brush brush, PenRecord record, const RectF* box, double radius) {
    std::optional<Pen> pen = PenOf(record, transform_);
    const RectF outline = OutlineOf(Normalised(*box), pen);
    Shape shape = RoundRectangleShape(outline, radius, radius);
    if (pen) pen->join = LineJoin::Miter;
    if (pen && backend_->HasPixels() && (outline.width == 0 || outline.height == 0)) {
        // Too thin to have an inside: a bar of value 0 still shows as a line.
        return Render(RectangleShape(Inflated(outline, pen->width / 2)), OntoPixelCentres(pen), pen->ink, false);
    }
    Render(std::move(shape), OntoPixelCentres(pen), PaintOf(brush), radius > 0 && (!record || record->antialias), pen);
}

void Painter::FillRectStyled(const CRectStyleRecord* style, Box box) {
    const RectF real = Normalised(Real(*box));
    Render(RectangleShape(real), transform_, RectanglePaint(*style, real, transform_), false);
}

void Painter::DrawPolygonOutline(PenRecord pen, Points corners, int32_t count) {
    FillPolygonEx(nullptr, pen, corners, count, nullptr);
}

void Painter::FillPolygon(Brush brush, PenRecord pen, Points corners, int32_t count) {
    FillPolygonEx(brush, pen, corners, count, nullptr);
}

void Painter::FillPolygonEx(Brush brush, PenRecord pen, Points corners, int32_t count, Fill fill) {
    if (count > 0)
        RenderThroughPixels(PolygonShape(Elements(corners, count)), PaintFor(brush, fill), pen, IsSmooth(pen));
}

void Painter::FillShadedTriangle(Points corners, const Colour* colours, uint8_t alpha) {
    const CornerInks inks = {{InkOf(colours[0], alpha), InkOf(colours[1], alpha), InkOf(colours[2], alpha)}};
    Render(PolygonShape({corners, 3}), transform_, inks, false);
}

void Painter::DrawEllipseOutline(PenRecord pen, const RectF* box) { DrawEllipse(nullptr, pen, box); }

void Painter::DrawEllipse(Brush brush, PenRecord record, const RectF* box) {
    const std::optional<Pen> pen = PenOf(record, transform_);
    Render(EllipseShape(OutlineOf(Normalised(*box), pen)), OntoPixelCentres(pen), PaintOf(brush),
           !record || record->antialias, pen);
}

// Arcs and sectors meet lines and polygons at their ends, so their boxes too are taken as points.
void Painter::DrawArc(PenRecord pen, Box box, const Point* from, const Point* to) {
    const RectF ellipse = Normalised(Real(*box));
    const Turn turn = TurnBetween(ellipse, *from, *to);
    Figure arc = {.closed = false};
    arc.AddArc(ellipse, turn.start, turn.sweep);
    RenderThroughPixels(ShapeOf(std::move(arc)), PaintOf(nullptr), pen, false);
}

void Painter::FillSector(Brush brush, PenRecord pen, Box box, const Point* from, const Point* to) {
    const RectF ellipse = Normalised(Real(*box));
    const Turn turn = TurnBetween(ellipse, *from, *to);
    RenderThroughPixels(SectorShape(ellipse, turn.start, turn.sweep), PaintOf(brush), pen, IsSmooth(pen));
}

void Painter::FillSectorStyled(const CRectStyleRecord* style, PenRecord pen, const Point* centre, int32_t radius,
                               double start, double end) {
    // An end before the start lies past 12 o'clock.
    const double sweep = end >= start ? end - start : std::fmod(end - start, kFullTurn) + kFullTurn;
    RenderThroughPixels(SectorShape(SquareAround(Real(*centre), radius), start - kFullTurn / 4, sweep),
                        DiscPaint(*style, Real(*centre), radius, transform_), pen, !pen || pen->antialias);
}

void Painter::DrawPolyBezier(PenRecord pen, Points curve, int32_t count) {
    Figure figure = {.closed = false};
    figure.AddCurve(Elements(curve, count));
    RenderThroughPixels(ShapeOf(std::move(figure)), PaintOf(nullptr), pen, false);
}

void Painter::FillBezierArea(Brush brush, const Point* baseStart, const Point* baseEnd, Points curve, int32_t count,
                             Fill fill) {
    Figure area = {{Real(*baseEnd), Real(*baseStart)}};
    area.AddCurve(Elements(curve, count));
    Render(ShapeOf(std::move(area)), transform_, PaintFor(brush, fill), !fill || fill->antialias);
}

void Painter::FillBezierBand(Brush brush, Points first, Points second, int32_t count, Fill fill) {
    Figure band;
    band.AddCurve(Elements(second, count));
    std::ranges::reverse(band.points);
    band.AddCurve(Elements(first, count));
    Render(ShapeOf(std::move(band)), transform_, PaintFor(brush, fill), !fill || fill->antialias);
}

void Painter::StrokePath(PenRecord pen, const CPathRecord* path) {
    RenderThroughPixels(PathShape(*path), PaintOf(nullptr), pen, false);
}

void Painter::FillPath(Fill fill, const CPathRecord* path) {
    if (fill) Render(PathShape(*path), transform_, PaintOf(*fill, transform_), fill->antialias);
}

}  // namespace qelmar::devhost
