/*
 * Shows one chart on a canvas in memory, with or without a window, and plays the user towards it.
 * The chart calls back through three tables: the control's operations, the zoom listener and the
 * tooltip owner. Create and Show close the chart before, take a new one from the manager and bind
 * it; Paint makes the chart draw on the canvas. Hover, Drag, PressKey and Resize go through Relay,
 * which offers a message to the chart first and to the control's own zooming second.
 */
#include "devhost/control/chart_control.h"

#include <windowsx.h>

#include "devhost/allocator.h"
#include "devhost/control/control_window.h"
#include "devhost/control/zoom.h"
#include "devhost/host.h"
#include "devhost/painter/painting_service.h"
#include "qelmar/settings.h"
#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

constexpr size_t kControlOperationCount = 31;
constexpr int32_t kAnimationSteps = 12;
constexpr int32_t kLeastZoomDrag = 8;  // pixels

// x goes into the low 16 bits and y into the high ones, as Windows sends them: (300, 200) is 200 *
// 65,536 + 300 = 13,107,500. Relay unpacks them with their sign.
intptr_t MouseParameter(Point pixel) { return MAKELPARAM(pixel.x, pixel.y); }

template <auto Field>
constexpr auto kRead = [](ChartControl& self, auto...) { return self.*Field; };

}  // namespace

HostRef<IManager> ManagerOf(Host& host) {
    auto* proxy = static_cast<IServiceProxy*>(host.library[exports::pQueryProxy](Proxy::Services));
    // Without a manager, Create and Show leave the control empty.
    if (!proxy) return nullptr;
    auto manager = Adopt(service_proxy::pGetManagerInterface(proxy, host.program->Instance()));
    service_proxy::Destroy(proxy);
    return manager;
}

ChartControl::ChartControl(Host& host, Size size)
    : CountedObject("chart control"), host_(host), manager_(ManagerOf(host)), canvas_(std::make_unique<Canvas>(size)) {
    static const auto tooltips = Table<ChartControl, 3>().AddCounting<ITooltipOwner>().Add(
        tooltip_owner::SetText, [](ChartControl& self, const wchar_t* text) { self.tooltipText = text; });
    // Each base has a table pointer of its own, so the name of the base has to say which is meant.
    IHostControl::table = ControlOperations();
    IRangeListener::table = ZoomOperations();
    ITooltipOwner::table = tooltips.Slots();
}

ChartControl::~ChartControl() = default;

const Slot* ChartControl::ControlOperations() {
    using Self = ChartControl;
    constexpr auto window = [](Self& self, auto...) { return self.Window(); };
    static const auto table =
        Table<Self, kControlOperationCount>()
            .AddCounting<IHostControl>()
            .Add(control::AttachInterface, Method<&Self::Attach>)
            .Add(control::GetWindow, window)
            .Add(control::GetHandle, window)
            .Add(control::pGetDrawWindow, window)
            .Add(control::GetSize,
                 [](Self& self, Size* out) {
                     *out = self.canvas_->GetSize();
                     return true;
                 })
            .Add(control::bIsReady, kRead<&Self::ready>)
            .Add(control::Refresh, Method<&Self::Refresh>)
            .Add(control::BeginDraw, Method<&Self::BeginDraw>)
            .Add(control::GetPainter, Method<&Self::NewPainter>)
            .Add(control::pBeginMouseDraw, [](Self& self, auto...) { return self.canvas_->Context(); })
            .Add(control::AfterPaint,
                 [](Self& self, IChart*) {
                     ++self.paintCount;
                     if (self.afterPaint) self.afterPaint();
                 })
            .Add(control::GetPersistenceBase,
                 [](Self& self, wchar_t** out) {
                     // On entry the holder must have null or a string block: the new text goes in
                     // first, then the old one is released.
                     ReleaseStringBlock(std::exchange(*out, HostString(self.persistenceBase).Detach()));
                 })
            .Add(control::dGetZoom, kRead<&Self::scale>)
            .Add(control::nGetZoomMode, kRead<&Self::zoomMode>)
            .Add(control::GetScaleFactors,
                 [](Self& self, int32_t, double* x, double* y) {
                     *x = *y = self.scale;
                     return true;
                 })
            .Add(control::bAllowsDepthClip, kRead<&Self::allowsDepthClip>)
            .Add(control::bAllowsScrollStrips, kRead<&Self::allowsScrollStrips>)
            .Add(control::bDrawsCellShapes, kRead<&Self::drawsCellShapes>)
            .Add(control::bGetAnimation, kRead<&Self::animates>)
            .Add(control::SetAnimation, [](Self& self, Bool on) { self.animates = on; })
            .Add(control::StartAnimation, Method<&Self::StartAnimation>)
            .Add(control::bTooltipLabelMode, kRead<&Self::tooltipLabelMode>)
            .Add(control::pGetTooltipOwner,
                 [](Self& self) { return self.ownsTooltips && !TheLedger().Fails() ? Share(&self).Detach() : nullptr; })
            .Add(control::bHasOption, [](Self&, ControlOption option) { return option == ControlOption::Crosshair; })
            .Add(control::bGetOption, [](Self& self, ControlOption option) { return self.options.at(size_t(option)); })
            .Add(control::SetOption,
                 [](Self& self, ControlOption option, Bool on) { self.options.at(size_t(option)) = on; });
    return table.Slots();
}

