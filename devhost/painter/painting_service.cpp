/*
 * Makes the painting service, an object that the engine calls through a table of slots, and the
 * painters and pictures that come out of it. A painter works on a window, a device context or a
 * bitmap of its own size. A picture is handed out empty, to be loaded later, or with the pixels of
 * a GDI+ bitmap. What cannot be made from a bad handle or record is answered with null.
 */
#include "devhost/painter/painting_service.h"

#include "devhost/painter/image_file.h"
#include "devhost/painter/painter.h"
#include "devhost/painter/picture.h"
#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

// GetObjectType answers 0 for what is no GDI object, so null and stray numbers fail here, as do
// bitmaps, pens and other objects that are not contexts.
bool IsDeviceContext(void* handle) {
    const DWORD type = GetObjectType(handle);
    return type == OBJ_DC || type == OBJ_MEMDC || type == OBJ_METADC || type == OBJ_ENHMETADC;
}

IPainter* NewPainter(void* handle, PainterTarget target) {
    // A window's number may happen to be that of a GDI object too, so what the caller says is tried first.
    const auto window = static_cast<HWND>(handle);
    if (target == PainterTarget::Window && IsWindow(window)) return HandOut<Painter>(window);
    // Also reached when the caller said Window but the handle is none. From here on a context wins
    // over a window.
    if (IsDeviceContext(handle)) return HandOut<Painter>(static_cast<HDC>(handle));
    return IsWindow(window) ? HandOut<Painter>(window) : nullptr;
}

IPicture* NewPicture(const CGdiPlusBitmapRecord& record) {
    // The bitmap of a record with a status other than 0 is not looked at.
    std::optional<Image> image = record.status == 0 ? ImageOfGdiPlusBitmap(record.bitmap) : std::nullopt;
    return image ? HandOut<Picture>(std::move(*image)) : nullptr;
}

struct PaintingService : IPaintingService, CountedObject<PaintingService> {
    PaintingService() : CountedObject("painting service") {
        using namespace painting_service;
        // Built once, by the first service, and shared by later ones. So the lambdas capture
        // nothing and get their object as the first argument.
        static const auto kTable =
            Table<PaintingService, 28>()
                .AddCounting<IPaintingService>()
                .Add(pMakePainter, [](auto&, void* handle, PainterTarget target) { return NewPainter(handle, target); })
                .Add(pMakeBitmapPainter,
                     [](auto&, const Size* size, auto...) { return HandOut<Painter>(*size, LayerMode::Opaque); })
                .Add(pGetImageLoader, [](auto&, auto...) { return HandOut<Picture>(); })
                .Add(pMakePictureFromGdiPlus,
                     [](auto&, const CGdiPlusBitmapRecord* record) { return NewPicture(*record); });
        table = kTable.Slots();
    }

    GdiPlusSession gdiPlus;  // the engine makes GDI+ bitmaps, and does not start GDI+ itself
};

}  // namespace

HostRef<IPaintingService> MakePaintingService() { return MakeCounted<PaintingService>(); }

}  // namespace qelmar::devhost
