/*
 * Carries a request through settling the type, copying the stored settings over the working ones,
 * choosing the target and running one drawing pass. pPrepareAndPaint leads into nPaint, which
 * sends a control's drawing through bPaintHostControl to PaintPass, and files to the export
 * functions. Several steps can replace the graph in the slot, so the slot is asked again after
 * them. The working settings last until the next copy; what has to survive a paint belongs in the
 * stored ones.
 */
#include "presentation/paint.h"

#include <algorithm>

#include "drawing/painting.h"
#include "model/graph.h"
#include "model/graph_slot.h"
#include "model/point_runs.h"
#include "model/user_settings.h"
#include "presentation/display.h"
#include "presentation/effective_type.h"
#include "presentation/end_user/chart_windows.h"
#include "presentation/export.h"
#include "presentation/fonts.h"
#include "runtime/scope_exit.h"

namespace qelmar {
namespace {

constexpr int32_t kDefaultReliefDepth = 10;

bool IsSameTarget(const DisplayTarget& a, const DisplayTarget& b) {
    if (a.mode != b.mode) return false;
    if (a.mode == DisplayMode::AutoWindow) return a.parentWindow == b.parentWindow;
    // Two file targets of the same mode count as the same, whatever their names: the answer just
    // decides whether display windows are closed.
    return a.mode != DisplayMode::HostControl || a.control == b.control;
}

// Some types are others with a setting forced.
void ForceTypeSettings(CGraph& graph) {
    // The forced values go into the working settings, so the stored ones keep what was set, and
    // another type gets it back at the next paint.
    CParamRecord& chart = graph.working.chart;
    switch (chart.type) {
        case ChartType::ReliefPie:
        case ChartType::ReliefBar:
            if (graph.nGetReliefDepth() == 0) chart.reliefDepth = kDefaultReliefDepth;
            break;
        case ChartType::TwoSidedBar:
            chart.reliefDepth = 0;
            if (chart.secondaryAxisMode != SecondaryMode::BackToBack)
                chart.secondaryAxisMode = SecondaryMode::AroundLabels;
            [[fallthrough]];
        case ChartType::HorizontalBar:
        case ChartType::StackedHorizontalBar: chart.categoriesHorizontal = false; break;
        default: break;
    }
}

void TakeStoredSettings(CGraph& graph) {
    // Has to come first: the copy below makes both targets equal, and the change could no longer
    // be seen.
    if (!IsSameTarget(graph.working.display, graph.stored.display)) graph.CloseDisplayWindows();
    UseStoredSettings(graph);
}

// The chart moves into the window's control, and is a chart in a control from then on.
bool bPaintAutoWindow(CGraphSlot& slot) {
    const HostRef<IHostControl> host = AutoWindowControl(*slot.Graph());
    if (!host || !slot.Graph()) return false;
    slot.Graph()->working.display.control = nullptr;
    bSetDisplayImage(*slot.Graph(), host);
    // The control has a part in the key of the saved settings, which may ask for another class.
    TakeUserSettings(slot);
    SettleEffectiveType(slot);
    // Loading writes to the stored settings, so they are copied again before the control is bound
    // and drawn on.
    if (slot.Graph()) UseStoredSettings(*slot.Graph());
    if (slot.Graph()) bBindHostControl(*slot.Graph(), TooltipSetup::Now);
    bPaintHostControl(slot);
    return true;
}

bool PaintTarget(CGraphSlot& slot, PaintRequest request) {
    CGraph& graph = *slot.Graph();
    const std::wstring& fileName = graph.working.display.fileName;
    switch (graph.working.display.mode) {
        // Opening the window may empty the slot, so it is asked again; `graph` is not used after
        // that.
        case DisplayMode::AutoWindow: return bOpenAutoWindow(graph) && slot.Graph() && bPaintAutoWindow(slot);
        case DisplayMode::HostControl:
            bBindHostControl(graph, TooltipSetup::Now);
            return bPaintHostControl(slot, request);
        case DisplayMode::WmfFile: return bExportWMF(graph, fileName);
        case DisplayMode::EmfFile: return bExportEMF(graph, fileName);
        case DisplayMode::BmpFile: return bExportBMP(graph, fileName);
        default: return false;
    }
}

void FinishPaint(CGraph& graph, bool painted) {
    if (!painted) {
        // The next paint copies its target from the stored settings, so without this it would go
        // to the failed one again.
        ResetDisplayTarget(graph.stored);
        graph.status = Status::NoTarget;
    }
    if (!graph.firstPaintHorizontal) graph.firstPaintHorizontal = graph.working.chart.categoriesHorizontal != 0;
    graph.seriesList.ResetSeriesMarks();

    const HostRef<IHostControl> host = graph.working.display.control;
    if (IChart* chart = graph.slot->pGetOwnerInterface(); host && chart) control::AfterPaint(host, chart);
}

// The chart is still there, and the host is not asking from inside one of its passes.
bool MayPaint(const CGraphSlot& slot) { return slot.Graph() && !slot.Graph()->IsPainting(); }

// Answers the warnings that it gave rise to.
std::vector<Status> RunPass(CGraph& graph) {
    // Handed back instead of reported here, so that reporting starts when the painter's bracket is
    // closed and the graph no longer points to this vector.
    std::vector<Status> warnings;
    graph.display.warnings = &warnings;
    const ScopeExit endPass([&] { graph.display.warnings = nullptr; });
    graph.hover.pixel.reset();
    graph.RunCache().Clear();
    const PaintBracket bracket(graph.Painter());
    const FontMemory fonts(graph);
    graph.ReportDrawingWarnings();
    graph.Paint();
    // A 3D drawing that fails is drawn again in 2D, which is the same request.
    if (graph.status != Status::DrawingFailed) graph.errorReports = false;
    return warnings;
}

}  // namespace

void TakeUserSettings(CGraphSlot& slot) {
    if (!MayPaint(slot)) return;
    const ChartType given = slot.Graph()->stored.chart.type;
    LoadUserSettings(*slot.Graph());
    if (!slot.Graph()) return;
    const ChartType loaded = slot.Graph()->stored.chart.type;
    // Goes on for a changed type that has a 2D counterpart other than itself; a flat type just
    // loaded ends here.
    if (loaded == given || nTypeTo2D(loaded) == loaded) return;
    // A new class comes with a camera of its own, and the saved one is meant for it.
    const CViewRecord view = slot.Graph()->stored.view;
    SettleEffectiveType(slot);
    if (!slot.Graph()) return;
    slot.Graph()->stored.view = view;
    slot.Graph()->working.chart.type = loaded;
}

void UseStoredSettings(CGraph& graph) {
    graph.working = graph.stored;
    if (!graph.animation.IsRunning()) graph.seriesList.bComputeBounds(graph);
    // Comes last, since the assignment above would wipe out what it forces.
    ForceTypeSettings(graph);
}

void pPrepareAndPaint(CGraphSlot& slot, PaintRequest request) {
    SettleEffectiveType(slot);
    if (!MayPaint(slot)) return;
    StoreScaleFactors(*slot.Graph(), slot.Graph()->pGetHostControl());
    nPaint(slot, request);
}

bool FallBackTo2D(CGraphSlot& slot, PaintRequest request) {
    CGraph* graph = slot.Graph();
    if (!graph || graph->status != Status::DrawingFailed) return false;
    // RunPass reads the status after drawing, and a failure left from the first attempt could
    // count as one of the second.
    graph->status = Status::Ok;
    graph->SetType(nTypeTo2D(graph->Type()));
    pPrepareAndPaint(slot, request);
    return true;
}

void nPaint(CGraphSlot& slot, PaintRequest request) {
    if (!MayPaint(slot)) return;
    const ChartInUse inUse(slot);
    CGraph* graph = slot.Graph();
    if (!graph->pGetMainPainter()) {
        // Leaves before FinishPaint, so the stored target is kept for a later try.
        graph->status = Status::NoPaintingService;
        return;
    }
    graph->AttachExchangeRate();
    graph->layout.zones = {};
    TakeStoredSettings(*graph);
    // The program's sources have run. If they had the chart drawn in another class, that is its paint.
    if (slot.Graph() != graph) return;

    const bool painted = PaintTarget(slot, request);
    // Painting may have replaced the graph, so the slot's current one is finished, not `graph`.
    if (slot.Graph()) FinishPaint(*slot.Graph(), painted);
}

bool bPaintHostControl(CGraphSlot& slot, PaintRequest request) {
    // Answers true, since FinishPaint takes false for a missing target and would reset the stored
    // one.
    if (request.skipDrawing) return true;
    CGraph* graph = slot.Graph();
    if (!graph) return false;
    const HostRef<IHostControl> host = graph->working.display.control;
    if (!host || !control::bIsReady(host)) return false;

    control::BeginDraw(host);
    const HostRef<IPainter> target = Adopt(control::GetPainter(host));
    if (!target) {
        graph->status = Status::NoTarget;
        return false;
    }
    // BeginDraw is the host's code.
    if (slot.Graph() == graph) PaintPass(*graph, target);
    if (request.refresh) control::Refresh(host, Redraw::Later);
    return true;
}

void PaintPass(CGraph& graph) {
    for (const Status warning : RunPass(graph)) {
        if (std::ranges::find(graph.warningsSent, warning) != graph.warningsSent.end()) continue;
        // Noted before it is sent, so a paint started from within the report does not send it
        // again. A pass that gives A, A, B sends A and B.
        graph.warningsSent.push_back(warning);
        graph.ReportError(warning, /*force=*/true);
    }
}

void PaintPass(CGraph& graph, IPainter* target) {
    if (graph.IsPainting()) return;
    graph.AttachPainter(target);
    // Detaches on every way out, but the painter is still attached while the warnings are
    // reported.
    const ScopeExit detach([&] { graph.AttachPainter(nullptr); });
    PaintPass(graph);
}

}  // namespace qelmar