const Slot* ChartControl::ZoomOperations() {
    using Self = ChartControl;
    static const auto table =
        Table<Self, 5>()
            .Add(range_listener::SetHorizontalZoom,
                 [](Self& self, Bool on) { self.EnableZoom(self.horizontalZoom, &CParamRecord::stripHeight, on); })
            .Add(range_listener::SetVerticalZoom,
                 [](Self& self, Bool on) { self.EnableZoom(self.verticalZoom, &CParamRecord::stripWidth, on); })
            .Add(range_listener::SetXRange,
                 [](Self& self, double a, double b) {
                     self.horizontalZoom.range = {a, b};
                     // Only the horizontal range reports a scroll; the vertical one is just noted.
                     if (self.onScroll) self.onScroll();
                 })
            .Add(range_listener::SetYRange,
                 [](Self& self, double a, double b) {
                     self.verticalZoom.range = {a, b};
                 })
            .Add(range_listener::ResetZoom, Method<&Self::ResetZoom>);
    return table.Slots();
}

void ChartControl::Create(const std::wstring& name, ChartType type) {
    // The old chart goes first, so a failed creation leaves the control empty.
    Close();
    if (manager_) chart_ = Adopt(manager::pCreateChart(manager_, name.c_str(), type, 0));
    if (chart_) Bind();
}

bool ChartControl::Show(const std::wstring& name) {
    Close();
    if (manager_) chart_ = Adopt(manager::pGetChartByName(manager_, name.c_str()));
    // By now the previous chart is closed, so a false answer also means an empty control.
    if (!chart_) return false;
    Bind();
    Paint();
    return true;
}

void ChartControl::Bind() {
    chart::SetZoomObject(chart_, this);
    chart::bSetDisplayImage(chart_, this);
    chart::PaintNow(chart_, host_.program->callInterface, nullptr, nullptr);
}

void ChartControl::Attach(IChart* chart) {
    if (ended_) return;
    // A chart attached here before stops reporting to this control, but the one in chart_ stays
    // bound.
    if (attached_ && attached_ != chart_) chart::SetZoomObject(attached_, nullptr);
    attached_ = Share(chart);
    if (!chart) return;
    chart::SetZoomObject(chart, this);
    // The strip is a setting of the chart, so a zoom switched on earlier has to be written into
    // the new one.
    if (horizontalZoom.enabled) EnableZoom(horizontalZoom, &CParamRecord::stripHeight, true);
    if (verticalZoom.enabled) EnableZoom(verticalZoom, &CParamRecord::stripWidth, true);
}

