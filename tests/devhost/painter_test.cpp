/*
 * Paints small scenes through the painter interface and checks single pixels, the box around the
 * ink, or the list of items a recorder took down. Tests on EveryTarget run once for each of six
 * kinds of target: Drawn picks the route by the test parameter, and every route ends in an Image
 * in memory, so one set of expectations serves them all. The plain pixel tests compare exact
 * counts or whole images instead. The RecordedPainter tests keep a recorder alive while they draw,
 * which puts the drawing in its list rather than on the canvas and gives text a predictable size.
 */
#include <chrono>
#include <cmath>
#include <numbers>

#include "devhost/allocator.h"
#include "devhost/painter/metafile.h"
#include "devhost/painter/recorder.h"
#include "devhost/painter/test_card.h"
#include "qelmar/picture.h"
#include "tests/devhost/painter_fixture.h"

namespace qelmar::devhost {
namespace {

using namespace painter;

constexpr double kPi = std::numbers::pi;
constexpr CTextFormatRecord kTopLeft;

// ---- What holds on every kind of target

enum class Target { Dib, BottomUpDib, ScreenBitmap, Window, Emf, Wmf };

// Runs one drawing on the target that the test parameter names. ScreenBitmap, Window and
// BottomUpDib share ReadBack, while Emf and Wmf go through a recording. A new Target needs a case
// in Drawn and an entry in the instantiation below, because the default branch sends whatever is
// left to the old metafile.
struct EveryTarget : PainterTest, testing::WithParamInterface<Target> {
    static Image Drawn(const Drawing& draw) {
        switch (GetParam()) {
            case Target::Dib: return OnBitmap(draw);
            case Target::BottomUpDib: {
                // The sign of the height in a BITMAPINFO decides whether rows are stored from the
                // top or from the bottom. Negating it here asks for the opposite order, so a
                // painter that assumes one order would draw upside down.
                const BITMAPINFO format = PixelFormatOf({kSheet.width, -kSheet.height});
                return OnForeignBitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, nullptr, nullptr, 0), draw);
            }
            case Target::ScreenBitmap:
                return OnForeignBitmap(CreateBitmap(kSheet.width, kSheet.height, 1, 32, nullptr), draw);
            case Target::Window: return OnWindow(draw);
            case Target::Emf: return ThroughMetafile(kSheet, [&](HDC context) { draw(PainterOn(context)); });
            default: return ThroughOldMetafile(draw);
        }
    }

    // The pixels are read while the painter still lives, as an export does.
    static Image ReadBack(HDC context, IPainter* painter, const Drawing& draw) {
        // A new bitmap has no defined content, and the shared window still shows the drawing
        // before this one, so the sheet has to be whitened before anything is painted.
        PatBlt(context, 0, 0, kSheet.width, kSheet.height, WHITENESS);
        draw(painter);
        const Canvas copy(kSheet);
        // The copy goes through GDI, which converts from whatever format the target has, so
        // Snapshot reads the same kind of pixels for every caller.
        BitBlt(copy.Context(), 0, 0, kSheet.width, kSheet.height, context, 0, 0, SRCCOPY);
        return copy.Snapshot();
    }

    // Takes over the handle. The context is declared after the bitmap and so is destroyed first,
    // which matters because GDI will not delete a bitmap that is still selected into a context.
    static Image OnForeignBitmap(HBITMAP handle, const Drawing& draw) {
        const GdiOwner<HBITMAP> bitmap(handle);
        const GdiOwner<HDC> context(CreateCompatibleDC(nullptr));
        SelectObject(context.get(), handle);
        return ReadBack(context.get(), PainterOn(context.get()), draw);
    }

    // One for all tests: without a window manager, a visible window takes seconds to come and go.
    static inline HWND window = nullptr;
    // The window is null if no test needed it, and DestroyWindow then merely fails. Putting null
    // back lets a repeated run of the suite create a new window instead of using a dead handle.
    static void TearDownTestSuite() { DestroyWindow(std::exchange(window, nullptr)); }

    static Image OnWindow(const Drawing& draw) {
        if (!window) {
            // A popup without border or caption has a client area as large as the window itself,
            // so sheet coordinates and window coordinates agree. It has to be visible, since GDI
            // keeps no pixels for a hidden window.
            window = CreateWindowW(L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, kSheet.width, kSheet.height, nullptr,
                                   nullptr, nullptr, nullptr);
        }
        // The painter is given the window and finds its own way to it, while this separate context
        // whitens the sheet and reads the result back.
        const HDC context = GetDC(window);
        const Image image = ReadBack(context, PainterOn(window, PainterTarget::Window), draw);
        ReleaseDC(window, context);
        return image;
    }

    static Image ThroughOldMetafile(const Drawing& draw) {
        const HDC recording = CreateMetaFileW(nullptr);
        // The painter is a temporary that is gone at the end of this statement. It must be
        // finished with the recording context before CloseMetaFile, which ends that context and
        // turns it into a metafile handle.
        draw(PainterOn(recording, PainterTarget::Window));
        const HMETAFILE metafile = CloseMetaFile(recording);
        const Canvas canvas(kSheet);
        PlayMetaFile(canvas.Context(), metafile);
        DeleteMetaFile(metafile);
        return canvas.Snapshot();
    }
};

