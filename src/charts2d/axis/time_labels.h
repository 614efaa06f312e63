// The texts of a time axis, and the units, steps and rows that follow from the room they need.
#pragma once

#include <string>

#include "charts2d/axis/axis_graph.h"

namespace qelmar {

// Row 0 is in the unit of the ticks, and each further row in the next larger one.
std::wstring FormatTimeLabel(const CAxisGraph& graph, double value, int32_t row);

// "2000", "January 2000" or "01/01/2024 - 07/01/2024": a period between two ticks, as a tooltip names it.
std::wstring TimePeriodName(const CAxisGraph& graph, const Range& period);

// These two read the mapping of the category axis. The step is in milliseconds.
void vChooseTimeUnits(CAxisGraph& graph);
double dGetTimeTickStep(CAxisGraph& graph);

// Once the ticks are settled.
void vAddTimeLabelRows(CAxisGraph& graph);
// Ticks of a unit above the largest that the user allows have no labels. Otherwise ticks with room for their labels
// show them, however few rows the user has asked for.
bool HidesTimeTickLabels(const CAxisGraph& graph);

}  // namespace qelmar
