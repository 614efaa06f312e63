/*
 * Draws a cut pie straight onto a device context: as lines from the centre to the rim, as flat
 * sectors that may be pushed out, or as a flattened disc on a darker band. CPieGraph::Paint cuts
 * the pie and fits its circle beforehand. The two sector drawings meet in vDrawPieOrEllipse, which
 * fills with the brush that a SelectedBrush holds and outlines with the caller's pen. Their
 * results go back to Paint, so that SliceAt looks for the slices where they were drawn.
 */
#include "charts2d/pie/gdi_pies.h"

#include "drawing/colours.h"
#include "drawing/gdi.h"

namespace qelmar {
namespace {

// GDI's Pie can take two radial points that are closer than this for a whole turn.
constexpr double kNarrowestSector = 3;
// Each slice of a relief pie runs on under the next by this angle, so that rounding leaves no gap.
constexpr double kOverrun = 0.02;
// Of the radius. The sine of a full turn falls just short of 0, which would end the last slice a pixel early.
constexpr double kTruncationSlack = 1e-12;

Point OffsetOf(const PieSlice& slice, const PieArc& whole) {
    return TruncatePoint(PointOnCircle({}, slice.item.offset, slice.ArcIn(whole).Middle()));
}

// Draws radii in the colour of the slice that each one falls in.
class CSlicePenSwitcher {
public:
    CSlicePenSwitcher(HDC dc, const PieGeometry& pie) : dc_(dc), pie_(pie) {}

    void DrawRadius(Point fromCentre) {
        const double share = GetPolarPosition({}, fromCentre).angle.radians / kFullTurn;
        // The last slice that starts at or before the share. With starts at 0, 0.25 and 0.75, a
        // share of 0.5 finds 0.75 as the first later start and steps back to 0.25. This needs at
        // least one slice, and the first to start at 0, as CutPie makes it.
        const PieSlice& slice = *std::prev(std::ranges::upper_bound(pie_.slices, share, {}, &PieSlice::startShare));
        if (&slice != current_) SwitchTo(slice);
        const POINT ends[] = {{origin_.x, origin_.y}, {origin_.x + fromCentre.x, origin_.y + fromCentre.y}};
        Polyline(dc_, ends, std::size(ends));
    }

private:
    void SwitchTo(const PieSlice& slice) {
        current_ = &slice;
        // The plain disc runs from the top whatever pie.arc says, so the push follows the same
        // full turn.
        const Point offset = OffsetOf(slice, {{0}, {kFullTurn}});
        origin_ = {pie_.circle.centre.x + offset.x, pie_.circle.centre.y + offset.y};
        // The old pen must leave the context before it is replaced, since GDI does not delete a
        // selected pen. The member order gives the same sequence on destruction.
        selection_.reset();
        pen_.reset(CreatePen(PS_SOLID, 0, nResolveColor(slice.item.colour)));
        selection_.emplace(dc_, pen_.get());
    }

