/*
 * Builds the chart's context menu from a flat table of items and carries out the command that the
 * user picks. BuildMenu and AppendItem call each other, one level of submenus at a time. The
 * caller of pPrepareContextMenu owns the menu and gives it back through DestroyContextMenu, which
 * also releases pictures held by its items. After a command, ApplyUserChange paints the chart anew
 * and saves or notes the user's settings.
 */
#include "presentation/end_user/context_menu.h"

#include "drawing/gdi.h"
#include "model/graph.h"
#include "model/graph_slot.h"
#include "model/user_settings.h"
#include "presentation/end_user/dialogs.h"
#include "presentation/end_user/menu_items.h"
#include "presentation/paint.h"
#include "qelmar/painter.h"
#include "qelmar/picture.h"
#include "runtime/errors/messages.h"
#include "runtime/host_services.h"

namespace qelmar {
namespace {

using OwnedMenu = OwnedHandle<HMENU, DestroyContextMenu>;

// A text of the program's own wins even when it is empty, and AppendItem leaves out an item
// without text. So an empty text removes the item together with its submenu.
std::wstring TextOf(const CGraph& graph, const MenuItem& item) {
    const auto own = graph.working.menuTexts.find(static_cast<int32_t>(item.id));
    return own != graph.working.menuTexts.end() ? own->second : MessageText(item.message);
}

// Null when the host cannot load it.
HostRef<IPicture> LoadModuleImage(CGraph& graph, int32_t image) {
    IPaintingService* service = graph.pGetMainPainter();
    auto loaded = Adopt(service ? painting_service::pGetImageLoader(service, nullptr, nullptr, nullptr) : nullptr);
    const bool done = loaded && picture::bLoadModuleImage(loaded, &kModuleIdentity, Host().thisModule, image,
                                                          picture::kLoadMode, nullptr);
    return done ? loaded : nullptr;
}

// The item holds the picture, because the bitmap lives only as long as that.
void SetMenuItemImage(CGraph& graph, HMENU menu, UINT position, int32_t image) {
    HostRef<IPicture> loaded = LoadModuleImage(graph, image);
    IPictureBitmap* bitmap = loaded ? picture::pGetBitmap(loaded) : nullptr;
    // Without a bitmap the item simply stays without a picture.
    if (!bitmap) return;
    const MENUITEMINFOW info{.cbSize = sizeof info,
                             .fMask = MIIM_CHECKMARKS | MIIM_DATA,
                             .hbmpUnchecked = picture_bitmap::GetHandle(bitmap),
                             .dwItemData = reinterpret_cast<ULONG_PTR>(loaded.Get())};
    // On success the reference passes to the item data, and Detach keeps `loaded` from releasing
    // it. On failure `loaded` still owns the picture and lets it go.
    if (SetMenuItemInfoW(menu, position, /*fByPosition=*/TRUE, &info)) std::ignore = loaded.Detach();
}

void ReleaseMenuItemImages(HMENU menu) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_DATA};
        if (GetMenuItemInfoW(menu, position, /*fByPosition=*/TRUE, &info)) {
            // Takes back the reference that SetMenuItemImage left in the item. An item without a
            // picture holds 0, which is a null pointer here.
            Adopt(reinterpret_cast<IPicture*>(info.dwItemData)).Reset();
        }
    }
}

OwnedMenu BuildMenu(CGraph& graph, std::span<const MenuItem> items);

