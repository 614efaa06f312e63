// The operations of the chart interface and of the series and category handles.

#include <tuple>

#include "devhost/item_provider.h"
#include "tests/sweeps/hostile/parameters.h"
#include "tests/sweeps/hostile/results.h"

namespace qelmar::sweeps {
namespace {

// Calls an operation with an argument for each of its parameters, and uses what it answers.
template <class Face, size_t Number, class Result, class... Args>
void Try(Operation<Face, Number, Result(Args...)> operation, std::string name, Face* self, Stage& stage,
         Arguments& arguments) {
    std::tuple<Parameter<Args>...> parameters{Parameter<Args>(stage, arguments)...};
    std::apply([&](auto&... each) { stage.round.Step((name + ... + (' ' + each.Describe()))); }, parameters);
    const auto call = [&](auto&... each) { return operation(self, each.Get()...); };
    if constexpr (std::is_void_v<Result>) {
        std::apply(call, parameters);
    } else {
        Use(std::apply(call, parameters), stage, arguments);
    }
}

template <class Face>
using Attempt = void (*)(Face*, Stage&, Arguments&);

#define OPERATION(name) [](auto* self, Stage& stage, Arguments& arguments) { Try(name, #name, self, stage, arguments); }

// ---- What takes more than one call, or arguments that depend on each other

// It ends the chart's round for this interface, so it is rare.
void Detach(IChart* self, Stage& stage, Arguments& arguments) {
    if (arguments.OneIn(4)) Try(chart::Detach, "chart::Detach", self, stage, arguments);
}

void CallEmptySlot(IChart* self, Stage& stage, Arguments& arguments) {
    constexpr size_t kEmptySlots[] = {3, 4, 5, 46};
    const size_t slot = arguments.Pick(kEmptySlots);
    stage.round.Step("the chart's operation " + std::to_string(slot));
    reinterpret_cast<void (*)(IChart*)>(self->table[slot])(self);
}

void BuildMenu(IChart* self, Stage& stage, Arguments&) {
    stage.round.Step("chart::pBuildContextMenu");
    chart::DestroyContextMenu(self, chart::pBuildContextMenu(self));
}

void ExchangeLabelDefaults(IChart* self, Stage& stage, Arguments& arguments) {
    Bool options[] = {arguments.Integer(), arguments.Integer(), arguments.Integer(), arguments.Integer()};
    const int32_t count = arguments.IsHostile() ? arguments.Integer() : std::ssize(options);
    stage.round.Step("chart::bSetLabelDefaults " + Shown(count));
    chart::bSetLabelDefaults(self, options, count);
    chart::nGetLabelDefaults(self, options, count);
}

// Only messages without a pointer in them.
void RelayMessage(IChart* self, Stage& stage, Arguments& arguments) {
    constexpr uint32_t kMessages[] = {WM_SIZE,      WM_PAINT,         WM_SETCURSOR, WM_KEYDOWN,
                                      WM_KEYUP,     WM_TIMER,         WM_MOUSEMOVE, WM_LBUTTONDOWN,
                                      WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONUP, WM_MOUSEWHEEL};
    const uint32_t message = arguments.Pick(kMessages);
    const int32_t wParam = arguments.Integer(), lParam = arguments.Word();
    stage.round.Step("chart::OnWindowMessage " + std::to_string(message) + ' ' + Shown(wParam) + ' ' + Shown(lParam));
    Bool handled = false;
    chart::RelayToTooltip(self, stage.Control().Window(), message, wParam, lParam);
    chart::OnWindowMessage(self, stage.Control().Window(), message, wParam, lParam, &handled);
}

void CopyByDescription(IDataHandle* self, Stage& stage, Arguments& arguments) {
    stage.round.Step("data_handle::nGetDescription, read back");
    const auto chart = stage.AnyChart(arguments);
    void* block = nullptr;
    const uint32_t size = data_handle::nGetDescription(self, &block);
    stage.data.Keep(Adopt(manager::pReadDescription(stage.manager, block, size, nullptr, chart, CP_ACP)));
    stage.data.Keep(Adopt(manager::pReadCategoryDescription(stage.manager, block, size, nullptr, chart)));
    data_handle::FreeDescription(self, block);
}

void BindSource(IDataHandle* self, Stage& stage, Arguments& arguments) {
    std::vector<devhost::Value> items(arguments.Below(8));
    for (devhost::Value& item : items) item = arguments.Dynamic();
    const auto provider = MakeCounted<devhost::ItemProvider>(items);
    Try(data_handle::SetSourceKind, "data_handle::SetSourceKind", self, stage, arguments);
    data_handle::SetItemProvider(self, provider);
    Try(data_handle::bSetSource, "data_handle::bSetSource", self, stage, arguments);
    data_handle::SetItemProvider(self, nullptr);
}

// ---- The tables. The operations that get a record are WriteIntoSettings'.

constexpr Attempt<IChart> kChartOperations[] = {Detach,
                                                CallEmptySlot,
                                                BuildMenu,
                                                ExchangeLabelDefaults,
                                                RelayMessage,
                                                OPERATION(chart::nGetKind),
                                                OPERATION(chart::nGetVersion),
                                                OPERATION(chart::nGetModuleTag),
                                                OPERATION(chart::nGetRefCount),
                                                OPERATION(chart::bHasGraph),
                                                OPERATION(chart::bIsControlled),
                                                OPERATION(chart::pszGetName),
                                                OPERATION(chart::SetName),
                                                OPERATION(chart::pGetGraph),
                                                OPERATION(chart::pGetGraphAlias),
                                                OPERATION(chart::pClone),
                                                OPERATION(chart::pGetLinkedInterface),
                                                OPERATION(chart::bHasLinkedGraph),
                                                OPERATION(chart::pNewElementRef),
                                                OPERATION(chart::SetHostObjects),
                                                OPERATION(chart::SetZoomObject),
                                                OPERATION(chart::SetSharedObject),
                                                OPERATION(chart::SetCustomPalette),
                                                OPERATION(chart::bSetDisplayImage),
                                                OPERATION(chart::pGetHostControl),
                                                OPERATION(chart::ResetDisplay),
                                                OPERATION(chart::DetachDisplay),
                                                OPERATION(chart::PaintWithHost),
                                                OPERATION(chart::PaintNow),
                                                OPERATION(chart::Repaint),
                                                OPERATION(chart::PaintAgain),
                                                OPERATION(chart::SetAnimationStepCount),
                                                OPERATION(chart::SetAnimationStep),
                                                OPERATION(chart::pszGetText),
                                                OPERATION(chart::bSetText),
                                                OPERATION(chart::bSetFont),
                                                OPERATION(chart::bSetAxes),
                                                OPERATION(chart::bSetParams),
                                                OPERATION(chart::bSetView),
                                                OPERATION(chart::nGetSeriesWidthPercent),
                                                OPERATION(chart::pGetAxisLabels),
                                                OPERATION(chart::pGetColourScale),
                                                OPERATION(chart::pGetRunCache),
                                                OPERATION(chart::nGetHolePercent),
                                                OPERATION(chart::nGetRingsShown),
                                                OPERATION(chart::pGetDrillDownRoot),
                                                OPERATION(chart::SetCategoryAxisDisplay),
                                                OPERATION(chart::nGetCategoryAxisDisplay),
                                                OPERATION(chart::SetValueAxisDisplay),
                                                OPERATION(chart::nGetValueAxisDisplay),
                                                OPERATION(chart::nGet2DType),
                                                OPERATION(chart::bIsAxisType),
                                                OPERATION(chart::bIs2DClass),
                                                OPERATION(chart::pGetSeries),
                                                OPERATION(chart::nGetSeriesCount),
                                                OPERATION(chart::pAddSeriesFromRecord),
                                                OPERATION(chart::bSetSeriesObject),
                                                OPERATION(chart::bRemoveSeriesObject),
                                                OPERATION(chart::bRemoveSeries),
                                                OPERATION(chart::bRemoveAllSeries),
                                                OPERATION(chart::pGetCategoryList),
                                                OPERATION(chart::SetCategoryList),
                                                OPERATION(chart::nGetFirstCategory),
                                                OPERATION(chart::nGetLastCategory),
                                                OPERATION(chart::dGetDataMinimum),
                                                OPERATION(chart::dGetDataMaximum),
                                                OPERATION(chart::bGetDataChanged),
                                                OPERATION(chart::bComputeBounds),
                                                OPERATION(chart::bComputeBoundsEx),
                                                OPERATION(chart::SetAxisBounds),
                                                OPERATION(chart::ResetAxisBounds),
                                                OPERATION(chart::bRendererUsesTimeAxis),
                                                OPERATION(chart::dGetDataMinX),
                                                OPERATION(chart::dGetDataMaxX),
                                                OPERATION(chart::dGetDataMinY),
                                                OPERATION(chart::dGetDataMaxY),
                                                OPERATION(chart::dPixelToValueX),
                                                OPERATION(chart::dPixelToValueY),
                                                OPERATION(chart::nValueToPixelX),
                                                OPERATION(chart::nValueToPixelY),
                                                OPERATION(chart::GetAxisRangeX),
                                                OPERATION(chart::GetAxisRangeY),
                                                OPERATION(chart::GetAxisRangeZ),
                                                OPERATION(chart::GetSavedZoomRangeX),
                                                OPERATION(chart::GetSavedZoomRangeY),
                                                OPERATION(chart::SaveZoomRanges),
                                                OPERATION(chart::ClearSavedZoomRanges),
                                                OPERATION(chart::dGetStepX),
                                                OPERATION(chart::dGetStepY),
                                                OPERATION(chart::dGetStepSecondary),
                                                OPERATION(chart::SetStripsOnLeft),
                                                OPERATION(chart::bGetStripsOnLeft),
                                                OPERATION(chart::bGetAxisCoordinate),
                                                OPERATION(chart::nHitZone),
                                                OPERATION(chart::GetTitleRect),
                                                OPERATION(chart::GetLegendRect),
                                                OPERATION(chart::GetFrameRect),
                                                OPERATION(chart::bGetPointInfo),
                                                OPERATION(chart::bGetPointInfoMasked),
                                                OPERATION(chart::OnMouseMove),
                                                OPERATION(chart::nOnTooltipText),
                                                OPERATION(chart::nGetSceneState),
                                                OPERATION(chart::bSetMenuEnabled),
                                                OPERATION(chart::bIsMenuEnabled),
                                                OPERATION(chart::SetMenuItemText),
                                                OPERATION(chart::bRunMenuCommand),
                                                OPERATION(chart::bGetUserChanged),
                                                OPERATION(chart::SetUserChanged),
                                                OPERATION(chart::bOpenParameterWindow),
                                                OPERATION(chart::bParameterWindowOpen),
                                                OPERATION(chart::CloseParameterWindow)};

constexpr Attempt<IDataHandle> kHandleOperations[] = {CopyByDescription,
                                                      BindSource,
                                                      OPERATION(data_handle::nGetKind),
                                                      OPERATION(data_handle::nGetVersion),
                                                      OPERATION(data_handle::nGetModuleTag),
                                                      OPERATION(data_handle::nGetRefCount),
                                                      OPERATION(data_handle::bIsValid),
                                                      OPERATION(data_handle::pGetObject),
                                                      OPERATION(data_handle::pszGetName),
                                                      OPERATION(data_handle::SetName),
                                                      OPERATION(data_handle::nGetSourceKind),
                                                      OPERATION(data_handle::SetSourceKind),
                                                      OPERATION(data_handle::pszGetSourceText1),
                                                      OPERATION(data_handle::pszGetSourceText2),
                                                      OPERATION(data_handle::pszGetSourceText3),
                                                      OPERATION(data_handle::bGetSourceRefresh),
                                                      OPERATION(data_handle::SetSourceRefresh),
                                                      OPERATION(data_handle::nGetLineWidth),
                                                      OPERATION(data_handle::SetLineWidth),
                                                      OPERATION(data_handle::nGetColour),
                                                      OPERATION(data_handle::SetColour),
                                                      OPERATION(data_handle::nGetMarkerShape),
                                                      OPERATION(data_handle::SetMarkerShape),
                                                      OPERATION(data_handle::nGetAxis),
                                                      OPERATION(data_handle::SetAxis),
                                                      OPERATION(data_handle::pszGetImage),
                                                      OPERATION(data_handle::SetImage),
                                                      OPERATION(data_handle::GetImageRecord),
                                                      OPERATION(data_handle::SetImageRecord),
                                                      OPERATION(data_handle::nGetLowestNumber),
                                                      OPERATION(data_handle::nGetHighestNumber),
                                                      OPERATION(data_handle::bGetValueAt),
                                                      OPERATION(data_handle::nGetCategoryColour),
                                                      OPERATION(data_handle::nGetCategoryAttribute),
                                                      OPERATION(data_handle::nGetValueType),
                                                      OPERATION(data_handle::nGetChartType),
                                                      OPERATION(data_handle::SetChartType),
                                                      OPERATION(data_handle::nGetAlpha),
                                                      OPERATION(data_handle::SetAlpha),
                                                      OPERATION(data_handle::bSetComputedSource),
                                                      OPERATION(data_handle::nGetSourceCode),
                                                      OPERATION(data_handle::dGetSourceValue),
                                                      OPERATION(data_handle::nGetSmoothing),
                                                      OPERATION(data_handle::SetSmoothing),
                                                      OPERATION(data_handle::nGetPointSize),
                                                      OPERATION(data_handle::SetPointSize),
                                                      OPERATION(data_handle::nGetLineMode),
                                                      OPERATION(data_handle::SetLineMode),
                                                      OPERATION(data_handle::nGetLineStyle),
                                                      OPERATION(data_handle::SetLineStyle),
                                                      OPERATION(data_handle::nGetLabelOption),
                                                      OPERATION(data_handle::SetLabelOption),
                                                      OPERATION(data_handle::nGetMarkerMode),
                                                      OPERATION(data_handle::SetMarkerMode),
                                                      OPERATION(data_handle::pGetColourScale),
                                                      OPERATION(data_handle::pEditColourScale),
                                                      OPERATION(data_handle::nGetOptionA),
                                                      OPERATION(data_handle::SetOptionA),
                                                      OPERATION(data_handle::nGetOptionB),
                                                      OPERATION(data_handle::SetOptionB),
                                                      OPERATION(data_handle::nGetOptionC),
                                                      OPERATION(data_handle::SetOptionC),
                                                      OPERATION(data_handle::nGetCellMarkerShape),
                                                      OPERATION(data_handle::nGetCellMarkerSize),
                                                      OPERATION(data_handle::nGetCellColour),
                                                      OPERATION(data_handle::nGetCellColour2),
                                                      OPERATION(data_handle::pszGetCellText),
                                                      OPERATION(data_handle::bGetTypedValueAt)};

constexpr Attempt<IDataObject> kObjectOperations[] = {
    OPERATION(data_object::pszGetName),     OPERATION(data_object::SetName),    OPERATION(data_object::bReadProperty),
    OPERATION(data_object::bWriteProperty), OPERATION(data_object::bReadValue), OPERATION(data_object::bWriteValue)};

// As a control does: through the pointer that the chart answers.
template <class Record>
void Scribble(std::string name, Stage& stage, Arguments& arguments, auto get) {
    Record own;
    Record* stored = &own;
    get(&stored);
    stage.round.Step("write into " + name + arguments.ScribbleOn(*stored));
}

}  // namespace

void CallChartOperation(Stage& stage, Arguments& arguments) {
    if (const auto chart = stage.AnyChart(arguments)) arguments.Pick(kChartOperations)(chart, stage, arguments);
}

void CallDataOperation(Stage& stage, Arguments& arguments) {
    const auto data = stage.AnyData(arguments);
    if (!data) return;
    if (arguments.OneIn(8)) return arguments.Pick(kObjectOperations)(ObjectFaceOf(data), stage, arguments);
    arguments.Pick(kHandleOperations)(data, stage, arguments);
}

void WriteIntoSettings(Stage& stage, Arguments& arguments) {
    const auto chart = stage.AnyChart(arguments);
    if (!chart) return;
    const int32_t role = arguments.Integer();
    switch (arguments.Below(10)) {
        case 0:
            return Scribble<CFontRecord>("font " + Shown(role), stage, arguments,
                                         [&](auto out) { chart::bGetFont(chart, FontRole{role}, out); });
        case 1:
            return Scribble<CViewRecord>("the view", stage, arguments, [&](auto out) { chart::bGetView(chart, out); });
        case 2:
            return Scribble<CAxesRecord>("the secondary axis", stage, arguments,
                                         [&](auto out) { chart::bGetSecondaryAxes(chart, out); });
        case 3:
        case 4:
            return Scribble<CAxesRecord>("the axes", stage, arguments, [&](auto out) { chart::bGetAxes(chart, out); });
        default:
            return Scribble<CParamRecord>("the parameters", stage, arguments,
                                          [&](auto out) { chart::bGetParams(chart, out); });
    }
}

}  // namespace qelmar::sweeps
