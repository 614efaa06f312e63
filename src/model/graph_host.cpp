// A graph's ties to its host: services, painters, warnings, and the hand-over to a graph of another class.
#include <algorithm>
#include <utility>

#include "model/graph.h"
#include "model/graph_links.h"
#include "qelmar/find_export.h"
#include "qelmar/format_object.h"
#include "runtime/errors/error.h"

namespace qelmar {
namespace {

IExchangeRate* pclGetExchangeRateObject(void* module) {
    // A null module and a module without this export both end in null, so callers need a single
    // test.
    const auto get = module ? FindExport(static_cast<HMODULE>(module), exports::pclGetExchangeRate) : nullptr;
    return get ? static_cast<IExchangeRate*>(get()) : nullptr;
}

}  // namespace

void CGraph::SetHostContext(std::shared_ptr<CHostContext> context) {
    // The context must be in place before the next line, because IsSimplifiedMode reads it. The
    // margins setting is then kept as it was at this moment and is not worked out again when the
    // shared object changes.
    links_->context = std::move(context);
    links_->compactMargins = IsSimplifiedMode();
}

CHostContext* CGraph::HostContext() const { return links_->context.get(); }
// A graph without a context is never at design time, so it shows no sample data either.
bool CGraph::IsDesignTime() const { return links_->context && links_->context->IsDesignTime(); }
bool CGraph::IsSimplifiedMode() const { return bUseSimplifiedMode(HostContext(), SharedObject()); }

void CGraph::SetHostObject(ICallInterface* object) { links_->hostObject = Share(object); }
ICallInterface* CGraph::HostObject() const { return links_->hostObject; }

void CGraph::SetHostDataEngine(IDataEngine* engine) { links_->dataEngine = Share(engine); }

IDataEngine* CGraph::pGetHostDataEngine() {
    // The engine is made on first request. The error is dropped on purpose: if no engine results,
    // the pointer stays null and the next call asks the host again.
    if (!links_->dataEngine && HostObject()) {
        CXError ignored;
        links_->dataEngine = Adopt(call::pMakeDataEngine(HostObject(), &ignored));
    }
    return links_->dataEngine;
}

void CGraph::SetSharedObject(ISharedObject* object) { links_->sharedObject = Share(object); }
ISharedObject* CGraph::SharedObject() const { return links_->sharedObject; }

void CGraph::AttachExchangeRate() {
    IApplication* host = ApplicationOf(HostContext());
    // Without a host application any earlier exchange rate object is dropped, not kept.
    links_->exchangeRate = host ? pclGetExchangeRateObject(application::hGetObjectModule(host)) : nullptr;
}

IExchangeRate* CGraph::ExchangeRate() const { return links_->exchangeRate; }

HostRef<IFormatObject> CGraph::pGetHostFormat() const {
    return Adopt(HostObject() ? call::pGetFormatObject(HostObject()) : nullptr);
}

HostRef<IHostControl> CGraph::ControlInUse() const {
    // The control in the working settings comes first; the stored one serves until there is a
    // working one.
    return working.display.control ? working.display.control : stored.display.control;
}

IPaintingService* CGraph::pGetMainPainter() {
    IApplication* host = ApplicationOf(HostContext());
    // The service is kept after the first request. Without a host application the result is null,
    // which SelectPainterTarget checks for.
    if (!links_->paintingService && host) {
        links_->paintingService = Adopt(pGetService<IPaintingService>(host, application::kPaintingService));
    }
    return links_->paintingService;
}

HDC__* CGraph::TargetDC() const {
    // The target pointer may be a window or a device context, so the flag must be tested before
    // the cast. For a window the context is reached through the painter's surface and device, and
    // a gap in that chain gives null.
    if (links_->target && links_->targetIsDeviceContext) return static_cast<HDC>(links_->target);
    const auto drawnOn = Adopt(painter_ ? painter::pGetSurface(painter_) : nullptr);
    ISurfaceDevice* device = drawnOn ? surface::pGetDevice(drawnOn) : nullptr;
    return device ? surface_device::GetDeviceContext(device) : nullptr;
}

void CGraph::AttachPainter(IPainter* painter) {
    if (painter == painter_) return;
    painter_ = painter;
    // The remembered target belonged to the previous painter. Left in place, it would make
    // SelectPainterTarget take the new painter for a match and return early.
    links_->target = nullptr;
    links_->painter = Share(painter);
}

void CGraph::SelectPainterTarget(void* target, bool isDeviceContext) {
    IPaintingService* service = pGetMainPainter();
    if (!service) return;
    // The kind is compared as well as the handle, since a window and a device context are not
    // interchangeable. A null target does not stop here: it goes on to detach the painter.
    if (target && target == links_->target && isDeviceContext == links_->targetIsDeviceContext) return;

    // The old painter lets go of its target first: the new one may be made for the same handle.
    AttachPainter(nullptr);
    if (!target) return;
    const auto kind = isDeviceContext ? PainterTarget::DeviceContext : PainterTarget::Window;
    AttachPainter(Adopt(painting_service::pMakePainter(service, target, kind)));
    // The target is remembered only if a painter was made, so after a failure the next call with
    // the same handle tries again.
    if (painter_) links_->target = target;
    links_->targetIsDeviceContext = isDeviceContext;
}

void CGraph::SetRangeListener(IRangeListener* listener) {
    // The listener is set before the waiting requests are passed on, so a zoom requested during
    // those calls goes straight to it.
    rangeListener = listener;
    if (!listener) return;
    // The listener is the control's code, which may draw and so replace this graph.
    const ZoomRequest request = std::exchange(zoomRequest, {});
    if (request.horizontal) range_listener::SetHorizontalZoom(listener, *request.horizontal);
    if (request.vertical) range_listener::SetVerticalZoom(listener, *request.vertical);
}

// Without a listener the wish is kept for SetRangeListener to deliver. Each direction has one
// place, so the latest wish replaces an earlier one, and a direction nobody asked for stays empty
// and is not sent.
void CGraph::RequestZoom(std::optional<bool> ZoomRequest::*direction, bool on) {
    if (!rangeListener) {
        zoomRequest.*direction = on;
    } else if (direction == &ZoomRequest::horizontal) {
        range_listener::SetHorizontalZoom(rangeListener, on);
    } else {
        range_listener::SetVerticalZoom(rangeListener, on);
    }
}

void CGraph::ReportError(Status warning, bool force) {
    // With error reports turned off a warning passes only when it is forced. This comes before the
    // painting test, so unforced warnings are not collected then either.
    if (!errorReports && !force) return;
    if (IsPainting()) {
        // A pass may lay the chart out more than once, and an animation draws many frames: each warns once.
        std::vector<Status>& warnings = *display.warnings;
        if (std::ranges::find(warnings, warning) == warnings.end()) warnings.push_back(warning);
        return;
    }
    // The local reference lets the calls below work without reading links_ again, as they run the
    // host's own code.
    const HostRef<ICallInterface> host = links_->hostObject;
    if (!host || !call::bAcceptsWarnings(host)) return;
    CXError error(warning, {name});
    if (const auto receiver = Adopt(call::pGetWarningReceiver(host))) call::SendChartWarning(host, &error, receiver);
}

void CGraph::ReportDrawingWarnings() {
    // These are unforced, so they depend on errorReports, and during painting they join the
    // collected warnings.
    if (!working.chart.antialiasing) ReportError(Status::AntialiasingOff);
    if (!working.chart.automaticOutline) ReportError(Status::AutomaticOutlineOff);
    if (UsesGradient()) ReportError(Status::GradientOn);
}

// The old graph is changed too: it gives up its window, may create its data engine and may lose
// its marked series. That is why it is not const.
void CGraph::CopyStateFrom(CGraph& old, bool copyData) {
    name = old.name;
    stored = old.stored;
    working = old.working;
    chosenView = old.chosenView;
    chosenView.CarryOver(old.stored.view, stored.view);
    direct3DOptions = old.direct3DOptions;
    // Once a graph has copied data, its later copies count as having done so too, even when
    // copyData is false. The bounds at the end depend on this.
    copiesData = old.copiesData || copyData;
    rangeListener = old.rangeListener;
    zoomRequest = old.zoomRequest;
    stripsOnLeft = old.stripsOnLeft;
    savedXRange_ = old.savedXRange_;
    savedYRange_ = old.savedYRange_;
    KeepZoomRanges(old.GetZoomRangesToKeep());
    userChanged = old.userChanged;
    userSettings = old.userSettings;
    view3D = old.view3D;
    stretchPictures = old.stretchPictures;
    firstPaintHorizontal = old.firstPaintHorizontal;
    animation = old.animation;
    // Hover state is started afresh, not taken over from the old graph.
    hover = {};

    const CGraphLinks& oldLinks = *old.links_;
    // The context is assigned directly, not through SetHostContext, so the margins setting is
    // copied from the old graph instead of being worked out again.
    links_->context = oldLinks.context;
    links_->compactMargins = oldLinks.compactMargins;
    links_->sharedObject = oldLinks.sharedObject;
    links_->hostObject = oldLinks.hostObject;
    links_->customPalette = oldLinks.customPalette;
    // Going through the getter creates the engine if the old graph had none yet, so that both
    // graphs share one.
    SetHostDataEngine(old.pGetHostDataEngine());

    // The first copy takes the linked chart's series afresh; a copy of a copy already has them as its own.
    const CGraph* linked = copyData && !old.copiesData ? old.pGetLinkedGraph() : nullptr;
    // Marked series must go before the list is copied, or they would be carried over beside the
    // fresh ones from the linked chart.
    if (linked) old.seriesList.vRemoveMarkedSeries();
    seriesList.vCopyList(old.seriesList, copyData);
    // When a graph is linked to itself, its series have already arrived with the copy above and
    // must not be added twice.
    if (linked && linked != &old)
        seriesList.vCopyFrom(linked->seriesList, linked->Type(), linked->working.labelDefaults);

    // After everything that can run out of memory: a graph that is given up must not take the window with it.
    display.window = std::exchange(old.display.window, nullptr);
    links_->windowProperty.PointAt(display.window, this);

    // The bounds come last because they need the full list, including the series from the linked
    // chart.
    if (copiesData) seriesList.bComputeBounds(*this);
}

}  // namespace qelmar