INSTANTIATE_TEST_SUITE_P(Painter, EveryTarget,
                         testing::Values(Target::Dib, Target::BottomUpDib, Target::ScreenBitmap, Target::Window,
                                         Target::Emf, Target::Wmf));

// Each case names a point that must be red and one that must stay white, chosen so that a shape
// that is mirrored, misplaced or filled on the wrong side fails at one of them. For the triangle,
// whose long side is the line x + y = 100, (20, 20) lies inside and (60, 60) outside.
TEST_P(EveryTarget, PaintsEachShapeInItsPlaceAndNowhereElse) {
    const Point triangle[] = {{10, 10}, {90, 10}, {10, 90}};
    // The middle of a Bezier curve is (first + 3 * second + 3 * third + last) / 8. The arch
    // therefore peaks at y = (80 + 0 + 0 + 80) / 8 = 20 and the floor at (90 + 120 + 120 + 90) / 8
    // = 52.5, so at x = 50 the band between them holds y = 35 but not y = 70.
    const Point arch[] = {{10, 80}, {10, 0}, {90, 0}, {90, 80}}, floor[] = {{10, 90}, {10, 40}, {90, 40}, {90, 90}};
    // East and north only give directions from the centre: both lie beyond the disc, whose radius
    // is 40. A sector runs anticlockwise on the screen from its first point to its second, so east
    // to north is the upper right quarter, north to east is the other three, and two equal points
    // mean the whole disc.
    const Point centre = {50, 50}, east = {99, 50}, north = {50, 0};
    const CRectXYWH disc = {10, 10, 80, 80};
    // The styled sectors take angles in radians, clockwise from noon, as start and end. From kPi /
    // 2 to kPi is the lower right quarter. From 1.5 * kPi to kPi / 2 the end is smaller than the
    // start, and the sector runs on through noon over the upper half.
    const CRectStyleRecord red = {.firstColour = kRed, .secondColour = kRed};
    // The middle of the arc from east to north is 40 * cos(45°) = 28.3 away from the centre on
    // both axes, near (78, 22). A pen of 8 covers that pixel with plenty to spare, so smoothed
    // edges do not disturb the check.
    const CPenRecord wide = SmoothPen(kRed, 8);
    const CFillRecord fill = {.colour = kRed};
    const struct {
        const char* name;
        Drawing draw;
        Point inside, outside;
    } cases[] = {
        {"polygon", [&](IPainter* p) { FillPolygon(p, &kRedBrush, nullptr, triangle, 3); }, {20, 20}, {60, 60}},
        {"outline", [&](IPainter* p) { DrawPolygonOutline(p, &wide, triangle, 3); }, {10, 50}, {30, 30}},
        {"ellipse",
         [&](IPainter* p) {
             // The ellipse has its centre at (50, 30) and half axes of 40 and 20. The point (15,
             // 15) is inside its box but outside the curve, so a plain rectangle would not pass.
             DrawEllipse(p, &kRedBrush, nullptr, Ptr(RectF{10, 10, 80, 40}));
         },
         {15, 30},
         {15, 15}},
        {"round box",
         [&](IPainter* p) {
             DrawRoundRect(p, &kRedBrush, nullptr, Ptr(RectF{10, 10, 80, 80}), 30);
         },
         {50, 12},
         {13, 13}},
        {"short sector",
         [&](IPainter* p) { FillSector(p, &kRedBrush, nullptr, &disc, &east, &north); },
         {65, 35},
         {65, 65}},
        {"long sector",
         [&](IPainter* p) { FillSector(p, &kRedBrush, nullptr, &disc, &north, &east); },
         {65, 65},
         {65, 35}},
        {"full sector",
         [&](IPainter* p) { FillSector(p, &kRedBrush, nullptr, &disc, &east, &east); },
         {35, 35},
         {12, 12}},
        {"arc", [&](IPainter* p) { DrawArc(p, &wide, &disc, &east, &north); }, {78, 22}, {78, 78}},
        {"sector by angles",
         [&](IPainter* p) { FillSectorStyled(p, &red, nullptr, &centre, 40, kPi / 2, kPi); },
         {65, 65},
         {65, 35}},
        {"sector past noon",
         [&](IPainter* p) { FillSectorStyled(p, &red, nullptr, &centre, 40, 1.5 * kPi, kPi / 2); },
         {50, 20},
         {50, 80}},
        {"curve", [&](IPainter* p) { DrawPolyBezier(p, &wide, arch, 4); }, {50, 20}, {50, 80}},
        {"area",
         [&](IPainter* p) {
             FillBezierArea(p, nullptr, Ptr(Point{10, 90}), Ptr(Point{90, 90}), arch, 4, &fill);
         },
         {50, 85},
         {50, 15}},
        {"band", [&](IPainter* p) { FillBezierBand(p, &kRedBrush, arch, floor, 4, nullptr); }, {50, 35}, {50, 70}},
        {"hole",
         [&](IPainter* p) {
             // Two circles in one path leave a ring: (20, 50) is 30 away from the centre, between
             // the radii 20 and 40, and the centre itself stays white.
             FillPath(p, &fill, SketchedPath().Arc({50, 50}, 40).Close().Arc({50, 50}, 20));
         },
         {20, 50},
         {50, 50}},
        {"backward arc",
         [&](IPainter* p) {
             // A negative sweep goes the other way round, so 0 to -180 passes over the top and
             // fills the upper half only.
             FillPath(p, &fill, SketchedPath().Arc({50, 50}, 40, 0, -180));
         },
         {50, 30},
         {50, 70}},
        {"dashes",
         [&](IPainter* p) {
             // One point lies on a dash and the other in a gap, so both a solid line and a pattern
             // that starts elsewhere are noticed.
             DrawLine(p, Ptr(SmoothPen(kRed, 4, PenStyle::Dash)), Ptr(Point{0, 50}), &east);
         },
         {42, 50},
         {26, 50}},
    };
    for (const auto& [name, draw, inside, outside] : cases) {
        const Image image = Drawn(draw);
        EXPECT_EQ(image.ColourAt(inside.x, inside.y), kRed) << name;
        EXPECT_EQ(image.ColourAt(outside.x, outside.y), kWhite) << name;
    }
}