    HDC dc_;
    const PieGeometry& pie_;
    const PieSlice* current_ = nullptr;
    Point origin_;
    GdiObject<HPEN> pen_;
    std::optional<GdiSelection> selection_;
};

class [[nodiscard]] SelectedBrush {
public:
    SelectedBrush(HDC dc, Colour colour) : brush_(pCreateColorBrush(colour)), selection_(dc, brush_.get()) {}

private:
    GdiObject<HBRUSH> brush_;
    GdiSelection selection_;
};

Point PointOnEllipse(const Rect& box, ClockAngle angle) {
    // A unit circle around (1, 1) gives coordinates from 0 to 2, which half the box's size
    // stretches to its whole width and height.
    const PointF unit = PointOnCircle({1 + kTruncationSlack, 1 + kTruncationSlack}, 1, angle);
    return {box.left + TruncatePixel(unit.x * box.Width() / 2), box.top + TruncatePixel(unit.y * box.Height() / 2)};
}

// Two equal radial points may mean everything or nothing: the sweep decides.
void vDrawPieOrEllipse(HDC dc, const Rect& box, const PieArc& arc) {
    const Point start = PointOnEllipse(box, arc.from);
    const Point end = PointOnEllipse(box, arc.to);
    const bool large = arc.Sweep() >= kPi;
    if (arc.IsFullTurn() || (large && start == end)) {
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
    } else if (large || std::hypot(end.x - start.x, end.y - start.y) >= kNarrowestSector) {
        // GDI runs counterclockwise from the first radial point to the second by default, so the
        // clockwise arc is passed end first.
        Pie(dc, box.left, box.top, box.right, box.bottom, end.x, end.y, start.x, start.y);
    } else if (start != end) {
        // Over so short a rim the chord can stand for the arc. A small sector whose two points
        // coincide draws nothing.
        const Point centre = Centre(box);
        const POINT corners[] = {{centre.x, centre.y}, {start.x, start.y}, {end.x, end.y}};
        Polygon(dc, corners, std::size(corners));
    }
}

Rect SquareOf(Point centre, int32_t radius) { return Inset(RectAt(centre), -radius, -radius); }

class ReliefPie {
public:
    ReliefPie(HDC dc, const PieGeometry& pie) : dc_(dc), pie_(pie), depth_(pie.reliefDepth) {
        const Rect square = SquareOf(pie.circle.centre, pie.circle.radius);
        floor_ = square.bottom;
        // Both ellipses share the square's height. A square from 50 to 150 with a depth of 20 puts
        // the top one at 50 to 130 and the bottom one at 70 to 150. A depth beyond the square's
        // height flattens both, but neither leaves it.
        top_ = {square.left, square.top, square.right, std::max(square.bottom - depth_, square.top)};
        bottom_ = {top_.left, Lowered(top_.top, depth_), top_.right, Lowered(top_.bottom, depth_)};
    }

    void Draw() const {
        for (const PieSlice& slice : pie_.slices) DrawSector(bottom_, slice, vDarkerColor(slice.item.colour));
        // Painted from back to front: the walls cover the lower ellipse, and the top sectors then
        // cover the walls' upper edges.
        for (const PieSlice& slice : pie_.slices) DrawWalls(slice);
        const int32_t middle = Centre(bottom_).y;
        // Counterclockwise from left to right is the lower half. It restores the outline that the
        // walls, filled without a pen, have painted over.
        Arc(dc_, bottom_.left, bottom_.top, bottom_.right, bottom_.bottom, bottom_.left, middle, bottom_.right, middle);
        for (const PieSlice& slice : pie_.slices) DrawSector(top_, slice, slice.item.colour);
    }

private:
    int32_t Lowered(int32_t y, int32_t distance) const { return std::min(y + distance, floor_); }

    void DrawSector(const Rect& ellipse, const PieSlice& slice, Colour colour) const {
        const PieArc arc = slice.ArcIn(pie_.arc);
        // The last slice may not run past the end of the pie, so the first reaches back under it
        // instead. The test compares addresses: the slice must be the element of pie_.slices, not
        // a copy.
        const ClockAngle from = &slice == &pie_.slices.front() ? arc.from - kOverrun : arc.from;
        const ClockAngle to{std::min(arc.to.radians + kOverrun, pie_.arc.to.radians)};
        const SelectedBrush brush(dc_, colour);
        vDrawPieOrEllipse(dc_, ellipse, {from, to});
    }

    // Only the lower half of the rim shows its wall. A slice that runs round the back meets that half twice.
    void DrawWalls(const PieSlice& slice) const {
        const SelectedBrush brush(dc_, vDarkerColor(slice.item.colour));
        const PieArc arc = slice.ArcIn(pie_.arc);
        // The front half runs clockwise from the right, at a quarter turn, to the left, at three
        // quarters. A slice from pi to 2.75 pi has its left end at 1.5 pi, and shows pi to 1.5 pi,
        // then 2.5 pi to 2.75 pi.
        const ClockAngle leftEnd = arc.First({3 * kPi / 2});
        for (const ClockAngle frontEnd : {leftEnd, leftEnd + kFullTurn}) {
            const PieArc stretch = {{std::max(arc.from.radians, frontEnd.radians - kPi)},
                                    {std::min(arc.to.radians, frontEnd.radians)}};
            if (stretch.Sweep() > 0) DrawWall(stretch, stretch.from.radians == arc.from.radians);
        }
    }

