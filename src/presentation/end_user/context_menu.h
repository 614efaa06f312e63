// The menu through which the end user changes a chart. The control shows it, and reports what was chosen.
#pragma once

#include <string_view>

#include "qelmar/menu.h"

struct HMENU__;
struct HWND__;

namespace qelmar {

class CGraph;
class CGraphSlot;

// Only 1 is on. The simplified mode has no menu: answers whether that is in force.
bool bSetContextMenuEnabled(CGraph& graph, int32_t setting);
// An empty text removes the item.
void SetMenuItemText(CGraph& graph, int32_t id, std::wstring_view text);

// A popup menu with the present settings checked, or null when the chart has none. End it with DestroyContextMenu.
HMENU__* pPrepareContextMenu(CGraph& graph);
void DestroyContextMenu(HMENU__* menu);

// Answers whether the command was one that the chart could run. It may replace the graph.
bool bExecuteMenuCommand(CGraphSlot& slot, HWND__* owner, MenuId command);

}  // namespace qelmar
