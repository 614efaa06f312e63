/*
 * Defines the context menu as one constant table, in which a row joins a place in the tree and a
 * text number to a look function and a run function. Look functions read the graph or ask its
 * control; run functions change the graph or the control, or open a dialog, and their result tells
 * the caller whether to draw again. Most are stamped out from templates, so a row names a chart
 * type or a setting instead of a handler of its own. The run functions use slot.Graph() at once,
 * so the slot must hold a graph when a command starts.
 */
#include "presentation/end_user/menu_items.h"

#include <functional>

#include "model/graph.h"
#include "model/graph_slot.h"
#include "presentation/end_user/dialogs.h"
#include "presentation/end_user/print.h"
#include "qelmar/chart.h"
#include "qelmar/printing.h"

namespace qelmar {
namespace {

using enum ChartType;
using enum CommandResult;

constexpr int32_t kMenuReliefDepth = 10;

// A command that changes a setting, and needs nothing but the graph.
template <auto kChange>
CommandResult Change(CGraphSlot& slot, HWND__*) {
    kChange(*slot.Graph());
    return Changed;
}

// std::invoke lets kIsOn be a free function or a member of CGraph, and the comparison with 0 turns
// a depth into a check mark as readily as a bool.
template <auto kIsOn>
ItemLook CheckedWhen(const CGraph& graph) {
    return {.checked = std::invoke(kIsOn, graph) != 0};
}

// ---- Types

template <ChartType... kTypes>
ItemLook CheckedFor(const CGraph& graph) {
    return {.checked = IsOneOf(graph.Type(), kTypes...)};
}

// The item keeps the view that the chart has: GroupedBar becomes GroupedBar3D while the view is
// 3D. Where a row names no spatial type, kSpatial equals kFlat and the view makes no difference.
template <ChartType kFlat, ChartType kSpatial>
void SetTypeByView(CGraph& graph) {
    graph.SetType(graph.bIs3DView() ? kSpatial : kFlat);
}

// The view is read before the type changes, so what view3D keeps is the view of the type being
// left.
template <ChartType kType>
void SetTypeKeepingView(CGraph& graph) {
    graph.view3D = graph.bIs3DView();
    graph.SetType(kType);
}

// A type with its 3D form, and the other types that the item stands for.
template <ChartType kFlat, ChartType kSpatial = kFlat, ChartType... kOthers>
constexpr ItemBehaviour kType = {CheckedFor<kFlat, kSpatial, kOthers...>, Change<SetTypeByView<kFlat, kSpatial>>};

// A type that remembers the 3D view for the next one that has it.
template <ChartType kOnly>
constexpr ItemBehaviour kTypeKeepingView = {CheckedFor<kOnly>, Change<SetTypeKeepingView<kOnly>>};

ItemLook View3DLook(const CGraph& graph) { return {.checked = graph.bIs3DView(), .greyed = graph.Type() == Funnel}; }

// The flag is written first and then decides which way the type is converted, so the two agree
// afterwards.
void ToggleView3D(CGraph& graph) {
    graph.view3D = !graph.bIs3DView();
    graph.SetType(graph.view3D ? nTypeTo3D(graph.Type()) : nTypeTo2D(graph.Type()));
}

// ---- Appearance

template <FontRole kRole>
constexpr ItemBehaviour kFont = {
    .run = [](CGraphSlot& slot, HWND__* owner) { return bChooseFont(slot, owner, kRole) ? Changed : Done; }};

// A position outside the range Right to Bottom counts as None, so the item for no legend is
// checked then, rather than no item at all.
template <Position kPosition>
bool IsLegendAt(const CGraph& graph) {
    const Position position = graph.working.chart.legendPosition;
    return (position >= Position::Right && position <= Position::Bottom ? position : Position::None) == kPosition;
}

// Free placement is switched off along with the choice; otherwise the stored settings would name a
// side and still ask for free placement.
template <Position kPosition>
void DockLegend(CGraph& graph) {
    graph.stored.chart.freePlacement = false;
    graph.SetLegendPosition(kPosition);
}

template <Position kPosition>
constexpr ItemBehaviour kLegend = {CheckedWhen<IsLegendAt<kPosition>>, Change<DockLegend<kPosition>>};

// Toggles one setting, found by a pointer to the record and a pointer to the member in it. The new
// value is the opposite of the working one, not of the stored one, so the command reverses the
// check mark that the user saw: with the grid on in the working settings, the stored value becomes
// off, whatever it was before.
template <auto kRecord, auto kSetting>
struct Switch {
    static bool IsOn(const CGraph& graph) { return graph.working.*kRecord.*kSetting; }
    static void Toggle(CGraph& graph) { graph.stored.*kRecord.*kSetting = !IsOn(graph); }
    static constexpr ItemBehaviour kBehaviour = {CheckedWhen<IsOn>, Change<Toggle>};
};

template <Bool CAxesRecord::*kSetting>
constexpr ItemBehaviour kGrid = Switch<&CGraphSettings::axes, kSetting>::kBehaviour;

template <Bool CParamRecord::*kSetting>
constexpr ItemBehaviour kDirection = Switch<&CGraphSettings::chart, kSetting>::kBehaviour;

// The earlier depth is not remembered: 25 goes to 0, and once that is in force the next use gives
// 10.
void ToggleRelief(CGraph& graph) { graph.stored.chart.reliefDepth = graph.nGetReliefDepth() ? 0 : kMenuReliefDepth; }
void ToggleGradient(CGraph& graph) { graph.stored.chart.gradient = !graph.UsesGradient(); }
bool IsSmooth(const CGraph& graph) { return graph.bGetSeriesSmoothing(kAnySeries); }
void ToggleSmoothing(CGraph& graph) { graph.stored.chart.smoothing = !IsSmooth(graph); }

// ---- What the control does

bool CanZoom(const CGraph& graph) { return graph.rangeListener && graph.bReservesScrollStrips(); }
// Greys the submenu's own row; the rows inside it carry no greying.
ItemLook ZoomLook(const CGraph& graph) { return {.greyed = !CanZoom(graph)}; }

// A zoom is on while its scroll strip has a thickness.
template <auto kStrip, auto kSetZoom>
struct ZoomSwitch {
    // CanZoom is part of the test, so a strip's thickness alone never checks the item.
    static bool IsOn(const CGraph& graph) { return CanZoom(graph) && (graph.*kStrip)() > 0; }
    static void Toggle(CGraph& graph) {
        // The second argument is the wanted state: a thickness of 0 switches the zoom on, one of
        // 17 switches it off.
        if (graph.rangeListener) kSetZoom(graph.rangeListener, (graph.*kStrip)() < 1);
    }
    static constexpr ItemBehaviour kBehaviour = {CheckedWhen<IsOn>, Change<Toggle>};
};

using HorizontalZoom = ZoomSwitch<&CGraph::nGetStripHeight, range_listener::SetHorizontalZoom>;
using VerticalZoom = ZoomSwitch<&CGraph::nGetStripWidth, range_listener::SetVerticalZoom>;

CommandResult ResetZoom(CGraphSlot& slot, HWND__*) {
    if (IRangeListener* zoom = slot.Graph()->rangeListener) range_listener::ResetZoom(zoom);
    // The control may have redrawn.
    if (CGraph* graph = slot.Graph()) {
        graph->ResetAxisBounds(Axis::Category);
        graph->ResetAxisBounds(Axis::Value);
    }
    // Answered even when the graph has gone, so the caller has to ask the slot before it draws.
    return Changed;
}

// The control whose own chart this is; null for a chart that a program merely has drawn somewhere.
IHostControl* OwningControl(const CGraph& graph) {
    IChart* owner = graph.slot->pGetOwnerInterface();
    return owner && !graph.slot->HasOwnInterface() && chart::bIsControlled(owner) ? graph.pGetHostControl() : nullptr;
}

// The item is left out, not greyed, when the chart is not a control's own, since there is then no
// animation setting to show.
ItemLook AnimationLook(const CGraph& graph) {
    IHostControl* host = OwningControl(graph);
    if (!host) return {.absent = true};
    return {.checked = control::bGetAnimation(host) != 0};
}

// The control is asked whether it has the option before the option's value is read; one without it
// gets no item.
ItemLook CrosshairLook(const CGraph& graph) {
    IHostControl* host = OwningControl(graph);
    if (!host || !control::bHasOption(host, ControlOption::Crosshair)) return {.absent = true};
    return {.checked = control::bGetOption(host, ControlOption::Crosshair) != 0};
}

// Share holds the control until this returns, so it outlives whatever kChange sets off. Without a
// control the command is Refused.
template <void (*kChange)(IHostControl*)>
CommandResult ChangeControl(CGraphSlot& slot, HWND__*) {
    const auto host = Share(slot.Graph()->pGetHostControl());
    if (host) kChange(host);
    return host ? Changed : Refused;
}

// The state lives in the control, so it is read there again at the time of the command and nothing
// is written to the graph.
void ToggleAnimation(IHostControl* host) { control::SetAnimation(host, !control::bGetAnimation(host)); }

void ToggleCrosshair(IHostControl* host) {
    control::SetOption(host, ControlOption::Crosshair, !control::bGetOption(host, ControlOption::Crosshair));
}

// ---- Output

CommandResult SaveAs(CGraphSlot& slot, HWND__* owner) {
    // The answer is Done after a cancel or a failed export too: the dialog reports a failure
    // itself, and no setting has changed that would call for drawing.
    SaveAsDialog(slot, owner);
    return Done;
}

// Without a component the item stays available, because PrintDialog then lets the user choose a
// printer directly.
ItemLook PrintLook(const CGraph& graph) {
    if (graph.Type() == MultiLevelPie) return {.greyed = true};
    const auto component = pGetPrintComponent(graph);
    return {.greyed = component && printing::bIsBusy(component.get())};
}

// Refused means that another print dialog is under way. A cancel counts as Done.
CommandResult Print(CGraphSlot& slot, HWND__* owner) { return PrintDialog(slot, owner) ? Done : Refused; }

// The id stays None, which marks the separator. The level still matters: it keeps the line inside
// the submenu whose items surround it.
constexpr MenuItem Separator(int32_t level) { return {level}; }

// The order of the rows is the tree. Pies, at level 2, is a submenu only because Pie follows at
// level 3, so moving or inserting a row can change what its neighbours are. Submenus have no run
// function, and those with an image need the empty {} to reach that field. A row may be checked
// for more types than it sets: a MeshPie chart checks Pie, but choosing Pie gives Pie or Pie3D.
constexpr MenuItem kItems[] = {
    {1, MenuId::Types, 3524, {}, 8134},
    {2, MenuId::Line, 3526, kType<Line, Line3D>},
    {2, MenuId::Pies, 3525},
    {3, MenuId::Pie, 3525, kType<Pie, Pie3D, ReliefPie, MeshPie>},
    {3, MenuId::HalfPie, 5994, kType<HalfPie, MeshHalfPie>},
    {3, MenuId::Donut, 5995, kType<Donut, MeshDonut>},
    {3, MenuId::MultiLevelPie, 7960, kType<MultiLevelPie>},
    {2, MenuId::Radar, 5996, kTypeKeepingView<Radar>},
    {2, MenuId::Bars, 3527},
    {3, MenuId::GroupedBar, 3528, kType<GroupedBar, GroupedBar3D, ReliefBar, GroupedCylinder3D>},
    {3, MenuId::StackedBar, 3529, kType<StackedBar, StackedBar3D, StackedCylinder3D>},
    {3, MenuId::DepthBar, 4161, kType<DepthCylinder3D, DepthCylinder3D, DepthBar3D>},
    {3, MenuId::HorizontalBar, 6017, kType<HorizontalBar>},
    {3, MenuId::StackedHorizontalBar, 6018, kType<StackedHorizontalBar>},
    {3, MenuId::Waterfall, 7605, kType<Waterfall>},
    {2, MenuId::Areas, 4346},
    {3, MenuId::Area, 5997, kTypeKeepingView<Area>},
    {3, MenuId::DepthArea, 4347, kType<DepthArea3D>},
    {3, MenuId::StackedArea, 4348, kType<StackedArea3D>},
    Separator(2),
    {2, MenuId::Scatter, 3530, kType<Scatter, Scatter3D>},
    {2, MenuId::Bubble, 6552, kTypeKeepingView<Bubble>},
    {2, MenuId::Surface, 7232, kTypeKeepingView<Surface>},
    {2, MenuId::Stocks, 3531},
    {3, MenuId::Candlestick, 3532, kType<Candlestick>},
    {3, MenuId::StockBar, 3533, kType<StockBar>},
    {3, MenuId::MinMax, 3534, kType<MinMax, MinMax3D>},
    {2, MenuId::Funnel, 7044, kTypeKeepingView<Funnel>},
    {2, MenuId::HeatMap, 8249, kType<HeatMap>},
    Separator(2),
    {2, MenuId::View3D, 4349, {View3DLook, Change<ToggleView3D>}},
    {1, MenuId::Fonts, 3535, {}, 8131},
    {2, MenuId::TitleFont, 3536, kFont<FontRole::Title>},
    {2, MenuId::AxisTitleFont, 3537, kFont<FontRole::AxisTitles>},
    {2, MenuId::LegendFont, 3538, kFont<FontRole::Legend>},
    {2, MenuId::LabelFont, 3539, kFont<FontRole::Labels>},
    {1, MenuId::Legend, 3540},
    {2, MenuId::NoLegend, 3541, kLegend<Position::None>},
    {2, MenuId::LegendRight, 3542, kLegend<Position::Right>},
    {2, MenuId::LegendLeft, 3543, kLegend<Position::Left>},
    {2, MenuId::LegendTop, 4577, kLegend<Position::Top>},
    {2, MenuId::LegendBottom, 4578, kLegend<Position::Bottom>},
    {1, MenuId::Grid, 3544, {}, 8133},
    {2, MenuId::HorizontalGrid, 3545, kGrid<&CAxesRecord::yGrid>},
    {2, MenuId::VerticalGrid, 3546, kGrid<&CAxesRecord::xGrid>},
    {1, MenuId::Axes, 3547, {}, 8135},
    {2, MenuId::CategoriesHorizontal, 3548, kDirection<&CParamRecord::categoriesHorizontal>},
    {2, MenuId::HorizontalRunsRight, 3549, kDirection<&CParamRecord::horizontalRunsRight>},
    {2, MenuId::VerticalRunsUp, 3550, kDirection<&CParamRecord::verticalRunsUp>},
    {1, MenuId::Style, 3551},
    {2, MenuId::Relief, 3552, {CheckedWhen<&CGraph::nGetReliefDepth>, Change<ToggleRelief>}},
    {2, MenuId::Gradient, 3553, {CheckedWhen<&CGraph::UsesGradient>, Change<ToggleGradient>}},
    {2, MenuId::Smoothing, 3554, {CheckedWhen<IsSmooth>, Change<ToggleSmoothing>}},
    Separator(1),
    {1, MenuId::Zoom, 6012, {ZoomLook}},
    {2, MenuId::HorizontalZoom, 6013, HorizontalZoom::kBehaviour},
    {2, MenuId::VerticalZoom, 6014, VerticalZoom::kBehaviour},
    Separator(2),
    {2, MenuId::InitialZoom, 6015, {.run = ResetZoom}},
    {1, MenuId::Animation, 7925, {AnimationLook, ChangeControl<ToggleAnimation>}},
    {1, MenuId::Crosshair, 8090, {CrosshairLook, ChangeControl<ToggleCrosshair>}},
    Separator(1),
    {1, MenuId::SaveAs, 3555, {.run = SaveAs}, 8136},
    {1, MenuId::Print, 3556, {PrintLook, Print}, 8132},
};

}  // namespace

// The table has static storage, so the span and pointers into it stay valid as long as the module
// is loaded.
std::span<const MenuItem> MenuItems() { return kItems; }

}  // namespace qelmar
