// The transparency and the 3D view in a program's units: percent, degrees and hundredths. They live in the stored
// settings. Except for the transparency, a value that is not a real counts as 0.
#pragma once

namespace qelmar {

class CDynamicValue;
class CGraph;

void SetTransparencyPercent(CGraph& graph, const CDynamicValue& percent);
void SetRotationDegrees(CGraph& graph, const CDynamicValue& degrees);
void SetElevationDegrees(CGraph& graph, const CDynamicValue& degrees);
void SetDistancePercent(CGraph& graph, const CDynamicValue& percent);
void SetLightPositionX(CGraph& graph, const CDynamicValue& percent);
void SetLightPositionY(CGraph& graph, const CDynamicValue& percent);

// From 0 to 360.
double GetRotationDegrees(const CGraph& graph);
double GetElevationDegrees(const CGraph& graph);

}  // namespace qelmar
