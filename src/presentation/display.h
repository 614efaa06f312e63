// Where a chart is shown. The setters write the stored settings, so they take effect at the next paint.
#pragma once

#include <string_view>

#include "model/parameters.h"

namespace qelmar {

class CGraph;

void SetDisplayWindow(CGraph& graph, HWND__* parent, std::wstring_view title);
void SetDisplayFile(CGraph& graph, DisplayMode mode, std::wstring_view fileName);
// A chart control, or a host image, which is handed the chart's interface at once.
void bSetDisplayImage(CGraph& graph, IHostControl* image);
void ResetDisplayTarget(CGraphParameters& settings);

bool bHasDrawingTarget(const CGraph& graph);
HWND__* pGetTargetWindow(const CGraph& graph);
// The window that a Direct3D chart draws in.
HWND__* pGetGraphWindow(const CGraph& graph);
void* pGetTargetWindowHandle(const CGraph& graph);

// Stores the zoom that the control reports, if it reports one.
void StoreScaleFactors(CGraph& graph, IHostControl* source);

enum class TooltipSetup { Now, Later };

// Gives the control the chart's interface, which the chart makes if the host has none for it.
void bBindHostControl(CGraph& graph, TooltipSetup tooltip);
void DetachHostImage(CGraph& graph);
// Lets go of an interface that the chart made itself, and takes it back from the control.
void ReleaseOwnedInterface(CGraph& graph);

}  // namespace qelmar
