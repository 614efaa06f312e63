/*
 * Routes the engine's calls on a table of slots to a painter, which turns them into clips, fills,
 * strokes, text and images for one backend. Each constructor obtains a device context and passes
 * it to Start, which sets the table and picks the backend, so no slot can be used earlier. Drawing
 * slots do nothing while the backend is muted, but slots that change clip or transform still run,
 * so groups stay balanced. The transform is kept here and applied to shapes before the backend
 * sees them, while the clip is kept by the backend; BeginGroup and EndGroup save and restore the
 * two together.
 */
#include "devhost/painter/painter.h"

#include <stdexcept>

#include "devhost/painter/painting_service.h"
#include "devhost/painter/picture.h"
#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

// True for a memory context or a raster display whose logical unit is one pixel. A printer, a
// metafile or another mapping mode gives false, and Start then takes the vector backend.
bool TakesPixels(HDC context) {
    const DWORD type = GetObjectType(context);
    const bool display = type == OBJ_MEMDC || (type == OBJ_DC && GetDeviceCaps(context, TECHNOLOGY) == DT_RASDISPLAY);
    return display && GetMapMode(context) == MM_TEXT;
}

// A body that is passed over when drawing has no effect.
template <auto Member>
constexpr auto Drawing = [](Painter& self, auto... args) {
    if (!self.IsMuted()) (self.*Member)(args...);
};

// One object with three interfaces, each with its own table pointer, so that the device and the
// vector target can be handed out as the surface itself.
class Surface : public ISurface, public ISurfaceDevice, public IVectorTarget, public CountedObject<Surface> {
public:
    explicit Surface(Painter& painter) : CountedObject("surface"), painter_(Share(&painter)) {
        // The tables are built once and shared by all surfaces, so their functions capture nothing
        // and get the surface as an argument. While PlainSurfaces is in force, the vector target
        // and the picture fitter are answered with null.
        static const auto kSurface =
            Table<Surface, 8>()
                .AddCounting<ISurface>()
                .Add(surface::pGetDevice, [](Surface& self) { return &self; })
                .Add(surface::pGetVectorTarget,
                     [](Surface& self) { return PlainSurfaces::InForce() ? nullptr : &self; })
                .Add(surface::pGetImage, [](Surface& self) { return self.painter_->NewPicture(); })
                .Add(surface::pGetPictureFitter,
                     [](Surface& self) { return PlainSurfaces::InForce() ? nullptr : &self; });
        static const auto kDevice = Table<Surface, 2>().Add(surface_device::GetDeviceContext,
                                                            [](Surface& self) { return self.painter_->Context(); });
        static const auto kVectorTarget = Table<Surface, 6>().Add(vector_target::bNeedsUnalignedText, Answer<0>);
        ISurface::table = kSurface.Slots();
        ISurfaceDevice::table = kDevice.Slots();
        IVectorTarget::table = kVectorTarget.Slots();
    }

private:
    // The slots reach the painter's context and canvas through this after pGetSurface has
    // returned.
    HostRef<Painter> painter_;
};

}  // namespace

// The context stays the caller's: windowContext_ remains empty, so nothing is released here.
Painter::Painter(HDC context) : CountedObject("painter") { Start(context); }

// A failed GetDC leaves null, which Start turns into an exception. If Start throws, the members
// already built are destroyed, and with them a context that was obtained.
Painter::Painter(HWND window) : CountedObject("painter"), windowContext_(GetDC(window), {window}) {
    Start(windowContext_.get());
}

// keepsAlpha_ is set before the body runs, as it chooses between an empty and a white background.
Painter::Painter(Size size, LayerMode mode) : CountedObject("painter"), keepsAlpha_(mode == LayerMode::Transparent) {
    Start(canvas_.emplace(size, keepsAlpha_ ? 0 : kOpaqueWhite).Context());
}

void Painter::Start(HDC context) {
    if (!context) throw std::invalid_argument("no device context");
    table = Slots();
    context_ = context;
    // A recording backend, if there is one, takes precedence whatever the context is.
    backend_ = MakeRecordingBackend();
    if (!backend_) backend_ = TakesPixels(context) ? MakeRasterBackend(context) : MakeVectorBackend(context);
}

