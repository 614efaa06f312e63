/*
 * Loads, converts, places and changes small pictures and compares the outcome pixel by pixel.
 * Nearly everything starts from Flag, whose uneven halves show at once whether a picture was
 * mirrored, turned, stretched or repeated. Pictures go in through files, bytes, module resources,
 * GDI+ or a painter's surface, and come out either directly as an Image or by being drawn on the
 * fixture's bitmap. Description stands in for the host's own picture description where a test has
 * to choose how a picture is placed.
 */
#include "devhost/painter/picture.h"

#include <filesystem>
#include <fstream>

#include "devhost/host_image.h"
#include "devhost/painter/image_file.h"
#include "qelmar/table.h"
#include "tests/devhost/painter_fixture.h"

// After <windows.h>.
#include <objidl.h>

#include <gdiplus.h>

namespace qelmar::devhost {
namespace {

using PictureTest = PainterTest;

// 20 x 10: a red quarter on the left, and blue.
Image Flag() {
    Image image({20, 10}, PixelOf(kBlue));
    // The index runs over 5 columns and 10 rows, which makes 50 red pixels out of 200. Several
    // expectations below are multiples of this.
    for (int32_t i = 0; i < 50; ++i) image.At(i % 5, i / 5) = PixelOf(kRed);
    return image;
}

HostRef<IPicture> EmptyPicture() {
    return Adopt(painting_service::pGetImageLoader(MakePaintingService(), nullptr, nullptr, nullptr));
}

HostRef<IPictureTools> ToolsOf(IPicture* picture, PictureEffect effect = PictureEffect::None) {
    return Adopt(picture::pGetImageTools(picture, effect, effect != PictureEffect::None, nullptr));
}

// Answers the painter's questions about a picture from two fields. The operation table is built
// once and shared by all instances, and its functions receive the instance as self, so each one
// still gives its own kind and mode. The colour key is red for all of them.
struct Description : IPictureDesc {
    Description(PictureKind kind, PictureMode mode) : kind(kind), mode(mode) {
        static const auto kTable = Table<Description, picture_desc::kOperationCount>()
                                       .Add(picture_desc::nGetKind, [](Description& self) { return self.kind; })
                                       .Add(picture_desc::nGetMode, [](Description& self) { return self.mode; })
                                       .Add(picture_desc::GetColourKey, [](Description&, Colour* key) { *key = kRed; });
        table = kTable.Slots();
    }
    PictureKind kind;
    PictureMode mode;
};

TEST_F(PictureTest, LoadsAFileByNameOrFromItsBytesAndRefusesAnythingElse) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "qelmar-flag.png";
    Image flag = Flag();
    // One fully transparent pixel shows whether alpha survives the way through the file.
    flag.At(19, 9) = 0;
    ASSERT_TRUE(WritePngFile(flag, path));
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> content(std::istreambuf_iterator<char>(file), {});
    // Windows does not remove a file that is still open, so it has to be closed before the removal
    // further down.
    file.close();

    const HostRef<IPicture> named = EmptyPicture(), decoded = EmptyPicture(), none = EmptyPicture();
    ASSERT_TRUE(picture::pLoadImage(named, nullptr, path.c_str(), nullptr, nullptr));
    ASSERT_TRUE(picture::bLoadHostImage(decoded, MakeCounted<HostImage>(content), nullptr));
    EXPECT_EQ(ImageOf(named)->pixels, flag.pixels);
    EXPECT_EQ(ImageOf(decoded)->pixels, flag.pixels);

    // The engine carries no bitmap, so a strip of Windows' toolbar buttons stands in.
    constexpr int32_t kSmallToolbarImages = 120;
    // As a data file the library is only mapped for its resources and none of its code runs. It
    // must stay loaded until the image has been read.
    const HMODULE controls = LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    // This picture already holds the flag, so the new height of 16 also shows that loading again
    // replaces the content.
    EXPECT_TRUE(picture::bLoadModuleImage(named, nullptr, controls, kSmallToolbarImages, picture::kLoadMode, nullptr));
    EXPECT_EQ(picture::nGetHeight(named), 16);
    FreeLibrary(controls);

