// The labels around a flat pie.
#pragma once

#include "charts2d/pie/pie_geometry.h"

namespace qelmar {

// The pie's radius, or less where a slice pushed out of it would leave the graph's plot. It may be negative.
int32_t FitRadiusToPushes(const CGraph& graph, const PieGeometry& pie);
// The pie's radius, or less where a label would leave the graph's plot. It may be negative.
int32_t FitRadiusToLabels(const CGraph& graph, const PieGeometry& pie);

void DrawSliceLabels(const CGraph& graph, const PieGeometry& pie);

}  // namespace qelmar
