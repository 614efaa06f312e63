// Making the device of a chart's window.
#pragma once

#include <d3d9.h>

#include <optional>

#include "qelmar/geometry.h"
#include "qelmar/host_ref.h"

namespace qelmar {

// The object that `make` writes through its last argument; null when it fails.
template <class Object, class Owner, class Method>
HostRef<Object> Obtain(Owner& owner, Method make, auto... arguments) {
    Object* object = nullptr;
    return Adopt(SUCCEEDED((owner.*make)(arguments..., &object)) ? object : nullptr);
}

// Empty for what is no window.
Size ClientSize(HWND window);
std::optional<Rect> MonitorRect(HWND window);

// With as many samples to a pixel as the adapter offers, up to `samples`. Null when there can be no device.
HostRef<IDirect3DDevice9> pCreateD3DDevice(IDirect3D9& direct3D, HWND window, int32_t samples);

// Waits, though not for long, until the device has done all that it was given.
void AwaitDevice(IDirect3DDevice9& device);

HostRef<IDirect3DSurface9> BackBufferOf(IDirect3DDevice9& device);
// All zero without a surface.
D3DSURFACE_DESC Describe(IDirect3DSurface9* surface);
inline Size SizeOf(const D3DSURFACE_DESC& surface) {
    return {static_cast<int32_t>(surface.Width), static_cast<int32_t>(surface.Height)};
}

}  // namespace qelmar
