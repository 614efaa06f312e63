#include "devhost/handle_count.h"

#include <windows.h>

namespace qelmar::devhost {
namespace {

// The low 16 bits of a handle are its place in a table, and Wine takes them alone for the whole handle.
template <class Handle>
int32_t CountPlaces(auto isInUse, uintptr_t spacing) {
    int32_t count = 0;
    for (uintptr_t place = spacing; place <= UINT16_MAX; place += spacing) {
        count += isInUse(reinterpret_cast<Handle>(place)) != 0;
    }
    return count;
}

BOOL CALLBACK CountOne(HWND, LPARAM count) {
    ++*reinterpret_cast<int32_t*>(count);
    return TRUE;
}

BOOL CALLBACK CountWithChildren(HWND window, LPARAM count) {
    EnumChildWindows(window, CountOne, count);
    return CountOne(window, count);
}

}  // namespace

HandleCount CountHandles() {
    constexpr uintptr_t kGdiSpacing = 1, kUserSpacing = 2;
    HandleCount count = {.menus = CountPlaces<HMENU>(IsMenu, kUserSpacing)};
    EnumThreadWindows(GetCurrentThreadId(), CountWithChildren, reinterpret_cast<LPARAM>(&count.windows));
    // Last, because the first question about windows makes Wine create some.
    count.gdiObjects = CountPlaces<HGDIOBJ>(GetObjectType, kGdiSpacing);
    return count;
}

}  // namespace qelmar::devhost
