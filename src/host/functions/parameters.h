// Language functions that reach a setting by its code. Getters answer what was last drawn, unless noted.
#pragma once

#include "host/functions/call.h"
#include "qelmar/parameter_codes.h"

namespace qelmar::functions {

// Only a Direct3D chart answers the getter, from its stored settings but for the opacity. Any other answers 0.
void SetView3D(Call&, CGraph&, ViewCode, const CDynamicValue& value);
CDynamicValue GetView3D(Call&, CGraph&, ViewCode);

// A code that is no chart parameter is taken for one of the view.
void SetChartParameter(Call&, CGraph&, ParameterCode, const CDynamicValue& value);
CDynamicValue GetChartParameter(Call&, CGraph&, ParameterCode);

void SetSpatialRotation(CGraph&, int32_t axisCode, double degrees);
double GetSpatialRotation(CGraph&, int32_t axisCode);

}  // namespace qelmar::functions