// The outline has to lie inside the given box, not astride its edge, so the ink covers the same 30
// by 5 pixels with or without a pen. Right and bottom are exclusive: column 39 is the last of the
// box and turns blue with a pen of 1, while column 38 stays red. Width 0 gives no outline at all.
TEST_P(EveryTarget, KeepsABoxAndItsOutlineInsideTheBox) {
    for (const int32_t penWidth : {0, 1}) {
        const Image image = Drawn([&](IPainter* p) {
            DrawRectangle(p, &kRedBrush, Ptr(SmoothPen(kBlue, penWidth)), Ptr(CRectXYWH{10, 20, 30, 5}));
        });
        EXPECT_EQ(InkedBox(image), (Rect{10, 20, 40, 25}));
        EXPECT_EQ(image.ColourAt(39, 22), penWidth ? kBlue : kRed);
        EXPECT_EQ(image.ColourAt(38, 22), kRed);
    }
}

// An old metafile counts the points of a polygon in 16 bits, and this one has 70,003, so it cannot
// go into one such record as it stands.
TEST_P(EveryTarget, FillsMorePointsThanAMetafileRecordHolds) {
    std::vector<Point> area = {{100, 90}, {0, 90}};
    // The upper edge moves one pixel to the right every 700 points and jumps between y = 40 and y
    // = 41, which makes a great many points that are all different from their neighbours.
    for (int32_t i = 0; i <= 70'000; ++i) area.push_back({i / 700, 40 + i % 2});
    const Image image = Drawn([&](IPainter* p) { FillPolygon(p, &kRedBrush, nullptr, area.data(), std::ssize(area)); });
    // Looking at every column between the edges finds a gap or seam wherever a large area might
    // have been divided.
    for (int32_t x = 1; x < 99; ++x) ASSERT_EQ(image.ColourAt(x, 60), kRed) << x;
    EXPECT_EQ(image.ColourAt(50, 30), kWhite);
}

TEST_P(EveryTarget, ShadesAndBlends) {
    const auto across = [](GradientSpread spread) {
        return [=](IPainter* p) {
            // The gradient runs from x = 0 to x = 50, so x = 10 is at 0.2: red 255 * 0.8 = 204 and
            // blue 51. At x = 90 the position is 1.8, which Pad holds at 1, Reflect folds back to
            // 0.2 and Repeat takes as 0.8. The stops are listed last one first, so their order in
            // the list must not matter.
            FillPath(p,
                     SketchedFill{{.kind = FillKind::LinearGradient, .secondPoint = {50, 0}, .spread = spread},
                                  {{1, kBlue}, {0, kRed}}},
                     SketchedPath().Arc({50, 50}, 50));
        };
    };
    // Without a direction the colours run from top to bottom, so y = 25 is a quarter of the way
    // whatever x is. A plain style is filled with the second colour alone.
    const auto styled = [](CRectStyleRecord style) {
        return [=](IPainter* p) { FillRectStyled(p, &style, &kWholeSheet); };
    };
    const Drawing radial = [](IPainter* p) {
        // The colours spread from (30, 50) to a circle of radius 40 around (50, 50), which crosses
        // that row at x = 10 and x = 90. Both (60, 50) and (20, 50) lie halfway from the inner
        // point to the rim, though one is 30 pixels away and the other 10.
        FillPath(p, SketchedFill{{FillKind::RadialGradient, 0, {30, 50}, {50, 50}, 0, 40}, {{0, kRed}, {1, kBlue}}},
                 SketchedPath().Arc({50, 50}, 50));
    };
    // An alpha of 128 over white leaves 255 - 128 = 127 in green and blue. A brush of kind None
    // and the transparent colour both have to leave the sheet white.
    const auto brushed = [](CBrushRecord brush) {
        return [=](IPainter* p) { FillRectangle(p, &brush, &kWholeSheet); };
    };
    const struct {
        Drawing draw;
        Point at;
        Colour expected;
    } cases[] = {
        {across(GradientSpread::Pad), {10, 50}, RGB(204, 0, 51)},
        {across(GradientSpread::Pad), {90, 50}, kBlue},
        {across(GradientSpread::Reflect), {90, 50}, RGB(204, 0, 51)},
        {across(GradientSpread::Repeat), {90, 50}, RGB(51, 0, 204)},
        {radial, {60, 50}, RGB(128, 0, 128)},
        {radial, {20, 50}, RGB(131, 0, 124)},
        {styled({.firstColour = kRed, .secondColour = kBlue}), {90, 25}, RGB(191, 0, 64)},
        {styled({.firstColour = kRed, .secondColour = kBlue, .direction = GradientDirection::LeftToRight}),
         {75, 5},
         RGB(64, 0, 191)},
        {styled({.firstColour = 0x8080FF, .secondColour = kRed, .plain = true}), {5, 5}, kRed},
        {brushed({.colour = kRed, .alpha = 128}), {50, 50}, RGB(255, 127, 127)},
        {brushed({.kind = BrushKind::None}), {50, 50}, kWhite},
        {brushed({.colour = kTransparent}), {50, 50}, kWhite},
        {brushed({.colour = 0xF5000000}), {50, 50}, GetSysColor(COLOR_HIGHLIGHT)},
    };
    // The tolerance of 12 leaves room for rounding and for positions taken at pixel centres. The
    // index printed on failure is the case's place in the table.
    for (const auto& c : cases)
        EXPECT_TRUE(IsNear(Drawn(c.draw).ColourAt(c.at.x, c.at.y), c.expected, 12)) << &c - cases;
}

// Each white point at the end stands for one limit on the red fill: (50, 70) for the rectangle,
// (50, 50) for the ellipse, (88, 12) for the circle of radius 45, (75, 35) for the triangle and
// (15, 50) for the shift.
TEST_P(EveryTarget, NarrowsTheClipUntilTheGroupEnds) {
    const Image image = Drawn([](IPainter* p) {
        BeginGroup(p, 0, nullptr);
        SetClipRect(p, Ptr(CRectXYWH{0, 0, 100, 60}), ClipMode::Intersect);
        ClipEllipse(p, Ptr(CRectXYWH{40, 40, 22, 22}), ClipMode::Exclude);
        ClipPath(p, SketchedPath().Arc({50, 50}, 45), ClipMode::Intersect, nullptr);
        DrawPolygon(p, std::array<Point, 3>{{{70, 30}, {100, 30}, {70, 60}}}.data(), 3, ClipMode::Exclude);
        BeginGroup(p, 0, nullptr);
        // Intersecting with an empty rectangle leaves nothing to paint on, so the fill that
        // follows must not show. EndGroup then has to bring back the clip of the outer group, or
        // the red fill would be lost too.
        SetClipRect(p, Ptr(CRectXYWH()), ClipMode::Intersect);
        FillRectangle(p, Ptr(CBrushRecord()), &kWholeSheet);
        EndGroup(p);
        // The third number of the first row is the shift along x, so the whole sheet lands 20
        // pixels to the right and its first 20 columns get no red.
        SetTransform(p, Ptr(Matrix3{{1, 0, 20, 0, 1, 0, 0, 0, 1}}));
        FillRectangle(p, &kRedBrush, &kWholeSheet);
        EndGroup(p);
        // Two groups were begun and this is the third end. The extra call must do nothing, and the
        // blue square after it shows that both clip and shift are gone: it lies below the clipped
        // area and left of the shifted one.
        EndGroup(p);
        FillRectangle(p, Ptr(CBrushRecord{.colour = kBlue}), Ptr(CRectXYWH{0, 90, 10, 10}));
    });
    EXPECT_EQ(image.ColourAt(30, 30), kRed);
    EXPECT_EQ(image.ColourAt(5, 95), kBlue);
    for (const Point spared : {Point{50, 70}, {50, 50}, {88, 12}, {75, 35}, {15, 50}}) {
        EXPECT_EQ(image.ColourAt(spared.x, spared.y), kWhite) << spared.x << ", " << spared.y;
    }
}

// The size is measured along the text, so it stays about 42 wide for the turned font as well.
// Turned by 90 degrees the text runs upwards from its anchor, so its width is taken off y and its
// height added to x.
TEST_P(EveryTarget, WritesTextWithinItsMeasuredSize) {
    for (const int32_t degrees : {0, 90}) {
        Size size;
        const Rect inked = InkedBox(Drawn([&](IPainter* p) {
            const HostRef<IFont> font = SketchFont(p, -16, degrees);
            GetTextExtent(p, font, &kTopLeft, &kWholeSheet, L"HELP", &size, nullptr);
            DrawTextAt(p, font, &kTopLeft, L"HELP", Ptr(Point{20, 70}), nullptr);
        }));
        const Rect box =
            degrees ? Rect{20, 70 - size.width, 20 + size.height, 70} : Rect{20, 70, 20 + size.width, 70 + size.height};
        EXPECT_NEAR(size.width, 42, 2);
        // Letters do not fill the measured box to its edge, hence the two pixels on each side and
        // the tolerance around them.
        EXPECT_NEAR(inked.left, box.left + 2, 2);
        EXPECT_NEAR(inked.top, box.top + 2, 3);
        EXPECT_NEAR(inked.right, box.right - 2, 3);
        EXPECT_NEAR(inked.bottom, box.bottom - 2, 3);
    }
}

// Only the upper half of the layer is painted. Enlarged eightfold it fills y = 10 to 50 with red,
// and the blue beneath must show through from 50 to 90, so an image drawn upside down swaps the
// two colours.
TEST_P(EveryTarget, DrawsALayerTheRightWayUpAndLeavesItsEmptyPartOut) {
    const Image image = Drawn([](IPainter* p) {
        const HostRef<IPainter> layer = Adopt(pMakeLayer(p, Ptr(Size{10, 10}), LayerMode::Transparent));
        FillRectangle(layer, &kRedBrush, Ptr(CRectXYWH{0, 0, 10, 5}));
        FillRectangle(p, Ptr(CBrushRecord{.colour = kBlue}), &kWholeSheet);
        DrawPictureInBox(p, Adopt(pGetPicture(layer)), nullptr, Ptr(RectF{10, 10, 80, 80}));
    });
    EXPECT_EQ(image.ColourAt(50, 20), kRed);
    EXPECT_EQ(image.ColourAt(50, 80), kBlue);
    EXPECT_EQ(image.ColourAt(5, 20), kBlue);
}

// The checked build traps on any overflow on the way.
TEST_P(EveryTarget, StaysSoundAndQuickOnAbsurdInput) {
    // The clock covers the drawing and the way to the target, and the limit applies to each kind
    // of target separately.
    const auto began = std::chrono::steady_clock::now();
    const Image image = Drawn([](IPainter* p) {
        // The layer is a temporary that is released with this statement, while its picture is used
        // in every round of the loop.
        const HostRef<IPicture> picture = Adopt(pGetPicture(Adopt(pMakeLayer(p, Ptr(Size{4, 4}), LayerMode::Opaque))));
        // The rounds pair the ends of the integer range, a size far beyond the sheet and zero with
        // huge, infinite, undefined, large and tiny real numbers.
        for (const auto& [n, x] :
             {std::pair(INT32_MAX, 1e300), {INT32_MIN, -HUGE_VAL}, {1 << 27, NAN}, {1 << 27, 1e8}, {0, 1e-300}}) {
            // The test writes ~n where -n might be expected, because -INT32_MIN overflows while
            // ~INT32_MIN is INT32_MAX.
            const Point points[] = {{n, 50}, {~n, 60}, {50, n}, {~n, ~n}};
            // Halving keeps the sum of position and size in range: for INT32_MAX the box starts at
            // -1073741824 and ends at 1073741823.
            const CRectXYWH box = {~n / 2, ~n / 2, n, n};
            const RectF real = {-x, -x, 2 * x, 2 * x};
            const double dashes[] = {x, 0, -1};
            SketchedPath path;
            path.Arc({50, 50}, x, x, x).Add(PathCommand::Polyline, {x, 1, 2}).Add(PathCommand{99});
            SketchedFill fill = {{FillKind::RadialGradient, 0, {x, 0}, {50, 50}, 0, x}, {{x, kRed}, {0, kBlue}}};
            for (const CPenRecord& pen :
                 {SmoothPen(kRed, n), SmoothPen(kRed, 1, PenStyle::Dot),
                  CPenRecord{.style = PenStyle::Custom, .miterLimit = x, .dashes = dashes, .dashCount = 3}}) {
                DrawLine(p, &pen, &points[0], &points[1]);
                FillPolygonEx(p, nullptr, &pen, points, 4, fill);
                // A null array with a count of n must not be read, however large the count is.
                FillPolygon(p, &kRedBrush, &pen, nullptr, n);
                DrawPolyBezier(p, &pen, points, 4);
                DrawRectangle(p, &kRedBrush, &pen, &box);
                DrawRoundRect(p, &kRedBrush, &pen, &real, x);
                FillSector(p, &kRedBrush, &pen, &box, &points[0], &points[2]);
                FillSectorStyled(p, Ptr(CRectStyleRecord()), &pen, &points[0], n, 0, x);
                StrokePath(p, &pen, path);
            }
            FillShadedTriangle(p, points, std::array{kRed, kGreen, kBlue}.data(), 9);
            DrawPicturePart(p, picture, nullptr, &box, &box);
            const HostRef<IFont> font = SketchFont(p, n, 45);
            DrawTextAt(p, font, &kTopLeft, L"Large", Ptr(Point{5, 5}), &box);
            font::SetScale(font, x);
            DrawTextInBox(p, L"Large", font, nullptr, &kTopLeft, &real, nullptr);
            // No layer can be made from these sizes: they are negative, zero or, for 1 << 27, 2^54
            // pixels. The call has to return null instead of trying.
            EXPECT_FALSE(pMakeLayer(p, Ptr(Size{n, n}), LayerMode::Opaque));

            BeginGroup(p, 0, nullptr);
            ClipPath(p, path, ClipMode::Exclude, nullptr);
            SetClipRoundRect(p, &real, x, x, ClipMode::Intersect, nullptr);
            SetTransform(p, Ptr(Matrix3{{x, 1, x, 1, x, 0, 0, 0, 1}}));
            DrawEllipse(p, &kRedBrush, Ptr(SmoothPen(kRed)), Ptr(RectF{0, 0, 9, 9}));
            DrawTextBlock(p, font, &kTopLeft, L"Turned", &kWholeSheet);
            EndGroup(p);
        }
        // After all rounds one plain fill must still reach the middle of the sheet, which it would
        // not if a clip or transform had stayed behind.
        FillRectangle(p, Ptr(CBrushRecord{.colour = kGreen}), &kWholeSheet);
    });
    EXPECT_EQ(image.ColourAt(50, 50), kGreen);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(60));
}

