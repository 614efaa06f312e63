#pragma once

#include "charts2d/pie/pie_geometry.h"

namespace qelmar {

// With their gradient, their outline, and the hole or the relief.
void DrawSlicesWithPainter(const CGraph& graph, const PieGeometry& pie);

}  // namespace qelmar
