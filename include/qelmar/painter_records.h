// The records that tell the host's painter how to draw. The host reads them byte for byte, so none has hidden padding.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "qelmar/colour.h"
#include "qelmar/geometry.h"
#include "qelmar/interface.h"

namespace qelmar {

// A plane transform, row by row: x' = m[0] x + m[1] y + m[2] and y' = m[3] x + m[4] y + m[5].
struct Matrix3 {
    std::array<double, 9> m = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    bool operator==(const Matrix3&) const = default;
};
static_assert(sizeof(Matrix3) == 72);

// ---- Brushes and pens

enum class BrushKind : uint32_t { Solid = 0, None = 3 };

struct CBrushRecord {
    uint32_t size = sizeof(CBrushRecord);
    BrushKind kind = BrushKind::Solid;
    uint32_t pattern = 6;
    Colour colour = kBlack;
    uint8_t alpha = kOpaque;
    uint8_t padding[3] = {};
};
static_assert(sizeof(CBrushRecord) == 20 && offsetof(CBrushRecord, colour) == 12);
static_assert(offsetof(CBrushRecord, alpha) == 16);

enum class PenStyle : uint32_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, None = 6, Custom = 7 };
enum class LineCap : uint32_t { Flat = 0, Square = 1, Round = 2 };
enum class LineJoin : uint32_t { Miter = 0, Bevel = 1, Round = 2 };

struct CPenRecord {
    uint32_t size = sizeof(CPenRecord);
    PenStyle style = PenStyle::Solid;
    int32_t width = 1;
    Colour colour = kBlack;
    Bool antialias = 0;  // also smooths the shape that the pen outlines, even when the pen itself draws nothing
    uint8_t alpha = kOpaque;
    uint8_t padding1[3] = {};
    LineCap cap = LineCap::Flat;
    LineJoin join = LineJoin::Round;
    double miterLimit = 10;
    uint32_t reserved1[2] = {};
    const double* dashes = nullptr;  // PenStyle::Custom: lengths in pen widths, drawn and left out in turn
    uint32_t dashCount = 0;
    uint32_t padding2 = 0;
    double exactWidth = width;
    void* painterCache = nullptr;  // the painter's own; a copy starts without it
    uint32_t reserved2[2] = {};

    // PenStyle::None for a pen that leaves no mark, whatever its style.
    constexpr PenStyle nGetEffectiveStyle() const {
        return colour == kTransparent || colour == kNoColour || width < 1 ? PenStyle::None : style;
    }
};
static_assert(sizeof(CPenRecord) == 88 && offsetof(CPenRecord, antialias) == 16 && offsetof(CPenRecord, cap) == 24);
static_assert(offsetof(CPenRecord, miterLimit) == 32 && offsetof(CPenRecord, dashes) == 48);
static_assert(offsetof(CPenRecord, exactWidth) == 64 && offsetof(CPenRecord, painterCache) == 72);

// ---- Gradients and paths

enum class GradientDirection : uint32_t { LeftToRight = 0, TopToBottom = 1 };

// A fill that runs from a first colour to a second: across a rectangle, or from the centre of a sector to its rim.
struct CRectStyleRecord {
    uint32_t size = sizeof(CRectStyleRecord);
    Colour firstColour = kBlack;
    uint8_t firstAlpha = kOpaque;
    uint8_t padding1[3] = {};
    Colour secondColour = kBlack;
    uint8_t secondAlpha = kOpaque;
    uint8_t padding2[3] = {};
    Bool plain = 0;  // one colour in place of the gradient
    GradientDirection direction = GradientDirection::TopToBottom;
    uint32_t reserved1[3] = {};
    uint32_t reserved2 = 2;
    uint32_t reserved3[5] = {};
};
static_assert(sizeof(CRectStyleRecord) == 64 && offsetof(CRectStyleRecord, secondColour) == 12);
static_assert(offsetof(CRectStyleRecord, plain) == 20 && offsetof(CRectStyleRecord, reserved2) == 40);

// A list inside a record. Whoever fills the record owns the elements.
template <class Element, int32_t GrowthStep>
struct CArrayRecord {
    const void* reserved1 = nullptr;
    int32_t elementSize = sizeof(Element);
    int32_t count = 0;
    int32_t capacity = 0;
    int32_t growthStep = GrowthStep;
    uint64_t reserved2 = 0;
    const Element* data = nullptr;
};

struct CColourStop {
    double position = 0;  // 0 to 1
    Colour colour = kBlack;
    uint8_t alpha = kOpaque;
    uint8_t padding[3] = {};
};
static_assert(sizeof(CColourStop) == 16 && offsetof(CColourStop, alpha) == 12);

enum class FillKind : uint32_t { Solid = 0, LinearGradient = 1, RadialGradient = 2 };

// What a gradient does past its last stop.
enum class GradientSpread : uint32_t { Pad = 0, Repeat = 1, Reflect = 2 };

// Something that a painter keeps with a fill.
struct IPainterCache : CountedInterface<0, 1> {};

// A linear gradient runs from the first point to the second, a radial one from the first circle to the second.
struct CFillRecord {
    FillKind kind = FillKind::Solid;
    uint32_t padding1 = 0;
    PointF firstPoint;
    PointF secondPoint;
    double firstRadius = 0;
    double secondRadius = 0;
    uint32_t reserved1[2] = {};
    CArrayRecord<CColourStop, 1> stops;  // in any order
    Colour colour = kBlack;              // of a solid fill
    uint8_t alpha = kOpaque;
    uint8_t padding2[3] = {};
    Matrix3 transform;
    GradientSpread spread = GradientSpread::Pad;
    uint8_t antialias = 1;
    uint8_t padding3[3] = {};
    IPainterCache* painterCache = nullptr;  // set by the painter; the fill's owner releases it when the fill changes
    uint64_t reserved2[4] = {};
};
static_assert(sizeof(CFillRecord) == 232 && offsetof(CFillRecord, firstRadius) == 40);
static_assert(offsetof(CFillRecord, stops.count) == 76 && offsetof(CFillRecord, stops.data) == 96);
static_assert(offsetof(CFillRecord, colour) == 104 && offsetof(CFillRecord, transform) == 112);
static_assert(offsetof(CFillRecord, spread) == 184 && offsetof(CFillRecord, painterCache) == 192);

