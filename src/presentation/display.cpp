/*
 * Chooses where a chart is shown and ties it to a host control. The setters change the stored
 * target, while the questions read the working one. bBindHostControl hands the control the
 * interface of the graph's slot and notes that in `controlBound`; DetachHostImage and
 * ReleaseOwnedInterface clear the flag and take the interface back.
 */
#include "presentation/display.h"

#include <windows.h>

#include "model/graph.h"
#include "model/graph_slot.h"
#include "presentation/end_user/chart_windows.h"
#include "presentation/tooltip.h"
#include "runtime/host_services.h"

namespace qelmar {
namespace {

// What the display mode's target answers: the automatic window itself, or the control when asked with `question`.
template <class Handle>
Handle AskTarget(const CGraph& graph, auto question) {
    const DisplayTarget& target = graph.working.display;
    // The automatic window is kept in the graph's display state, so no control is asked. In the
    // other modes, and without a control, the answer is null.
    if (target.mode == DisplayMode::AutoWindow) return graph.display.window;
    return target.mode == DisplayMode::HostControl && target.control ? question(target.control) : nullptr;
}

}  // namespace

void SetDisplayWindow(CGraph& graph, HWND parent, std::wstring_view title) {
    DisplayTarget& target = graph.stored.display;
    target.windowTitle = title;
    target.parentWindow = parent;
    target.mode = DisplayMode::AutoWindow;
}

void SetDisplayFile(CGraph& graph, DisplayMode mode, std::wstring_view fileName) {
    graph.stored.display.fileName = fileName;
    graph.stored.display.mode = mode;
}

void bSetDisplayImage(CGraph& graph, IHostControl* image) {
    DisplayTarget& target = graph.stored.display;
    // No paint would let go of a control that is replaced before its first one.
    if (!graph.working.display.control && target.control != image) DetachHostImage(graph);
    target.mode = DisplayMode::HostControl;
    target.control = Share(image);
    StoreScaleFactors(graph, image);
    bBindHostControl(graph, TooltipSetup::Later);
}

void ResetDisplayTarget(CGraphParameters& settings) {
    DisplayTarget& target = settings.display;
    target.mode = DisplayMode::None;
    target.control = nullptr;
    target.windowTitle.clear();
    target.parentWindow = nullptr;
}

// An automatic window counts only while it exists and there is an end user. A control or a file
// counts by its mode alone, and HostImage is no target here.
bool bHasDrawingTarget(const CGraph& graph) {
    switch (graph.working.display.mode) {
        case DisplayMode::AutoWindow: return Host().HasEndUser() && IsWindow(graph.display.window);
        case DisplayMode::HostControl:
        case DisplayMode::WmfFile:
        case DisplayMode::EmfFile:
        case DisplayMode::BmpFile: return true;
        default: return false;
    }
}

HWND pGetTargetWindow(const CGraph& graph) { return AskTarget<HWND>(graph, control::GetWindow); }

HWND pGetGraphWindow(const CGraph& graph) {
    return AskTarget<HWND>(graph, [](IHostControl* host) { return control::pGetDrawWindow(host, 0); });
}

void* pGetTargetWindowHandle(const CGraph& graph) { return AskTarget<void*>(graph, control::GetHandle); }

void StoreScaleFactors(CGraph& graph, IHostControl* source) {
    double x = 1;
    double y = 1;
    // Without an answer the stored zoom keeps its former values; the 1s above are not written.
    if (!source || !control::GetScaleFactors(source, 1, &x, &y)) return;
    graph.stored.zoomX = x;
    graph.stored.zoomY = y;
}

void bBindHostControl(CGraph& graph, TooltipSetup tooltip) {
    const HostRef<IHostControl> host = graph.ControlInUse();
    // Only the graph that its slot holds may bind, so a copy cannot take the control from the
    // original.
    if (!host || graph.slot->Graph() != &graph) return;
    if (!graph.display.controlBound) {
        if (!graph.slot->pGetOwnerInterface()) graph.slot->MakeOwnInterface();
        // Set before the call to the host, so a call that comes back here meanwhile does not
        // attach a second time.
        graph.display.controlBound = true;
        control::AttachInterface(host, graph.slot->pGetOwnerInterface());
    }
    if (tooltip == TooltipSetup::Now && Host().HasEndUser() && !graph.IsDesignTime() && !graph.IsSimplifiedMode()) {
        EnableTooltip(graph, host, graph.working.chart.tooltips);
    }
}

void DetachHostImage(CGraph& graph) {
    // A copy of a chart has the control in its settings too, but was never bound to it.
    const HostRef<IHostControl> host =
        std::exchange(graph.display.controlBound, false) ? graph.ControlInUse() : nullptr;
    graph.display.tooltip.reset();
    // The control was fetched above, before this line drops it from the settings, so it can still
    // be told below.
    graph.working.display.control = nullptr;
    // An unbound copy ends here and leaves the control's interface to the chart that bound it.
    if (!host) return;
    control::AttachInterface(host, nullptr);
    control::BeginDraw(host);
}

void ReleaseOwnedInterface(CGraph& graph) {
    if (!graph.slot || !graph.slot->HasOwnInterface()) return;
    graph.slot->DropOwnInterface();
    // With the flag cleared, a later bBindHostControl makes an interface and attaches it again.
    graph.display.controlBound = false;
    if (const HostRef<IHostControl> host = graph.ControlInUse()) control::AttachInterface(host, nullptr);
}

void CGraph::CloseDisplayWindows() {
    // CloseAutoWindow runs in every mode, as the mode may have changed since the window was
    // opened. It returns at once if none was.
    if (working.display.mode == DisplayMode::HostControl) DetachHostImage(*this);
    CloseAutoWindow(*this);
}

}  // namespace qelmar
