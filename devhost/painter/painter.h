// The painter's front: it reads the engine's records and reduces every operation to the few of a Backend.
#pragma once

#include "devhost/ledger.h"
#include "devhost/painter/backend.h"
#include "devhost/painter/font.h"
#include "devhost/painter/gdi.h"
#include "qelmar/painter.h"
#include "qelmar/picture.h"

namespace qelmar::devhost {

// A new object with its one reference for the engine; null when the ledger makes this attempt fail.
template <class Object, class... Args>
Object* HandOut(Args&&... args) {
    // The ledger is asked first, so a failing attempt runs no constructor. Detach keeps the
    // reference from being dropped when the temporary holder goes.
    return TheLedger().Fails() ? nullptr : MakeCounted<Object>(std::forward<Args>(args)...).Detach();
}

// Holds the state that lasts between calls: the transform, the open groups and the end of the last
// dashed line. Helpers such as Render and Stretch take logical coordinates and apply the transform
// themselves.
class Painter : public IPainter, public CountedObject<Painter> {
public:
    // Each throws when there cannot be such a painter.
    explicit Painter(HDC context);
    explicit Painter(HWND window);
    Painter(Size size, LayerMode mode);

    // Remains the property of whoever supplied it, so a caller must not release it.
    HDC Context() const { return context_; }
    // Checked by the table's drawing slots only; a direct call of WriteInBox does not ask.
    bool IsMuted() const { return backend_->IsMuted(); }
    // Null unless the painter has a bitmap of its own.
    IPicture* NewPicture() const;
    void WriteInBox(std::wstring_view text, const FontSettings& font, const CTextFormatRecord& format,
                    const RectF& box);

private:
    using PenRecord = painter::Pen;
    using Brush = painter::Brush;
    using Fill = painter::Fill;
    using Format = painter::Format;
    using Points = painter::Points;
    using Box = painter::Box;

    // ReleaseDC needs the window as well as the context, so the deleter carries it. unique_ptr
    // does not call it for a null context.
    struct WindowReleaser {
        HWND window;
        void operator()(HDC context) const { ReleaseDC(window, context); }
    };

    // Where a dashed line ended, and how far into its pattern.
    struct DashEnd {
        // In logical coordinates. The next dashed line carries on the pattern if it starts within
        // one unit of this point.
        PointF point;
        // In device units: a line of length 10 from phase 0 under a magnification of 2 leaves 20.
        double phase = 0;
    };

    void Start(HDC context);
    static const Slot* Slots();

    // painter.cpp
    void BeginGroup();
    void EndGroup();
    void EndPaint();
    Bool GetTransform(Matrix3* transform) const;
    void Clip(Shape shape, ClipMode mode);
    void SetClipRect(Box box, ClipMode mode);
    void SetClipRoundRect(const RectF* box, double radiusX, double radiusY, ClipMode mode, void*);
    void ClipPath(const CPathRecord* path, ClipMode mode, void*);
    void ClipEllipse(Box box, ClipMode mode);
    void ClipDevicePolygon(Points corners, int32_t count, ClipMode mode);

