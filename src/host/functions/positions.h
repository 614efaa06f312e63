// Language functions that ask where things are on a drawn chart. Their pixels are the program's, before any zoom.
#pragma once

#include "host/functions/call.h"

namespace qelmar::functions {

// A negative property asks for a coordinate of the pixel: -1 its X value, -2 and -3 its values, -4 its category.
CDynamicValue PropertyAtPixel(Call&, CGraph&, int32_t property, int32_t x, int32_t y);
CDynamicValue PropertyUnderCursor(Call&, CGraph&, PointProperty);
double PixelToXValue(const CGraph&, int32_t pixel);
CDynamicValue AxisCoordinate(Call&, CGraph&, Axis, int32_t series, int32_t point);

}  // namespace qelmar::functions
