// The frames, gradients, bars and discs that every chart type draws alike, on the graph's current painter.
#pragma once

#include "drawing/painting.h"
#include "model/graph.h"

namespace qelmar {

// With the chart's antialiasing.
CPenRecord ChartPen(const CGraph& graph, Colour colour, int32_t width = 1, PenStyle style = PenStyle::Solid);
// `automatic` while outlines follow their fill; else the chart's outline colour.
Colour OutlineColour(const CGraph& graph, Colour automatic);
// Plain while printing and in an enhanced metafile.
CRectStyleRecord ChartGradient(const CGraph& graph, Colour first, Colour second, uint8_t alpha = kOpaque);

// From `first` at the top to `second` at the bottom; `sideways`, from `first` at the right to `second` at the left.
void FillGradientRect(const CGraph& graph, const Rect& rect, Colour first, Colour second, bool sideways,
                      uint8_t alpha = kOpaque);
// The gradient of one colour, the same for a bar and for its box in the legend.
void FillShadedRect(const CGraph& graph, const Rect& rect, Colour colour, uint8_t alpha);
void DrawFrameRect(const CGraph& graph, const CPenRecord& pen, const CBrushRecord& brush, const Rect& rect,
                   double cornerRadius = 0);
// The face that a line sweeps when it is pushed back by the relief depth.
void DrawDepthStrip(const CGraph& graph, Point from, Point to, Colour fill, Colour outline, uint8_t alpha = kOpaque);

// A bar in the pixels of its two axes, whichever way these lie on the screen.
struct BarSpan {
    int32_t categoryStart = 0;
    int32_t valueStart = 0;
    int32_t categoryEnd = 0;
    int32_t valueEnd = 0;
};

// Turns the bar as the axes lie, and hands it to CGraph::DrawBar.
void DrawBarRect(CGraph& graph, const BarSpan& bar, const BarStyle& style);

// The outline of a ball that the control wants drawn as a sector.
enum class SectorOutline { AsChart, OwnColour };

// A disc, shaded as a ball when the chart has its gradient on.
void DrawCellShape(const CGraph& graph, PointF centre, double radius, Colour colour, uint8_t alpha = kOpaque,
                   SectorOutline outline = SectorOutline::AsChart);

}  // namespace qelmar