    void DrawWall(const PieArc& stretch, bool startsSlice) const {
        const Point start = PointOnEllipse(top_, stretch.from);
        const Point end = PointOnEllipse(top_, stretch.to);
        {
            // Without a pen, GDI leaves out a polygon's lowest row.
            const GdiSelection noPen(dc_, GetStockObject(NULL_PEN));
            // The polygon follows the chord, not the curve. What bulges below it was already
            // filled in the same darker colour by the bottom sector.
            const POINT corners[] = {{start.x, start.y},
                                     {end.x, end.y},
                                     {end.x, Lowered(end.y, depth_ + 1)},
                                     {start.x, Lowered(start.y, startsSlice ? depth_ : depth_ + 1)}};
            Polygon(dc_, corners, std::size(corners));
        }
        // The caller's pen is selected again here, so the upright edges are outlined.
        for (const Point edge : {start, end}) {
            MoveToEx(dc_, edge.x, edge.y, nullptr);
            LineTo(dc_, edge.x, Lowered(edge.y, depth_));
        }
    }

    HDC dc_;
    const PieGeometry& pie_;
    int32_t depth_;
    int32_t floor_;
    Rect top_;
    Rect bottom_;
};

}  // namespace

void DrawSlicesPlain(HDC dc, const PieGeometry& pie) {
    const int32_t radius = pie.circle.radius;
    // The factor 1.0 keeps the squares from overflowing 32 bits.
    const auto halfWidth = [&](int32_t y) { return Truncate(std::sqrt(1.0 * radius * radius - 1.0 * y * y)); };
    CSlicePenSwitcher pens(dc, pie);
    // Down the right half, then up the left. Each step to the next row takes the pixels of both rows, or the lines
    // would leave holes between them.
    for (const int32_t side : {1, -1}) {
        for (int32_t row = -radius; row < radius; ++row) {
            const int32_t width = halfWidth(row + 1);
            // The width grows above the centre and shrinks below it, hence the two directions.
            // With a radius of 5, the first step goes from half width 0 to 3 and takes columns 0,
            // 1 and 2 in both rows.
            for (int32_t column = halfWidth(row); column != width; column += column < width ? 1 : -1) {
                pens.DrawRadius({side * column, side * row});
                pens.DrawRadius({side * column, side * (row + 1)});
            }
            pens.DrawRadius({side * width, side * row});
        }
    }
}

PieGeometry DrawGdiPie(HDC dc, const PieGeometry& pie) {
    PieGeometry drawn = pie;
    int32_t largestOffset = 0;
    for (const PieSlice& slice : pie.slices) largestOffset = std::max(largestOffset, slice.item.offset);
    // Taken before a whole turn loses its offset, so such a pie still shrinks by its push.
    drawn.circle.radius -= largestOffset;
    for (PieSlice& slice : drawn.slices) {
        if (slice.ArcIn(pie.arc).IsFullTurn()) slice.item.offset = 0;
    }
    const Rect square = SquareOf(drawn.circle.centre, drawn.circle.radius);
    // No slices in the answer means no hits on a pie that was not drawn.
    if (square.IsEmpty()) return {};

    for (const PieSlice& slice : drawn.slices) {
        const Point offset = OffsetOf(slice, drawn.arc);
        const SelectedBrush brush(dc, slice.item.colour);
        vDrawPieOrEllipse(dc, Moved(square, offset.x, offset.y), slice.ArcIn(drawn.arc));
    }
    return drawn;
}

PieGeometry DrawGdiReliefPie(HDC dc, const PieGeometry& pie) {
    ReliefPie(dc, pie).Draw();
    PieGeometry drawn = pie;
    // The sectors were drawn without their offsets, and the hit test must not apply them either.
    for (PieSlice& slice : drawn.slices) slice.item.offset = 0;
    return drawn;
}

}  // namespace qelmar