void ChartControl::Close() {
    // The local reference keeps the chart alive through these calls, even if one of them makes the
    // control drop its own.
    if (const auto chart = Share(Chart())) {
        chart::SetZoomObject(chart, nullptr);
        chart::ResetDisplay(chart, false);
        chart::DetachDisplay(chart);
    }
    attached_.Reset();
    // Detach hands the reference over to the manager, so that chart_ does not release it a second
    // time.
    if (chart_) manager::ReleaseChart(manager_, chart_.Detach());
}

void ChartControl::End() {
    Close();
    // From here on Attach ignores whatever it is given.
    ended_ = true;
    CloseWindow();
}

void ChartControl::OpenWindow(const std::wstring& title) {
    window_ = std::make_unique<ControlWindow>(*this, title, canvas_->GetSize());
}

void ChartControl::CloseWindow() { window_.reset(); }

void ChartControl::PrepareForUser() {
    // A request for the tooltip owner is answered with null from now on. The zooms are only
    // flagged here: Attach writes their strips into the next chart.
    ownsTooltips = false;
    allowsScrollStrips = horizontalZoom.enabled = verticalZoom.enabled = true;
}

HWND ChartControl::Window() const { return window_ ? window_->Handle() : nullptr; }

void ChartControl::Paint() {
    const auto chart = Share(Chart());
    // A refresh asked for during painting comes back here, and painting_ ends the recursion. It is
    // set only when there is a chart, because this return would not clear it.
    if (!chart || std::exchange(painting_, true)) return;
    // Code run by the painting may release the control, whose members are used below.
    const auto keepAlive = Share(this);
    chart::PaintWithHost(chart, host_.program ? host_.program->callInterface.Get() : nullptr, nullptr, nullptr);
    painting_ = false;
    // Later just invalidates the window, while Now would call Paint again without end.
    Refresh(Redraw::Later);
}

void ChartControl::Refresh(Redraw redraw) {
    if (redraw == Redraw::Now) {
        Paint();
    } else if (Window()) {
        InvalidateRect(Window(), nullptr, FALSE);
    }
}

void ChartControl::BeginDraw() {
    // Whatever beforePaint draws on the canvas is wiped by the white fill.
    if (beforePaint) beforePaint();
    PatBlt(canvas_->Context(), 0, 0, canvas_->GetSize().width, canvas_->GetSize().height, WHITENESS);
}

IPainter* ChartControl::NewPainter() const {
    return painting_service::pMakePainter(MakePaintingService(), canvas_->Context(), PainterTarget::DeviceContext);
}

void ChartControl::Resize(Size size) {
    if (!IsBitmapSize(size) || size == canvas_->GetSize()) return;
    canvas_ = std::make_unique<Canvas>(size);
    if (window_) window_->SetClientSize(size);  // its own WM_SIZE finds the canvas of that size already
    // The control paints only if the chart has not handled the new size.
    if (!Relay(WM_SIZE, SIZE_RESTORED, MAKELPARAM(size.width, size.height))) Paint();
}

bool ChartControl::Relay(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    const auto chart = Share(Chart());
    if (!chart) return false;
    const auto keepAlive = Share(this);
    // In scene state zero the chart gets the move twice: here and in OnWindowMessage below.
    if (message == WM_MOUSEMOVE && !chart::nGetSceneState(chart)) chart::OnMouseMove(chart, wParam, lParam);
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
        chart::RelayToTooltip(chart, Window(), message, wParam, lParam);
    }
    Bool handled = false;
    chart::OnWindowMessage(chart, Window(), message, wParam, lParam, &handled);
    // The coordinates are unpacked from any message, a key's too, but FollowMouse acts on mouse
    // messages only.
    if (!handled) FollowMouse(message, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    return handled;
}

