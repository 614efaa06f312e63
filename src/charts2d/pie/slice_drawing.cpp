/*
 * Paints a pie piece by piece in the order that DrawingOrder returns, so a later piece covers an
 * earlier one. A painter object is made for one piece: it moves the circle out by the slice's
 * offset, then draws the relief, the face and the visible cuts, in that order. A pie with a hole
 * takes another path and gets no relief. Which of these steps run, and over which arc, depends on
 * the part of the slice, so that a slice drawn in two parts looks like one.
 */
#include "charts2d/pie/slice_drawing.h"

#include "charts2d/pie/slice_order.h"
#include "drawing/colours.h"
#include "presentation/shapes.h"

namespace qelmar {
namespace {

// The relief rises this way. It is tangent to the rim a quarter turn to either side.
constexpr ClockAngle kReliefDirection{ToRadians(45)};

// The painter goes anticlockwise, and all the way round when it gets the same point twice.
struct RimEnds {
    Point start;
    Point end;
};

class PiecePainter {
public:
    PiecePainter(const CGraph& graph, const PieGeometry& pie, const SlicePiece& piece)
        : graph_(graph),
          target_(graph.Painter()),
          part_(piece.part),
          arc_(piece.arc),
          sliceArc_(piece.slice->ArcIn(pie.ShownArc())),
          circle_(pie.circle),
          colour_(piece.slice->item.colour),
          alpha_(graph.nGetSeriesAlpha(kShownSeries)),
          lineWidth_(graph.nGetSeriesLineWidth(kShownSeries)),
          depth_(pie.reliefDepth) {
        // Both parts of a cut slice move along the middle of the whole slice, not of their own
        // arc, so they stay together.
        circle_.centre = GetPointOnCircle(circle_.centre, piece.slice->item.offset, sliceArc_.Middle());
    }

    void Draw() const {
        const RimEnds ends = EndsOf(arc_);
        // Both ends on one pixel mean a sliver or a nearly full turn. The sliver is skipped, as
        // the painter would make a whole disc of it.
        if (ends.start == ends.end && arc_.Sweep() < kPi) return;
        if (circle_.holeRadius != 0) return DrawAroundHole();
        if (depth_ != 0) DrawSliceWall(ends);
        if (part_ != SlicePart::FrontRelief) DrawSliceFace();
        if (depth_ != 0 && ends.start != ends.end) DrawRadialFaces(ends);
    }

private:
    bool HasStart() const { return part_ != SlicePart::Tail && part_ != SlicePart::Rest; }
    bool HasEnd() const { return part_ != SlicePart::Head && part_ != SlicePart::FrontRelief; }

    // An opaque head covers its tail again, and the seam with it.
    const PieArc& FaceArc() const {
        return part_ == SlicePart::Rest || (part_ == SlicePart::Head && alpha_ == kOpaque) ? sliceArc_ : arc_;
    }

    RimEnds EndsOf(const PieArc& arc) const {
        // A full turn reuses its first point, so that rounding cannot part the two ends and leave
        // a sliver.
        return {circle_.RimPoint(arc.from), circle_.RimPoint(arc.IsFullTurn() ? arc.from : arc.to)};
    }

    Point Behind(Point point) const { return {point.x + depth_, point.y - depth_}; }

    CPenRecord OutlinePen() const {
        return ChartPen(graph_, OutlineColour(graph_, vLighterColor(colour_)),
                        graph_.working.chart.automaticOutline ? lineWidth_ : 1);
    }

    CPenRecord FacePen() const {
        if (sliceArc_.IsFullTurn()) return ChartPen(graph_, OutlinePen().colour, 0);
        // Unless the outline is automatic, an opaque tail is outlined in its fill's own colour, so
        // the seam does not show as a line. The head brings the real outline later.
        const bool hidesSeam = part_ == SlicePart::Tail && alpha_ == kOpaque && !graph_.working.chart.automaticOutline;
        return hidesSeam ? ChartPen(graph_, colour_, lineWidth_) : OutlinePen();
    }

    void DrawSliceFace() const {
        const PieArc& arc = FaceArc();
        const CPenRecord pen = FacePen();
        if (graph_.UsesGradient()) {
            const CRectStyleRecord style =
                ChartGradient(graph_, vLighterColor(vLighterColor(colour_)), colour_, alpha_);
            painter::FillSectorStyled(target_, &style, &pen, &circle_.centre, circle_.radius, arc.from.radians,
                                      arc.to.radians);
        } else {
            const CBrushRecord brush = SolidBrush(colour_, alpha_);
            const CRectXYWH square = circle_.Square(circle_.radius);
            const RimEnds ends = EndsOf(arc);
            // Arcs run clockwise and the painter the other way, so the end goes first: 0 to 90
            // degrees is drawn from the right back to the top. Swapped, the other three quarters
            // would be filled.
            painter::FillSector(target_, &brush, &pen, &square, &ends.end, &ends.start);
        }
    }

