// Pixels in memory, and what the painter does with them.
#pragma once

#include <optional>
#include <vector>

#include "qelmar/painter_records.h"

namespace qelmar::devhost {

// 0xAARRGGBB, the colours already multiplied by the alpha.
using Pixel = uint32_t;

inline constexpr Pixel kOpaqueBlack = 0xFF000000;
inline constexpr Pixel kOpaqueWhite = 0xFFFFFFFF;

constexpr uint8_t AlphaOf(Pixel pixel) { return static_cast<uint8_t>(pixel >> 24); }

// Every channel times factor / 255, two at a time.
constexpr Pixel Faded(Pixel pixel, uint32_t factor) {
    const auto pair = [&](uint32_t channels) {
        const uint32_t product = (channels & 0x00FF00FF) * factor + 0x00800080;
        return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return pair(pixel) | pair(pixel >> 8) << 8;
}

constexpr Pixel Over(Pixel top, Pixel bottom) { return top + Faded(bottom, 255 - AlphaOf(top)); }

constexpr uint32_t SwapRedAndBlue(uint32_t value) {
    return (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF);
}
constexpr Pixel PixelOf(Colour colour, uint8_t alpha = kOpaque) {
    return Faded(kOpaqueBlack | SwapRedAndBlue(colour), alpha);
}
// The colour that a pixel shows on white paper.
constexpr Colour ColourOf(Pixel pixel) { return SwapRedAndBlue(Over(pixel, kOpaqueWhite)); }

// Whether the painter makes bitmaps of that size.
bool IsBitmapSize(Size size);

struct Image {
    Image() = default;
    // Throws std::bad_alloc for a size that is not a bitmap's.
    explicit Image(Size size, Pixel fill = 0);

    Size size;
    std::vector<Pixel> pixels;  // row by row, from the top

    Rect Bounds() const { return {0, 0, size.width, size.height}; }
    Pixel& At(int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * size.width + x]; }
    Pixel At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * size.width + x]; }
    Colour ColourAt(int32_t x, int32_t y) const { return ColourOf(At(x, y)); }
    bool IsOpaque() const;

    // Blends the four pixels around a point; `part`, which is not empty, goes on for ever at its edges.
    Pixel Sample(PointF point, const Rect& part) const;
    Image Resized(const Rect& part, Size newSize) const;
    // Clockwise, on a background, and large enough to hold all of it.
    Image Turned(double degrees, Pixel background) const;
    // The commonest colour that is neither white nor transparent; white when there is none.
    Colour MainColour() const;

    void Tint(Colour colour, double strength);
    void Fade(double opacity);
    void LeaveOut(Colour key);
};

}  // namespace qelmar::devhost