    std::filesystem::remove(path);
    // Twenty bytes end in the middle of a PNG's header, after the width and before the height. The
    // file is gone by now as well, so its name must be refused too.
    content.resize(20);
    EXPECT_FALSE(picture::bLoadFromValue(none, path.c_str(), picture::kLoadMode, nullptr));
    EXPECT_FALSE(picture::bLoadHostImage(none, MakeCounted<HostImage>(content), nullptr));
    EXPECT_FALSE(
        picture::bLoadModuleImage(none, nullptr, GetModuleHandleW(nullptr), 1234, picture::kLoadMode, nullptr));
    // After three failed loads the picture is still empty, and drawing it must leave the sheet
    // untouched.
    EXPECT_EQ(InkedBox(OnBitmap(
                  [&](IPainter* p) { painter::DrawPicturePart(p, none, nullptr, &kWholeSheet, &kWholeSheet); })),
              Rect());
}

TEST_F(PictureTest, ComesBackThroughItsBitmapAndGdiPlus) {
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, Ptr(Gdiplus::GdiplusStartupInput()), nullptr);
    const HostRef<IPicture> flag = MakeCounted<Picture>(Flag());
    Gdiplus::GpBitmap* bitmap = nullptr;
    Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP(picture_bitmap::GetHandle(picture::pGetBitmap(flag)), nullptr,
                                                     &bitmap);
    const HostRef<IPicture> copy = Adopt(
        painting_service::pMakePictureFromGdiPlus(MakePaintingService(), Ptr(CGdiPlusBitmapRecord{.bitmap = bitmap})));
    // The bitmap belongs to this test and has to go before GDI+ is shut down. The comparison comes
    // after both, so the copy must have pixels of its own.
    Gdiplus::DllExports::GdipDisposeImage(bitmap);
    Gdiplus::GdiplusShutdown(token);
    ASSERT_TRUE(copy);
    EXPECT_EQ(ImageOf(copy)->pixels, Flag().pixels);
}

// The flag is twice as wide as high. In a square of 80, Layer fills it all, Enlarged keeps the
// shape and gives 80 by 40, and Reduced leaves it at 20 by 10 in the middle.
TEST_F(PictureTest, TakesItsPlaceAsTheDescriptionSays) {
    const HostRef<IPicture> flag = MakeCounted<Picture>(Flag());
    const auto inBox = [&](PictureKind kind) {
        Description description(kind, PictureMode::Stretch);
        return OnBitmap([&](IPainter* p) {
            painter::DrawPictureInBox(p, flag, &description, Ptr(RectF{10, 10, 80, 80}));
        });
    };
    // With a left inset of 5 the red columns keep their width and only the blue is stretched, so 5
    // * 10 = 50 red pixels remain.
    const auto inBar = [&](PictureMode mode, CRectXYWH bar, int32_t leftInset = 0) {
        Description description(PictureKind::Plain, mode);
        return OnBitmap([&](IPainter* p) {
            painter::DrawPicture(p, flag, &description, Ptr(CImageDrawOptions{.insets = {leftInset}}), &bar, nullptr);
        });
    };
    const struct {
        Image image;
        Rect inked;
        // A bar 42 wide holds two flags and two more red columns, so 12 * 10 = 120. Enlarged four
        // times the red is 20 columns wide, but only 18 stay pure, as colours mix at the border.
        // The keyed mode drops red, so its ink starts at x = 5.
        int32_t redPixels;
    } cases[] = {
        {inBox(PictureKind::Layer), {10, 10, 90, 90}, 18 * 80},
        {inBox(PictureKind::Enlarged), {10, 30, 90, 70}, 18 * 40},
        {inBox(PictureKind::Reduced), {40, 45, 60, 55}, 50},
        {inBar(PictureMode::Stretch, {0, 0, 100, 10}, 5), {0, 0, 100, 10}, 50},
        {inBar(PictureMode::Repeat, {0, 0, 42, 10}), {0, 0, 42, 10}, 120},
        {inBar(PictureMode::Repeat, {0, 0, 20, 35}), {0, 0, 20, 35}, 5 * 35},
        {inBar(PictureMode::Proportional, {0, 0, 20, 50}), {0, 20, 20, 30}, 50},
        {inBar(PictureMode::ProportionalKeyed, {0, 0, 20, 50}), {5, 20, 20, 30}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InkedBox(c.image), c.inked) << &c - cases;
        EXPECT_EQ(std::ranges::count(c.image.pixels, PixelOf(kRed)), c.redPixels) << &c - cases;
    }
}

