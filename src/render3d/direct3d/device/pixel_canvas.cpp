/*
 * Makes a 32-bit bitmap and selects it into a memory device context, so that what GDI draws there
 * can be read through pixels_.
 */
#include "render3d/direct3d/device/pixel_canvas.h"

namespace qelmar {

PixelCanvas::PixelCanvas(Size size) : size_(size), context_(CreateCompatibleDC(nullptr)) {
    // The negative height puts the top row first in memory, as Row's arithmetic expects.
    const BITMAPINFO format = {{sizeof(BITMAPINFOHEADER), size.width, -size.height, 1, 32, BI_RGB}};
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    pixels_ = static_cast<uint32_t*>(bits);
    if (*this) SelectObject(context_.get(), bitmap_.get());
}

}  // namespace qelmar
