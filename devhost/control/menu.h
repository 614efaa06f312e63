// A chart's context menu, as the control gets it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "qelmar/chart.h"
#include "qelmar/host_ref.h"
#include "qelmar/menu.h"

namespace qelmar::devhost {

struct MenuEntry {
    int32_t level = 1;
    MenuId id = MenuId::None;  // None: a separator
    std::wstring text;
    bool checked = false;
    bool greyed = false;  // itself, or a submenu that it is in
    bool isSubmenu = false;
};

class ContextMenu {
public:
    explicit ContextMenu(IChart* chart);
    ContextMenu(const ContextMenu&) = delete;
    ContextMenu& operator=(const ContextMenu&) = delete;
    ~ContextMenu();

    // From top to bottom, each submenu followed by its items. Empty for a chart without a menu.
    std::vector<MenuEntry> Entries() const;
    // Shows it at a point of the screen, and waits. MenuId::None when the user chooses nothing.
    MenuId Track(HWND owner, Point at) const;

private:
    HostRef<IChart> chart_;
    HMENU menu_;
};

}  // namespace qelmar::devhost