    // painter_shapes.cpp
    void DrawLine(PenRecord pen, const Point* from, const Point* to);
    void FillRectangle(Brush brush, Box box);
    void DrawRectangle(Brush brush, PenRecord pen, Box box);
    void DrawRoundRect(Brush brush, PenRecord pen, const RectF* box, double radius);
    void FillRectStyled(const CRectStyleRecord* style, Box box);
    void DrawPolygonOutline(PenRecord pen, Points corners, int32_t count);
    void FillPolygon(Brush brush, PenRecord pen, Points corners, int32_t count);
    void FillPolygonEx(Brush brush, PenRecord pen, Points corners, int32_t count, Fill fill);
    // There is no count: both arrays must hold three entries.
    void FillShadedTriangle(Points corners, const Colour* colours, uint8_t alpha);
    void DrawEllipseOutline(PenRecord pen, const RectF* box);
    void DrawEllipse(Brush brush, PenRecord pen, const RectF* box);
    // The points give directions only and need not lie on the ellipse. Two points on the same
    // radius give the whole ellipse.
    void DrawArc(PenRecord pen, Box box, const Point* from, const Point* to);
    void FillSector(Brush brush, PenRecord pen, Box box, const Point* from, const Point* to);
    // Angles count from 12 o'clock. From three quarters of a turn to one quarter, the sweep wraps
    // round to half a turn.
    void FillSectorStyled(const CRectStyleRecord* style, PenRecord pen, const Point* centre, int32_t radius,
                          double start, double end);
    void DrawPolyBezier(PenRecord pen, Points curve, int32_t count);
    void FillBezierArea(Brush brush, const Point* baseStart, const Point* baseEnd, Points curve, int32_t count,
                        Fill fill);
    // The second curve is run backwards before the first is added, so the two join end to end;
    // both have `count` points.
    void FillBezierBand(Brush brush, Points first, Points second, int32_t count, Fill fill);
    void StrokePath(PenRecord pen, const CPathRecord* path);
    void FillPath(Fill fill, const CPathRecord* path);

    // A fill takes precedence over the brush.
    Paint PaintFor(Brush brush, Fill fill) const;
    // The half pixel is added after the transform, so it is not magnified. A pen of width 3 is
    // shifted, one of width 2 is not.
    Matrix3 OntoPixelCentres(const std::optional<Pen>& pen) const;
    // With a pen and a pixel backend, a 10 by 5 box becomes 9 by 4.
    RectF OutlineOf(const RectF& box, const std::optional<Pen>& pen) const;
    // Fills before it strokes, so the outline lies on top.
    void Render(Shape shape, const Matrix3& toDevice, const Paint& paint, bool antialias,
                const std::optional<Pen>& pen = std::nullopt);
    void RenderThroughPixels(Shape shape, const Paint& paint, PenRecord pen, bool antialias);

    // painter_text.cpp
    void DrawTextBlock(IFont* font, Format format, const wchar_t* text, Box box);
    void DrawTextInBox(const wchar_t* text, IFont* font, const CTextBrushRecord* brush, Format format, const RectF* box,
                       void*);
    void DrawTextAt(IFont* font, Format format, const wchar_t* text, const Point* anchor, Box clip);
    void GetTextExtent(IFont* font, Format, Box, const wchar_t* text, Size* size, void*) const;
    ITextLayout* NewTextLayout(const wchar_t* text, void*, IFont* font, Format format, void*) const;

    Size Measure(std::wstring_view text, const FontSettings& font) const;
    // `alignment` is the point of the text that lies on the anchor: (0, 0) its top left corner, (1, 1) the opposite.
    void Write(std::wstring_view text, const FontSettings& font, const CTextFormatRecord& format, PointF anchor,
               PointF alignment);

    // painter_pictures.cpp
    void DrawPicturePart(IPicture* picture, IPictureDesc*, Box source, Box destination);
    void DrawPictureInBox(IPicture* picture, IPictureDesc* description, const RectF* box);
    void DrawPicture(IPicture* picture, IPictureDesc* description, const CImageDrawOptions* options, Box box, void*);

    // `part` is in pixels of the image, `box` in logical coordinates. The other two ways of
    // drawing a picture end here too.
    void Stretch(const Image& image, const Rect& part, const RectF& box);
    void StretchBetweenInsets(const Image& image, const CImageDrawOptions& options, const RectF& box);
    void Repeat(const Image& image, const RectF& box);

    // This and windowContext_ are declared before backend_, so the backend is destroyed while the
    // context it draws on still exists.
    std::optional<Canvas> canvas_;
    bool keepsAlpha_ = false;
    std::unique_ptr<HDC__, WindowReleaser> windowContext_;
    // Not owned through this member: it belongs to canvas_, windowContext_ or the caller.
    HDC context_ = nullptr;
    std::unique_ptr<Backend> backend_;

    Matrix3 transform_;
    std::vector<Matrix3> savedTransforms_;  // one for each open group
    // Neither groups nor a new transform reset it.
    DashEnd dashEnd_;
};

}  // namespace qelmar::devhost
