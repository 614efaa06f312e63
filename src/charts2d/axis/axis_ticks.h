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

// The indices from `ticks.first` to `ticks.last`; but of a category axis with more ticks than any plot has pixels, one
// for each pixel that they fall on, and each that a category's label may stand at. The others would only draw over
// what those draw.
std::vector<int32_t> SeenTickIndices(const CAxisGraph& graph, Axis axis, IndexRange ticks);

// From the first to the last. A logarithmic or a time axis may repeat a tick, and the last step may pass the user's
// bound of a category axis: such ticks are left out, as are all outside the range.
std::vector<Tick> AxisTicks(const CAxisGraph& graph, Axis axis);

// With equal units an axis stops short of the plot's edge: the ticks that carry it on up to there.
std::vector<Tick> ContinuedTicks(const CAxisGraph& graph, Axis axis);

// Those that have a mark and a label: both kinds, unless the user has bounded the categories.
std::vector<Tick> MarkedTicks(const CAxisGraph& graph, Axis axis);

// Edges included.
bool IsInPlot(const CAxisGraph& graph, Axis axis, int32_t pixel);

inline bool IsHorizontal(const CAxisGraph& graph, Axis axis) {
    return (axis == Axis::Category) == graph.CategoriesHorizontal();
}

// Whether a tick stands along its axis within the drawing, or beside it by no more than the drawing is long. Every
// tick of a plot inside the drawing does; an axis that runs on far beyond it has labels there that no one sees.
inline bool IsNearDrawing(const CAxisGraph& graph, Axis axis, const Rect& drawing, int32_t pixel) {
    const bool horizontal = IsHorizontal(graph, axis);
    const int64_t low = horizontal ? drawing.left : drawing.top;
    const int64_t high = horizontal ? drawing.right : drawing.bottom;
    return 2 * low - high <= pixel && pixel <= 2 * high - low;
}

}  // namespace qelmar
