// From a paint to a frame.
#include "render3d/direct3d/d3d_graph.h"

#include "drawing/colours.h"
#include "drawing/geometry.h"
#include "drawing/painting.h"
#include "model/host_context.h"
#include "presentation/chart_frame.h"
#include "presentation/display.h"
#include "presentation/legend.h"
#include "presentation/placement.h"
#include "presentation/text.h"
#include "render3d/direct3d/device/frame_copy.h"
#include "render3d/direct3d/device/renderer.h"
#include "render3d/direct3d/frame_layout.h"
#include "render3d/direct3d/scene/fit.h"
#include "render3d/direct3d/scene/solids.h"
#include "runtime/errors/messages.h"

namespace qelmar {
namespace {

constexpr Colour kButtonFace = 0xF2000000;
constexpr uint8_t kDefaultAlpha = 100;
constexpr double kDefaultElevation = -0.3490658700466156;  // 20 degrees from above
constexpr int32_t kFitMargin = 5;

Vector3f LightSource(const CViewRecord& view) {
    return kSceneCentre + Vector3f{-ToScene(view.lightX), ToScene(view.lightY), 1};
}

Rect Within(const Rect& rect, Size size) {
    return {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, size.width),
            std::min(rect.bottom, size.height)};
}

}  // namespace

CD3DGraph::CD3DGraph() : background_(kButtonFace) {
    stored.view.elevation = kDefaultElevation;
    stored.chart.alpha = kDefaultAlpha;
}

CD3DGraph::~CD3DGraph() = default;

void CD3DGraph::ReleaseD3DResources() {
    renderer_.reset();
    scene_ = {};
}

CameraRig CD3DGraph::Rig() {
    return {.axesSwapped = !working.chart.categoriesHorizontal,
            .upsideDown = !working.chart.verticalRunsUp,
            .shiftX = shiftX_,
            .shiftY = shiftY_};
}

SceneFinish CD3DGraph::FinishAtRest() const {
    return {.alpha = working.chart.alpha, .bevels = direct3DOptions.bevels, .outlines = direct3DOptions.outlines};
}

void CD3DGraph::Coat(CD3DSolid& solid, int32_t colourNumber, const SceneFinish& finish) const {
    const Colour colour = nResolveColor(nGetCategoryColour(colourNumber));
    solid.bottomColour = ToArgb(colour, finish.alpha);
    solid.topColour = ToArgb(UsesGradient() ? nLightenColorHalf(colour) : colour, finish.alpha);
    solid.bevel = finish.bevels;
}

void CD3DGraph::Paint() {
    // An earlier failure that nobody took, such as that of a picture, must not cost this paint its 3D type.
    if (status == Status::DrawingFailed) status = Status::Ok;
    if (!library_.Get()) return ShowD3DMessage(message::kDirect3DUnavailable);
    const HWND window = pGetGraphWindow(*this);
    if (!window) return ShowD3DMessage(message::kDirect3DNeedsWindow);
    // The scene takes the colour that the host has painted under the chart.
    background_ = GetPixel(TargetDC(), 0, 0);
    // A window that is minimised is no reason to give up 3D.
    if (!bHasDataToDraw() || RectAt({}, ClientSize(window)).IsEmpty()) return ReleaseD3DResources();
    if (!AcquireDevice(window)) return ShowD3DMessage(message::kDirect3DDeviceFailed);

    LayOut();
    scene_ = BuildScene(FinishAtRest());
    shiftX_ = shiftY_ = 0;
    // A scene that no distance brings whole into its viewport is left out rather than cut by the picture's edge.
    if (stored.view.autoZoom && !FitScene()) scene_ = {};
    PlayIntro();
    if (CopyFrameToDC()) {
        DrawLegendOverFrame();
    } else {
        ShowD3DMessage(message::kDirect3DDeviceFailed);
    }
    // The frames of the user's next keys must not have the page's layout.
    if (display.printing) ReleaseD3DResources();
}

void CD3DGraph::ShowD3DMessage(uint32_t messageId) {
    status = Status::DrawingFailed;
    const ChartFont font = pSelectFont(*this, FontRole::Labels).In(working.Font(FontRole::Title).colour);
    const Rect drawing = GetDrawingRect(*this);
    // A font taller than the chart shows what fits of the message, and nothing beyond the chart.
    const PainterGroup clipped(Painter(), drawing);
    DrawTextInRect(*this, font, FittedText(font, MessageText(messageId), drawing.Width()), Centre(drawing),
                   TextAlign::Centre);
}

bool CD3DGraph::AcquireDevice(HWND window) {
    const int32_t samples = working.chart.antialiasing && !display.printing ? SamplesFor(GetDrawingRect(*this)) : 0;
    if (renderer_ && renderer_->Serves(window, samples)) return true;
    ReleaseD3DResources();
    renderer_ = CD3DRenderer::Create(*library_.Get(), window, samples, working.fonts);
    return renderer_ != nullptr;
}