// ---- Pixels

TEST_F(PainterTest, ALineTakesItsFirstPixelAndLeavesItsLast) {
    // A line covers its start but not its end, whichever way it runs: from 10 to 20 it inks
    // columns 10 to 19, from 20 to 10 columns 20 to 11. A line from a point to itself therefore
    // inks nothing.
    const struct {
        Point from, to;
        Rect inked;
    } cases[] = {{{10, 5}, {20, 5}, {10, 5, 20, 6}},
                 {{20, 5}, {10, 5}, {11, 5, 21, 6}},
                 {{7, 7}, {7, 8}, {7, 7, 8, 8}},
                 {{7, 7}, {7, 7}, {}}};
    for (const auto& [from, to, inked] : cases) {
        for (const Bool antialias : {0, 1}) {
            const Image image =
                OnBitmap([&](IPainter* p) { DrawLine(p, Ptr(CPenRecord{.antialias = antialias}), &from, &to); });
            EXPECT_EQ(InkedBox(image), inked);
            // The count of fully black pixels equals the area of the box, so a straight line stays
            // crisp with smoothing on as well.
            EXPECT_EQ(std::ranges::count(image.pixels, kOpaqueBlack), inked.Width() * inked.Height());
        }
    }
}

TEST_F(PainterTest, SmoothsOnlyWhenThePenAsks) {
    const auto slanted = [](Bool antialias) {
        return OnBitmap([&](IPainter* p) {
            DrawLine(p, Ptr(CPenRecord{.antialias = antialias}), Ptr(Point{0, 0}), Ptr(Point{90, 37}));
        });
    };
    const Image plain = slanted(false), smooth = slanted(true);
    // The line is wider than it is high, so without smoothing it has one pixel in each of its 90
    // columns, and everything else is pure white. With smoothing it spreads over neighbouring rows
    // and touches more than 150 pixels.
    EXPECT_EQ(std::ranges::count(plain.pixels, kOpaqueBlack), 90);
    EXPECT_EQ(std::ranges::count(plain.pixels, kOpaqueWhite), 100 * 100 - 90);
    EXPECT_LT(std::ranges::count(smooth.pixels, kOpaqueWhite), 100 * 100 - 150);
}

