// The painter's common operations on values, and the guards of its bracketed ones. For the rest see qelmar/painter.h.
#pragma once

#include <span>

#include "drawing/fill_desc.h"
#include "drawing/geometry.h"
#include "drawing/path.h"
#include "drawing/pens.h"
#include "qelmar/host_ref.h"
#include "qelmar/painter.h"

namespace qelmar {

// Clips and transforms that are set while this lives end with it.
class [[nodiscard]] PainterGroup {
public:
    explicit PainterGroup(IPainter* target) : target_(Share(target)) { painter::BeginGroup(target, 0, nullptr); }
    PainterGroup(IPainter* target, const Rect& clip);
    PainterGroup(const PainterGroup&) = delete;
    PainterGroup& operator=(const PainterGroup&) = delete;
    ~PainterGroup() { painter::EndGroup(target_); }

private:
    HostRef<IPainter> target_;
};

// BeginPaint, and EndPaint when it goes.
class [[nodiscard]] PaintBracket {
public:
    explicit PaintBracket(IPainter* target) : target_(Share(target)) { painter::BeginPaint(target); }
    PaintBracket(const PaintBracket&) = delete;
    PaintBracket& operator=(const PaintBracket&) = delete;
    ~PaintBracket() { painter::EndPaint(target_); }

private:
    HostRef<IPainter> target_;
};

// Those that only draw a line skip a pen that leaves no mark.
void DrawLine(IPainter* target, const CPenRecord& pen, Point from, Point to);
void DrawPolygonOutline(IPainter* target, const CPenRecord& pen, std::span<const Point> corners);
void StrokePath(IPainter* target, const CPenRecord& pen, const CPath& path);

void FillRectangle(IPainter* target, const CBrushRecord& brush, const Rect& rect);
void DrawRectangleWithoutPen(IPainter* target, const CBrushRecord& brush, const Rect& rect);
void FillPolygon(IPainter* target, const CBrushRecord& brush, const CPenRecord& pen, std::span<const Point> corners);
void FillPolygon(IPainter* target, const CBrushRecord& brush, const CPenRecord& pen,
                 std::initializer_list<Point> corners);
void DrawEllipse(IPainter* target, const CBrushRecord& brush, const CPenRecord& pen, const RectF& box);
void FillPath(IPainter* target, const CFillDesc& fill, const CPath& path);

void ClipToRect(IPainter* target, const Rect& rect);
void ClipToPath(IPainter* target, const CPath& path);

// What a painter's surface can do. All false when it has none.
struct SurfaceTraits {
    bool hasDevice = false;
    bool isVector = false;
    bool needsUnalignedText = false;
    bool fitsTurnedPictures = false;
};

SurfaceTraits GetSurfaceTraits(IPainter* target);

}  // namespace qelmar
