/*
 * Turns brush, fill, rectangle and pen records into the Paint and Pen values that shapes are drawn
 * with. Gradients go through Placed, which stores the transform and its inverse or falls back to a
 * plain ink, so the later calculations need not handle degenerate ones. To colour a device point,
 * PositionAt finds where it lies along the gradient, Spread brings that into 0 to 1, and InkAt
 * mixes the neighbouring stops, in that order.
 */
#include "devhost/painter/paint.h"

#include <windows.h>

#include "devhost/painter/shape.h"

namespace qelmar::devhost {
namespace {

constexpr Ink kNoInk = {kBlack, 0};
constexpr double kMaxPenWidth = 2000;
constexpr uint32_t kMaxDashes = 64;

int Brightness(Ink ink) { return GetRValue(ink.colour) + GetGValue(ink.colour) + GetBValue(ink.colour); }

// A gradient that has no extent shows its last colour.
Paint Placed(Gradient gradient, const Matrix3& toDevice) {
    if (gradient.stops.empty()) return kNoInk;
    const std::optional<Matrix3> fromDevice = Inverse(toDevice);
    const double extent =
        Length(gradient.to - gradient.from) + (gradient.radial ? std::abs(gradient.toRadius - gradient.fromRadius) : 0);
    // A transform without an inverse, or an extent that is zero, infinite or not a number, would
    // spoil the divisions in PositionAt.
    if (!fromDevice || !std::isnormal(extent)) return gradient.stops.back().ink;
    gradient.toDevice = toDevice;
    gradient.fromDevice = *fromDevice;
    return gradient;
}

Paint TwoColourPaint(const CRectStyleRecord& style, Gradient gradient, const Matrix3& transform) {
    // For a plain style the darker ink is used, and the second one when both are equally bright.
    const Ink first = InkOf(style.firstColour, style.firstAlpha), second = InkOf(style.secondColour, style.secondAlpha);
    // One of the two is a highlight of the other, and either may come first.
    if (style.plain) return Brightness(first) < Brightness(second) ? first : second;
    gradient.stops = {{0, first}, {1, second}};
    return Placed(std::move(gradient), transform);
}

// In pen widths.
std::vector<double> DashPattern(const CPenRecord& pen) {
    switch (pen.style) {
        case PenStyle::Dash: return {5, 3};
        case PenStyle::Dot: return {1, 2};
        case PenStyle::DashDot: return {5, 2, 1, 2};
        case PenStyle::DashDotDot: return {5, 2, 1, 2, 1, 2};
        case PenStyle::Custom: {
            const std::span<const double> given = Elements(pen.dashes, std::min(pen.dashCount, kMaxDashes));
            std::vector<double> pattern(given.begin(), given.end());
            // Dashes and gaps have to alternate across repeats, so an odd pattern is doubled: {3,
            // 1, 2} becomes {3, 1, 2, 3, 1, 2}. The copy is read from the record, as inserting can
            // move the vector's own elements.
            if (given.size() % 2 != 0) pattern.insert(pattern.end(), given.begin(), given.end());
            return pattern;
        }
        default: return {};
    }
}

}  // namespace

Ink InkOf(Colour colour, uint8_t alpha) {
    // Values up to white are plain colours; higher ones are looked up as system colour codes, and
    // an unknown code gives the ink without opacity.
    if (colour <= kWhite) return {colour, alpha};
    for (const SystemColour& system : kSystemColours) {
        if (system.code == colour) return {GetSysColor(system.index), alpha};
    }
    return kNoInk;
}

Ink Mix(Ink from, Ink to, double fraction) {
    // The bytes are promoted to int, so the difference may be negative: from 200 to 100 at 0.25
    // gives 175. The fraction has to lie within 0 to 1 for the result to fit a byte.
    const auto mix = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>(NearestPixel(a + (b - a) * fraction)); };
    const Colour a = from.colour, b = to.colour;
    return {RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b))),
            mix(from.alpha, to.alpha)};
}

double Gradient::PositionAt(PointF devicePoint) const {
    const PointF point = fromDevice * devicePoint - from, axis = to - from;
    // Projects the point onto the axis: with an axis from (0, 0) to (10, 0), the point (5, 3)
    // gives 50 / 100 = 0.5.
    if (!radial) return Dot(point, axis) / Dot(axis, axis);

    // The last of the circles between the two that passes through the point: a t^2 - 2 b t + c = 0.
    const double growth = toRadius - fromRadius;
    // The terms come from squaring |point - t * axis| = fromRadius + t * growth. With a shared
    // centre and radii 0 and 10, a point 5 away has a = -100, b = 0 and c = 25, hence t = 0.5.
    const double a = Dot(axis, axis) - growth * growth;
    const double b = Dot(point, axis) + fromRadius * growth;
    const double c = Dot(point, point) - fromRadius * fromRadius;
    // When the distance of the centres equals the change in radius, the square term drops out and
    // a linear equation is left.
    if (a == 0) return c / (2 * b);
    // Where no circle passes through the point the square root would be of a negative number, so 0
    // is taken. Dividing by the absolute value keeps `root` from being negative, which makes b / a
    // + root the larger solution.
    const double root = std::sqrt(std::max(b * b - a * c, 0.0)) / std::abs(a);
    const double last = b / a + root;
    // A solution whose circle would have a negative radius is passed over for the smaller one.
    return fromRadius + last * growth >= 0 ? last : b / a - root;
}