TEST_F(PainterTest, AMarkerLooksTheSameWhateverWasDrawnBeforeIt) {
    const auto marker = [](RectF box, int32_t penWidth) {
        return [=](IPainter* p) {
            const CPenRecord pen = {.width = penWidth, .antialias = true};
            DrawEllipse(p, &kRedBrush, &pen, &box);
        };
    };
    // Moved by whole pixels, moved by half a one, with another pen, larger, and over the edge.
    const Drawing markers[] = {marker({10, 10, 7, 7}, 1),   marker({30, 20, 7, 7}, 1), marker({50.5, 20, 7, 7}, 1),
                               marker({50.5, 40, 7, 7}, 3), marker({70, 40, 9, 9}, 3), marker({95, 60, 9, 9}, 3)};
    const Canvas apart(kSheet);
    // On this canvas each marker gets a new painter, so nothing can carry over from one to the
    // next. The other image uses a single painter for all six, and the two must match pixel for
    // pixel.
    for (const Drawing& draw : markers) draw(PainterOn(apart.Context()));
    const Image together = OnBitmap([&](IPainter* p) {
        for (const Drawing& draw : markers) draw(p);
    });
    // Two empty images would be equal as well, so this makes sure that a marker was painted.
    EXPECT_EQ(together.ColourAt(33, 23), kRed);
    EXPECT_TRUE(together.pixels == apart.Snapshot().pixels);
}

