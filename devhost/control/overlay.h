#pragma once

#include <windows.h>

namespace qelmar::devhost {

class ChartControl;

// What the control draws over its chart: scroll strips, the box that is being dragged for a zoom, and the crosshair.
void DrawOverlay(HDC context, const ChartControl& control);

}  // namespace qelmar::devhost
