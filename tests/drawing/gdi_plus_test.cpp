/*
 * Paints a layer in one colour, copies its picture through GDI+ and compares size and main colour.
 * The sides differ, so swapped dimensions would show, and so do the red and blue channels, so a
 * swapped byte order would show too.
 */
#include "drawing/gdi_plus.h"

#include <gtest/gtest.h>

#include "devhost/painter/painting_service.h"
#include "drawing/painting.h"

namespace qelmar {
namespace {

TEST(GdiPlus, CopiesALayersPicture) {
    constexpr Size kSize = {5, 3};
    constexpr Colour kOrange = 0x0080FF;
    const auto service = devhost::MakePaintingService();
    const auto layer =
        Adopt(painting_service::pMakeBitmapPainter(service, &kSize, painting_service::kBitmapFormat, nullptr));
    FillRectangle(layer, SolidBrush(kOrange), RectAt({}, kSize));

    const auto copy = CopyThroughGdiPlus(service, Adopt(painter::pGetPicture(layer)));
    ASSERT_TRUE(copy);
    EXPECT_EQ((Size{picture::nGetWidth(copy), picture::nGetHeight(copy)}), kSize);
    const auto tools = Adopt(picture::pGetImageTools(copy, PictureEffect::None, false, nullptr));
    EXPECT_EQ(picture_tools::nGetMainColour(tools), kOrange);
}

}  // namespace
}  // namespace qelmar
