#include "presentation/export.h"

#include "drawing/gdi.h"
#include "drawing/geometry.h"
#include "model/graph.h"
#include "presentation/chart_frame.h"
#include "presentation/display.h"
#include "presentation/image_files.h"
#include "presentation/paint.h"
#include "qelmar/painter.h"
#include "runtime/numeric.h"
#include "runtime/scope_exit.h"

namespace qelmar {
namespace {

constexpr int32_t kHundredthsPerMillimetre = 100;
// A bitmap file of the drawing is refused beyond these, as GDI refuses a bitmap too large to make: the picture would
// take gigabytes, and filling it alone would take seconds.
constexpr int32_t kLongestBitmapSide = 32'767;
constexpr int64_t kMostBitmapPixels = int64_t{1} << 27;

bool IsBitmapFileSize(const Rect& rect) {
    const int64_t width = rect.Width(), height = rect.Height();
    return width <= kLongestBitmapSide && height <= kLongestBitmapSide && width * height <= kMostBitmapPixels;
}

// A placeable header holds the drawing's corners in 16 bits. A drawing past them is refused before it is painted: the
// file could not say where its picture lies, and laying out such a drawing may take seconds.
bool IsPlaceableMetafileSize(const Rect& rect) {
    const auto fits = [](int32_t coordinate) { return Saturate<int16_t>(coordinate) == coordinate; };
    return fits(rect.left) && fits(rect.top) && fits(rect.right) && fits(rect.bottom);
}

// A metafile's device context ends by being closed, which makes the metafile.
void FreeMetafile(HMETAFILE metafile) { DeleteMetaFile(metafile); }
void FreeEnhancedMetafile(HENHMETAFILE metafile) { DeleteEnhMetaFile(metafile); }
void DiscardRecording(HDC dc) { FreeMetafile(CloseMetaFile(dc)); }
void DiscardEnhancedRecording(HDC dc) { FreeEnhancedMetafile(CloseEnhMetaFile(dc)); }

bool Refuse(CGraph& graph) {
    graph.status = Status::NoTarget;
    return false;
}

bool HasOrAwaitsTarget(const CGraph& graph) {
    return bHasDrawingTarget(graph) || graph.stored.display.mode != DisplayMode::None;
}

Rect ExportedRect(CGraph& graph) { return GetDrawingRect(graph, FrameInset::Without); }

void Clear(HDC dc, const Rect& rect, HBRUSH brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))) {
    const RECT area = ToRECT(rect);
    FillRect(dc, &area, brush);
}

bool Record(CGraph& graph, HDC dc) {
    const Rect rect = ExportedRect(graph);
    if (!dc || rect.IsEmpty()) return false;
    SetMapMode(dc, MM_TEXT);
    Clear(dc, rect);
    return PaintOnDevice(graph, dc, DeviceKind::Metafile);
}

bool Save(const std::wstring& fileName, const std::optional<FileBytes>& bytes) {
    return bytes && SaveFile(fileName, *bytes);
}

bool PaintBitmap(CGraph& graph, HBITMAP bitmap, HDC dc, const Rect& rect) {
    const GdiSelection selection(dc, bitmap);
    SetWindowOrgEx(dc, rect.left, rect.top, nullptr);
    Clear(dc, rect);
    if (graph.pGetDirect3DGraph()) {
        Clear(dc, rect, pCreateColorBrush(graph.GetSceneBackground()).get());
        // The export borrows the buffers of the chart's window.
        if (const HWND window = pGetGraphWindow(graph)) InvalidateRect(window, nullptr, FALSE);
    }
    return PaintOnDevice(graph, dc, DeviceKind::Raster);
}

}  // namespace

bool PaintOnDevice(CGraph& graph, HDC dc, DeviceKind kind) {
    if (graph.IsPainting()) return false;
    graph.SelectPainterTarget(dc, kind == DeviceKind::Raster);
    const ScopeExit releasePainter([&] { graph.AttachPainter(nullptr); });
    if (!graph.Painter()) return false;
    PaintPass(graph);
    return true;
}

