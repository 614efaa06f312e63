// The texts of a time axis, and the units, steps and rows that follow from the room they need.
#pragma once

#include <string>

#include "charts2d/axis/axis_graph.h"

namespace qelmar {

// Row 0 is in the unit of the ticks, and each further row in the next larger one.
std::wstring FormatTimeLabel(const CAxisGraph& graph, double value, int32_t row);

// These two read the mapping of the category axis. The step is in milliseconds.
void vChooseTimeUnits(CAxisGraph& graph);
double dGetTimeTickStep(CAxisGraph& graph);

// Once the ticks are settled.
void vAddTimeLabelRows(CAxisGraph& graph);
// Where the user has asked for fewer rows than there are units, the ticks' own row gives way to those of larger units.
bool HidesTimeTickLabels(const CAxisGraph& graph);

}  // namespace qelmar
