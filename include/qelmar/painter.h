// The host's painting service, its painters, fonts and text layouts.
//
// An integer point names a pixel, and a rectangle ends before its right and bottom edge. A null pen or brush draws
// nothing. A counted object that an operation answers carries a reference for the caller. Arguments without a name
// are 0 or null.
#pragma once

#include "qelmar/interface.h"
#include "qelmar/painter_records.h"

struct HDC__;
struct tagLOGFONTW;

namespace qelmar {

struct IPicture;
struct IPictureDesc;

struct IPaintingService : CountedInterface<0, 1> {};
struct IPainter : CountedInterface<0, 1> {};
struct IFont : CountedInterface<0, 1> {};
struct ITextLayout : CountedInterface<0, 1> {};
struct ISurface : CountedInterface<0, 1> {};
// These two are not counted: they live as long as their surface.
struct ISurfaceDevice : Interface {};
struct IVectorTarget : Interface {};

enum class PainterTarget : int32_t { Window = 1, DeviceContext = 2 };

// A GDI+ bitmap, wrapped as GDI+'s own Bitmap class wraps it.
struct CGdiPlusBitmapRecord {
    const void* reserved = nullptr;
    void* bitmap = nullptr;
    int32_t status = 0;
    int32_t loadStatus = 0;
};
static_assert(sizeof(CGdiPlusBitmapRecord) == 24 && offsetof(CGdiPlusBitmapRecord, status) == 16);

namespace painting_service {
template <size_t N, class Signature>
using Op = Operation<IPaintingService, N, Signature>;

inline constexpr size_t kOperationCount = 28;
inline constexpr int32_t kBitmapFormat = 7;

// A metafile's device context may come as a "window": the handle's real kind decides.
inline constexpr Op<2, IPainter*(void* handle, PainterTarget)> pMakePainter;               // ours
inline constexpr Op<3, IPainter*(const Size*, int32_t format, void*)> pMakeBitmapPainter;  // ours
// An empty picture, to be loaded. The painter may be null.
inline constexpr Op<4, IPicture*(IPainter*, void*, void*)> pGetImageLoader;  // ours
// A copy of the bitmap, which stays the caller's. The host keeps GDI+ started, so that the engine can make one.
inline constexpr Op<27, IPicture*(const CGdiPlusBitmapRecord*)> pMakePictureFromGdiPlus;
}  // namespace painting_service

enum class ClipMode : int32_t { Intersect = 0, Exclude = 1 };
enum class LayerMode : int32_t { Opaque = 1, Transparent = 4 };

namespace painter {
template <size_t N, class Signature>
using Op = Operation<IPainter, N, Signature>;
using Pen = const CPenRecord*;
using Brush = const CBrushRecord*;
using Fill = const CFillRecord*;
using Format = const CTextFormatRecord*;
using Points = const Point*;
using Box = const CRectXYWH*;

inline constexpr Op<74, void()> BeginPaint;
inline constexpr Op<75, void()> EndPaint;
// A group saves the clip and the transform, and restores them at its end.
inline constexpr Op<22, void(int32_t, void*)> BeginGroup;
inline constexpr Op<23, void()> EndGroup;
inline constexpr Op<43, void(const Matrix3*)> SetTransform;
inline constexpr Op<87, Bool(Matrix3* out)> bGetTransform;

// Each of these narrows the clip, until the group ends.
inline constexpr Op<116, void(Box, ClipMode)> SetClipRect;                                                       // ours
inline constexpr Op<117, void(const RectF*, double radiusX, double radiusY, ClipMode, void*)> SetClipRoundRect;  // ours
inline constexpr Op<21, void(Box, ClipMode)> ClipEllipse;
inline constexpr Op<115, void(const CPathRecord*, ClipMode, void*)> ClipPath;
// Has neither pen nor brush: with ClipMode::Exclude the polygon, given in device units, stays as it is painted now.
inline constexpr Op<122, void(Points, int32_t count, ClipMode)> DrawPolygon;  // ours

// The last pixel is left out.
inline constexpr Op<3, void(Pen, const Point* from, const Point* to)> DrawLine;
inline constexpr Op<6, void(Brush, Box)> FillRectangle;
inline constexpr Op<118, void(Brush, Pen, Box)> DrawRectangle;                          // ours
inline constexpr Op<119, void(Brush, Pen, const RectF*, double radius)> DrawRoundRect;  // ours
inline constexpr Op<120, void(const CRectStyleRecord*, Box)> FillRectStyled;            // ours

inline constexpr Op<8, void(Pen, Points, int32_t count)> DrawPolygonOutline;
inline constexpr Op<9, void(Brush, Pen, Points, int32_t count)> FillPolygon;
// Here and below, a fill that is not null takes the brush's place.
inline constexpr Op<121, void(Brush, Pen, Points, int32_t count, Fill)> FillPolygonEx;  // ours
// Three corners with a colour each. Triangles that share an edge neither overlap nor leave a gap.
inline constexpr Op<10, void(Points corners, const Colour* colours, uint8_t alpha)> FillShadedTriangle;

inline constexpr Op<11, void(Pen, const RectF*)> DrawEllipseOutline;
inline constexpr Op<12, void(Brush, Pen, const RectF*)> DrawEllipse;
// Counter-clockwise from the radius through one point to that through the other; all the way round when they agree.
inline constexpr Op<13, void(Pen, Box, const Point* from, const Point* to)> DrawArc;
inline constexpr Op<15, void(Brush, Pen, Box, const Point* from, const Point* to)> FillSector;
// Angles in radians, clockwise from 12 o'clock.
inline constexpr Op<16,
                    void(const CRectStyleRecord*, Pen, const Point* centre, int32_t radius, double start, double end)>
    FillSectorStyled;

// A curve is its first point, then two control points and an end point for each piece.
inline constexpr Op<123, void(Pen, Points curve, int32_t count)> DrawPolyBezier;  // ours
inline constexpr Op<124, void(Brush, const Point* baseStart, const Point* baseEnd, Points curve, int32_t count, Fill)>
    FillBezierArea;                                                                                      // ours
inline constexpr Op<125, void(Brush, Points first, Points second, int32_t count, Fill)> FillBezierBand;  // ours

inline constexpr Op<41, void(Pen, const CPathRecord*)> StrokePath;
inline constexpr Op<42, void(Fill, const CPathRecord*)> FillPath;

inline constexpr Op<131, IFont*()> pCreateFont;  // ours
// Lines end with CR LF. The text is aligned in the rectangle, and is neither wrapped nor cut.
inline constexpr Op<126, void(IFont*, Format, const wchar_t* text, Box)> DrawTextBlock;  // ours
inline constexpr Op<94, void(const wchar_t* text, IFont*, const CTextBrushRecord*, Format, const RectF*, void*)>
    DrawTextInBox;
// The text is aligned on the anchor, except that VerticalAlignment::Middle hangs from it as Top does.
inline constexpr Op<127, void(IFont*, Format, const wchar_t* text, const Point* anchor, Box clip)> DrawTextAt;  // ours
// The size of the text before it is turned.
inline constexpr Op<128, void(IFont*, Format, Box room, const wchar_t* text, Size* out, void*)> GetTextExtent;  // ours
inline constexpr Op<129, ITextLayout*(const wchar_t* text, void*, IFont*, Format, void*)> pCreateTextLayout;    // ours

inline constexpr Op<35, void(IPicture*, IPictureDesc*, Box source, Box destination)> DrawPicturePart;
inline constexpr Op<36, void(IPicture*, IPictureDesc*, const RectF*)> DrawPictureInBox;
inline constexpr Op<130, void(IPicture*, IPictureDesc*, const CImageDrawOptions*, Box, void*)> DrawPicture;  // ours

// A painter on a bitmap of its own; null when there cannot be one.
inline constexpr Op<114, IPainter*(const Size*, LayerMode)> pMakeLayer;
// What a layer or a bitmap painter holds now.
inline constexpr Op<25, IPicture*()> pGetPicture;
inline constexpr Op<132, ISurface*()> pGetSurface;  // ours

inline constexpr size_t kOperationCount = 133;
}  // namespace painter

namespace font {
template <size_t N, class Signature>
using Op = Operation<IFont, N, Signature>;

inline constexpr size_t kOperationCount = 26;

inline constexpr Op<2, void(const tagLOGFONTW*)> SetLogFont;
inline constexpr Op<18, IFont*()> pClone;
inline constexpr Op<20, void(const CHostFontRecord*)> SetDescription;
inline constexpr Op<21, void(CHostFontRecord* out)> GetDescription;
// The font is drawn at its size times both factors.
inline constexpr Op<23, void(double)> SetZoom;
inline constexpr Op<25, void(double)> SetScale;
}  // namespace font

namespace text_layout {
template <size_t N, class Signature>
using Op = Operation<ITextLayout, N, Signature>;

inline constexpr size_t kOperationCount = 8;

inline constexpr Op<3, void(SizeF* out)> GetSize;
inline constexpr Op<7, void(IPainter*, const RectF*, void*, void*)> Draw;
}  // namespace text_layout

namespace surface {
template <size_t N, class Signature>
using Op = Operation<ISurface, N, Signature>;

inline constexpr size_t kOperationCount = 8;

// Null when GDI cannot draw on the surface.
inline constexpr Op<2, ISurfaceDevice*()> pGetDevice;
// Not null when the surface takes whole shapes with their gradients, as printers and metafiles do.
inline constexpr Op<4, IVectorTarget*()> pGetVectorTarget;
// The image of a bitmap painter; it outlives the painter.
inline constexpr Op<6, IPicture*()> pGetImage;
// Not null when a turned picture may be fitted. Nothing to release.
inline constexpr Op<7, void*()> pGetPictureFitter;
}  // namespace surface

namespace surface_device {
inline constexpr Operation<ISurfaceDevice, 1, HDC__*()> GetDeviceContext;
}  // namespace surface_device

namespace vector_target {
// True when the target cannot align turned text, which then comes as HorizontalAlignment::Unaligned.
inline constexpr Operation<IVectorTarget, 5, Bool()> bNeedsUnalignedText;
}  // namespace vector_target

}  // namespace qelmar
