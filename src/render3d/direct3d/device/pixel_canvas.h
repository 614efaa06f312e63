#pragma once

#include <span>

#include "drawing/gdi.h"

namespace qelmar {

// A 32-bit bitmap in a device context of its own: GDI draws on it, and its pixels can be read.
class PixelCanvas {
public:
    explicit PixelCanvas(Size size);

    // False when GDI refused it.
    explicit operator bool() const { return bitmap_ && context_; }
    HDC Context() const { return context_.get(); }
    Size GetSize() const { return size_; }
    // 0x00RRGGBB, from the top down. Call GdiFlush first when GDI has drawn.
    std::span<uint32_t> Row(int32_t y) const {
        return {pixels_ + ptrdiff_t{y} * size_.width, static_cast<size_t>(size_.width)};
    }

private:
    Size size_;
    uint32_t* pixels_ = nullptr;
    GdiObject<HBITMAP> bitmap_;
    OwnedDC context_;  // goes first, and so lets go of the bitmap
};

}  // namespace qelmar
