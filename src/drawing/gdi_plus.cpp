/*
 * Wraps a picture's bitmap handle in a temporary GDI+ bitmap and has the painting service make a
 * new picture from it, giving null when a step before that fails.
 */
#include "drawing/gdi_plus.h"

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include "runtime/scope_exit.h"

namespace qelmar {

HostRef<IPicture> CopyThroughGdiPlus(IPaintingService* service, IPicture* source) {
    using namespace Gdiplus::DllExports;
    IPictureBitmap* holder = service ? picture::pGetBitmap(source) : nullptr;
    const HBITMAP handle = holder ? picture_bitmap::GetHandle(holder) : nullptr;
    Gdiplus::GpBitmap* bitmap = nullptr;
    if (!handle || GdipCreateBitmapFromHBITMAP(handle, nullptr, &bitmap) != Gdiplus::Ok) return nullptr;

    // Runs after the return value has been made, so the bitmap outlives the service's use of the
    // record.
    const ScopeExit dispose([bitmap] { GdipDisposeImage(bitmap); });
    const CGdiPlusBitmapRecord record{.bitmap = bitmap};
    return Adopt(painting_service::pMakePictureFromGdiPlus(service, &record));
}

}  // namespace qelmar
