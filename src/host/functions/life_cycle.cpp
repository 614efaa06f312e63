/*
 * Creation, drawing and deletion work on a graph that is reached through its slot, and the host
 * may replace that graph while it draws. Code that goes on after a draw therefore holds the slot
 * and asks it for the graph again instead of using its CGraph reference. SetUp gives a new or
 * reused chart its name, host context, persistence and defaults before the creation is announced.
 * The DisplayIn and DisplayTo functions store a target once MayChangeTarget allows it, and
 * DrawChart later reads that target to choose between a host control and painting by itself.
 */
#include "host/functions/life_cycle.h"

#include "host/functions/appearance.h"
#include "host/graph_manager.h"
#include "model/factory.h"
#include "model/user_settings.h"
#include "presentation/display.h"
#include "presentation/paint.h"
#include "qelmar/chart.h"

namespace qelmar::functions {
namespace {

// A program's chart starts out plainer than one that a control makes.
void ApplyCreationDefaults(CGraph& chart) {
    CParamRecord& options = chart.stored.chart;
    options.antialiasing = false;
    options.automaticOutline = false;
    options.frame = false;
    options.gradient = true;
    options.gradientFollowsBars = false;
    options.coloursByRank = false;
    options.pieBevelPercent = 0;
    options.classicPie = true;
    options.roundedLegend = false;
    // The number goes into the working settings as well as the stored ones, so a reader of either
    // sees palette 0 before the first draw.
    options.paletteNumber = chart.working.chart.paletteNumber = 0;
    options.stripHeight = options.stripWidth = 0;
    options.timeLabelRows = 1;
    options.spacing = 10;
    options.firstControlSwitch = true;

    CAxesRecord& axes = chart.stored.axes;
    axes.xStepAutomatic = axes.yStepAutomatic = false;
    axes.yGrid = false;
    axes.categoryAxisDisplay = axes.valueAxisDisplay = AxisDisplay::Full;

    chart.stored.Text(TextKind::ValueMask) = kCreatedValueMask;
    chart.stored.Text(TextKind::AxisMask).clear();
    chart.stored.Text(TextKind::CategoryMask).clear();

    chart.SetColourKind(ColourKind::LegendFill, kWhite);
    chart.SetColourKind(ColourKind::LegendFrame, kBlack);
    chart.SetDefaultPointSize(2);
    chart.SetBarShapeOption(BarShape::Square);
    // The title font is taken from the working settings and set again through SetFont, not
    // assigned to the stored record.
    chart.SetFont(chart.working.Font(FontRole::Title).font, FontRole::Title);
    chart.seriesList.bSetSeriesLineWidth(chart.SeriesDefaults(), kEverySeries, 0);
    ContextMenu(chart, 1);
}

// Both ways of creating a chart come through here, so a chart that is reused in place gets the
// same defaults as a new one. The defaults overwrite stored settings, so anything the program sets
// must come after this.
void SetUp(CGraph& chart, const CGraphManager& manager, std::wstring_view name, bool persistent) {
    chart.name = name;
    chart.SetHostContext(manager.HostContext());
    SetPersistence(chart, persistent);
    ApplyCreationDefaults(chart);
}

void AnnounceCreation(Call& call, CGraph& chart) {
    chart.ReportError(Status::ChartCreatedByName, /*force=*/true);
    call.Check(chart);
}

// A chart without an owner interface counts as not controlled.
bool IsControlled(const CGraph& chart) {
    IChart* owner = chart.slot->pGetOwnerInterface();
    return owner && chart::bIsControlled(owner);
}

// A chart that a control draws is the control's to place.
bool MayChangeTarget(Call& call, const CGraph& chart) {
    // A slot with an interface of its own may change its target even when its owner is controlled.
    // Otherwise the refusal is reported here, so callers just return.
    if (chart.slot->HasOwnInterface() || !IsControlled(chart)) return true;
    call.Report(Status::HeldByControl);
    return false;
}

void DisplayToFile(Call& call, CGraph& chart, DisplayMode mode, std::wstring_view fileName) {
    if (MayChangeTarget(call, chart)) SetDisplayFile(chart, mode, fileName);
}

// A null holder and a holder without an image end the same way: NoTarget is reported and null
// comes back, so callers only test the result.
IHostControl* ImageOf(Call& call, IImageHolder* holder) {
    IHostControl* image = holder ? image_holder::pGetImage(holder) : nullptr;
    if (!image) call.Report(Status::NoTarget);
    return image;
}

// Takes the slot and not the graph, because the graph may change while the control works. With
// animation on, the bounds are computed before the animation starts, and this path returns without
// a snapshot of the values. Without animation, the snapshot is taken from whichever graph the slot
// holds after the refresh.
void HaveControlDraw(CGraphSlot& slot, IHostControl* control) {
    if (control::bGetAnimation(control)) {
        if (CGraph* graph = slot.Graph()) graph->seriesList.bComputeBounds(*graph);
        control::StartAnimation(control);
        return;
    }
    control::BeginDraw(control);
    // The host may redraw from inside Refresh, and a redraw can replace the graph: look it up again.
    control::Refresh(control, Redraw::Now);
    if (CGraph* drawn = slot.Graph()) drawn->SnapshotValues();
}

// Stands in for deletion when a control draws the chart: the graph stays registered and is shown
// without series. DrawChart may replace the graph, so callers must not use the chart afterwards.
void EmptyAndRedraw(Call& call, CGraph& chart) {
    chart.RemoveAllSeries();
    DrawChart(call, chart);
}

}  // namespace

void CreateChart(Call& call, std::wstring_view name, ChartType type, bool persistent) {
    CGraph* old = call.manager.pFindGraphByName(name);
    // Only an old chart with an owner interface is reused. A free name, or one held by a chart
    // without such an owner, leads to a new graph below.
    if (old && old->slot->pGetOwnerInterface()) {
        // The host holds this chart, so it starts afresh in place.
        const ChartInUse inUse(*old->slot);
        old->RemoveAllSeries();
        old->SetType(type);
        // An unknown type is reported, and leaves the line chart that a chart made anew would be.
        if (!IsKnownType(type)) old->stored.chart.type = ChartType::Line;
        SetUp(*old, call.manager, name, persistent);
        return AnnounceCreation(call, *old);
    }
    auto fresh = pclCreateGraph(type);
    // The reference stays good after `fresh` is moved into the manager, because the move hands
    // over the pointer and leaves the graph where it is.
    CGraph& chart = *fresh;
    SetUp(chart, call.manager, name, persistent);
    // The old chart goes last, so that it stays when there is no memory for the new one.
    const auto oldSlot = Share(old ? old->slot : nullptr);
    // The old chart was looked up before this registration, since afterwards the name would also
    // belong to the new one. The guard lasts until the function returns, so it covers the deletion
    // of the old chart and the announcement.
    const ChartInUse inUse(call.manager.RegisterGraph(std::move(fresh)));
    if (oldSlot) oldSlot->Delete();
    AnnounceCreation(call, chart);
}

bool ChartExists() { return true; }

void SetChartType(CGraph& chart, ChartType type) { chart.SetType(type); }

ChartType GetChartType(const CGraph& chart) { return chart.Type(); }

// Every check comes before the link is stored, so a refused call leaves the former link as it was.
// The types compared are the stored ones, which count even if the chart has not been drawn since.
// An empty name skips the lookup and is stored as the link.
bool LinkChart(Call& call, CGraph& chart, std::wstring_view otherName) {
    using enum ChartType;
    const auto refuse = [&](Status status) {
        call.Report(status, {otherName});
        return false;
    };
    if (!IsOneOf(chart.stored.chart.type, GroupedBar, ReliefBar, Scatter, Candlestick, StockBar, MinMax, StackedBar,
                 Waterfall)) {
        return refuse(Status::WrongChartType);
    }
    if (!otherName.empty()) {
        const CGraph* other = call.manager.pFindGraphByName(otherName);
        if (!other) return refuse(Status::UnknownChart);
        if (!IsOneOf(other->stored.chart.type, Line, Area)) return refuse(Status::WrongChartType);
    }
    chart.SetLinkedGraphName(otherName);
    return true;
}

// From the shared slot on, the graph can vanish at several steps, so it is fetched and tested
// again after the user settings are taken and after the drawing. `chart` must not be used beyond
// TakeUserSettings.
void DrawChart(Call& call, CGraph& chart) {
    const auto slot = Share(chart.slot);
    chart.errorReports = true;
    chart.warningsSent.clear();
    chart.SetHostObject(&call.host);
    // A host that does not accept the chart gets a report, but the drawing still goes on.
    if (!call::bAcceptsChart(&call.host)) chart.ReportError(Status::DrawingNotAccepted, /*force=*/true);
    TakeUserSettings(*slot);
    if (!slot->Graph()) return;

    const DisplayTarget& target = slot->Graph()->stored.display;
    // The control is copied out of the target, because `target` refers into the graph and would
    // dangle if the drawing replaced it.
    if (const auto control = target.control; control && target.mode == DisplayMode::HostControl) {
        HaveControlDraw(*slot, control);
    } else {
        pPrepareAndPaint(*slot);
    }

    if (!slot->Graph()) return;
    // A fall back to 2D is reported as DrawingFailed and takes the place of the usual check of the
    // chart's status.
    if (FallBackTo2D(*slot)) {
        call.Report(Status::DrawingFailed);
    } else {
        call.Check(*slot->Graph());
    }
}

void DeleteChartByName(Call& call, CGraph& chart) {
    if (IsControlled(chart)) return EmptyAndRedraw(call, chart);
    // The name is copied because the deletion destroys the chart that owns the string.
    const std::wstring name = chart.name;
    chart.CloseDisplayWindows();
    call.manager.bDeleteGraphByName(name);
}

void DeleteChartByHandle(Call& call, CGraph& chart) {
    // Without a control this closes the windows and leaves the graph registered. With one, axis
    // bounds, saved zoom ranges and status are reset before the chart is emptied, so the redraw
    // starts from none of them.
    if (!IsControlled(chart)) return chart.CloseDisplayWindows();
    for (const Axis axis : {Axis::Category, Axis::Value, Axis::Secondary}) chart.ResetAxisBounds(axis);
    chart.ClearSavedZoomRanges();
    chart.status = Status::Ok;
    EmptyAndRedraw(call, chart);
}

void DisplayInWindow(Call& call, CGraph& chart, HWND__* parent, std::wstring_view title) {
    if (MayChangeTarget(call, chart)) SetDisplayWindow(chart, parent, title);
}

void DisplayInImageControl(Call& call, CGraph& chart, IImageControl* control) {
    if (!MayChangeTarget(call, chart)) return;
    IImageHolder* holder = control ? image_control::pGetHolder(control, /*create=*/true) : nullptr;
    if (IHostControl* image = ImageOf(call, holder)) bSetDisplayImage(chart, image);
}

void DisplayInImage(Call& call, CGraph& chart, IImageHolder* holder) {
    if (!MayChangeTarget(call, chart)) return;
    if (const auto image = Share(ImageOf(call, holder))) {
        // The former image is detached only once the new one is known to exist, so a failed call
        // keeps the former target.
        DetachHostImage(chart);
        bSetDisplayImage(chart, image);
    }
}

void DisplayToWMFFile(Call& call, CGraph& chart, std::wstring_view fileName) {
    DisplayToFile(call, chart, DisplayMode::WmfFile, fileName);
}

void DisplayToEMFFile(Call& call, CGraph& chart, std::wstring_view fileName) {
    DisplayToFile(call, chart, DisplayMode::EmfFile, fileName);
}

void DisplayToBMPFile(Call& call, CGraph& chart, std::wstring_view fileName) {
    DisplayToFile(call, chart, DisplayMode::BmpFile, fileName);
}

void CloseDisplay(CGraph& chart) { chart.CloseDisplayWindows(); }

void ChartRectangle(CGraph& chart, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    chart.stored.display.rect = {left, top, right, bottom};
}

}  // namespace qelmar::functions
