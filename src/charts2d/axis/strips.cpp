/*
 * Draws the lines, and the relief of the bars, of a chart that may have depth. Without depth a
 * strip is a plain pen line; with it, a slanted band cut into pieces where it crosses an axis. The
 * piece in front is drawn first, then the axis' floor or wall is excluded from the painter's clip,
 * and then the rest is drawn, so that it seems to pass behind. The plot and the axes' origins must
 * be laid out before a strip with depth is drawn.
 */
#include "charts2d/axis/strips.h"

#include <algorithm>

#include "drawing/colours.h"
#include "drawing/gdi.h"
#include "presentation/shapes.h"

namespace qelmar {
namespace {

using Quad = std::array<Point, 4>;

// A clip polygon is given in device units. `nudge` then widens it by whole device pixels.
void ExcludeFromClip(const CAxisGraph& graph, Quad corners, const Quad& nudge) {
    // The nudge is added after the conversion, so it stays one device pixel at any zoom. Without a
    // DC the corners are taken as they are.
    for (size_t i = 0; i < corners.size(); ++i) {
        POINT device{corners[i].x, corners[i].y};
        if (HDC dc = graph.TargetDC()) LPtoDP(dc, &device, 1);
        corners[i] = {ClampPixel(device.x) + nudge[i].x, ClampPixel(device.y) + nudge[i].y};
    }
    painter::DrawPolygon(graph.Painter(), corners.data(), corners.size(), ClipMode::Exclude);
}

// The floor that recedes from the horizontal axis at `y`.
void ProtectFloor(const CAxisGraph& graph, int32_t y) {
    // At depth 10 and `y` 200, a plot from 50 to 250 gives the corners (50, 200), (60, 190), (260,
    // 190) and (250, 200). The nudge then lowers the front edge.
    const Rect& plot = graph.layout.plot;
    const int32_t depth = graph.nGetReliefDepth();
    ExcludeFromClip(
        graph, {{{plot.left, y}, {plot.left + depth, y - depth}, {plot.right + depth, y - depth}, {plot.right, y}}},
        {{{0, 1}, {}, {}, {0, 1}}});
}

// The wall that recedes from the vertical axis at `x`.
void ProtectSide(const CAxisGraph& graph, int32_t x) {
    const Rect& plot = graph.layout.plot;
    const int32_t depth = graph.nGetReliefDepth();
    ExcludeFromClip(
        graph, {{{x, plot.top}, {x + depth, plot.top - depth}, {x + depth, plot.bottom - depth}, {x, plot.bottom}}},
        {{{}, {1, 0}, {1, 0}, {}}});
}

// The painter leaves out a line's last pixel, so a second line comes back over it.
void DrawWholeLine(const CAxisGraph& graph, Point from, Point to, Point beforeEnd, const CPenRecord& pen) {
    DrawLine(graph.Painter(), pen, from, to);
    DrawLine(graph.Painter(), pen, to, beforeEnd);
}

// Calls `draw` for each run of consecutive places that `isBehind` says the same of, in their order.
void ForEachRun(std::span<const int32_t> places, const auto& isBehind, const auto& draw) {
    while (!places.empty()) {
        // Taken from the first place, so a run holds at least that one and the loop ends. With the
        // axis at 200, the places 10, 20, 210 and 220 make two runs; in mixed order they would
        // make more, each with its own exclusions.
        const bool behind = isBehind(places.front());
        const auto end = std::ranges::find_if(places, [&](int32_t place) { return isBehind(place) != behind; });
        const size_t length = end - places.begin();
        draw(places.first(length), behind);
        places = places.subspan(length);
    }
}

// Where a strip passes below the horizontal axis or left of a vertical one, it goes behind that axis' relief.
// `ownAxis` moves the horizontal axis aside, for the strip that is its relief. Strips of the same span share their
// exclusions, which cost the painter as much as the rows they take out.
void HorizontalStrips(CAxisGraph& graph, int32_t left, int32_t right, std::span<const int32_t> ys,
                      const StripColours& colours, bool ownAxis) {
    if (left >= right) return;
    if (graph.nGetReliefDepth() == 0) {
        const CPenRecord pen = AxisPen(graph, colours.line, graph.ScaleY(1));
        for (const int32_t y : ys) DrawWholeLine(graph, {left, y}, {right, y}, {right - 1, y}, pen);
        return;
    }

    const AxisLayout& axes = graph.axisLayout;
    // With the axis at 200, a strip at 200 already goes behind. The axis' own strip does so only
    // from 201, or its relief would be cut out by its own floor.
    const auto isBehind = [&](int32_t y) { return y >= axes.valueOrigin.y + (ownAxis ? 1 : 0); };
    ForEachRun(ys, isBehind, [&](std::span<const int32_t> run, bool behind) {
        int32_t end = right;
        const auto drawFrom = [&](int32_t x) {
            for (const int32_t y : run) {
                DrawDepthStrip(graph, {x, y}, {end, y}, colours.face, colours.outline, colours.faceAlpha);
            }
            end = x;
        };
        // A strip from 20 to 300 with an axis at 100 is drawn from 100 to 300, then the wall is
        // excluded, and 20 to 100 follows. Where an earlier axis has brought `end` this far left
        // already, the wall is excluded and nothing drawn.
        const auto passBehind = [&](int32_t axisX) {
            if (left >= axisX) return;
            if (end > axisX) drawFrom(axisX);
            ProtectSide(graph, axisX);
        };
        const PainterGroup group(graph.Painter());
        // Ahead of all pieces, as a strip below the axis is behind the floor along its whole
        // length.
        if (behind) ProtectFloor(graph, axes.valueOrigin.y);
        passBehind(axes.valueOrigin.x);
        if (graph.CategoriesHorizontal() && graph.HasSecondaryAxis()) passBehind(axes.secondaryOrigin.x);
        drawFrom(left);
    });
}

void VerticalStrips(CAxisGraph& graph, int32_t top, int32_t bottom, std::span<const int32_t> xs,
                    const StripColours& colours, bool ownAxis) {
    if (top >= bottom) return;
    if (graph.nGetReliefDepth() == 0) {
        const CPenRecord pen = AxisPen(graph, colours.line, graph.ScaleX(1));
        for (const int32_t x : xs) DrawWholeLine(graph, {x, top}, {x, bottom}, {x, bottom - 1}, pen);
        return;
    }

    const AxisLayout& axes = graph.axisLayout;
    // Mirrors the horizontal case: left of the axis is behind, so the axis' own strip moves the
    // bound one pixel to the left.
    const auto isBehind = [&](int32_t x) { return x <= axes.valueOrigin.x - (ownAxis ? 1 : 0); };
    ForEachRun(xs, isBehind, [&](std::span<const int32_t> run, bool behind) {
        int32_t start = top;
        // Works from top to bottom, since the part below a horizontal axis is the one that passes
        // behind its floor; `start` is where the undrawn part begins.
        const auto drawTo = [&](int32_t y) {
            for (const int32_t x : run) {
                DrawDepthStrip(graph, {x, start}, {x, y}, colours.face, colours.outline, colours.faceAlpha);
            }
            start = y;
        };
        const auto passBehind = [&](int32_t axisY) {
            if (bottom <= axisY) return;
            if (start < axisY) drawTo(axisY);
            ProtectFloor(graph, axisY);
        };
        const PainterGroup group(graph.Painter());
        if (behind) ProtectSide(graph, axes.valueOrigin.x);
        passBehind(axes.valueOrigin.y);
        if (!graph.CategoriesHorizontal() && graph.HasSecondaryAxis()) passBehind(axes.secondaryOrigin.y);
        drawTo(bottom);
    });
}

// `from` and `to` follow the axis' direction. An axis that runs left or up gets them swapped,
// since a strip whose first end is not the smaller draws nothing.
void DrawLineAlong(CAxisGraph& graph, bool horizontal, int32_t from, int32_t to, int32_t at,
                   const StripColours& colours) {
    const CParamRecord& chart = graph.working.chart;
    if (horizontal ? !chart.horizontalRunsRight : chart.verticalRunsUp) std::swap(from, to);
    (horizontal ? DrawHorizontalStrip : DrawVerticalStrip)(graph, from, to, at, colours);
}

// A picture is upright in the orientation that the chart was first painted in, and turns with the bars.
PictureTurn BarPictureTurn(const CAxisGraph& graph) {
    // Until a first paint is recorded there is no turn. First painted with horizontal categories
    // and now vertical, pictures turn right; the other way round, left.
    const bool horizontal = graph.CategoriesHorizontal();
    if (graph.firstPaintHorizontal.value_or(horizontal) == horizontal) return PictureTurn::None;
    return horizontal ? PictureTurn::Left : PictureTurn::Right;
}

}  // namespace

CPenRecord AxisPen(const CAxisGraph& graph, Colour colour, int32_t zoomedWidth, PenStyle style) {
    return ChartPen(graph, colour, std::max(zoomedWidth, 1), style);
}

void DrawHorizontalStrip(CAxisGraph& graph, int32_t left, int32_t right, int32_t y, const StripColours& colours) {
    HorizontalStrips(graph, left, right, std::span(&y, 1), colours, false);
}

void DrawVerticalStrip(CAxisGraph& graph, int32_t top, int32_t bottom, int32_t x, const StripColours& colours) {
    VerticalStrips(graph, top, bottom, std::span(&x, 1), colours, false);
}

void DrawHorizontalStrips(CAxisGraph& graph, int32_t left, int32_t right, std::span<const int32_t> ys,
                          const StripColours& colours) {
    HorizontalStrips(graph, left, right, ys, colours, false);
}

void DrawVerticalStrips(CAxisGraph& graph, int32_t top, int32_t bottom, std::span<const int32_t> xs,
                        const StripColours& colours) {
    VerticalStrips(graph, top, bottom, xs, colours, false);
}

void DrawHorizontalAxisStrip(CAxisGraph& graph, int32_t left, int32_t right, int32_t y, const StripColours& colours) {
    HorizontalStrips(graph, left, right, std::span(&y, 1), colours, true);
}

void DrawVerticalAxisStrip(CAxisGraph& graph, int32_t top, int32_t bottom, int32_t x, const StripColours& colours) {
    VerticalStrips(graph, top, bottom, std::span(&x, 1), colours, true);
}

// X is the category axis, not the screen's: with vertical categories this draws a vertical strip,
// and `y` is then its horizontal place.
void DrawLineAlongX(CAxisGraph& graph, int32_t from, int32_t to, int32_t y, const StripColours& colours) {
    DrawLineAlong(graph, graph.CategoriesHorizontal(), from, to, y, colours);
}

void DrawLineAlongY(CAxisGraph& graph, int32_t from, int32_t to, int32_t x, const StripColours& colours) {
    DrawLineAlong(graph, !graph.CategoriesHorizontal(), from, to, x, colours);
}

// Opens no painter group of its own, unlike the strips, so the exclusions meet what the caller
// draws next.
void ProtectAxisRelief(CAxisGraph& graph) {
    ProtectFloor(graph, graph.axisLayout.valueOrigin.y);
    ProtectSide(graph, graph.axisLayout.valueOrigin.x);
}

void CAxisGraph::DrawBar(const Rect& rect, const BarStyle& style) {
    CGraph::DrawBar(rect, style);
    if (nGetReliefDepth() == 0) return;
    // Strips draw nothing for reversed ends, so the bar is normalised before its top and right
    // edges get their relief.
    const Rect bar = Normalised(rect);
    DrawHorizontalStrip(*this, bar.left, bar.right, bar.top,
                        {style.fill, vLighterColor(style.fill), style.outline, style.alpha});
    DrawVerticalStrip(*this, bar.top, bar.bottom, bar.right,
                      {style.fill, vDarkerColor(style.fill), style.outline, style.alpha});
}

void DrawBarImage(CAxisGraph& graph, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t series, Colour colour) {
    const Point start = graph.Oriented({x1, y1});
    const Point end = graph.Oriented({x2, y2});
    const Rect bar = Normalised({start.x, start.y, end.x, end.y});

    const CSeriesList& list = graph.seriesList;
    // One job per series, made at its first bar: while it stays in `barPictures`, later bars share
    // its image and turn.
    CImageDrawJob& job = graph.axisLayout.barPictures
                             .try_emplace(series, graph.pGetMainPainter(), list.Style(series).image,
                                          list.SeriesImageRecord(series), BarPictureTurn(graph))
                             .first->second;
    // Where the picture is not drawn, a plain bar in `colour` takes its place, with relief if
    // there is depth.
    if (!job.bDraw(graph.Painter(), graph.HostObject(), bar, colour)) {
        graph.DrawBar(bar, {colour, colour, graph.nGetSeriesAlpha(series)});
    }
}

}  // namespace qelmar