TEST_F(PainterTest, DashesGoOnAcrossShortPieces) {
    const CPenRecord pen = {.style = PenStyle::Dash};
    const Image whole = OnBitmap([&](IPainter* p) { DrawLine(p, &pen, Ptr(Point{0, 9}), Ptr(Point{90, 9})); });
    const Image pieces = OnBitmap([&](IPainter* p) {
        // Since a line leaves out its last pixel, each piece starts on the pixel the one before it
        // spared, and 30 pieces of 3 make up the same 90 pixels. Only the dash pattern could still
        // tell them apart.
        for (int32_t x = 0; x < 90; x += 3) DrawLine(p, &pen, Ptr(Point{x, 9}), Ptr(Point{x + 3, 9}));
    });
    // Column 6 is a gap in the whole line but the first pixel of a piece, so a pattern begun anew
    // for each piece would show there.
    EXPECT_EQ(whole.ColourAt(6, 9), kWhite);
    EXPECT_TRUE(pieces.pixels == whole.pixels);
}

TEST_F(PainterTest, TranslucentTrianglesCoverEachPixelOnce) {
    // Eight triangles around (50, 50) cover the whole sheet. The uneven points on the rim give
    // shared edges of different slopes, and the two ways of filling alternate, so they must agree
    // on who owns a pixel on an edge.
    const Point rim[] = {{0, 0}, {33, 0}, {100, 0}, {100, 71}, {100, 100}, {1, 100}, {0, 100}, {0, 50}};
    const Image image = OnBitmap([&](IPainter* p) {
        for (size_t i = 0; i < std::size(rim); ++i) {
            const Point corners[] = {rim[i], {50, 50}, rim[(i + 1) % std::size(rim)]};
            if (i % 2 == 0) {
                FillShadedTriangle(p, corners, std::array{kRed, kRed, kRed}.data(), 128);
            } else {
                FillPolygon(p, Ptr(CBrushRecord{.colour = kRed, .alpha = 128}), nullptr, corners, 3);
            }
        }
    });
    // One coat of red at 128 over white gives 7F in green and blue. A pixel covered twice would be
    // darker and one left out would be white, so all 10,000 must have this exact value.
    EXPECT_EQ(std::ranges::count(image.pixels, 0xFFFF7F7F), 100 * 100);
}

