// From a line and a pen to the dashes that it has and the area that it covers.
#pragma once

#include "devhost/painter/paint.h"
#include "devhost/painter/shape.h"

namespace qelmar::devhost {

// The stretches of a line that the pen draws and that can show in `visible`. The work does not grow with what lies
// outside, however long that is.
Shape VisibleDashes(Shape line, const Pen& pen, const Rect& visible);

// The area that the pen covers along a line, dashes apart; to be filled by the non-zero rule.
Shape StrokeOutline(const Shape& line, const Pen& pen);

}  // namespace qelmar::devhost
