// The ranges and ticks of logarithmic value axes.
#pragma once

#include "charts2d/axis/axis_graph.h"

namespace qelmar {

// A value axis whose ticks follow the logarithm of its values; not the rows of a heat map.
bool IsLogAxis(const CAxisGraph& graph, Axis axis);

// From the decade at or below the smallest value that is not 0 to the decade at or above the largest: 0 and the
// decades below the data are nothing a logarithmic axis can show. `data` is the renderer's range, which holds 0.
Range LogDataRange(const CAxisGraph& graph, Axis axis, const Range& data);

// Whether the axes of the drawing under way are mapped yet. Until they are, the plot's length stands for the axis': the
// mapping that the last drawing left, of other values, another scale or another size, is not this one's.
enum class LogMapping { Plot, Mapped };

// Picks the ticks for the axis' range as it stands, at least `spacing` pixels apart: whole decades when at least two
// lie within it, else 1, 2 and 5 times the decades, else an even step. Where that leaves a single tick, they may stand
// as close as `least`, what a label needs. A user's step counts decades in the first case, unless it is longer than all
// of them, and values in the others.
// True when they change.
bool ChooseLogTicks(CAxisGraph& graph, Axis axis, int32_t spacing, int32_t least, LogMapping mapping);

// The indices of the ticks within the range.
IndexRange LogTickIndices(const CAxisScale& scale);

double LogTickValue(const LogTicks& ticks, int32_t index);

}  // namespace qelmar