TEST_F(PictureTest, EffectsChangeOnlyTheirOwnCopy) {
    Image figure({4, 2}, kOpaqueBlack);
    // The left half is white and the right half black, so the copy shrunk to 2 by 1 has one pixel
    // of each.
    figure.At(0, 0) = figure.At(0, 1) = figure.At(1, 0) = figure.At(1, 1) = kOpaqueWhite;
    const HostRef<IPicture> source = MakeCounted<Picture>(figure);
    const auto copy = [&] {
        return Adopt(picture::pCopy(source, nullptr, Ptr(Size{2, 1}), PictureCopy::ForPainter, nullptr));
    };
    const HostRef<IPicture> tinted = copy(), faded = copy();
    picture_tools::SetColour(ToolsOf(tinted, PictureEffect::Tint), kGreen, 1, nullptr);
    picture_tools::SetLevel(ToolsOf(faded, PictureEffect::Opacity), 0.2);
    EXPECT_EQ(ImageOf(tinted)->pixels, (std::vector{kOpaqueWhite, PixelOf(kGreen)}));
    // Black at a level of 0.2 over white gives 255 * 0.8 = 204, which is CC. The source must stay
    // as it was, although both copies were made from it.
    EXPECT_EQ(ImageOf(faded)->ColourAt(1, 0), 0xCCCCCCu);
    EXPECT_EQ(ImageOf(source)->pixels, figure.pixels);
}

TEST_F(PictureTest, ToolsTurnItAndFindItsMainColour) {
    const HostRef<IPictureTools> tools = ToolsOf(MakeCounted<Picture>(Flag()));
    EXPECT_EQ(picture_tools::nGetMainColour(tools), kBlue);
    // A quarter turn anticlockwise brings the left edge to the bottom, so the five red columns
    // become rows 15 to 19 and row 14 is still blue.
    const HostRef<IPicture> turned =
        Adopt(picture_tools::pTurn(tools, 90, kWhite, 0, 0, picture_tools::kTurnQuality, nullptr));
    EXPECT_EQ(ImageOf(turned)->size, (Size{10, 20}));
    EXPECT_EQ(ImageOf(turned)->ColourAt(0, 19), kRed);
    EXPECT_EQ(ImageOf(turned)->ColourAt(9, 14), kBlue);
}

TEST_F(PictureTest, ABitmapPaintersImageOutlivesItInAnImageObject) {
    const auto object = MakeCounted<ImageObject>();
    {
        // The painter, its surface and the variable are all released at the end of this block. The
        // image object is read only afterwards, so it must keep the picture alive by itself.
        const HostRef<IPainter> p = Adopt(painting_service::pMakeBitmapPainter(
            MakePaintingService(), &kSheet, painting_service::kBitmapFormat, nullptr));
        painter::FillRectangle(p, &kRedBrush, Ptr(CRectXYWH{1, 2, 3, 4}));
        const HostRef<IImageVariable> variable = Adopt(image_object::pGetVariable(object));
        drawing_target::SetPicture(Adopt(image_variable::pGetDrawingTarget(variable)),
                                   Adopt(surface::pGetImage(Adopt(painter::pGetSurface(p)))));
    }
    EXPECT_EQ(InkedBox(*object->GetImage()), (Rect{1, 2, 4, 6}));
}

}  // namespace
}  // namespace qelmar::devhost
