// The one table of the context menu: its tree, its texts, how each item looks and what it does.
#pragma once

#include <span>

#include "qelmar/menu.h"

struct HWND__;

namespace qelmar {

class CGraph;
class CGraphSlot;

struct ItemLook {
    bool checked = false;
    bool greyed = false;
    bool absent = false;
};

enum class CommandResult {
    Changed,  // the stored settings: the chart is to be drawn again
    Done,     // nothing more to do
    Refused,
};

// Items are shown from the working settings, and commands write the stored ones.
struct ItemBehaviour {
    ItemLook (*look)(const CGraph&) = nullptr;
    CommandResult (*run)(CGraphSlot&, HWND__* owner) = nullptr;
};

struct MenuItem {
    int32_t level = 0;         // an item is a submenu when the next one is of a deeper level
    MenuId id = MenuId::None;  // None: a separator
    uint32_t message = 0;
    ItemBehaviour behaviour;
    int32_t image = 0;  // among the module's, or 0
};

// From top to bottom, each submenu followed by its items.
std::span<const MenuItem> MenuItems();

}  // namespace qelmar