TEST_F(PainterTest, ATriangleMixesItsCornersByNearness) {
    const Image image = OnBitmap([](IPainter* p) {
        FillShadedTriangle(p, std::array<Point, 3>{{{0, 0}, {100, 0}, {0, 100}}}.data(),
                           std::array{kRed, kGreen, kBlue}.data(), kOpaque);
    });
    // Weights are taken at the pixel's centre, (50.5, 20.5): green 0.505, blue 0.205 and red the
    // remaining 0.29, which times 255 gives 129, 52 and 74.
    EXPECT_TRUE(IsNear(image.ColourAt(50, 20), RGB(74, 129, 52), 1));
}

// GDI blackens the left half behind the painter's back, between two fills of the same paint
// session. The second fill has to blend with what is there now: blue at 51 of 255 over black gives
// (0, 0, 51), over the red half (204, 0, 51). Blending with an older copy would make both halves
// alike.
TEST_F(PainterTest, SeesWhatGdiDrewInBetween) {
    const GdiOwner<HBITMAP> bitmap(CreateBitmap(10, 10, 1, 32, nullptr));
    const GdiOwner<HDC> context(CreateCompatibleDC(nullptr));
    SelectObject(context.get(), bitmap.get());
    const HostRef<IPainter> p = PainterOn(context.get());
    BeginPaint(p);
    FillRectangle(p, &kRedBrush, &kWholeSheet);
    const HostRef<ISurface> surface = Adopt(pGetSurface(p));
    PatBlt(surface_device::GetDeviceContext(surface::pGetDevice(surface)), 0, 0, 5, 10, BLACKNESS);
    FillRectangle(p, Ptr(CBrushRecord{.colour = kBlue, .alpha = 51}), &kWholeSheet);
    EndPaint(p);
    EXPECT_EQ(GetPixel(context.get(), 2, 2), RGB(0, 0, 51));
    EXPECT_EQ(GetPixel(context.get(), 7, 2), RGB(204, 0, 51));
}

TEST_F(PainterTest, MakesNothingOfABadHandleOrWhenTheLedgerSaysSo) {
    EXPECT_FALSE(PainterOn(nullptr));
    const Canvas canvas(kSheet);
    // The next attempt is made to fail and the one after it succeeds. The ledger must then count
    // one painter, so a failed attempt leaves nothing outstanding.
    TheLedger().FailAttempt(1);
    EXPECT_FALSE(PainterOn(canvas.Context()));
    const HostRef<IPainter> second = PainterOn(canvas.Context());
    EXPECT_EQ(TheLedger().Outstanding("painter"), 1);
}

TEST_F(PainterTest, TheTestCardLooksAlikeOnABitmapAndFromAMetafile) {
    const Canvas canvas(kTestCardSize);
    DrawTestCard(PainterOn(canvas.Context()));
    // Shrinking both cards to 1,700 pixels evens out small differences at edges and in letters, so
    // only differences of place or colour remain to be counted.
    constexpr Size kBlurred = {50, 34};
    const Image drawn = canvas.Snapshot(),
                played = ThroughMetafile(kTestCardSize, [](HDC context) { DrawTestCard(PainterOn(context)); });
    const Image a = drawn.Resized(drawn.Bounds(), kBlurred), b = played.Resized(played.Bounds(), kBlurred);
    int inked = 0, unlike = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        inked += !IsNear(ColourOf(a.pixels[i]), kWhite, 40);
        unlike += !IsNear(ColourOf(a.pixels[i]), ColourOf(b.pixels[i]), 40);
    }
    // Two blank cards would also be alike, so enough of the card must differ from white.
    EXPECT_GT(inked, 300);
    EXPECT_LT(unlike, 40);  // where colours overlap or blend
}

// ---- Text, with the recorder's fixed metrics: 10 pixels high, 5 for each character

struct RecordedPainter : PainterTest {
    // The order of the members matters: the painter needs the canvas's context and the font needs
    // the painter. They are destroyed in reverse, so the recorder goes last.
    Recorder recorder;
    Canvas canvas{kSheet};
    HostRef<IPainter> p = PainterOn(canvas.Context());
    HostRef<IFont> font = SketchFont(p, -10);
};

// "Four" is 20 wide and 10 high. Upright, Right and Bottom move its corner from (50, 50) to (30,
// 40). Turned by 90 degrees it runs upwards, so Left and Top put the corner of its bounds at (50,
// 30), and Right lets it end at the anchor instead, covering y = 50 to 70.
TEST_F(RecordedPainter, AlignsTextOnItsAnchorAlongTheTextsOwnAxes) {
    using H = HorizontalAlignment;
    using V = VerticalAlignment;
    const struct {
        int32_t degrees;
        H horizontal;
        V vertical;
        PointF corner;
    } cases[] = {
        {0, H::Left, V::Top, {50, 50}},       {0, H::Centre, V::Middle, {40, 50}}, {0, H::Right, V::Bottom, {30, 40}},
        {90, H::Left, V::Top, {50, 30}},      {90, H::Centre, V::Top, {50, 40}},   {90, H::Right, V::Bottom, {40, 50}},
        {90, H::Unaligned, V::Top, {50, 30}},
    };
    for (const auto& c : cases) {
        // Every case draws the same word, so the list has to be emptied for the lookup to find the
        // current one.
        recorder.Clear();
        DrawTextAt(p, SketchFont(p, -10, c.degrees),
                   Ptr(CTextFormatRecord{.vertical = c.vertical, .horizontal = c.horizontal}), L"Four",
                   Ptr(Point{50, 50}), Ptr(CRectXYWH{50, 50, 0, 0}));
        const DrawnItem text = recorder.Text(L"Four");
        EXPECT_NEAR(text.bounds.x, c.corner.x, 1e-9) << &c - cases;
        EXPECT_NEAR(text.bounds.y, c.corner.y, 1e-9) << &c - cases;
        EXPECT_EQ(text.angle, c.degrees);
    }
}

