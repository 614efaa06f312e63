// How the title, the legend and the scene share the window of a Direct3D chart.
#pragma once

#include "qelmar/geometry.h"
#include "qelmar/settings.h"

namespace qelmar {

// The most samples to a pixel that a picture of that size can afford.
int32_t SamplesFor(const Rect& drawing);

// The back buffer keeps its size until the chart is told of a new one. 1 when either length is unknown.
double dViewportScale(int32_t backBufferLength, int32_t clientLength);

// A docked title's text begins at the top left corner. Empty without a text or a position.
Rect GetD3DTitleRect(Position position, const Rect& plot, Size text, int32_t margin);

// What the title and the legend leave to the scene; it may be empty.
Rect GetSceneArea(const CParamRecord& chart, const Rect& drawing, const Rect& legend, const Rect& title);

}  // namespace qelmar
