// The window messages that the control relays to a Direct3D chart.
#include "drawing/gdi.h"
#include "drawing/painting.h"
#include "model/graph_slot.h"
#include "model/user_settings.h"
#include "presentation/display.h"
#include "presentation/export.h"
#include "presentation/hover.h"
#include "presentation/paint.h"
#include "render3d/direct3d/d3d_graph.h"
#include "render3d/direct3d/device/device.h"
#include "render3d/direct3d/device/pixel_canvas.h"
#include "runtime/scope_exit.h"

namespace qelmar {
namespace {

Steering CurrentSteering() { return GetAsyncKeyState(VK_SHIFT) < 0 ? Steering::Zoom : Steering::Turn; }

// Draws outside a paint of the whole chart.
void DrawOn(CGraph& graph, HDC target, auto draw) {
    graph.SelectPainterTarget(target, /*isDeviceContext=*/true);
    const ScopeExit releasePainter([&] { graph.AttachPainter(nullptr); });
    if (!graph.Painter()) return;
    const PaintBracket bracket(graph.Painter());
    draw();
}

}  // namespace

// A repaint calls the host, which may replace this graph: nothing of it is touched afterwards.
intptr_t CD3DGraph::OnWindowMessage(const WindowMessage& message, Bool* handled) {
    const DisplayMode mode = working.display.mode;
    switch (message.id) {
        case WM_SIZE:
            ReleaseD3DResources();
            if (mode == DisplayMode::HostControl) *handled = false;
            if (mode != DisplayMode::AutoWindow) break;
            *handled = true;
            nPaint(*slot);
            break;
        case WM_PAINT:
            if (drag_ || mode != DisplayMode::AutoWindow) break;
            *handled = true;
            PaintD3DWindow();
            break;
        case WM_KEYDOWN: OnD3DKeyDown(message.wParam); break;
        case WM_KEYUP: nPaint(*slot); break;
        case WM_LBUTTONDOWN: drag_ = {MousePixel(message.lParam), stored.view}; break;
        case WM_MOUSEMOVE: OnDrag(MousePixel(message.lParam)); break;
        case WM_LBUTTONUP: OnButtonUp(message); break;
    }
    return 0;
}

void CD3DGraph::OnD3DKeyDown(uintptr_t key) {
    static_assert(VK_UP - VK_LEFT == int(Arrow::Up) && VK_DOWN - VK_LEFT == int(Arrow::Down));
    if (key < VK_LEFT || key > VK_DOWN) return;
    const CViewRecord before = stored.view;
    const Steering steering = CurrentSteering();
    SteerByKey(stored.view, Rig(), static_cast<Arrow>(key - VK_LEFT), steering);
    ChooseSteered(before, steering);
    RenderFrame();
}

void CD3DGraph::OnDrag(Point to) {
    if (!drag_) return;
    const CViewRecord before = stored.view;
    const Steering steering = CurrentSteering();
    drag_->Steer(stored.view, Rig(), to, ClientSize(pGetGraphWindow(*this)).height, steering);
    ChooseSteered(before, steering);
    RenderFrame();
}

// Coming nearer may level the camera, which is not the user's choice of an elevation.
void CD3DGraph::ChooseSteered(const CViewRecord& before, Steering steering) {
    const uint8_t parts =
        steering == Steering::Zoom ? ChosenView::kDistance : ChosenView::kRotation | ChosenView::kElevation;
    chosenView.ChooseChanges(before, stored.view, parts);
}

// The frames of a drag went to the window alone: the control's own picture is brought up to date. That takes a whole
// paint when the device is gone, as it is after a print or a loss.
void CD3DGraph::OnButtonUp(const WindowMessage& message) {
    drag_.reset();
    const auto held = Share(slot);
    bool copied = false;
    if (const auto host = Share(pGetHostControl())) {
        const HDC target = control::pBeginMouseDraw(host, 1, message.wParam, message.lParam);
        if (held->Graph() != this) return;
        DrawOn(*this, target, [&] {
            copied = CopyFrameToDC();
            if (copied) DrawLegendOverFrame();
        });
        if (copied) control::Refresh(host, Redraw::Later);
    }
    if (!copied) nPaint(*held);
    if (held->Graph()) SaveUserSettings(*held->Graph());
}

// The frame reaches the window through the device, and the legend is drawn over it. The canvas takes what is drawn
// on the way, and is shown only when there is no frame.
void CD3DGraph::PaintD3DWindow() {
    const HWND window = pGetGraphWindow(*this);
    PAINTSTRUCT paint;
    const HDC screen = window ? BeginPaint(window, &paint) : nullptr;
    if (!screen) return;
    const ScopeExit endPaint([&] { EndPaint(window, &paint); });
    const Size size = ClientSize(window);
    const PixelCanvas canvas(size);
    if (!canvas) return;
    PatBlt(canvas.Context(), 0, 0, size.width, size.height, WHITENESS);

    if (renderer_ && bHasDataToDraw()) {
        DrawOn(*this, canvas.Context(), [&] { LayOut(); });
        scene_ = BuildScene(FinishAtRest());
        RenderFrame();
    }
    if (!renderer_ || !bHasDataToDraw()) PaintOnDevice(*this, canvas.Context(), DeviceKind::Raster);

    if (renderer_ && status != Status::DrawingFailed) {
        DrawOn(*this, screen, [&] { DrawLegendOverFrame(); });
    } else {
        BitBlt(screen, 0, 0, size.width, size.height, canvas.Context(), 0, 0, SRCCOPY);
    }
}

}  // namespace qelmar