bool bExportWMF(CGraph& graph, const std::wstring& fileName) {
    if (!bHasDrawingTarget(graph)) return Refuse(graph);
    if (!IsPlaceableMetafileSize(ExportedRect(graph))) return false;
    OwnedHandle<HDC, DiscardRecording> dc(CreateMetaFileW(nullptr));
    if (!Record(graph, dc.get())) return false;
    const OwnedHandle<HMETAFILE, FreeMetafile> metafile(CloseMetaFile(dc.release()));
    return metafile && Save(fileName, PlaceableMetafileBytes(metafile.get(), ExportedRect(graph)));
}

bool WriteEnhancedMetafile(CGraph& graph, const std::wstring& fileName, const Rect& frame) {
    // It is recorded in memory, so that a failed paint leaves an existing file alone.
    const RECT bounds = ToRECT(frame);
    OwnedHandle<HDC, DiscardEnhancedRecording> dc(CreateEnhMetaFileW(nullptr, nullptr, &bounds, nullptr));
    if (!Record(graph, dc.get())) return false;
    const OwnedHandle<HENHMETAFILE, FreeEnhancedMetafile> metafile(CloseEnhMetaFile(dc.release()));
    return metafile && Save(fileName, EnhancedMetafileBytes(metafile.get()));
}

bool bExportEMF(CGraph& graph, const std::wstring& fileName) {
    if (!HasOrAwaitsTarget(graph)) return Refuse(graph);
    const ScreenDC screen = GetScreenDC();
    if (!screen) return false;
    // The frame is in hundredths of a millimetre, in 32 bits. A drawing whose frame does not fit them is refused before
    // it is painted, as the file could not say how large its picture is.
    bool fits = true;
    const auto physical = [&](int32_t pixels, int size, int resolution) {
        const int hundredths = GetDeviceCaps(screen.get(), size) * kHundredthsPerMillimetre;
        const int dots = GetDeviceCaps(screen.get(), resolution);
        const int64_t frame = dots > 0 ? int64_t{pixels} * hundredths / dots : 0;
        fits = fits && Saturate<int32_t>(frame) == frame;
        return MulDiv(pixels, hundredths, dots);
    };
    const Rect rect = ExportedRect(graph);
    const Rect frame{physical(rect.left, HORZSIZE, HORZRES), physical(rect.top, VERTSIZE, VERTRES),
                     physical(rect.right, HORZSIZE, HORZRES), physical(rect.bottom, VERTSIZE, VERTRES)};
    return fits && WriteEnhancedMetafile(graph, fileName, frame);
}

bool bExportBMP(CGraph& graph, const std::wstring& fileName) {
    if (!HasOrAwaitsTarget(graph)) return Refuse(graph);
    const Rect rect = ExportedRect(graph);
    if (rect.IsEmpty() || !IsBitmapFileSize(rect)) return false;
    const ScreenDC screen = GetScreenDC();
    if (!screen) return false;
    const GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen.get(), rect.Width(), rect.Height()));
    const OwnedDC dc(CreateCompatibleDC(screen.get()));
    return bitmap && dc && PaintBitmap(graph, bitmap.get(), dc.get(), rect) &&
           Save(fileName, BitmapFileBytes(bitmap.get(), dc.get()));
}

HostRef<IPicture> nRenderToHostImage(CGraph& graph, Size size) {
    if (size.width <= 0 || size.height <= 0) {
        const Rect rect = ExportedRect(graph);
        size = {rect.Width(), rect.Height()};
    }
    DisplayTarget& display = graph.working.display;
    display.rect = RectAt({}, size);
    const DisplayMode previousMode = std::exchange(display.mode, DisplayMode::HostImage);
    const ScopeExit restoreMode([&] { display.mode = previousMode; });

    IPaintingService* service = graph.pGetMainPainter();
    const HostRef<IPainter> target =
        Adopt(service ? painting_service::pMakeBitmapPainter(service, &size, painting_service::kBitmapFormat, nullptr)
                      : nullptr);
    if (!target) {
        graph.status = Status::NoTarget;
        return nullptr;
    }
    PaintPass(graph, target);
    const HostRef<ISurface> drawnOn = Adopt(painter::pGetSurface(target));
    return Adopt(drawnOn ? surface::pGetImage(drawnOn) : nullptr);
}

}  // namespace qelmar
