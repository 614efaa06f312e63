// Language functions on axes: bounds, steps, titles, labels and the time axis.
#pragma once

#include "host/functions/call.h"

namespace qelmar::functions {

inline constexpr int32_t kEveryAxis = -1;  // for RemoveAxisLabels

// Bounds are reals or, on the category axis, moments or durations. A lone minimum is the category axis'.
void AxisMinimum(CGraph&, const CDynamicValue& minimum);
void AxisBounds(CGraph&, const CDynamicValue& minimum, const CDynamicValue& maximum, Axis);
// These two also move the control's zoom.
void AxisMinimumByDate(CGraph&, const CDynamicValue& minimum);
void AxisBoundsByDate(CGraph&, const CDynamicValue& minimum, const CDynamicValue& maximum, Axis);
void ZoomAxisBounds(CGraph&, const CDynamicValue& minimum, const CDynamicValue& maximum, Axis);
void RestoreAxisBounds(CGraph&, Axis);

void GridLines(CGraph&, bool on, int32_t horizontal);
void AxisTitle(CGraph&, std::wstring_view text, Axis);
void AxisStep(CGraph&, double step, Axis);
void AxisOrientation(CGraph&, int32_t categoriesHorizontal, int32_t horizontalDirection, int32_t verticalDirection);
void SetAxisDisplay(CGraph&, Axis, AxisDisplay);
void AxisCrossing(CGraph&, Axis, int32_t crossing);
void SpatialAxisFlags(CGraph&, Axis, uint32_t gridBits);

void AddAxisLabel(CGraph&, Axis, double value, std::wstring_view text);
void AddXAxisLabel(CGraph&, int32_t position, std::wstring_view text);
void AddYAxisLabel(CGraph&, int32_t position, std::wstring_view text);
void RemoveAxisLabels(CGraph&, int32_t axis);
void RemoveAxisLabel(CGraph&, Axis, double value);

void TimeAxisUnits(CGraph&, int32_t typed, TimeUnit largestUnit);
void TimeUnitMask(CGraph&, TimeUnit, std::wstring_view mask);
void TimeStep(CGraph&, int64_t milliseconds);
void BarTimeOption(CGraph&, Grouping);

}  // namespace qelmar::functions
