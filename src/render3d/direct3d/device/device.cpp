/*
 * Makes the Direct3D 9 device of a window and answers small questions about windows, devices and
 * surfaces. pCreateD3DDevice picks the adapter whose monitor shows the window, takes the back
 * buffer format from that adapter's display mode, and tries multisampled devices from four samples
 * down before it settles for a plain one. A failure comes back as a null reference, an empty size
 * or an empty optional.
 */
#include "render3d/direct3d/device/device.h"

#include "drawing/gdi.h"
#include "drawing/geometry.h"

namespace qelmar {
namespace {

// Without the second flag, Direct3D would lower the precision of the host's arithmetic.
constexpr DWORD kBehaviour = D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_FPU_PRESERVE;

HMONITOR pMonitorOfWindow(HWND window) { return MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST); }

// Adapters are matched by monitor handle. When none matches, the default adapter is used.
UINT nAdapterOfWindow(IDirect3D9& direct3D, HWND window) {
    for (UINT adapter = 0; adapter < direct3D.GetAdapterCount(); ++adapter) {
        if (direct3D.GetAdapterMonitor(adapter) == pMonitorOfWindow(window)) return adapter;
    }
    return D3DADAPTER_DEFAULT;
}

// The union equals the monitor only if the frame sticks out on no side: on a monitor from 0 to
// 1920, a frame from 1900 to 2100 widens it to 2100, which gives false. A rectangle that cannot be
// read counts as inside.
bool bWindowInsideMonitor(HWND window) {
    const auto monitor = MonitorRect(window);
    RECT frame;
    return !monitor || !GetWindowRect(window, &frame) || UnionOfEdges(*monitor, FromRECT(frame)) == *monitor;
}

// The copy swap effect keeps the back buffer's content after a present, and needs exactly one back
// buffer. The lockable flag lets GDI and LockRect reach the pixels.
D3DPRESENT_PARAMETERS PresentParameters(HWND window, D3DFORMAT format) {
    const Size size = ClientSize(window);
    return {.BackBufferWidth = static_cast<UINT>(size.width),
            .BackBufferHeight = static_cast<UINT>(size.height),
            .BackBufferFormat = format,
            .BackBufferCount = 1,
            .SwapEffect = D3DSWAPEFFECT_COPY,
            .hDeviceWindow = window,
            .Windowed = TRUE,
            .EnableAutoDepthStencil = TRUE,
            .AutoDepthStencilFormat = D3DFMT_D16,
            .Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER};
}

// A multisampled back buffer can be neither locked nor kept.
D3DPRESENT_PARAMETERS Multisampled(D3DPRESENT_PARAMETERS parameters, D3DMULTISAMPLE_TYPE type, DWORD levels) {
    parameters.MultiSampleType = type;
    // Valid qualities run from 0 to levels - 1. Zero levels must stay 0, as the unsigned
    // subtraction would wrap.
    parameters.MultiSampleQuality = levels == 0 ? 0 : levels - 1;
    parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters.PresentationInterval = D3DPRESENT_INTERVAL_ONE;
    parameters.Flags = 0;
    return parameters;
}

// The parameters come by value because CreateDevice may write to them, so each attempt starts from
// unchanged ones.
HostRef<IDirect3DDevice9> TryDevice(IDirect3D9& direct3D, UINT adapter, D3DPRESENT_PARAMETERS parameters) {
    auto device = Obtain<IDirect3DDevice9>(direct3D, &IDirect3D9::CreateDevice, adapter, D3DDEVTYPE_HAL,
                                           parameters.hDeviceWindow, kBehaviour, &parameters);
    if (device) device->SetRenderState(D3DRS_MULTISAMPLEANTIALIAS, parameters.MultiSampleType != D3DMULTISAMPLE_NONE);
    return device;
}

}  // namespace

Size ClientSize(HWND window) {
    RECT client;
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    return GetClientRect(window, &client) ? Size{client.right, client.bottom} : Size{};
}

std::optional<Rect> MonitorRect(HWND window) {
    MONITORINFO monitor = {sizeof monitor};
    if (!GetMonitorInfoW(pMonitorOfWindow(window), &monitor)) return std::nullopt;
    return FromRECT(monitor.rcMonitor);
}

HostRef<IDirect3DDevice9> pCreateD3DDevice(IDirect3D9& direct3D, HWND window, int32_t samples) {
    const UINT adapter = nAdapterOfWindow(direct3D, window);
    D3DDISPLAYMODE mode;
    if (FAILED(direct3D.GetAdapterDisplayMode(adapter, &mode))) return nullptr;
    const D3DPRESENT_PARAMETERS plain = PresentParameters(window, mode.Format);

    // With 0 samples the loop below skips every type, which leaves the plain device.
    if (!bWindowInsideMonitor(window)) samples = 0;
    for (const auto type : {D3DMULTISAMPLE_4_SAMPLES, D3DMULTISAMPLE_3_SAMPLES, D3DMULTISAMPLE_2_SAMPLES}) {
        DWORD levels = 0;
        // The enumerators equal their sample counts: with samples at 3, the type for 4 is passed
        // over, then 3 and 2 are tried.
        if (type > samples) continue;
        if (FAILED(direct3D.CheckDeviceMultiSampleType(adapter, D3DDEVTYPE_HAL, mode.Format, TRUE, type, &levels))) {
            continue;
        }
        if (auto device = TryDevice(direct3D, adapter, Multisampled(plain, type, levels))) return device;
    }
    return TryDevice(direct3D, adapter, plain);
}

void AwaitDevice(IDirect3DDevice9& device) {
    constexpr DWORD kPatienceMilliseconds = 500;
    const auto done = Obtain<IDirect3DQuery9>(device, &IDirect3DDevice9::CreateQuery, D3DQUERYTYPE_EVENT);
    if (!done || FAILED(done->Issue(D3DISSUE_END))) return;
    const DWORD start = GetTickCount();
    // S_FALSE means still pending, so an error such as a lost device also ends the wait. The flush
    // sends the queued commands on, without which the event might not be reached. The unsigned
    // difference stays right when the tick count wraps.
    while (done->GetData(nullptr, 0, D3DGETDATA_FLUSH) == S_FALSE && GetTickCount() - start < kPatienceMilliseconds) {
        Sleep(1);
    }
}

HostRef<IDirect3DSurface9> BackBufferOf(IDirect3DDevice9& device) {
    return Obtain<IDirect3DSurface9>(device, &IDirect3DDevice9::GetBackBuffer, 0u, 0u, D3DBACKBUFFER_TYPE_MONO);
}

D3DSURFACE_DESC Describe(IDirect3DSurface9* surface) {
    D3DSURFACE_DESC description;
    return surface && SUCCEEDED(surface->GetDesc(&description)) ? description : D3DSURFACE_DESC{};
}

}  // namespace qelmar