void ChartControl::FollowMouse(uint32_t message, Point pixel) {
    const bool zooms = (horizontalZoom.enabled || verticalZoom.enabled) && HasAxes(Chart());
    switch (message) {
        case WM_MOUSEMOVE:
            mouse_ = pixel;
            if (zoomStart_ || HasCrosshair()) Refresh(Redraw::Later);
            break;
        case WM_LBUTTONDOWN:
            if (zooms) zoomStart_ = pixel;
            break;
        case WM_LBUTTONUP:
            // The start is cleared even if zooming was switched off meanwhile, so that it cannot
            // serve a later release.
            if (const auto start = std::exchange(zoomStart_, std::nullopt); start && zooms) ZoomInto(*start, pixel);
            break;
        // Windows sends down, up, double click, up. The last up finds no start and so does not
        // zoom.
        case WM_LBUTTONDBLCLK:
            if (!zooms) break;
            ResetZoom();
            // ResetZoom only forgets the ranges held here, so the axes of the chart need a reset
            // of their own.
            for (const Axis axis : {Axis::Category, Axis::Value}) chart::ResetAxisBounds(Chart(), axis);
            Paint();
    }
}

// A flat box leaves the other axis as it is.
void ChartControl::ZoomInto(Point from, Point to) {
    // Each direction is judged by itself: from (100, 100) to (200, 105), the width of 100 zooms
    // and the height of 5 does not.
    if (horizontalZoom.enabled && std::abs(to.x - from.x) >= kLeastZoomDrag) {
        ZoomBetween(Chart(), Direction::Horizontal, from.x, to.x);
    }
    if (verticalZoom.enabled && std::abs(to.y - from.y) >= kLeastZoomDrag) {
        ZoomBetween(Chart(), Direction::Vertical, from.y, to.y);
    }
    // A short drag repaints though it zooms nothing; a plain click does not.
    if (from != to) Paint();
}

bool ChartControl::Choose(MenuId command) {
    const auto chart = Share(Chart());
    return chart && chart::bRunMenuCommand(chart, Window(), command);
}

void ChartControl::Hover(Point pixel) { Relay(WM_MOUSEMOVE, 0, MouseParameter(pixel)); }

void ChartControl::Drag(Point from, Point to) {
    // The pointer arrives before the button goes down. With both points equal, the drag is a
    // click.
    Hover(from);
    Relay(WM_LBUTTONDOWN, MK_LBUTTON, MouseParameter(from));
    if (to != from) Relay(WM_MOUSEMOVE, MK_LBUTTON, MouseParameter(to));
    Relay(WM_LBUTTONUP, 0, MouseParameter(to));
}

void ChartControl::PressKey(uint32_t key) {
    Relay(WM_KEYDOWN, key, 0);
    Relay(WM_KEYUP, key, 0);
}

void ChartControl::StartAnimation() {
    if (!Chart()) return;
    chart::SetAnimationStepCount(Chart(), kAnimationSteps);
    // Zero is a running animation; an empty animationStep_ is none.
    animationStep_ = 0;
    if (window_) window_->StartFrames();
    StepAnimation();
}

bool ChartControl::StepAnimation() {
    if (!animationStep_ || !Chart()) return false;
    const auto keepAlive = Share(this);
    // A Direct3D chart plays an introduction of its own.
    if (!chart::bIs2DClass(Chart())) animationStep_ = kAnimationSteps;
    chart::SetAnimationStep(Chart(), *animationStep_);
    // Steps 0 to 12 are painted, so a 2D chart gets 13 pictures. After step 12 the counter reaches
    // 13 and is emptied; a Direct3D chart starts at 12 and is done after one.
    if (++*animationStep_ > kAnimationSteps) animationStep_.reset();
    Paint();
    return IsAnimating();
}

// A zoom that is on has a scroll strip, for which the chart leaves room.
void ChartControl::EnableZoom(Zoom& zoom, int32_t CParamRecord::*strip, bool on) {
    zoom.enabled = on;
    // Switching one zoom off does not take the permission back, as the other may still be on.
    allowsScrollStrips |= on;
    CParamRecord* settings = nullptr;
    // Without a chart just the flags are set, and Attach catches up on the strip later.
    if (Chart() && chart::bGetParams(Chart(), &settings)) settings->*strip = on ? kStripThickness : 0;
}

void ChartControl::ResetZoom() {
    // Just the remembered ranges go: the zooms stay enabled, and the chart is not told.
    horizontalZoom.range.reset();
    verticalZoom.range.reset();
}

}  // namespace qelmar::devhost
