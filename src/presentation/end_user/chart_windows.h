// A chart's automatic window and its parameter window. Neither opens without an end user and a host object, nor for a
// chart whose name would change the meaning of the statement that opens it.
#pragma once

#include "qelmar/geometry.h"
#include "qelmar/host_control.h"
#include "qelmar/host_ref.h"

namespace qelmar {

class CGraph;

// At the chart's rectangle. A window that is open already only gets its title.
bool bOpenAutoWindow(CGraph& graph);
// The control in that window; null when there is none.
HostRef<IHostControl> AutoWindowControl(const CGraph& graph);
void CloseAutoWindow(CGraph& graph);

// `element` is the host's, and is handed to the window.
bool bOpenParameterWindow(CGraph& graph, Interface* element, Point position);
bool bParameterWindowOpen(const CGraph& graph, const Point* position = nullptr);
void nCloseParameterWindow(CGraph& graph);

}  // namespace qelmar
