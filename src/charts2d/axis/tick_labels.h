#pragma once

#include <optional>

#include "charts2d/axis/axis_graph.h"

namespace qelmar {

// Measures the labels on the axes as they are mapped: turns those that do not fit side by side, and widens an
// automatic step whose labels would still collide.
void ComputeAutomaticSteps(CAxisGraph& graph);

// Only grows `layout.labelExtent` around the labels, and finds the heights of their rows.
void MeasureTickLabels(CAxisGraph& graph);
void DrawTickLabels(CAxisGraph& graph);

// A line or an area whose values run below a category axis that crosses inside the plot would be drawn over the labels
// at that axis: they stand at the plot's foot instead, the rows of a time axis with them, and the axis' line stays
// where it crosses. The pixel across the axis that they then hang from; none where they stand at the axis.
std::optional<int32_t> LineLabelFoot(const CAxisGraph& graph);

// Between the panels of a two-sided chart whose time axis has further rows of labels: the x from which those rows are
// counted, as rows are counted from a vertical axis, so that the first of them begins where the categories' own labels
// end.
int32_t RowsOrigin(const CAxisGraph& graph);

}  // namespace qelmar