// Each command takes its values from the path's argument list, and is joined to the end of the open figure.
enum class PathCommand : uint32_t {
    CloseFigure = 1,
    Line = 2,      // x1, y1, x2, y2
    Arc = 3,       // x, y, width, height of the ellipse; start and sweep in degrees, clockwise from 3 o'clock
    Polyline = 5,  // n, then n pairs x, y
};

// Filled by the even-odd rule: a figure inside another is a hole.
struct CPathRecord {
    CArrayRecord<PathCommand, 20> commands;
    CArrayRecord<double, 40> arguments;
    uint32_t reserved1 = 200;
    uint32_t reserved2 = 0;
    Matrix3 transform;
};
static_assert(sizeof(CPathRecord) == 160 && offsetof(CPathRecord, commands.data) == 32);
static_assert(offsetof(CPathRecord, arguments.count) == 52 && offsetof(CPathRecord, transform) == 88);

// ---- Text

// Both alignments are taken along the text's own axes, which turn with the font.
enum class HorizontalAlignment : int32_t { Unaligned = -1, Left = 0, Centre = 1, Right = 2 };
enum class VerticalAlignment : uint32_t { Top = 0, Middle = 1, Bottom = 2 };

struct CTextFormatRecord {
    uint32_t size = sizeof(CTextFormatRecord);
    VerticalAlignment vertical = VerticalAlignment::Top;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    Bool multiLine = 1;
    Bool layoutOption = 0;  // set, with layoutFlag, for text that goes through an ITextLayout
    Bool clipped = 1;       // DrawTextAt keeps to its rectangle, unless that is empty
    uint32_t reserved1[2] = {};
    Colour colour = kBlack;
    uint8_t alpha = kOpaque;
    uint8_t padding[3] = {};
    Bool layoutFlag = 0;
    int32_t reserved2[12] = {0, -1, 0, 0, 0, -1, -1, 0, 0, 0, 1, 0};
    Colour background = kTransparent;

    // A shorter record has no background.
    constexpr Colour GetBackground() const {
        return size > offsetof(CTextFormatRecord, background) ? background : kTransparent;
    }
};
static_assert(sizeof(CTextFormatRecord) == 96 && offsetof(CTextFormatRecord, clipped) == 20);
static_assert(offsetof(CTextFormatRecord, colour) == 32 && offsetof(CTextFormatRecord, layoutFlag) == 40);
static_assert(offsetof(CTextFormatRecord, background) == 92);

struct CTextBrushRecord {
    CBrushRecord brush;  // of the letters
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t padding[2] = {};
    Colour background = kColourNotSet;
    uint32_t backgroundAlpha = 0;
    uint32_t reserved[4] = {};
};
static_assert(sizeof(CTextBrushRecord) == 48 && offsetof(CTextBrushRecord, background) == 24);

enum class FontSizeUnit : uint16_t { Points = 2 };

// A font as the host describes it. Its two texts are host strings: whoever had the record filled releases them.
struct CHostFontRecord {
    wchar_t* face = nullptr;
    wchar_t* secondText = nullptr;
    double size = 0;
    FontSizeUnit sizeUnit = FontSizeUnit::Points;
    uint16_t padding = 0;
    uint32_t reserved1[6] = {};
    Bool underline = 0;
    Bool strikeOut = 0;
    uint32_t reserved2 = 1;
    uint64_t reserved3 = 0;
    double reserved4 = 1;
    double angle = 0;  // degrees, counter-clockwise
    uint64_t reserved5 = 0;
};
static_assert(sizeof(CHostFontRecord) == 96 && offsetof(CHostFontRecord, sizeUnit) == 24);
static_assert(offsetof(CHostFontRecord, underline) == 52 && offsetof(CHostFontRecord, angle) == 80);

// ---- Pictures

// How a picture fills a rectangle. The insets keep their size while the rest is stretched.
struct CImageDrawOptions {
    std::array<int32_t, 4> insets = {30, 30, 20, 50};  // left, right, top, bottom
    std::array<uint32_t, 3> options = {1, 1, 1};
    std::array<uint32_t, 9> flags = {1, 1, 1, 1, 1, 1, 1, 1, 1};  // which of the nine cells are drawn, row by row
    Colour colour = kTransparent;                                 // of the shape that the picture stands for
    int32_t index = -1;
    double scaleX = 1;
    double scaleY = 1;
};
static_assert(sizeof(CImageDrawOptions) == 88 && offsetof(CImageDrawOptions, flags) == 28);
static_assert(offsetof(CImageDrawOptions, colour) == 64 && offsetof(CImageDrawOptions, scaleX) == 72);

enum class PictureFit : uint32_t { Stretch = 0, Repeat = 1, Proportional = 2 };

// How a series wants its picture placed in its bars.
struct CPlacementRecord {
    std::array<int32_t, 4> margins = {};
    std::array<uint32_t, 3> options = {};
    std::array<uint32_t, 9> flags = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    PictureFit fit = PictureFit::Stretch;
    bool operator==(const CPlacementRecord&) const = default;
};
static_assert(sizeof(CPlacementRecord) == 68 && offsetof(CPlacementRecord, fit) == 64);

}  // namespace qelmar
