/*
 * Turns calls on values and references into the painter's calls on pointers: rectangles become
 * boxes, spans become a pointer with a saturated count, and paths become records that must not
 * outlive a change to the path. The calls that only draw a line ask LeavesMark first and send
 * nothing for a pen without one, whereas the fills always go through. Clips intersect with the one
 * in force, so a clip can only shrink the area until the enclosing PainterGroup ends.
 */
#include "drawing/painting.h"

namespace qelmar {

// The delegated constructor opens the group before the clip is set, so the clip belongs to the
// group and ends with it. The object counts as constructed from then on, so the destructor closes
// the group even if ClipToRect throws.
PainterGroup::PainterGroup(IPainter* target, const Rect& clip) : PainterGroup(target) { ClipToRect(target, clip); }

void DrawLine(IPainter* target, const CPenRecord& pen, Point from, Point to) {
    if (LeavesMark(pen)) painter::DrawLine(target, &pen, &from, &to);
}

void DrawPolygonOutline(IPainter* target, const CPenRecord& pen, std::span<const Point> corners) {
    if (LeavesMark(pen)) painter::DrawPolygonOutline(target, &pen, corners.data(), Saturate(corners.size()));
}

void StrokePath(IPainter* target, const CPenRecord& pen, const CPath& path) {
    const CPathRecord record = path.Record();
    if (LeavesMark(pen)) painter::StrokePath(target, &pen, &record);
}

void FillRectangle(IPainter* target, const CBrushRecord& brush, const Rect& rect) {
    const CRectXYWH box = ToBox(rect);
    painter::FillRectangle(target, &brush, &box);
}

void DrawRectangleWithoutPen(IPainter* target, const CBrushRecord& brush, const Rect& rect) {
    const CRectXYWH box = ToBox(rect);
    painter::DrawRectangle(target, &brush, nullptr, &box);
}

void FillPolygon(IPainter* target, const CBrushRecord& brush, const CPenRecord& pen, std::span<const Point> corners) {
    painter::FillPolygon(target, &brush, &pen, corners.data(), Saturate(corners.size()));
}

void FillPolygon(IPainter* target, const CBrushRecord& brush, const CPenRecord& pen,
                 std::initializer_list<Point> corners) {
    FillPolygon(target, brush, pen, std::span(corners));
}

void DrawEllipse(IPainter* target, const CBrushRecord& brush, const CPenRecord& pen, const RectF& box) {
    painter::DrawEllipse(target, &brush, &pen, &box);
}

void FillPath(IPainter* target, const CFillDesc& fill, const CPath& path) {
    const CPathRecord record = path.Record();
    painter::FillPath(target, fill.Record(), &record);
}

void ClipToRect(IPainter* target, const Rect& rect) {
    const CRectXYWH box = ToBox(rect);
    painter::SetClipRect(target, &box, ClipMode::Intersect);
}

void ClipToPath(IPainter* target, const CPath& path) {
    const CPathRecord record = path.Record();
    painter::ClipPath(target, &record, ClipMode::Intersect, nullptr);
}

SurfaceTraits GetSurfaceTraits(IPainter* target) {
    const HostRef<ISurface> drawnOn = Adopt(painter::pGetSurface(target));
    if (!drawnOn) return {};
    IVectorTarget* vector = surface::pGetVectorTarget(drawnOn);
    // The device and the fitter are only compared with null. The question about unaligned text is
    // put only to a surface that has a vector target.
    return {.hasDevice = surface::pGetDevice(drawnOn) != nullptr,
            .isVector = vector != nullptr,
            .needsUnalignedText = vector && vector_target::bNeedsUnalignedText(vector),
            .fitsTurnedPictures = surface::pGetPictureFitter(drawnOn) != nullptr};
}

}  // namespace qelmar