void CD3DGraph::LayOut() {
    const Size buffer = renderer_->BackBufferSize();
    const Size client = ClientSize(pGetGraphWindow(*this));
    const auto inBuffer = [&](const Rect& rect) {
        return Rect{rect.left, rect.top, TruncatePixel(rect.right * dViewportScale(buffer.width, client.width)),
                    TruncatePixel(rect.bottom * dViewportScale(buffer.height, client.height))};
    };
    const Rect drawing = layout.frame = GetDrawingRect(*this);
    layout.plot = inBuffer(drawing);
    PlaceTitle();

    const CParamRecord& chart = working.chart;
    Rect available = drawing;
    const bool overlaid = stored.view.legendOverScene;
    const Rect area = overlaid ? drawing : GetSceneArea(chart, drawing, PlaceLegend(*this, available), layout.title);
    const bool confined =
        chart.freePlacement || chart.legendPosition != Position::None || chart.titlePosition != Position::None;
    stage_.viewport = confined && !overlaid ? Within(inBuffer(area), buffer) : RectAt({}, buffer);
}

void CD3DGraph::PlaceTitle() {
    const std::wstring& text = working.Text(TextKind::Title);
    Rect& title = layout.title = {};
    stage_.title.clear();
    if (working.chart.titlePosition == Position::None || text.empty()) return;
    // Each frame writes the title again: what the drawing cannot show is not written at all.
    const auto widthOf = [&](std::wstring_view line) { return renderer_->MeasureText(FontRole::Title, line).width; };
    if (working.chart.freePlacement) {
        title = PlaceFloatingTitle(*this);
        stage_.title = FittedLines(text, title.Width(), widthOf);
    } else {
        stage_.title = FittedLines(text, layout.plot.Width(), widthOf);
        const Size size = renderer_->MeasureText(FontRole::Title, stage_.title);
        // A title is cut to the width, but cannot be across its height: one taller than the drawing is left out, and
        // leaves the legend its room.
        if (size.height > layout.plot.Height()) {
            stage_.title.clear();
            return;
        }
        title = GetD3DTitleRect(working.chart.titlePosition, layout.plot, size, ScaledMargin(Margin::Title));
        stored.chart.titleRect = working.chart.titleRect = {title.top, title.left, title.bottom, title.right};
    }
    layout[Zone::Chart] = {0, title.top, title.right, title.bottom};
}

// Every solid and every label stays inside the viewport in which the scene is drawn.
bool CD3DGraph::FitScene() {
    const SceneExtent extent(scene_, HorizontalIf(working.chart.labelsInside),
                             [&](const std::wstring& text) { return renderer_->MeasureText(FontRole::Labels, text); });
    CameraRig rig = Rig();
    const bool fitted = qelmar::FitScene(stored.view, rig, extent, stage_.viewport, kFitMargin);
    shiftX_ = rig.shiftX;
    shiftY_ = rig.shiftY;
    return fitted;
}

void CD3DGraph::PlayIntro() {
    if (!HostContext() || !HostContext()->Application()) introShown_ = true;
    if (stored.view.intro == 0 || std::exchange(introShown_, true)) return;
    PlayIntroAnimation(
        {stored.view, FinishAtRest()}, GetTickCount,
        [&](const IntroFrame& frame) {
            return Render(BuildScene(frame.finish), frame.view, /*showsLabels=*/false) && renderer_->Present();
        },
        Sleep);
}

bool CD3DGraph::Render(const Scene& scene, const CViewRecord& view, bool showsLabels) {
    const bool titled = working.chart.titlePosition != Position::None;
    return renderer_->Render({.scene = scene,
                              .camera = SetupCamera(view, Rig()),
                              .viewport = stage_.viewport,
                              .background = background_,
                              .light = LightSource(view),
                              .title = titled ? std::wstring_view(stage_.title) : std::wstring_view(),
                              .titleCorner = {layout.title.left, layout.title.top},
                              .showsLabels = showsLabels,
                              .valueDirection = HorizontalIf(working.chart.labelsInside)});
}

// A device that cannot present is lost. The next paint makes another.
bool CD3DGraph::Present() {
    if (!renderer_->Present()) ReleaseD3DResources();
    // A frame that reached the window late would cover what GDI draws there next, which alone has the legend.
    if (renderer_) AwaitDevice(renderer_->Device());
    return renderer_ != nullptr;
}

void CD3DGraph::RenderFrame() {
    if (!renderer_) return;
    Render(scene_, stored.view, /*showsLabels=*/true);
    Present();
}

// Renders and presents the frame, too: once presented, a multisampled one cannot be read.
bool CD3DGraph::CopyFrameToDC() {
    if (!renderer_ || !Render(scene_, stored.view, /*showsLabels=*/true)) return false;
    const HWND window = pGetGraphWindow(*this);
    const HDC target = TargetDC();
    const bool copied = !target || bCopyBackBufferToDC(renderer_->Device(), window, target);
    if (!Present() || copied) return copied;
    // In the host's editor the window need not be what the screen shows at its place.
    return (!IsDesignTime() && bCopyFrontBufferToDC(renderer_->Device(), window, target)) ||
           bCopyWindowToDC(window, target);
}

void CD3DGraph::DrawLegendOverFrame() {
    Rect room = GetDrawingRect(*this);
    const int32_t titleHeight = working.chart.freePlacement ? 0 : layout.title.Height();
    if (working.chart.titlePosition == Position::Top) {
        room.top = std::min(room.top + titleHeight, room.bottom);
    } else {
        room.bottom = std::max(room.bottom - titleHeight, room.top);
    }
    DrawLegend(*this, room);
}

}  // namespace qelmar
