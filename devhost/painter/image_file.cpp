/*
 * Decodes pictures from memory or a file into Images and writes Images as PNG, with GDI+ doing the
 * work on the file formats. Both ways in end in ReadStream, which starts a session, makes a GDI+
 * bitmap and copies its pixels out through ImageOfGdiPlusBitmap. Failures come back as an empty
 * optional or false, though making an Image may still throw for lack of memory.
 */
#include "devhost/painter/image_file.h"

#include <windows.h>

#include <objidl.h>
#include <shlwapi.h>

#include <gdiplus.h>

#include <memory>

#include "qelmar/host_ref.h"

namespace qelmar::devhost {
namespace {

constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

struct BitmapDisposer {
    void operator()(Gdiplus::GpBitmap* bitmap) const { Gdiplus::DllExports::GdipDisposeImage(bitmap); }
};
using OwnedBitmap = std::unique_ptr<Gdiplus::GpBitmap, BitmapDisposer>;

INT StrideOf(const Image& image) { return image.size.width * static_cast<INT>(sizeof(Pixel)); }

std::optional<Image> ReadStream(const HostRef<IStream>& stream) {
    // Declared ahead of the bitmap so that it is destroyed after it: GDI+ objects have to be gone
    // before the shutdown.
    const GdiPlusSession session;
    Gdiplus::GpBitmap* made = nullptr;
    if (!stream || Gdiplus::DllExports::GdipCreateBitmapFromStream(stream, &made) != Gdiplus::Ok) return std::nullopt;
    const OwnedBitmap bitmap(made);
    return ImageOfGdiPlusBitmap(bitmap.get());
}

}  // namespace

GdiPlusSession::GdiPlusSession() {
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token_, &input, nullptr);
}

GdiPlusSession::~GdiPlusSession() { Gdiplus::GdiplusShutdown(token_); }

std::optional<Image> DecodeImage(std::span<const uint8_t> content) {
    return ReadStream(Adopt(SHCreateMemStream(content.data(), static_cast<UINT>(content.size()))));
}

std::optional<Image> ReadImageFile(const std::wstring& path) {
    IStream* stream = nullptr;
    if (FAILED(SHCreateStreamOnFileW(path.c_str(), STGM_READ | STGM_SHARE_DENY_WRITE, &stream))) return std::nullopt;
    return ReadStream(Adopt(stream));
}

// Borrows the bitmap, and needs GDI+ to be running already, as it starts no session itself.
std::optional<Image> ImageOfGdiPlusBitmap(void* handle) {
    using namespace Gdiplus::DllExports;
    auto* bitmap = static_cast<Gdiplus::GpBitmap*>(handle);
    UINT width = 0, height = 0;
    GdipGetImageWidth(bitmap, &width);
    GdipGetImageHeight(bitmap, &height);
    const Size size = {static_cast<int32_t>(width), static_cast<int32_t>(height)};
    // Also catches a failed size query, which leaves a side at 0.
    if (!IsBitmapSize(size)) return std::nullopt;

    Image image(size);
    const Gdiplus::Rect whole(0, 0, size.width, size.height);
    // The lock is told to use the image's own memory, so GDI+ converts to 32-bit ARGB straight
    // into it and no second copy is needed.
    Gdiplus::BitmapData data = {width, height, StrideOf(image), PixelFormat32bppARGB, image.pixels.data()};
    const UINT intoOurBuffer = Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf;
    if (GdipBitmapLockBits(bitmap, &whole, intoOurBuffer, PixelFormat32bppARGB, &data) != Gdiplus::Ok) {
        return std::nullopt;
    }
    GdipBitmapUnlockBits(bitmap, &data);
    // GDI+ delivers colours not yet multiplied by alpha. Alpha is set to 255 before fading, or it
    // would be multiplied by itself: 0x80FF0000 becomes 0xFFFF0000 and then 0x80800000.
    for (Pixel& pixel : image.pixels) pixel = Faded(pixel | kOpaqueBlack, AlphaOf(pixel));
    return image;
}

bool WritePngFile(const Image& image, const std::wstring& path) {
    const GdiPlusSession session;
    auto* bytes = reinterpret_cast<BYTE*>(const_cast<Pixel*>(image.pixels.data()));
    // The bitmap uses the image's pixels in place, so these have to outlive it. The const_cast
    // only satisfies the constructor; saving reads the pixels.
    Gdiplus::Bitmap bitmap(image.size.width, image.size.height, StrideOf(image),
                           image.IsOpaque() ? PixelFormat32bppRGB : PixelFormat32bppPARGB, bytes);
    return bitmap.Save(path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
}

}  // namespace qelmar::devhost
