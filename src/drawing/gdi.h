// Owners of GDI's handles. Each may be null, when GDI refused it.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

#include "qelmar/colour.h"
#include "qelmar/geometry.h"

namespace qelmar {

template <auto Free>
struct HandleDeleter {
    void operator()(auto* handle) const { Free(handle); }
};

template <class Handle, auto Free>
using OwnedHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter<Free>>;

// GDI's own entry points are imported, so their addresses are no constants.
inline void FreeGdiObject(HGDIOBJ object) { DeleteObject(object); }
inline void FreeDC(HDC dc) { DeleteDC(dc); }
inline void FreeScreenDC(HDC dc) { ReleaseDC(nullptr, dc); }

// A bitmap, brush, pen, font or region.
template <class Handle>
using GdiObject = OwnedHandle<Handle, FreeGdiObject>;
// A memory or printer device context.
using OwnedDC = OwnedHandle<HDC, FreeDC>;
using ScreenDC = OwnedHandle<HDC, FreeScreenDC>;

inline ScreenDC GetScreenDC() { return ScreenDC(GetDC(nullptr)); }

// Keeps an object selected into a device context. Declare it after the object.
class [[nodiscard]] GdiSelection {
public:
    GdiSelection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    GdiSelection(const GdiSelection&) = delete;
    GdiSelection& operator=(const GdiSelection&) = delete;
    ~GdiSelection() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// The hollow stock brush for an invisible colour; deleting that does no harm.
GdiObject<HBRUSH> pCreateColorBrush(Colour colour);

constexpr RECT ToRECT(const Rect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }
constexpr Rect FromRECT(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace qelmar
