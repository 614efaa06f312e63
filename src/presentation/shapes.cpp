/*
 * Draws the bars, balls, frames and gradients that chart types share, on the graph's current
 * painter. A bar goes from its axis pixels in DrawBarRect to CGraph::DrawBar, which puts the edges
 * in order, lays down the gradient if there is one, and draws the frame last. DrawCellShape picks
 * one of three discs: a flat ellipse, a ball filled as a full-turn sector, or a ball lit by a
 * radial gradient. Pens start from ChartPen, so their antialiasing follows the chart's setting
 * unless a function overrides it.
 */
#include "presentation/shapes.h"

#include "drawing/colours.h"

namespace qelmar {
namespace {

// A ball's light falls from the upper left, and fades over this many radii.
constexpr double kBallLightReach = 1.35;

// The cells of the charts that show parts of a whole fade with their outline.
CPenRecord OutlinePen(const CGraph& graph, Colour colour, uint8_t alpha) {
    CPenRecord pen = ChartPen(graph, colour);
    if (IsOneOf(graph.Type(), ChartType::Waffle, ChartType::StackedColumn, ChartType::Circles)) pen.alpha = alpha;
    return pen;
}

void FillBarGradient(const CGraph& graph, const Rect& rect, const BarStyle& style) {
    // Declared outside the `if`, so that the group lasts until the gradient below is drawn. With a
    // radius of 0 there is neither a group nor a clip.
    std::optional<PainterGroup> rounded;
    if (style.cornerRadius > 0) {
        rounded.emplace(graph.Painter());
        const RectF box = ToRectF(rect);
        painter::SetClipRoundRect(graph.Painter(), &box, style.cornerRadius, style.cornerRadius, ClipMode::Intersect,
                                  nullptr);
    }
    FillShadedRect(graph, rect, style.fill, style.alpha);
}

bool CanShadeDiscs(IPainter* target) {
    // False for a device whose surface is not a vector one; DrawCellShape then falls back to the
    // flat ellipse.
    const SurfaceTraits traits = GetSurfaceTraits(target);
    return !traits.hasDevice || traits.isVector;
}

void DrawSectorBall(const CGraph& graph, PointF centre, double radius, const RectF& box, Colour colour, uint8_t alpha,
                    SectorOutline outline) {
    // Runs from a shade two steps lighter to the colour itself.
    const CRectStyleRecord style = TwoColourStyle(vLighterColor(vLighterColor(colour)), colour, alpha);
    const Point pixel = TruncatePoint(centre);
    painter::FillSectorStyled(graph.Painter(), &style, nullptr, &pixel, TruncatePixel(radius), 0, kFullTurn);
    CPenRecord pen =
        OutlinePen(graph, outline == SectorOutline::OwnColour ? colour : OutlineColour(graph, colour), alpha);
    // Smooths this outline even where the chart's own antialiasing is off.
    pen.antialias = true;
    painter::DrawEllipseOutline(graph.Painter(), &pen, &box);
}

void DrawLitBall(const CGraph& graph, PointF centre, double radius, const RectF& box, Colour colour, uint8_t alpha) {
    // The light sits half a radius left of and above the centre. For a centre of (100, 100) and a
    // radius of 20 the focus is (90, 90) and the gradient reaches 1.35 * 20 = 27 pixels, so the
    // rim at the lower right, about 34 from the focus, lies past the last stop.
    const PointF focus{centre.x - radius / 2, centre.y - radius / 2};
    const Colour dark = vDarkerColor(colour);
    CFillDesc fill;
    fill.vSetRadialGradient(focus, 0, focus, kBallLightReach * radius)
        .SetAntialias(graph.working.chart.antialiasing)
        .vAddColorStop(0, vLighterColor(colour), alpha)
        .vAddColorStop(0.25, colour, alpha)
        .vAddColorStop(0.75, dark, alpha)
        .vAddColorStop(1, vDarkerColor(dark), alpha);
    FillPath(graph.Painter(), fill, CPath().AddEllipse(box));
}

}  // namespace

CPenRecord ChartPen(const CGraph& graph, Colour colour, int32_t width, PenStyle style) {
    CPenRecord pen = Pen(colour, width, style);
    pen.antialias = graph.working.chart.antialiasing;
    return pen;
}

Colour OutlineColour(const CGraph& graph, Colour automatic) {
    return graph.working.chart.automaticOutline ? automatic : graph.nGetColourKind(ColourKind::Outline);
}

CRectStyleRecord ChartGradient(const CGraph& graph, Colour first, Colour second, uint8_t alpha) {
    CRectStyleRecord style = TwoColourStyle(first, second, alpha);
    style.plain = graph.display.printing || graph.working.display.mode == DisplayMode::EmfFile;
    return style;
}

void FillGradientRect(const CGraph& graph, const Rect& rect, Colour first, Colour second, bool sideways,
                      uint8_t alpha) {
    if (rect.IsEmpty() || !graph.Painter()) return;
    // The sideways style runs from left to right, so the colours change places to put `first` at
    // the right.
    if (sideways) std::swap(first, second);
    CRectStyleRecord style = ChartGradient(graph, first, second, alpha);
    if (sideways) style.direction = GradientDirection::LeftToRight;
    const CRectXYWH box = ToBox(rect);
    painter::FillRectStyled(graph.Painter(), &style, &box);
}

void FillShadedRect(const CGraph& graph, const Rect& rect, Colour colour, uint8_t alpha) {
    const CParamRecord& chart = graph.working.chart;
    const Colour light = nLightenColour(nResolveColor(colour));
    // Shades a bar across its width: where the categories lie along the horizontal the bars stand
    // upright, and the light side is at the right; lying bars are light at the top.
    if (chart.gradientFollowsBars) {
        FillGradientRect(graph, rect, light, colour, chart.categoriesHorizontal, alpha);
    } else if (chart.type == ChartType::Area) {
        // An area has its full colour at the top and pales downwards, the reverse of the other
        // types below.
        FillGradientRect(graph, rect, colour, nLightenColour(light), false, alpha);
    } else {
        FillGradientRect(graph, rect, nLightenColour(light), colour, false, alpha);
    }
}

void DrawFrameRect(const CGraph& graph, const CPenRecord& pen, const CBrushRecord& brush, const Rect& rect,
                   double cornerRadius) {
    if (!graph.Painter()) return;
    const CRectXYWH box = ToBox(rect);
    if (cornerRadius > 0) {
        const RectF exact = ToRectF(box);
        painter::DrawRoundRect(graph.Painter(), &brush, &pen, &exact, cornerRadius);
    } else {
        painter::DrawRectangle(graph.Painter(), &brush, &pen, &box);
    }
}

void DrawDepthStrip(const CGraph& graph, Point from, Point to, Colour fill, Colour outline, uint8_t alpha) {
    // Kept in 64 bits, so that the sums below stay exact until ClampPixel cuts them. The shift
    // goes right and up: with a depth of 10, (20, 50) moves to (30, 40).
    const int64_t depth = graph.nGetReliefDepth();
    const auto behind = [&](Point p) { return Point{ClampPixel(p.x + depth), ClampPixel(p.y - depth)}; };
    // The corners go round the strip in order; with the last two exchanged its outline would cross
    // itself.
    FillPolygon(graph.Painter(), SolidBrush(fill, alpha), ChartPen(graph, outline),
                {from, behind(from), behind(to), to});
}

void CGraph::DrawBar(const Rect& rect, const BarStyle& style) {
    // The caller's rectangle may have its edges the wrong way round, as when a value lies below
    // the start of its bar.
    const Rect bar = Normalised(rect);
    const bool shaded = UsesGradient();
    if (shaded) FillBarGradient(*this, bar, style);
    // Over a gradient the frame gets no brush, since a filled one would cover the shading just
    // drawn.
    DrawFrameRect(*this, OutlinePen(*this, style.outline, style.alpha),
                  shaded ? kNoBrush : SolidBrush(style.fill, style.alpha), bar, style.cornerRadius);
}

void DrawBarRect(CGraph& graph, const BarSpan& bar, const BarStyle& style) {
    const CParamRecord& chart = graph.working.chart;
    // With horizontal categories, a bar with categories from 10 to 30 and values from pixel 200 to
    // pixel 80 becomes left 10, top 80, right 30, bottom 200.
    Rect rect = chart.categoriesHorizontal ? Rect{bar.categoryStart, bar.valueEnd, bar.categoryEnd, bar.valueStart}
                                           : Rect{bar.valueStart, bar.categoryEnd, bar.valueEnd, bar.categoryStart};
    if (!chart.horizontalRunsRight) std::swap(rect.left, rect.right);
    if (!chart.verticalRunsUp) std::swap(rect.top, rect.bottom);
    graph.DrawBar(rect, style);
}

void DrawCellShape(const CGraph& graph, PointF centre, double radius, Colour colour, uint8_t alpha,
                   SectorOutline outline) {
    // Whole pixels throughout: a centre of 50 and a radius of 7.6 give a box that starts at 42 and
    // is 15 wide.
    const int32_t side = TruncatePixel(2 * radius);
    const RectF box =
        ToRectF(CRectXYWH{TruncatePixel(centre.x - radius), TruncatePixel(centre.y - radius), side, side});
    // May be null; a shaded disc is then drawn as the lit ball.
    IHostControl* host = graph.pGetHostControl();
    if (!graph.UsesGradient() || !CanShadeDiscs(graph.Painter())) {
        // The automatic outline is a darker shade of the fill, so that a flat disc still shows its
        // edge.
        const CPenRecord pen = OutlinePen(graph, OutlineColour(graph, vDarkerColor(colour)), alpha);
        DrawEllipse(graph.Painter(), SolidBrush(colour, alpha), pen, box);
    } else if (host && control::bDrawsCellShapes(host)) {
        DrawSectorBall(graph, centre, radius, box, colour, alpha, outline);
    } else {
        DrawLitBall(graph, centre, radius, box, colour, alpha);
    }
}

}  // namespace qelmar
