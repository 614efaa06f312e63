// Binding a chart to its control, and painting it there.

#include "presentation/display.h"

#include "host/chart_operations/operations.h"
#include "presentation/paint.h"

namespace qelmar {
namespace {

constexpr PaintRequest kInsideControlPaint = {.refresh = false};
constexpr PaintRequest kWithoutDrawing = {.skipDrawing = true};

void SetHostObjects(CGraph& graph, ICallInterface* object, IDataEngine* engine) {
    graph.SetHostObject(object);
    graph.SetHostDataEngine(engine);
}

void PaintForControl(CGraphSlot& slot, PaintRequest request) {
    // The user's settings must be taken before the paint, or it would still work from the earlier
    // ones.
    TakeUserSettings(slot);
    pPrepareAndPaint(slot, request);
}

bool HasWindowlessControl(const CGraph* graph) {
    IHostControl* control = graph ? graph->pGetHostControl() : nullptr;
    // True only for a control that exists and has no window. Without a graph or a control the
    // answer is false, so a caller may pass a null graph.
    return control && !control::GetWindow(control);
}

void PaintWithHost(CGraphSlot& slot, ICallInterface* object, IDataEngine* engine, void*) {
    SetHostObjects(*slot.Graph(), object, engine);
    PaintForControl(slot, kInsideControlPaint);
    // The graph is fetched from the slot again, because an operation on the slot can replace it. A
    // pointer kept from before the paint could be stale.
    if (HasWindowlessControl(slot.Graph())) FallBackTo2D(slot, kInsideControlPaint);
}

void PaintNow(CGraphSlot& slot, ICallInterface* object, IDataEngine* engine, void*) {
    SetHostObjects(*slot.Graph(), object, engine);
    // Both steps carry the request to skip drawing. The fall back to 2D is called whatever the
    // control, while PaintWithHost calls it only for a control without a window.
    PaintForControl(slot, kWithoutDrawing);
    FallBackTo2D(slot, kWithoutDrawing);
}

void PaintAgain(CGraphSlot& slot) {
    PaintForControl(slot, kInsideControlPaint);
    // The second step uses the default request, not the one that turns the refresh off.
    FallBackTo2D(slot);
}

// A paint answers nothing, so want of memory is left in the status, for the language to report.
void NoteLackOfMemory(CGraphInterface& self) {
    // The graph is looked up afresh, as the failed paint may have left none.
    if (CGraph* graph = self.pGetGraph()) graph->status = Status::NotStored;
}

void ResetDisplay(CGraph& graph, Bool closeWindows) {
    // The control is the caller, and the chart's may be the last references to it.
    const auto working = graph.working.display.control;
    // Both copies are locals, so they let go of the control only when the function returns, after
    // the target is reset and the windows are closed.
    const auto stored = graph.stored.display.control;
    // Only the stored target is reset here, while DetachDisplay below resets the working one.
    ResetDisplayTarget(graph.stored);
    if (closeWindows) graph.CloseDisplayWindows();
}

void DetachDisplay(CGraph& graph) {
    // The image is detached first, while the working target is still set.
    DetachHostImage(graph);
    ResetDisplayTarget(graph.working);
    ReleaseOwnedInterface(graph);
}

bool SetDisplayImage(CGraph& graph, IHostControl* image) {
    // Without an image the display stays as it is and the answer is false. With one the answer is
    // true, whatever bSetDisplayImage returns.
    if (image) bSetDisplayImage(graph, image);
    return image != nullptr;
}

}  // namespace

void AddDisplayOperations(ChartTable& table) {
    // The paints are added through OnSlot, since they can replace the graph, and the rest mostly
    // through OnGraph. The extra function given with each paint is the one that notes want of
    // memory.
    table.Add(chart::SetHostObjects, OnGraph(Function<&SetHostObjects>))
        .Add(chart::SetZoomObject, Method<&CGraphInterface::SetRangeListener>)
        .Add(chart::SetSharedObject, Forward<&CGraph::SetSharedObject>)
        .Add(chart::SetCustomPalette, Forward<&CGraph::SetCustomPalette>)
        .Add(chart::bSetDisplayImage, OnGraph(Function<&SetDisplayImage>))
        .Add(chart::pGetHostControl, OnGraph([](CGraph& graph) { return Share(graph.pGetHostControl()).Detach(); }))
        .Add(chart::ResetDisplay, OnGraph(Function<&ResetDisplay>))
        .Add(chart::DetachDisplay, OnGraph(Function<&DetachDisplay>))
        .Add(chart::PaintWithHost, OnSlot(Function<&PaintWithHost>), Function<&NoteLackOfMemory>)
        .Add(chart::PaintNow, OnSlot(Function<&PaintNow>), Function<&NoteLackOfMemory>)
        .Add(chart::PaintAgain, OnSlot(Function<&PaintAgain>), Function<&NoteLackOfMemory>)
        .Add(chart::Repaint, OnSlot([](CGraphSlot& slot) { pPrepareAndPaint(slot); }), Function<&NoteLackOfMemory>)
        .Add(chart::SetAnimationStepCount,
             OnGraph([](CGraph& graph, int32_t count) { graph.animation.stepCount = count; }))
        .Add(chart::SetAnimationStep, Forward<&CGraph::SetAnimationStep>);
}

}  // namespace qelmar