// The text has three lines, the middle one empty: 25 wide for "Three" and 30 high. Centred in 100
// it starts at y = 35. The empty line draws nothing but still takes y = 45 to 55, so "Three" lands
// at 55, and right alignment puts its left edge at 100 - 25 = 75.
TEST_F(RecordedPainter, ALayoutMeasuresAndAlignsEachLine) {
    const CTextFormatRecord format = {
        .vertical = VerticalAlignment::Middle, .horizontal = HorizontalAlignment::Right, .colour = kRed};
    const HostRef<ITextLayout> layout =
        Adopt(pCreateTextLayout(p, L"One\r\n\r\nThree", nullptr, font, &format, nullptr));
    SizeF size;
    text_layout::GetSize(layout, &size);
    EXPECT_EQ(size, (SizeF{25, 30}));
    text_layout::Draw(layout, p, Ptr(RectF{0, 0, 100, 100}), nullptr, nullptr);
    EXPECT_EQ(recorder.Texts(), (std::vector<std::wstring>{L"One", L"Three"}));
    EXPECT_EQ(recorder.Text(L"One").bounds, (RectF{85, 35, 15, 10}));
    EXPECT_EQ(recorder.Text(L"Three").bounds, (RectF{75, 55, 25, 10}));
    EXPECT_EQ(recorder.Text(L"Three").colour, kRed);
}

// The description gives the size in points without the factors: 10 pixels are 7.5 points at 96 per
// inch. The factors 2 and 3 make the original 60 high. The clone, set to half the size, comes out
// at 30 only if it kept both factors.
TEST_F(RecordedPainter, ACloneTakesANewDescriptionAndKeepsItsFactors) {
    font::SetZoom(font, 2);
    font::SetScale(font, 3);
    const HostRef<IFont> clone = Adopt(font::pClone(font));
    CHostFontRecord description;
    font::GetDescription(clone, &description);
    EXPECT_EQ(HostString::ViewOf(description.face), L"Arial");
    EXPECT_DOUBLE_EQ(description.size, 7.5);
    description.size /= 2;
    description.angle = 90;
    font::SetDescription(clone, &description);
    // GetDescription hands the face name over to the caller. It is released only here because
    // SetDescription still reads the record just before.
    ReleaseStringBlock(description.face);

    DrawTextBlock(p, font, &kTopLeft, L"old", &kWholeSheet);
    DrawTextBlock(p, clone, &kTopLeft, L"new", &kWholeSheet);
    EXPECT_EQ(recorder.Text(L"old").fontHeight, 60);
    EXPECT_EQ(recorder.Text(L"new").fontHeight, 30);
    EXPECT_EQ(recorder.Text(L"new").angle, 90);
}

TEST_F(RecordedPainter, ListsShapesAsGivenAndLeavesOutWhatIsHidden) {
    BeginPaint(p);
    DrawRectangle(p, &kRedBrush, Ptr(SmoothPen(kBlue)), Ptr(CRectXYWH{10, 20, 30, 40}));
    DrawLine(p, Ptr(SmoothPen(kGreen, 3, PenStyle::Dot)), Ptr(Point{1, 2}), Ptr(Point{3, 4}));
    // The clip holds until EndPaint, so the text drawn under it is missing from the list, while
    // the one drawn afterwards appears.
    SetClipRect(p, Ptr(CRectXYWH{0, 0, 1, 1}), ClipMode::Intersect);
    DrawTextBlock(p, font, &kTopLeft, L"measured", &kWholeSheet);
    EndPaint(p);
    DrawTextBlock(p, font, &kTopLeft, L"shown", &kWholeSheet);

    // The fill and the outline are listed with the box as given, not drawn in to make room for the
    // pen, and the dotted line keeps its two end points instead of becoming separate dots.
    EXPECT_EQ(recorder.Fills(kRed).at(0).bounds, (RectF{10, 20, 30, 40}));
    EXPECT_EQ(recorder.Strokes(kBlue).at(0).bounds, (RectF{10, 20, 30, 40}));
    EXPECT_EQ(recorder.Strokes(kGreen).at(0).points, (std::vector<PointF>{{1, 2}, {3, 4}}));
    EXPECT_EQ(recorder.Texts(), std::vector<std::wstring>{L"shown"});
    // With a recorder alive the drawing goes to the list alone, and the canvas stays blank.
    EXPECT_EQ(InkedBox(canvas.Snapshot()), Rect());

    // This recorder is made while the fixture's own is still alive, and with its log off it must
    // list nothing even from a whole test card.
    const Recorder muted(Recorder::Log::Off);
    DrawTestCard(PainterOn(canvas.Context()));
    EXPECT_TRUE(muted.Items().empty());
}

}  // namespace
}  // namespace qelmar::devhost
