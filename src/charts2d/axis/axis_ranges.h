// The steps of the layout that need no pixels: what each axis spans, its ticks, and where the axes cross.
#pragma once

#include "charts2d/axis/axis_graph.h"

namespace qelmar {

// From the data, the user's bounds and the plot as it stands: ranges, steps, ticks, crossings and label sides.
void SettleAxes(CAxisGraph& graph);

// After a step has changed: the ticks of the category axis and where the value axes cross it, or the other way round.
void RetickCategoryAxis(CAxisGraph& graph);
void RetickValueAxes(CAxisGraph& graph);

// Line, scatter, area and range charts. Their axes may end between two ticks.
bool bRoundsBoundsToStep(ChartType type);
// Bounds that are not whole move outwards to a multiple of a whole step; others lose their last digits.
Range RoundBoundsToStep(Range range, double step);

// How many ticks the axis may have. A category axis may have one for each category.
double TickLimit(const CAxisGraph& graph, Axis axis);

}  // namespace qelmar
