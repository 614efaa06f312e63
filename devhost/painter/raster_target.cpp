/*
 * Finds the pixels behind a device context and lends them out between Open and Close. The
 * constructor settles once whether the context's own bitmap can be used or a copy is needed; with
 * a copy, Open fetches the box and Close puts it back.
 */
#include "devhost/painter/raster_target.h"

#include "devhost/painter/plane.h"

namespace qelmar::devhost {

RasterTarget::RasterTarget(HDC context) : context_(context) {
    RECT box = {};
    // A clip of several rectangles is heeded by BitBlt but not by direct writes, so it rules out
    // the context's own pixels.
    const bool rectangular = GetClipBox(context, &box) == SIMPLEREGION;
    const Rect drawable = Overlap({box.left, box.top, box.right, box.bottom}, kDrawableArea);
    // The drawable area is two kMaxSide wide, too much for one bitmap, so the bounds are cut from
    // the top left.
    bounds_ = Overlap(drawable, {drawable.left, drawable.top, drawable.left + kMaxSide, drawable.top + kMaxSide});
    if (bounds_.IsEmpty() || (rectangular && UseOwnPixels())) return;
    copy_.emplace(Size{bounds_.Width(), bounds_.Height()});
    corner_ = copy_->Row(0);
    stride_ = bounds_.Width();
}

bool RasterTarget::UseOwnPixels() {
    DIBSECTION dib = {};
    POINT origin = {};
    LPtoDP(context_, &origin, 1);
    if (GetObjectType(context_) != OBJ_MEMDC || origin.x != 0 || origin.y != 0 ||
        GetObjectW(GetCurrentObject(context_, OBJ_BITMAP), sizeof dib, &dib) != sizeof dib ||
        dib.dsBmih.biBitCount != 32 || dib.dsBmih.biCompression != BI_RGB ||
        bounds_ != Rect{0, 0, dib.dsBm.bmWidth, dib.dsBm.bmHeight}) {
        return false;
    }

    // GDI does not tell which way up a bitmap is stored: see whether the first word is the top left pixel.
    Pixel* const first = static_cast<Pixel*>(dib.dsBm.bmBits);
    const COLORREF before = GetPixel(context_, 0, 0);
    *first = ~*first;
    const bool topDown = GetPixel(context_, 0, 0) != before;
    *first = ~*first;

    const ptrdiff_t width = bounds_.Width();
    // A bitmap stored bottom up has its top row last: with 40 by 10 pixels the corner is 360
    // pixels on and the stride -40.
    corner_ = topDown ? first : first + (bounds_.Height() - 1) * width;
    stride_ = topDown ? width : -width;
    return true;
}

void RasterTarget::Open(const Rect& box) {
    if (copy_) {
        BitBlt(copy_->Context(), box.left - bounds_.left, box.top - bounds_.top, box.Width(), box.Height(), context_,
               box.left, box.top, SRCCOPY);
    }
    // GDI may still hold calls back, the copy above among them. They must be done before the
    // pixels are touched directly.
    GdiFlush();
}

void RasterTarget::Close(const Rect& box) {
    if (!copy_) return;
    BitBlt(context_, box.left, box.top, box.Width(), box.Height(), copy_->Context(), box.left - bounds_.left,
           box.top - bounds_.top, SRCCOPY);
}

}  // namespace qelmar::devhost
