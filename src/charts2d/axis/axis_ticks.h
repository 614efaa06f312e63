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

// From the first to the last. Ticks that a logarithmic axis repeats, or has outside its range, are left out, and so
// are those beyond the end of a time axis.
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

}  // namespace qelmar
