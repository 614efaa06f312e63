/*
 * Copies a chart's picture to a GDI context in three ways: from the device's back buffer, from its
 * front buffer, or from the window itself. The last two go through a PixelCanvas and count a
 * wholly black picture as a failure. CopyPixels does the final transfer for all three, with a path
 * of its own for Windows metafiles. Each way returns false when a step fails.
 */
#include "render3d/direct3d/device/frame_copy.h"

#include "drawing/geometry.h"
#include "presentation/image_files.h"
#include "render3d/direct3d/device/pixel_canvas.h"
#include "runtime/numeric.h"
#include "runtime/scope_exit.h"

namespace qelmar {
namespace {

// A plain copy of a multisampled surface, which GDI can read.
HostRef<IDirect3DSurface9> Resolved(IDirect3DDevice9& device, HostRef<IDirect3DSurface9> surface) {
    // A null surface is described as all zero, which reads as not multisampled, so null is handed
    // straight back.
    const D3DSURFACE_DESC description = Describe(surface);
    if (description.MultiSampleType == D3DMULTISAMPLE_NONE) return surface;
    IDirect3DSurface9* made = nullptr;
    // The target is lockable because GetDC on a render target requires it. StretchRect then merges
    // the samples into single pixels.
    device.CreateRenderTarget(description.Width, description.Height, description.Format, D3DMULTISAMPLE_NONE, 0,
                              /*Lockable=*/TRUE, &made, nullptr);
    const auto plain = Adopt(made);
    return plain && SUCCEEDED(device.StretchRect(surface, nullptr, plain, nullptr, D3DTEXF_NONE)) ? plain : nullptr;
}

// One pixel with a bit inside the mask settles it; bits outside the mask are ignored. A canvas
// without rows counts as black.
bool IsBlack(const PixelCanvas& canvas) {
    GdiFlush();
    for (int32_t y = 0; y < canvas.GetSize().height; ++y) {
        if (std::ranges::any_of(canvas.Row(y), [](uint32_t pixel) { return pixel & kWhite; })) return false;
    }
    return true;
}

// Left to itself, GDI records 32-bit pixels with colour masks, which other readers of WMF files show in wrong colours.
bool CopyToMetafile(HDC source, Size from, HDC target, Size to) {
    // The record takes as many bytes as the header states.
    const DWORD byteCount = Saturate<DWORD>(nDIBStride(from.width, kTrueColourDepth) * from.height);
    // The positive height means rows from the bottom up. The same header describes the bitmap and
    // the record, so the picture stays upright.
    const BITMAPINFO format = {
        {sizeof(BITMAPINFOHEADER), from.width, from.height, 1, kTrueColourDepth, BI_RGB, byteCount}};
    void* bits = nullptr;
    const GdiObject<HBITMAP> bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const OwnedDC context(CreateCompatibleDC(nullptr));
    if (!bitmap || !context) return false;
    const GdiSelection selection(context.get(), bitmap.get());
    if (!BitBlt(context.get(), 0, 0, from.width, from.height, source, 0, 0, SRCCOPY)) return false;
    // The BitBlt must have reached the bitmap's memory before StretchDIBits reads it directly.
    GdiFlush();
    return StretchDIBits(target, 0, 0, to.width, to.height, 0, 0, from.width, from.height, bits, &format,
                         DIB_RGB_COLORS, SRCCOPY) > 0;
}

bool CopyPixels(HDC source, Size from, HDC target, Size to) {
    // OBJ_METADC is the older metafile format only; an enhanced metafile has another object type
    // and takes the StretchBlt path.
    if (GetObjectType(target) == OBJ_METADC) return CopyToMetafile(source, from, target, to);
    return StretchBlt(target, 0, 0, to.width, to.height, source, 0, 0, from.width, from.height, SRCCOPY);
}

bool CopyUnlessBlack(const PixelCanvas& canvas, HDC target) {
    const Size size = canvas.GetSize();
    return !IsBlack(canvas) && CopyPixels(canvas.Context(), size, target, size);
}

// The client area within its monitor. MapWindowPoints keeps left before right in a mirrored window.
Rect GetFrontBufferSourceRect(HWND window) {
    // The rectangle goes from client to desktop to monitor coordinates. On a monitor whose left
    // edge is at 1920, a client area at desktop x = 2000 starts at 80. Without a known monitor,
    // nothing is subtracted.
    RECT client = ToRECT(RectAt({}, ClientSize(window)));
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    const Rect monitor = MonitorRect(window).value_or(Rect());
    return Moved(FromRECT(client), -monitor.left, -monitor.top);
}

bool bCopyLockedSurfaceToDC(IDirect3DSurface9& surface, const Rect& source, HDC target) {
    const Rect whole = RectAt({}, SizeOf(Describe(&surface)));
    // A source that reaches past the surface is refused, as the loop below would read outside the
    // locked memory: on a surface 1920 wide, a right edge of 2000 fails here.
    if (UnionOfEdges(whole, source) != whole) return false;
    const PixelCanvas canvas({source.Width(), source.Height()});
    D3DLOCKED_RECT locked;
    constexpr DWORD kReadOnly = D3DLOCK_READONLY | D3DLOCK_NOSYSLOCK | D3DLOCK_NO_DIRTY_UPDATE;
    if (!canvas || FAILED(surface.LockRect(&locked, nullptr, kReadOnly))) return false;
    const ScopeExit unlock([&] { surface.UnlockRect(); });

    for (int32_t y = 0; y < source.Height(); ++y) {
        // Pitch counts bytes, while the left edge counts pixels, so it is added only after the
        // cast. The surface must have 32 bits to a pixel. For a top of 10 and y = 2, reading
        // starts 12 pitches down.
        const auto* row = static_cast<const std::byte*>(locked.pBits) + ptrdiff_t{source.top + y} * locked.Pitch;
        std::copy_n(reinterpret_cast<const uint32_t*>(row) + source.left, source.Width(), canvas.Row(y).begin());
    }
    return CopyUnlessBlack(canvas, target);
}

}  // namespace

bool bCopyBackBufferToDC(IDirect3DDevice9& device, HWND window, HDC target) {
    // With no back buffer, both the frame and its size are empty, and the test below returns
    // before either is used.
    const auto frame = Resolved(device, BackBufferOf(device));
    const Size from = SizeOf(Describe(frame));
    const Size to = ClientSize(window);
    HDC source = nullptr;
    if (!frame || FAILED(frame->GetDC(&source))) return false;
    const ScopeExit release([&] { frame->ReleaseDC(source); });
    // The sizes can differ if the window was resized after the device was made; the copy is then
    // stretched to the client area.
    return CopyPixels(source, from, target, to);
}

bool bCopyFrontBufferToDC(IDirect3DDevice9& device, HWND window, HDC target) {
    D3DDISPLAYMODE mode;
    // For a windowed device, the front buffer is the whole screen, so the surface takes the size
    // of the display mode, and the window's part is cut out afterwards. GetFrontBufferData
    // delivers its pixels as A8R8G8B8.
    if (FAILED(device.GetDisplayMode(0, &mode))) return false;
    IDirect3DSurface9* made = nullptr;
    device.CreateOffscreenPlainSurface(mode.Width, mode.Height, D3DFMT_A8R8G8B8, D3DPOOL_SCRATCH, &made, nullptr);
    const auto screen = Adopt(made);
    return screen && SUCCEEDED(device.GetFrontBufferData(0, screen)) &&
           bCopyLockedSurfaceToDC(*screen, GetFrontBufferSourceRect(window), target);
}

bool bCopyWindowToDC(HWND window, HDC target) {
    const Size size = ClientSize(window);
    const PixelCanvas canvas(size);
    const HDC source = canvas ? GetDC(window) : nullptr;
    if (!source) return false;
    const ScopeExit release([&] { ReleaseDC(window, source); });
    // The pixels stop at the canvas first, so that a black picture is noticed before the target is
    // touched.
    return BitBlt(canvas.Context(), 0, 0, size.width, size.height, source, 0, 0, SRCCOPY) &&
           CopyUnlessBlack(canvas, target);
}

}  // namespace qelmar
