#pragma once

#include "charts2d/axis/axis_graph.h"

namespace qelmar {

// Measures the labels on the axes as they are mapped: turns those that do not fit side by side, and widens an
// automatic step whose labels would still collide.
void ComputeAutomaticSteps(CAxisGraph& graph);

// Only grows `layout.labelExtent` around the labels, and finds the heights of their rows.
void MeasureTickLabels(CAxisGraph& graph);
void DrawTickLabels(CAxisGraph& graph);

}  // namespace qelmar