// Operations wrapped in Drawing are skipped while muted; those wrapped in Method, such as clips
// and text extents, are not.
const Slot* Painter::Slots() {
    static const auto kTable =
        Table<Painter, painter::kOperationCount>()
            .AddCounting<IPainter>()
            .Add(painter::BeginPaint, Method<&Painter::BeginGroup>)
            .Add(painter::EndPaint, Method<&Painter::EndPaint>)
            .Add(painter::BeginGroup, [](Painter& self, int32_t, void*) { self.BeginGroup(); })
            .Add(painter::EndGroup, Method<&Painter::EndGroup>)
            .Add(painter::SetTransform, [](Painter& self, const Matrix3* transform) { self.transform_ = *transform; })
            .Add(painter::bGetTransform, Method<&Painter::GetTransform>)
            .Add(painter::SetClipRect, Method<&Painter::SetClipRect>)
            .Add(painter::SetClipRoundRect, Method<&Painter::SetClipRoundRect>)
            .Add(painter::ClipEllipse, Method<&Painter::ClipEllipse>)
            .Add(painter::ClipPath, Method<&Painter::ClipPath>)
            .Add(painter::DrawPolygon, Method<&Painter::ClipDevicePolygon>)
            .Add(painter::DrawLine, Drawing<&Painter::DrawLine>)
            .Add(painter::FillRectangle, Drawing<&Painter::FillRectangle>)
            .Add(painter::DrawRectangle, Drawing<&Painter::DrawRectangle>)
            .Add(painter::DrawRoundRect, Drawing<&Painter::DrawRoundRect>)
            .Add(painter::FillRectStyled, Drawing<&Painter::FillRectStyled>)
            .Add(painter::DrawPolygonOutline, Drawing<&Painter::DrawPolygonOutline>)
            .Add(painter::FillPolygon, Drawing<&Painter::FillPolygon>)
            .Add(painter::FillPolygonEx, Drawing<&Painter::FillPolygonEx>)
            .Add(painter::FillShadedTriangle, Drawing<&Painter::FillShadedTriangle>)
            .Add(painter::DrawEllipseOutline, Drawing<&Painter::DrawEllipseOutline>)
            .Add(painter::DrawEllipse, Drawing<&Painter::DrawEllipse>)
            .Add(painter::DrawArc, Drawing<&Painter::DrawArc>)
            .Add(painter::FillSector, Drawing<&Painter::FillSector>)
            .Add(painter::FillSectorStyled, Drawing<&Painter::FillSectorStyled>)
            .Add(painter::DrawPolyBezier, Drawing<&Painter::DrawPolyBezier>)
            .Add(painter::FillBezierArea, Drawing<&Painter::FillBezierArea>)
            .Add(painter::FillBezierBand, Drawing<&Painter::FillBezierBand>)
            .Add(painter::StrokePath, Drawing<&Painter::StrokePath>)
            .Add(painter::FillPath, Drawing<&Painter::FillPath>)
            .Add(painter::DrawTextBlock, Drawing<&Painter::DrawTextBlock>)
            .Add(painter::DrawTextInBox, Drawing<&Painter::DrawTextInBox>)
            .Add(painter::DrawTextAt, Drawing<&Painter::DrawTextAt>)
            .Add(painter::DrawPicturePart, Drawing<&Painter::DrawPicturePart>)
            .Add(painter::DrawPictureInBox, Drawing<&Painter::DrawPictureInBox>)
            .Add(painter::DrawPicture, Drawing<&Painter::DrawPicture>)
            .Add(painter::pCreateFont, [](Painter&) { return HandOut<Font>(); })
            .Add(painter::GetTextExtent, Method<&Painter::GetTextExtent>)
            .Add(painter::pCreateTextLayout, Method<&Painter::NewTextLayout>)
            .Add(painter::pMakeLayer,
                 [](Painter&, const Size* size, LayerMode mode) { return HandOut<Painter>(*size, mode); })
            .Add(painter::pGetPicture, Method<&Painter::NewPicture>)
            .Add(painter::pGetSurface, [](Painter& self) { return HandOut<Surface>(self); });
    return kTable.Slots();
}

IPicture* Painter::NewPicture() const { return canvas_ ? HandOut<Picture>(canvas_->Snapshot(keepsAlpha_)) : nullptr; }

void Painter::BeginGroup() {
    backend_->SaveClip();
    savedTransforms_.push_back(transform_);
}

void Painter::EndGroup() {
    // Without this check an EndGroup too many would restore a clip that was never saved. The
    // stack's size counts the open saves of the backend as well.
    if (savedTransforms_.empty()) return;
    backend_->RestoreClip();
    transform_ = savedTransforms_.back();
    savedTransforms_.pop_back();
}

// Closes each group still open, not just the one from BeginPaint: after BeginPaint and BeginGroup
// it calls EndGroup twice.
void Painter::EndPaint() {
    while (!savedTransforms_.empty()) EndGroup();
}

Bool Painter::GetTransform(Matrix3* transform) const {
    *transform = transform_;
    return true;
}

// The shape is transformed now, so a later SetTransform does not move a clip already set.
void Painter::Clip(Shape shape, ClipMode mode) { backend_->Clip(Transformed(std::move(shape), transform_), mode); }

void Painter::SetClipRect(Box box, ClipMode mode) {
    // The size is tested as given: a box with a zero or negative side becomes an empty shape and
    // is not turned round.
    Clip(box->width > 0 && box->height > 0 ? RectangleShape(Real(*box)) : Shape(), mode);
}

void Painter::SetClipRoundRect(const RectF* box, double radiusX, double radiusY, ClipMode mode, void*) {
    Clip(RoundRectangleShape(Normalised(*box), radiusX, radiusY), mode);
}

// As with GDI's regions, the ellipse is a pixel smaller than its box, and runs through the centres of the outer pixels.
void Painter::ClipEllipse(Box box, ClipMode mode) {
    // A box at x = 10 of width 20 gives an ellipse from 10.5 to 28.5.
    const RectF outer = Normalised(Real(*box));
    Clip(EllipseShape({outer.x + 0.5, outer.y + 0.5, outer.width - 2, outer.height - 2}), mode);
}

void Painter::ClipPath(const CPathRecord* path, ClipMode mode, void*) { Clip(PathShape(*path), mode); }

// These corners are device coordinates. They are taken back to logical ones and go straight to the
// backend, because Clip would apply transform_ to them as well. With a window origin of 10 in
// MM_TEXT, device x = 5 becomes 15.
void Painter::ClipDevicePolygon(Points corners, int32_t count, ClipMode mode) {
    std::vector<Point> logical;
    for (const Point corner : Elements(corners, count)) {
        POINT point = {corner.x, corner.y};
        DPtoLP(context_, &point, 1);  // a WMF knows no device, and leaves the point as it is
        logical.push_back({point.x, point.y});
    }
    backend_->Clip(Transformed(PolygonShape(logical), {}), mode);
}

}  // namespace qelmar::devhost