    void DrawAroundHole() const {
        const CRectXYWH hole = circle_.Square(circle_.holeRadius);
        {
            const PainterGroup group(target_);
            const CRectXYWH cut = {hole.x, hole.y, hole.width + 2, hole.height + 2};
            painter::ClipEllipse(target_, &cut, ClipMode::Exclude);
            DrawSliceFace();
        }
        // The edge runs on by half a pen, to meet the outline of the two radii.
        const double overrun = std::asin(std::min(std::abs(lineWidth_ / 2) / (1.0 * circle_.holeRadius), 1.0));
        // With a pen of 4 and a hole radius of 50, the overrun is asin(2 / 50), about 0.04 radians
        // at either end. The limit of 1 keeps asin defined when the hole is smaller than half the
        // pen.
        const RimEnds ends = EndsOf({arc_.from - overrun, arc_.to + overrun});
        const CPenRecord pen = ChartPen(graph_, OutlinePen().colour, lineWidth_);
        painter::DrawArc(target_, &pen, &hole, &ends.end, &ends.start);
    }

    // The ends of the rim and, between them, the points where the band turns out of sight or into it.
    std::vector<Point> Silhouette(const RimEnds& ends) const {
        std::vector<Point> points = {ends.start};
        // The tangents lie at 135 and 315 degrees. An arc from 90 to 200 holds only the first,
        // which gives three points.
        const ClockAngle tangent = arc_.First(kReliefDirection + kPi / 2, kPi);
        for (const ClockAngle angle : {tangent, tangent + kPi}) {
            if (angle.radians < arc_.to.radians) points.push_back(circle_.RimPoint(angle));
        }
        points.push_back(ends.end);
        return points;
    }

    // A lighter copy of the piece, and the band that joins the two.
    void DrawSliceWall(const RimEnds& ends) const {
        const Colour light = vLighterColor(colour_);
        const CBrushRecord brush = SolidBrush(light, alpha_);
        const CPenRecord pen = OutlinePen();
        const CRectXYWH square = PieCircle{Behind(circle_.centre)}.Square(circle_.radius);
        const RimEnds copy = {Behind(ends.start), Behind(ends.end)};
        painter::FillSector(target_, &brush, &pen, &square, &copy.end, &copy.start);

        const std::vector<Point> points = Silhouette(ends);
        for (size_t i = 1; i < points.size() && alpha_ == kOpaque; ++i) {
            DrawDepthStrip(graph_, points[i - 1], points[i], light, light);
        }
        // With points at the start, at 135 degrees and at the end, a whole slice gets three
        // joining lines, a tail the last two, a front relief the first two, and a head only the
        // one at its start. No line falls on a seam.
        const size_t edgeCount = part_ == SlicePart::Head ? 1 : points.size() - (HasEnd() ? 0 : 1);
        for (size_t i = HasStart() ? 0 : 1; i < edgeCount; ++i) DrawLine(target_, pen, points[i], Behind(points[i]));
        painter::DrawArc(target_, &pen, &square, &copy.end, &copy.start);
    }

    // Those of the two cuts that face the way the relief rises.
    void DrawRadialFaces(const RimEnds& ends) const {
        const auto drawFace = [&](Point rim) {
            DrawDepthStrip(graph_, rim, circle_.centre, vDarkerColor(colour_), OutlinePen().colour, alpha_);
        };
        const auto pastRelief = [](ClockAngle angle) {
            return (angle - kReliefDirection.radians).Normalised().radians;
        };
        // Measured from 45 degrees, a slice from 90 to 180 has its start at 45, which shows, and
        // its end at 135, which does not. A cut at exactly 45 or 225 is seen edge-on and gets no
        // face.
        if (HasStart() && pastRelief(arc_.from) > 0 && pastRelief(arc_.from) < kPi) drawFace(ends.start);
        if (HasEnd() && pastRelief(arc_.to) > kPi) drawFace(ends.end);
    }

    const CGraph& graph_;
    IPainter* target_;
    SlicePart part_;
    PieArc arc_;
    PieArc sliceArc_;
    PieCircle circle_;  // pushed out with the slice
    Colour colour_;
    uint8_t alpha_;
    int32_t lineWidth_;
    int32_t depth_;
};

}  // namespace

void DrawSlicesWithPainter(const CGraph& graph, const PieGeometry& pie) {
    for (const SlicePiece& piece : DrawingOrder(pie)) PiecePainter(graph, pie, piece).Draw();
}

}  // namespace qelmar
