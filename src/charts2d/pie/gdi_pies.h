// The pies that GDI draws without the host's painter. None of them animates.
#pragma once

#include "charts2d/pie/pie_geometry.h"

struct HDC__;

namespace qelmar {

// A line from the centre to each pixel of the rim. It is always a full disc that starts at the top.
void DrawSlicesPlain(HDC__* dc, const PieGeometry& pie);

// These two outline the slices with the pen that is selected, and answer where the slices stand, for the hit test.
// Every slice smaller by the largest push, so that the pushed ones stay in the square; a whole turn stays in place.
PieGeometry DrawGdiPie(HDC__* dc, const PieGeometry& pie);
// An ellipse that stands on a darker band as high as the relief is deep. No slice is pushed out.
PieGeometry DrawGdiReliefPie(HDC__* dc, const PieGeometry& pie);

}  // namespace qelmar
