/*
 * Gives painter tests a canvas to draw on, colours to draw with and ways to judge the result.
 * OnBitmap runs a drawing and returns its image, which InkedBox and IsNear can then measure; each
 * test ends by settling the ledger, which must have nothing to report.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "devhost/ledger.h"
#include "devhost/painter/gdi.h"
#include "devhost/painter/painting_service.h"
#include "devhost/painter/sketch.h"

namespace qelmar::devhost {

// Red is in the lowest byte, as in a Windows COLORREF.
inline constexpr Colour kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;
inline constexpr CBrushRecord kRedBrush = {.colour = kRed};
inline constexpr Size kSheet = {100, 100};
inline constexpr CRectXYWH kWholeSheet = {0, 0, 100, 100};

using Drawing = std::function<void(IPainter*)>;

struct PainterTest : testing::Test {
    ~PainterTest() override { EXPECT_EQ(TheLedger().Settle(), ""); }

    static HostRef<IPainter> PainterOn(void* handle, PainterTarget target = PainterTarget::DeviceContext) {
        return Adopt(painting_service::pMakePainter(MakePaintingService(), handle, target));
    }

    static Image OnBitmap(const Drawing& draw) {
        const Canvas canvas(kSheet);
        // The painter's reference ends with this statement, before the snapshot is taken.
        draw(PainterOn(canvas.Context()));
        return canvas.Snapshot();
    }
};

// The smallest rectangle around all that is not white.
inline Rect InkedBox(const Image& image) {
    Rect box = {INT32_MAX, INT32_MAX, 0, 0};
    for (int32_t y = 0; y < image.size.height; ++y) {
        for (int32_t x = 0; x < image.size.width; ++x) {
            if (image.ColourAt(x, y) == kWhite) continue;
            // Right and bottom lie one past the last pixel, so a lone dot at (3, 4) gives 3, 4, 4,
            // 5. Rows are read downwards, so the bottom needs no max.
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
        }
    }
    return box.IsEmpty() ? Rect() : box;
}

inline testing::AssertionResult IsNear(Colour actual, Colour expected, int tolerance) {
    // Each colour byte is held to the tolerance on its own.
    for (const int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) >
            tolerance) {
            return testing::AssertionFailure() << (testing::Message() << std::hex << actual << " is not " << expected);
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace qelmar::devhost