double Gradient::Spread(double position) const {
    // Repeat takes 1.25 to 0.25 and -0.25 to 0.75. Reflect takes 1.25 to -0.75 and so to 0.75,
    // running back and forth. Pad relies on the limit alone.
    if (spread == GradientSpread::Repeat) position -= std::floor(position);
    if (spread == GradientSpread::Reflect) position = std::abs(position - 2 * std::floor(position / 2 + 0.5));
    return Limit(position, 0, 1);
}

Ink Gradient::InkAt(double spreadPosition) const {
    // Finds the first stop beyond the position, so of several stops at one position the last
    // counts from there on, which makes a hard edge. It also keeps the division below from being
    // by zero, as `after` lies strictly beyond `before`.
    const auto after = std::ranges::upper_bound(stops, spreadPosition, {}, &Stop::position);
    if (after == stops.begin()) return after->ink;
    const Stop& before = after[-1];
    if (after == stops.end()) return before.ink;
    return Mix(before.ink, after->ink, (spreadPosition - before.position) / (after->position - before.position));
}

Paint PaintOf(const CBrushRecord* brush) {
    return brush && brush->kind != BrushKind::None ? InkOf(brush->colour, brush->alpha) : kNoInk;
}

Paint PaintOf(const CFillRecord& fill, const Matrix3& transform) {
    if (fill.kind == FillKind::Solid) return InkOf(fill.colour, fill.alpha);
    Gradient gradient = {.radial = fill.kind == FillKind::RadialGradient,
                         .from = fill.firstPoint,
                         .to = fill.secondPoint,
                         .fromRadius = fill.firstRadius,
                         .toRadius = fill.secondRadius,
                         .spread = fill.spread};
    for (const CColourStop& stop : Elements(fill.stops.data, fill.stops.count)) {
        gradient.stops.push_back({Limit(stop.position, 0, 1), InkOf(stop.colour, stop.alpha)});
    }
    // A stable sort keeps stops at the same position in their given order, on which the hard edges
    // in InkAt depend.
    std::ranges::stable_sort(gradient.stops, {}, &Gradient::Stop::position);
    // The fill's own transform applies first, then the shape's.
    return Placed(std::move(gradient), transform * fill.transform);
}

Paint RectanglePaint(const CRectStyleRecord& style, const RectF& box, const Matrix3& transform) {
    const PointF corner = {box.x, box.y};
    const PointF run = style.direction == GradientDirection::LeftToRight ? PointF{box.width, 0} : PointF{0, box.height};
    return TwoColourPaint(style, {.from = corner, .to = corner + run}, transform);
}

Paint DiscPaint(const CRectStyleRecord& style, PointF centre, double radius, const Matrix3& transform) {
    return TwoColourPaint(style, {.radial = true, .from = centre, .to = centre, .toRadius = radius}, transform);
}

bool LeavesMark(const Paint& paint) {
    const Ink* ink = std::get_if<Ink>(&paint);
    // Gradients and corner inks count as leaving a mark even if all their inks are transparent.
    return !ink || ink->alpha > 0;
}

// With a width of 2 and an exactWidth of 2.4 the pen is 2.4 wide; once the width is set to 5, the
// two differ by 1 or more and 5 is used. Thin pens are widened to one device pixel after scaling.
std::optional<Pen> PenOf(const CPenRecord* record, const Matrix3& transform) {
    if (!record || record->nGetEffectiveStyle() == PenStyle::None) return std::nullopt;
    const Ink ink = InkOf(record->colour, record->alpha);
    if (ink.alpha == 0) return std::nullopt;

    // A caller that changes the width of a finished pen may leave the exact one behind.
    const double width = std::abs(record->exactWidth - record->width) < 1 ? record->exactWidth : record->width;
    Pen pen = {.ink = ink,
               .width = Limit(width * MagnificationOf(transform), 1, kMaxPenWidth),
               .cap = record->cap,
               .join = record->join,
               .miterLimit = Limit(record->miterLimit, 1, 100),
               .dashes = DashPattern(*record),
               .antialias = record->antialias != 0};
    // Has to follow the limiting of the width, since the pattern is in pen widths: at 2 pixels,
    // {5, 3} becomes {10, 6}.
    for (double& dash : pen.dashes) dash = Limit(dash * pen.width, 1, kFar);
    return pen;
}

}  // namespace qelmar::devhost
