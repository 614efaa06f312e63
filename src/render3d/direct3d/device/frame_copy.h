// Getting a rendered frame into a GDI device context, at its origin and in the size of the window's client area.
#pragma once

#include "render3d/direct3d/device/device.h"

namespace qelmar {

// The exact copy. Ask before Present, which discards a multisampled frame.
bool bCopyBackBufferToDC(IDirect3DDevice9& device, HWND window, HDC target);

// These two read the screen after Present, with whatever covers the window. Some drivers answer black and call it
// success, so a copy that is all black fails.
bool bCopyFrontBufferToDC(IDirect3DDevice9& device, HWND window, HDC target);
bool bCopyWindowToDC(HWND window, HDC target);

}  // namespace qelmar
