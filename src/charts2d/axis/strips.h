// Lines that run along an axis. In a chart with relief each is a strip that recedes to the back wall.
#pragma once

#include <span>

#include "charts2d/axis/axis_graph.h"

namespace qelmar {

struct StripColours {
    Colour line;  // without relief
    Colour face;  // with relief
    Colour outline;
    uint8_t faceAlpha = kOpaque;
};

// At least one pixel wide, however far the control zooms out.
CPenRecord AxisPen(const CAxisGraph& graph, Colour colour, int32_t zoomedWidth, PenStyle style = PenStyle::Solid);

// In pixels of the screen. Nothing is drawn unless the start is less than the end.
void DrawHorizontalStrip(CAxisGraph& graph, int32_t left, int32_t right, int32_t y, const StripColours& colours);
void DrawVerticalStrip(CAxisGraph& graph, int32_t top, int32_t bottom, int32_t x, const StripColours& colours);
// Many strips of one span, as the ticks of an axis are: far cheaper than one at a time.
void DrawHorizontalStrips(CAxisGraph& graph, int32_t left, int32_t right, std::span<const int32_t> ys,
                          const StripColours& colours);
void DrawVerticalStrips(CAxisGraph& graph, int32_t top, int32_t bottom, std::span<const int32_t> xs,
                        const StripColours& colours);

// The axis lines themselves, which the relief of their own axis must not hide.
void DrawHorizontalAxisStrip(CAxisGraph& graph, int32_t left, int32_t right, int32_t y, const StripColours& colours);
void DrawVerticalAxisStrip(CAxisGraph& graph, int32_t top, int32_t bottom, int32_t x, const StripColours& colours);

// In pixels along the category axis (X) and the value axis (Y). `from` is the pixel of the smaller value.
void DrawLineAlongX(CAxisGraph& graph, int32_t from, int32_t to, int32_t y, const StripColours& colours);
void DrawLineAlongY(CAxisGraph& graph, int32_t from, int32_t to, int32_t x, const StripColours& colours);

// Until the painter's group ends, nothing is drawn over the relief of the horizontal and of the vertical axis line.
void ProtectAxisRelief(CAxisGraph& graph);

// A bar from (x1, y1) to (x2, y2) along the axes, filled with the picture of `series`; a plain one when that fails.
void DrawBarImage(CAxisGraph& graph, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t series, Colour colour);

}  // namespace qelmar
