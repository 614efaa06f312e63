/*
 * Moves pixels between Image and GDI bitmaps, and gives Canvas a bitmap whose memory can be
 * reached directly. All of it relies on PixelFormatOf, which describes 32-bit rows without
 * padding, so that a GDI bitmap and an Image of one size have the same layout. GDI leaves no
 * usable alpha, so pixels read back are made opaque unless the caller of Snapshot asks otherwise.
 */
#include "devhost/painter/gdi.h"

#include <algorithm>
#include <new>

namespace qelmar::devhost {
namespace {

// The address put into `pixels` belongs to the bitmap and is good only while that lives.
GdiOwner<HBITMAP> MakeDibSection(Size size, Pixel*& pixels) {
    if (!IsBitmapSize(size)) throw std::bad_alloc();
    const BITMAPINFO format = PixelFormatOf(size);
    void* bits = nullptr;
    GdiOwner<HBITMAP> bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) throw std::bad_alloc();
    pixels = static_cast<Pixel*>(bits);
    return bitmap;
}

void MakeOpaque(Image& image) {
    for (Pixel& pixel : image.pixels) pixel |= kOpaqueBlack;
}

}  // namespace

BITMAPINFO PixelFormatOf(Size size) {
    // The negative height makes row 0 the top one; a positive one would turn images upside down.
    return {{.biSize = sizeof(BITMAPINFOHEADER),
             .biWidth = size.width,
             .biHeight = -size.height,
             .biPlanes = 1,
             .biBitCount = 32,
             .biCompression = BI_RGB}};
}

GdiOwner<HBITMAP> BitmapOf(const Image& image) {
    Pixel* pixels = nullptr;
    GdiOwner<HBITMAP> bitmap = MakeDibSection(image.size, pixels);
    std::ranges::copy(image.pixels, pixels);
    return bitmap;
}

std::optional<Image> ImageOfBitmap(HBITMAP bitmap) {
    BITMAP header = {};
    if (!GetObjectW(bitmap, sizeof header, &header) || !IsBitmapSize({header.bmWidth, header.bmHeight})) {
        return std::nullopt;
    }
    Image image({header.bmWidth, header.bmHeight});
    BITMAPINFO format = PixelFormatOf(image.size);
    const GdiOwner<HDC> context(CreateCompatibleDC(nullptr));
    if (!GetDIBits(context.get(), bitmap, 0, header.bmHeight, image.pixels.data(), &format, DIB_RGB_COLORS)) {
        return std::nullopt;
    }
    MakeOpaque(image);
    return image;
}

// MakeDibSection sets pixels_ while bitmap_ is initialised. That works because pixels_ is declared
// before bitmap_; the other way round, its default of nullptr would overwrite the address.
Canvas::Canvas(Size size, Pixel fill)
    : size_(size), bitmap_(MakeDibSection(size, pixels_)), context_(CreateCompatibleDC(nullptr)) {
    if (!context_) throw std::bad_alloc();
    SelectObject(Context(), bitmap_.get());
    std::fill(Row(0), Row(size.height), fill);
}

// By exchange, as a bitmap cannot be deleted while its device context lives.
Canvas& Canvas::operator=(Canvas other) noexcept {
    std::swap(size_, other.size_);
    std::swap(pixels_, other.pixels_);
    std::swap(bitmap_, other.bitmap_);
    std::swap(context_, other.context_);
    return *this;
}

Image Canvas::Snapshot(bool keepAlpha) const {
    // GDI may still hold back drawing calls in a batch, which have to reach the bitmap before its
    // memory is read.
    GdiFlush();
    Image image(size_);
    std::copy(Row(0), Row(size_.height), image.pixels.begin());
    if (!keepAlpha) MakeOpaque(image);
    return image;
}

}  // namespace qelmar::devhost