void AppendItem(CGraph& graph, HMENU menu, const MenuItem& item, std::span<const MenuItem> children) {
    std::wstring text = TextOf(graph, item);
    const ItemLook look = item.behaviour.look ? item.behaviour.look(graph) : ItemLook();
    if (text.empty() || look.absent) return;

    // Built before the item is inserted, so that a failed insertion still leaves an owner that
    // destroys it.
    OwnedMenu submenu = children.empty() ? nullptr : BuildMenu(graph, children);
    const MENUITEMINFOW info{.cbSize = sizeof info,
                             .fMask = MIIM_ID | MIIM_STRING | MIIM_STATE | MIIM_SUBMENU,
                             .fState = UINT(look.checked ? MFS_CHECKED : 0) | UINT(look.greyed ? MFS_GRAYED : 0),
                             .wID = static_cast<UINT>(item.id),
                             .hSubMenu = submenu.get(),
                             .dwTypeData = text.data()};
    const UINT position = GetMenuItemCount(menu);
    if (!InsertMenuItemW(menu, position, /*fByPosition=*/TRUE, &info)) return;
    // The parent menu owns the submenu now and destroys it with itself; keeping it here would
    // destroy it twice.
    std::ignore = submenu.release();
    if (item.image) SetMenuItemImage(graph, menu, position, item.image);
}

OwnedMenu BuildMenu(CGraph& graph, std::span<const MenuItem> items) {
    OwnedMenu menu(CreatePopupMenu());
    for (auto item = items.begin(); menu && item != items.end();) {
        // The children are the items that follow with a deeper level. With levels 0, 1, 1, 0 the
        // first item gets the two 1s, and the loop goes on at the last. A null menu skips the loop
        // and is returned as it is.
        const auto next = std::find_if(item + 1, items.end(), [&](auto& other) { return other.level <= item->level; });
        if (item->id == MenuId::None) {
            AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
        } else {
            AppendItem(graph, menu.get(), *item, {item + 1, next});
        }
        item = next;
    }
    return menu;
}

// The graph is fetched from the slot again at each step, because painting may replace it with one
// of another class or lose it.
void ApplyUserChange(CGraphSlot& slot) {
    slot.Graph()->userChanged = true;
    // Cleared so that an earlier failure is not taken for one of this paint.
    slot.Graph()->status = Status::Ok;
    pPrepareAndPaint(slot);
    const bool failed = FallBackTo2D(slot);
    if (!slot.Graph()) return;
    if (failed) {
        // Settings that could not be drawn are not written to the store, but are noted as the
        // user's, so that the next load does not take them for the program's.
        NoteUserSettings(*slot.Graph());
        ShowError(nullptr, Status::DrawingFailed);
    } else {
        SaveUserSettings(*slot.Graph());
    }
}

}  // namespace

// Returns true when simplified mode overrules the setting and the menu stays off.
bool bSetContextMenuEnabled(CGraph& graph, int32_t setting) {
    const bool simplified = graph.IsSimplifiedMode();
    graph.stored.chart.contextMenu = simplified ? MenuOwner::Nobody : MenuOwner{setting};
    return simplified;
}

void SetMenuItemText(CGraph& graph, int32_t id, std::wstring_view text) {
    // TextOf reads the working settings, so the text shows only once the stored ones have been
    // taken over.
    graph.stored.menuTexts.insert_or_assign(id, std::wstring(text));
}

HMENU pPrepareContextMenu(CGraph& graph) {
    if (graph.working.chart.contextMenu != MenuOwner::Engine || graph.IsSimplifiedMode() || !Host().HasEndUser())
        return nullptr;
    return BuildMenu(graph, MenuItems()).release();
}

void DestroyContextMenu(HMENU menu) {
    // The item data can be read only while the menu exists, so this comes before DestroyMenu.
    ReleaseMenuItemImages(menu);
    DestroyMenu(menu);
}

bool bExecuteMenuCommand(CGraphSlot& slot, HWND owner, MenuId command) {
    if (!Host().HasEndUser()) return false;
    const auto items = MenuItems();
    const auto item = std::ranges::find(items, command, &MenuItem::id);
    // An item may be in the table without a command to run, as a separator is; it is refused like
    // an unknown id.
    const bool known = item != items.end() && item->behaviour.run;
    const CommandResult result = known ? item->behaviour.run(slot, owner) : CommandResult::Refused;
    if (result != CommandResult::Done && slot.Graph()) ApplyUserChange(slot);
    return result != CommandResult::Refused;
}

}  // namespace qelmar
