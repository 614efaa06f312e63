/*
 * Draws twenty small scenes on a card of five columns and four rows. A table pairs each caption
 * with the function that draws its tile; DrawTestCard walks the table and wraps each scene in a
 * group whose transform puts the origin below the caption. So a scene works in coordinates of its
 * own, about 200 by 140 pixels, and may leave a clip or a transform behind. WriteTestCards runs
 * the same drawing once on a bitmap and once through a metafile, so that the two pictures can be
 * compared.
 */
#include "devhost/painter/test_card.h"

#include "devhost/painter/image_file.h"
#include "devhost/painter/metafile.h"
#include "devhost/painter/painting_service.h"
#include "devhost/painter/plane.h"
#include "devhost/painter/sketch.h"
#include "qelmar/picture.h"

namespace qelmar::devhost {
namespace {

using namespace painter;

constexpr Size kTile = {200, 170};
// Red is in the lowest byte, as in GDI's COLORREF: kRed, 0x2827D6, has 0xD6 of red, 0x27 of green
// and 0x28 of blue.
constexpr Colour kBlue = 0xB4771F, kOrange = 0x0E7FFF, kGreen = 0x2CA02C, kRed = 0x2827D6, kPale = 0xF8E8D8;
constexpr Colour kGrey = 0xC8C8C8;

constexpr CBrushRecord Solid(Colour colour, uint8_t alpha = kOpaque) { return {.colour = colour, .alpha = alpha}; }

void Line(IPainter* p, const CPenRecord& pen, Point from, Point to) { DrawLine(p, &pen, &from, &to); }

void Label(IPainter* p, IFont* font, const wchar_t* text, Point anchor, const CTextFormatRecord& format = {}) {
    DrawTextAt(p, font, &format, text, &anchor, nullptr);
}

// The new turn goes to the right of the present matrix and so acts on a point first. That keeps
// the tile's own offset, lets `centre` be given in the tile's coordinates, and makes repeated
// calls add up.
void TurnAbout(IPainter* p, PointF centre, double degrees) {
    Matrix3 now;
    bGetTransform(p, &now);
    SetTransform(p, Ptr(now * Translation(centre) * Rotation(degrees * kRadiansPerDegree) * Translation(centre * -1)));
}

// An arrow on nothing, 48 pixels square.
HostRef<IPicture> Arrow(IPainter* p) {
    const HostRef<IPainter> layer = Adopt(pMakeLayer(p, Ptr(Size{48, 48}), LayerMode::Transparent));
    // Points up, alike on the left and the right but not at the top and the bottom, so that a
    // turned or flipped copy can be told apart.
    const Point corners[] = {{24, 1}, {46, 24}, {33, 24}, {33, 46}, {15, 46}, {15, 24}, {2, 24}};
    FillPolygon(layer, Ptr(Solid(kOrange)), Ptr(SmoothPen(kRed, 2)), corners, std::size(corners));
    return Adopt(pGetPicture(layer));
}

// Two fans of seven lines, plain on the left and smooth on the right. The squared term takes the
// slope from upright (i = 0 ends at 10, 10) to nearly level (i = 6 ends at 94, 118).
void Smoothing(IPainter* p) {
    for (int32_t i = 0; i <= 6; ++i) {
        Line(p, {}, {10, 130}, {10 + 14 * i, 10 + 3 * i * i});
        Line(p, SmoothPen(kBlack), {105, 130}, {105 + 14 * i, 10 + 3 * i * i});
    }
}

void Dashes(IPainter* p) {
    int32_t y = 10;
    for (const int32_t width : {1, 3}) {
        for (const PenStyle style :
             {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot, PenStyle::Custom}) {
            const double dashes[] = {12, 2, 2, 2};
            Line(p, {.style = style, .width = width, .colour = kBlue, .dashes = dashes, .dashCount = 4}, {10, y},
                 {190, y});
            y += 13;
        }
    }
}

void CapsAndJoins(IPainter* p) {
    double x = 18;
    for (const auto& [cap, join] :
         {std::pair(LineCap::Flat, LineJoin::Miter), std::pair(LineCap::Square, LineJoin::Bevel),
          std::pair(LineCap::Round, LineJoin::Round)}) {
        SketchedPath peak;
        // The 3 is the number of points; their x and y follow in pairs.
        peak.Add(PathCommand::Polyline, {3, x, 115, x + 20, 40, x + 40, 115});
        StrokePath(p, Ptr(CPenRecord{.width = 13, .colour = kGreen, .antialias = true, .cap = cap, .join = join}),
                   peak);
        // The thin line follows the same path on top of the wide one, so that one can see how far
        // each cap and join reaches beyond it.
        StrokePath(p, Ptr(SmoothPen(kBlack)), peak);
        x += 62;
    }
}

void Boxes(IPainter* p) {
    FillRectangle(p, Ptr(Solid(kBlue)), Ptr(CRectXYWH{10, 10, 50, 50}));
    DrawRectangle(p, Ptr(Solid(kPale)), Ptr(CPenRecord()), Ptr(CRectXYWH{75, 10, 50, 50}));
    DrawRoundRect(p, Ptr(Solid(kPale)), Ptr(SmoothPen(kBlue, 2)), Ptr(RectF{140, 10, 50, 50}), 12);
    DrawEllipse(p, Ptr(Solid(kOrange)), Ptr(SmoothPen(kRed)), Ptr(RectF{10, 75, 70, 50}));
    DrawEllipseOutline(p, Ptr(CPenRecord()), Ptr(RectF{90, 80, 41, 41}));
    const Point diamond[] = {{140, 100}, {165, 75}, {190, 100}, {165, 125}};
    DrawPolygonOutline(p, Ptr(CPenRecord{.colour = kGreen}), diamond, 4);
}

// The centres lie about 50 pixels apart and the radius is 40, so each pair overlaps and all three
// share the middle. Later circles lie over earlier ones.
void Alpha(IPainter* p) {
    DrawEllipse(p, Ptr(Solid(kRed, 128)), nullptr, Ptr(RectF{35, 5, 80, 80}));
    DrawEllipse(p, Ptr(Solid(kGreen, 128)), nullptr, Ptr(RectF{85, 5, 80, 80}));
    DrawEllipse(p, Ptr(Solid(kBlue, 128)), nullptr, Ptr(RectF{60, 50, 80, 80}));
}

void LinearGradients(IPainter* p) {
    // One record serves all three squares and is altered between them, so the third is still
    // filled from left to right.
    CRectStyleRecord style = {.firstColour = kPale, .secondColour = kBlue};
    FillRectStyled(p, &style, Ptr(CRectXYWH{10, 10, 55, 55}));
    style.direction = GradientDirection::LeftToRight;
    FillRectStyled(p, &style, Ptr(CRectXYWH{72, 10, 55, 55}));
    style.plain = true;
    FillRectStyled(p, &style, Ptr(CRectXYWH{134, 10, 55, 55}));
    const Point band[] = {{10, 130}, {30, 75}, {170, 75}, {190, 130}};
    // The axis ends at x = 100 but the band runs on to 190, so the right half shows the colours
    // mirrored: white at 100, red again at 190. The stops are listed out of order, so the tile
    // covers unsorted input as well.
    FillPolygonEx(p, nullptr, Ptr(SmoothPen(kBlack)), band, 4,
                  SketchedFill{{.kind = FillKind::LinearGradient,
                                .firstPoint = {10, 0},
                                .secondPoint = {100, 0},
                                .spread = GradientSpread::Reflect},
                               {{1, kWhite}, {0, kRed}, {0.6, kOrange}}});
}

void RadialGradients(IPainter* p) {
    // The gradient runs from a circle round `light` to the circle of radius 44 that is also the
    // path, so its last colour falls on the rim. The second ball's light is 27 pixels off centre,
    // still inside.
    const auto ball = [&](PointF centre, PointF light, double lightRadius) {
        FillPath(p,
                 SketchedFill{{FillKind::RadialGradient, 0, light, centre, lightRadius, 44},
                              {{0, kWhite}, {0.5, kBlue}, {1, 0x402000}}},
                 SketchedPath().Arc(centre, 44));
    };
    ball({52, 70}, {52, 70}, 10);
    ball({148, 70}, {130, 50}, 0);
}

void Paths(IPainter* p) {
    SketchedPath ring, sector;
    // Both circles run the same way round, so the inner one is a hole by the even-odd rule but
    // would be filled by the non-zero rule.
    ring.Arc({52, 70}, 42).Close().Arc({52, 70}, 20).Close();
    // The outer arc ends at -90 + 290 = 200 degrees. The inner one starts there and sweeps back by
    // as much, so the outline does not cross itself.
    sector.Arc({148, 70}, 42, -90, 290).Arc({148, 70}, 20, 200, -290).Close();
    for (SketchedPath* path : {&ring, &sector}) {
        FillPath(p, SketchedFill{{.colour = kOrange}}, *path);
        StrokePath(p, Ptr(SmoothPen(kRed)), *path);
    }
}

void Sectors(IPainter* p) {
    const CPenRecord pen = SmoothPen(kBlack);
    FillSector(p, Ptr(Solid(kGreen)), &pen, Ptr(CRectXYWH{10, 28, 84, 84}), Ptr(Point{94, 28}), Ptr(Point{94, 112}));
    // The circle's centre is (52, 70), so these ends lie about 35 degrees below and above the
    // level, and the sector's lie at 45. The lower end comes first here, the upper one in the
    // sector.
    DrawArc(p, Ptr(SmoothPen(kRed, 3)), Ptr(CRectXYWH{10, 28, 84, 84}), Ptr(Point{94, 100}), Ptr(Point{94, 40}));
    FillSectorStyled(p, Ptr(CRectStyleRecord{.firstColour = kPale, .secondColour = kBlue}), &pen, Ptr(Point{148, 70}),
                     42, 0, 0.7 * kFullTurn);
}

void Curves(IPainter* p) {
    // Seven points make two cubic pieces that share the fourth. Its neighbours lie opposite each
    // other at equal distances, (70, 0) and (130, 60) about (100, 30), so the pieces join without
    // a corner.
    const Point upper[] = {{10, 50}, {40, 0}, {70, 0}, {100, 30}, {130, 60}, {160, 50}, {190, 10}};
    const Point middle[] = {{10, 70}, {40, 50}, {70, 40}, {100, 55}, {130, 70}, {160, 70}, {190, 55}};
    const Point lower[] = {{10, 110}, {40, 70}, {70, 80}, {100, 100}, {130, 120}, {160, 110}, {190, 80}};
    // The band comes first, as the next two calls draw its edges over it.
    FillBezierBand(p, Ptr(Solid(kPale)), upper, middle, 7, nullptr);
    DrawPolyBezier(p, Ptr(SmoothPen(kBlue, 2)), upper, 7);
    DrawPolyBezier(p, Ptr(SmoothPen(kBlue, 1, PenStyle::Dash)), middle, 7);
    FillBezierArea(p, Ptr(Solid(kGreen)), Ptr(Point{10, 130}), Ptr(Point{190, 130}), lower, 7, nullptr);
}

// Translucent, so that an overlap would show as well as a gap.
void Triangles(IPainter* p) {
    const Point rim[] = {{170, 70}, {135, 10}, {65, 10}, {30, 70}, {65, 130}, {135, 130}};
    const Colour hues[] = {0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF};
    for (size_t i = 0; i < std::size(rim); ++i) {
        // Wraps round, so that the sixth triangle closes the ring with the first corner.
        // Neighbours share an edge and the colours at its ends, so the shading should run on
        // across it.
        const size_t next = (i + 1) % std::size(rim);
        FillShadedTriangle(p, std::array{Point{100, 70}, rim[i], rim[next]}.data(),
                           std::array{kWhite, hues[i], hues[next]}.data(), 200);
    }
}

void Clips(IPainter* p) {
    BeginGroup(p, 0, nullptr);
    SetClipRoundRect(p, Ptr(RectF{10, 10, 180, 120}), 30, 30, ClipMode::Intersect, nullptr);
    ClipEllipse(p, Ptr(CRectXYWH{30, 35, 70, 70}), ClipMode::Exclude);
    FillRectangle(p, Ptr(Solid(kPale)), Ptr(CRectXYWH{0, 0, 200, 140}));
    // The pale ground is already painted, so this narrows only the stripes that follow.
    ClipPath(p, SketchedPath().Arc({130, 70}, 70), ClipMode::Intersect, nullptr);
    // The stripes run at 45 degrees, along x + y = constant. They must go on well past the tile's
    // width to reach the lower right corner of the clip, where the sum is 320.
    for (int32_t x = 0; x < 330; x += 12) Line(p, SmoothPen(kBlue, 4), {x, 0}, {x - 140, 140});
    EndGroup(p);
    // Lies in the middle of the ellipse that was taken out of the clip, so it shows only if
    // EndGroup has brought the old clip back.
    DrawEllipse(p, Ptr(Solid(kRed)), nullptr, Ptr(RectF{55, 60, 20, 20}));
}

void Transforms(IPainter* p) {
    const HostRef<IFont> font = SketchFont(p, -12);
    // Six turns of 60 degrees add up to a full one, which makes a star of boxes about (100, 70).
    for (int turn = 0; turn < 6; ++turn) {
        DrawRectangle(p, Ptr(Solid(kPale)), Ptr(SmoothPen(kBlue)), Ptr(CRectXYWH{120, 61, 46, 18}));
        Label(p, font, L"Turn", {130, 63});
        TurnAbout(p, {100, 70}, 60);
    }
}

void Alignment(IPainter* p) {
    const HostRef<IFont> font = SketchFont(p, -13);
    // The grey lines cross at (100, 70), the anchor of the two corner labels, so a misplaced text
    // is easy to see.
    Line(p, {.colour = kGrey}, {100, 5}, {100, 135});
    Line(p, {.colour = kGrey}, {10, 70}, {190, 70});
    Label(p, font, L"Centred", {100, 10}, {.horizontal = HorizontalAlignment::Centre});
    Label(p, font, L"Bottom right", {100, 70},
          {.vertical = VerticalAlignment::Bottom, .horizontal = HorizontalAlignment::Right});
    Label(p, font, L"Top left", {100, 70}, {.colour = kRed});
    Label(p, font, L"On a box", {10, 110}, {.colour = kWhite, .background = kBlue});
    Label(p, SketchFont(p, -26), L"Faint", {110, 100}, {.alpha = 90});
}

void TurnedText(IPainter* p) {
    // All four texts start at the same anchor; the leading spaces keep their letters from running
    // into each other there.
    for (const int32_t degrees : {0, 30, 60, 90}) Label(p, SketchFont(p, -13, degrees), L"        Été € Ωж", {25, 120});
}

void TextBlocks(IPainter* p) {
    const HostRef<IFont> font = SketchFont(p, -13);
    const CTextFormatRecord centred = {.vertical = VerticalAlignment::Middle,
                                       .horizontal = HorizontalAlignment::Centre};
    const CRectXYWH box = {10, 10, 180, 65};
    DrawRectangle(p, nullptr, Ptr(CPenRecord{.colour = kGrey}), &box);
    DrawTextBlock(p, font, &centred, L"Three lines,\r\neach of them centred\r\nin the box", &box);

    const HostRef<ITextLayout> layout =
        Adopt(pCreateTextLayout(p, L"A layout in\r\nits own size", nullptr, font, &centred, nullptr));
    SizeF size;
    // The pale box takes its size from the layout, so text that sticks out of it has been measured
    // wrongly.
    text_layout::GetSize(layout, &size);
    const RectF place = {10, 90, size.width, size.height};
    DrawRoundRect(p, Ptr(Solid(kPale)), nullptr, &place, 0);
    text_layout::Draw(layout, p, &place, nullptr, nullptr);
    DrawTextInBox(p, L"With a brush", font, Ptr(CTextBrushRecord{.brush = Solid(kGreen)}), &centred,
                  Ptr(RectF{100, 90, 90, 30}), nullptr);
}

void Layers(IPainter* p) {
    const HostRef<IPainter> layer = Adopt(pMakeLayer(p, Ptr(Size{120, 30}), LayerMode::Opaque));
    FillRectangle(layer, Ptr(Solid(kGreen)), Ptr(CRectXYWH{0, 0, 120, 30}));
    Label(layer, SketchFont(layer, -16), L"On a layer", {22, 6}, {.colour = kWhite});
    // Turns the card's painter and not the layer's: the finished layer, text and all, is turned as
    // one picture about the centre of its box.
    TurnAbout(p, {100, 70}, -25);
    DrawPictureInBox(p, Adopt(pGetPicture(layer)), nullptr, Ptr(RectF{40, 55, 120, 30}));
}

void Pictures(IPainter* p) {
    const HostRef<IPicture> arrow = Arrow(p);
    // Goes under the arrows, so that their transparent surroundings can be seen to let it through.
    FillRectangle(p, Ptr(Solid(kPale)), Ptr(CRectXYWH{5, 40, 190, 30}));
    DrawPictureInBox(p, arrow, nullptr, Ptr(RectF{10, 10, 48, 48}));
    DrawPictureInBox(p, arrow, nullptr, Ptr(RectF{15, 90, 16, 16}));
    // The arrow's left half, enlarged 2.5 times both ways.
    DrawPicturePart(p, arrow, nullptr, Ptr(CRectXYWH{0, 0, 24, 48}), Ptr(CRectXYWH{60, 10, 60, 120}));
    DrawPicture(p, arrow, nullptr, Ptr(CImageDrawOptions{.insets = {0, 0, 28, 5}}), Ptr(CRectXYWH{140, 10, 48, 120}),
                nullptr);
}

void Effects(IPainter* p) {
    const auto toolsOf = [](IPicture* picture, PictureEffect effect) {
        return Adopt(picture::pGetImageTools(picture, effect, effect != PictureEffect::None, nullptr));
    };
    // An effect is set through the tools but stays with the picture, so each one needs an arrow of
    // its own.
    const HostRef<IPicture> tinted = Arrow(p), faded = Arrow(p);
    picture_tools::SetColour(toolsOf(tinted, PictureEffect::Tint), kGreen, 1, nullptr);
    picture_tools::SetLevel(toolsOf(faded, PictureEffect::Opacity), 0.3);
    const HostRef<IPicture> turned = Adopt(picture_tools::pTurn(toolsOf(Arrow(p), PictureEffect::None), -90, kWhite, 0,
                                                                0, picture_tools::kTurnQuality, nullptr));
    double x = 12;
    for (IPicture* picture : {tinted.Get(), faded.Get(), turned.Get()}) {
        DrawPictureInBox(p, picture, nullptr, Ptr(RectF{x, 45, 48, 48}));
        x += 64;
    }
}

void Extremes(IPainter* p) {
    // The lines below are 2^28 pixels wide, which still fits in an int32_t. They are dashed, so a
    // painter that stepped through every dash from the far end would take very long here.
    constexpr int32_t kHuge = 1 << 27;
    SetClipRect(p, Ptr(CRectXYWH{10, 10, 180, 120}), ClipMode::Intersect);
    DrawEllipse(p, Ptr(Solid(kPale)), Ptr(SmoothPen(kBlue)), Ptr(RectF{-900, 80, 2000, 2000}));
    Line(p, SmoothPen(kRed, 2, PenStyle::Dash), {-kHuge, -kHuge}, {kHuge, kHuge});
    Line(p, SmoothPen(kGreen, 1, PenStyle::Dot), {-kHuge, 40}, {kHuge, 40});
}

// The order here is the order on the card, row by row. Twenty entries fill it; one more would
// start at y = 680, below its edge, unless kTestCardSize grows.
constexpr struct {
    const wchar_t* caption;
    void (*draw)(IPainter*);
} kTiles[] = {
    {L"Plain and smooth lines", Smoothing},
    {L"Dashes", Dashes},
    {L"Caps and joins", CapsAndJoins},
    {L"Boxes and outlines", Boxes},
    {L"Alpha", Alpha},
    {L"Linear gradients", LinearGradients},
    {L"Radial gradients", RadialGradients},
    {L"Paths with holes and arcs", Paths},
    {L"Sectors and arcs", Sectors},
    {L"Curves, bands and areas", Curves},
    {L"Shaded triangles", Triangles},
    {L"Clips and groups", Clips},
    {L"Transforms", Transforms},
    {L"Text alignment", Alignment},
    {L"Turned text", TurnedText},
    {L"Lines of text", TextBlocks},
    {L"Layers", Layers},
    {L"Pictures, parts and insets", Pictures},
    {L"Tint, opacity and turn", Effects},
    {L"Far beyond the edges", Extremes},
};

}  // namespace

void DrawTestCard(IPainter* p) {
    constexpr int32_t kColumns = kTestCardSize.width / kTile.width, kCaptionHeight = 26;
    const HostRef<IFont> font = SketchFont(p, -13);
    BeginPaint(p);
    for (int32_t i = 0; i < std::ssize(kTiles); ++i) {
        // Entry 7, for instance, is in column 2 of row 1, at (400, 170).
        const Point corner = {i % kColumns * kTile.width, i / kColumns * kTile.height};
        // One pixel up and to the left, and one larger, so that neighbours share a line: the first
        // frame ends on pixel 199, where the second begins.
        DrawRectangle(p, nullptr, Ptr(CPenRecord{.colour = kGrey}),
                      Ptr(CRectXYWH{corner.x - 1, corner.y - 1, kTile.width + 1, kTile.height + 1}));
        Label(p, font, kTiles[i].caption, {corner.x + 9, corner.y + 7});
        // Ending the group undoes whatever clip and transform the scene has set; without it they
        // would spoil the tiles that follow.
        BeginGroup(p, 0, nullptr);
        SetTransform(p, Ptr(Translation(Real(Point{corner.x, corner.y + kCaptionHeight}))));
        kTiles[i].draw(p);
        EndGroup(p);
    }
    EndPaint(p);
}

bool WriteTestCards(const std::wstring& folder) {
    const auto draw = [](HDC context) {
        DrawTestCard(
            Adopt(painting_service::pMakePainter(MakePaintingService(), context, PainterTarget::DeviceContext)));
    };
    const Canvas canvas(kTestCardSize);
    draw(canvas.Context());
    // Fails if the folder is there already, which does no harm. It makes only the last folder of
    // the path.
    CreateDirectoryW(folder.c_str(), nullptr);
    // The metafile is not even drawn if the first picture cannot be written.
    return WritePngFile(canvas.Snapshot(), folder + L"/test-card.png") &&
           WritePngFile(ThroughMetafile(kTestCardSize, draw), folder + L"/test-card-emf.png");
}

}  // namespace qelmar::devhost
