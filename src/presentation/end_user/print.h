// The chart on paper, with its stored settings.
#pragma once

#include <memory>

#include "qelmar/geometry.h"

struct HDC__;
struct HWND__;

namespace qelmar {

class CGraph;
class CGraphSlot;
struct IPrintComponent;

// The host's, or null.
std::shared_ptr<IPrintComponent> pGetPrintComponent(const CGraph& graph);

// In these two, `area` is in millimetres from the page's corner, and an empty one is the whole page.

// Stretches the chart over the area, or over the page less a margin. Without a device context it takes the default
// printer. False unless the page went out.
bool bPrintPage(CGraph& graph, const Rect& area, HDC__* printer = nullptr);
// Has the component fit the chart into the area, in proportion. False when the job had to be cancelled.
bool bPrintWithHostComponent(CGraph& graph, IPrintComponent* component, const Rect& area);

// Lets the user choose a printer, and prints on it. False, and nothing done, while that is under way for any chart.
bool PrintDialog(CGraphSlot& slot, HWND__* owner);

// The files that the component was handed. It may read them late, so they last until the module stops.
void DeletePrintFiles();

}  // namespace qelmar
