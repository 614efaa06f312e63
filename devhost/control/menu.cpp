/*
 * Gets a popup menu from a chart, then lists its entries or lets the user choose from it, and
 * hands it back to the same chart in the destructor. The chart is held for as long as the menu,
 * because it is needed to destroy it. Without a chart or a menu, the list is empty and the choice
 * is MenuId::None.
 */
#include "devhost/control/menu.h"

namespace qelmar::devhost {
namespace {

// Goes depth first. The root passed in has level 0, so top items get level 1 and those of a
// submenu level 2.
void ListItems(HMENU menu, const MenuEntry& parent, std::vector<MenuEntry>& entries) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t text[256] = {};
        MENUITEMINFOW info{.cbSize = sizeof info,
                           .fMask = MIIM_ID | MIIM_STRING | MIIM_STATE | MIIM_SUBMENU,
                           .dwTypeData = text,
                           .cch = std::size(text)};
        GetMenuItemInfoW(menu, position, /*fByPosition=*/TRUE, &info);
        // An item with id 0 ignores its own grey state but still takes over its parent's.
        const MenuEntry entry = {.level = parent.level + 1,
                                 .id = static_cast<MenuId>(info.wID),
                                 .text = text,
                                 .checked = (info.fState & MFS_CHECKED) != 0,
                                 .greyed = parent.greyed || (info.wID && (info.fState & MFS_GRAYED)),
                                 .isSubmenu = info.hSubMenu != nullptr};
        // The list gets a copy. The recursion needs entry as its parent while the vector grows,
        // and a reference into the vector could dangle.
        entries.push_back(entry);
        if (info.hSubMenu) ListItems(info.hSubMenu, entry, entries);
    }
}

}  // namespace

ContextMenu::ContextMenu(IChart* chart)
    : chart_(Share(chart)), menu_(chart ? chart::pBuildContextMenu(chart) : nullptr) {}

ContextMenu::~ContextMenu() {
    if (menu_) chart::DestroyContextMenu(chart_, menu_);
}

std::vector<MenuEntry> ContextMenu::Entries() const {
    std::vector<MenuEntry> entries;
    if (menu_) ListItems(menu_, {.level = 0}, entries);
    return entries;
}

MenuId ContextMenu::Track(HWND owner, Point at) const {
    if (!menu_) return MenuId::None;
    // TPM_RETURNCMD makes the call return the chosen id, or 0 for no choice, instead of sending
    // the owner a WM_COMMAND.
    return static_cast<MenuId>(TrackPopupMenu(menu_, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr));
}

}  // namespace qelmar::devhost
