// The ticks of an axis that are drawn. Grid, marks and labels all read this one list.
#pragma once

#include <vector>

#include "charts2d/axis/axis_graph.h"

namespace qelmar {

struct Tick {
    int32_t index;
    double value;
    int32_t pixel;  // along its axis
};

Tick TickAt(const CAxisGraph& graph, Axis axis, int32_t index);

// What a walk of the ticks is for. Where only the labels are asked for, the ticks of the pixels that no label may stand
// at are not needed.
enum class TickUse { Drawn, Labelled };

// The indices from `ticks.first` to `ticks.last`; but of a category axis with more ticks than any plot has pixels, only
// those beside the drawing, and of those one for each pixel that they fall on (of the page, where printed), and each
// that a category's label may stand at. The others would only draw over what those draw, or where no one sees it. For
// the labels alone, where the renderer names the ticks by their categories, the pixels between two categories that were
// made are passed over.
std::vector<int32_t> SeenTickIndices(const CAxisGraph& graph, Axis axis, IndexRange ticks,
                                     TickUse use = TickUse::Drawn);

// From the first to the last. A logarithmic or a time axis may repeat a tick, and the last step may pass the user's
// bound of a category axis: such ticks are left out, as are all outside the range.
std::vector<Tick> AxisTicks(const CAxisGraph& graph, Axis axis, TickUse use = TickUse::Drawn);

// With equal units an axis stops short of the plot's edge: the ticks that carry it on up to there.
std::vector<Tick> ContinuedTicks(const CAxisGraph& graph, Axis axis);

// Those that have a mark and a label: both kinds, unless the user has bounded the categories.
std::vector<Tick> MarkedTicks(const CAxisGraph& graph, Axis axis, TickUse use = TickUse::Drawn);

// Edges included.
bool IsInPlot(const CAxisGraph& graph, Axis axis, int32_t pixel);

inline bool IsHorizontal(const CAxisGraph& graph, Axis axis) {
    return (axis == Axis::Category) == graph.CategoriesHorizontal();
}

// Printed, a drawing far larger than its page lays many of its pixels on one of the page's: what shares a pixel of the
// page stands on itself there, as what shares one of a screen does. The page's pixels for each of the drawing's along
// the axis: 1 unless the drawing is shrunk onto its page.
double PageScaleAlong(const CAxisGraph& graph, Axis axis);

// From one pixel to another along an axis, both included.
struct PixelSpan {
    int64_t low;
    int64_t high;
};
// What the drawing shows of the axis.
PixelSpan DrawingSpan(const CAxisGraph& graph, Axis axis);
// That, and as much again on either side. Every tick of a plot inside the drawing stands there; an axis that runs on
// far beyond it has labels outside that no one sees.
PixelSpan NearDrawing(const CAxisGraph& graph, Axis axis);

// The categories whose places lie there, off a time axis; all of them on one.
IndexRange CategoriesNearDrawing(const CAxisGraph& graph, IndexRange categories);

inline bool IsNearDrawing(const CAxisGraph& graph, Axis axis, int32_t pixel) {
    const auto [low, high] = NearDrawing(graph, axis);
    return low <= pixel && pixel <= high;
}

}  // namespace qelmar
