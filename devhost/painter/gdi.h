// GDI's objects, each with an owner.
#pragma once

#include <windows.h>

#include <memory>

#include "devhost/painter/image.h"

namespace qelmar::devhost {

struct GdiDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
    void operator()(HDC context) const { DeleteDC(context); }
};

template <class Handle>
using GdiOwner = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

// Keeps an object selected into a device context.
class [[nodiscard]] Selection {
public:
    Selection(HDC context, HGDIOBJ object) : context_(context), previous_(SelectObject(context, object)) {}
    Selection(const Selection&) = delete;
    ~Selection() { SelectObject(context_, previous_); }

private:
    HDC context_;
    HGDIOBJ previous_;
};

// Describes rows of Pixel from the top down.
BITMAPINFO PixelFormatOf(Size size);

// A bitmap with the image's pixels, in no device context.
GdiOwner<HBITMAP> BitmapOf(const Image& image);
// Opaque; nothing for a handle that is no bitmap.
std::optional<Image> ImageOfBitmap(HBITMAP bitmap);

// A bitmap in a device context of its own, which both GDI and the painter can draw on.
class Canvas {
public:
    // Throws std::bad_alloc when there cannot be such a bitmap.
    explicit Canvas(Size size, Pixel fill = kOpaqueWhite);
    Canvas(Canvas&&) = default;
    Canvas& operator=(Canvas other) noexcept;

    HDC Context() const { return context_.get(); }
    Size GetSize() const { return size_; }
    Pixel* Row(int32_t y) const { return pixels_ + static_cast<ptrdiff_t>(y) * size_.width; }

    // GDI clears the alpha of what it draws, so only a canvas that it has not drawn on can keep its transparency.
    Image Snapshot(bool keepAlpha = false) const;

private:
    Size size_;
    Pixel* pixels_ = nullptr;
    GdiOwner<HBITMAP> bitmap_;
    GdiOwner<HDC> context_;  // goes first, and so lets go of the bitmap
};

}  // namespace qelmar::devhost
