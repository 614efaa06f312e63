/*
 * Works out the smoothed coverage of a small shape once and reuses it while the same figure comes
 * back with the same nib, moved by whole pixels. Become must return true before Box and Coverage
 * describe the shape it was given.
 */
#include "devhost/painter/stamp.h"

#include "devhost/painter/stroker.h"

namespace qelmar::devhost {
namespace {

constexpr double kLongestSide = 24;

bool IsSmall(const Shape& shape, double penWidth) {
    if (shape.size() != 1 || shape[0].points.empty()) return false;
    const RectF bounds = BoundsOf(shape);
    return std::max(bounds.width, bounds.height) + penWidth <= kLongestSide;
}

}  // namespace

bool Stamp::Become(const Shape& shape, const Pen* pen, ScanConverter& converter) {
    const Nib nib = pen ? Nib{pen->width, pen->cap, pen->join, pen->miterLimit} : Nib();
    if ((pen && !pen->dashes.empty()) || !IsSmall(shape, nib.width)) return false;
    if (const auto by = nib == nib_ ? OffsetTo(shape[0]) : std::nullopt) {
        // Measured from figureBox_, not from the last box, as OffsetTo compares with the
        // remembered figure.
        box_ = {figureBox_.left + by->x, figureBox_.top + by->y, figureBox_.right + by->x, figureBox_.bottom + by->y};
        return true;
    }

    const Shape covered = pen ? StrokeOutline(shape, *pen) : shape;
    const Rect box = PixelsOf(BoundsOf(covered));
    if (box.IsEmpty() || Overlap(box, kDrawableArea) != box) return false;
    // Starts at zero, since the converter reports no runs for pixels outside the shape.
    std::vector<uint8_t> coverage(box.Width() * box.Height());
    converter.Convert(covered, pen ? FillRule::NonZero : FillRule::EvenOdd, true, box,
                      [&](Point first, std::span<const uint8_t> run) {
                          std::ranges::copy(run, &coverage[(first.y - box.top) * box.Width() + (first.x - box.left)]);
                      });
    // Replaced only now, so that a refused shape leaves the remembered one intact.
    figure_ = shape[0];
    nib_ = nib;
    box_ = figureBox_ = box;
    coverage_ = std::move(coverage);
    return true;
}

// None unless it is the remembered figure, moved by whole pixels.
std::optional<Point> Stamp::OffsetTo(const Figure& figure) const {
    // Before the first success figure_ has no points, so a shape that passed IsSmall can't match
    // it.
    if (figure.closed != figure_.closed || figure.points.size() != figure_.points.size()) return std::nullopt;
    const PointF apart = figure.points[0] - figure_.points[0];
    const Point offset = {NearestPixel(apart.x), NearestPixel(apart.y)};
    const auto isMoved = [&](PointF to, PointF from) { return Length(to - from - Real(offset)) < 1e-9; };
    return std::ranges::equal(figure.points, figure_.points, isMoved) ? std::optional(offset) : std::nullopt;
}

}  // namespace qelmar::devhost
