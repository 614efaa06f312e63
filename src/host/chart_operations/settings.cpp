// The settings as the control exchanges them.

#include <algorithm>
#include <cstring>

#include "host/chart_operations/operations.h"
#include "model/point_runs.h"
#include "runtime/text/locale_text.h"

namespace qelmar {
namespace {

template <class Record>
bool IsAcceptable(const Record* record) {
    // A shorter record is accepted, so a caller may know only the leading fields. A longer one is
    // refused, as it would not fit into ours.
    return record && record->size <= sizeof(Record);
}

// On entry `*record` must already point to a record of the caller's, of which only the size is
// read. On success it points to `own` instead. Nothing is copied, so what the caller then writes
// through it changes the chart's own settings.
template <class Record>
bool Lend(Record& own, Record** record) {
    if (!record || !IsAcceptable(*record)) return false;
    *record = &own;
    return true;
}

// `record` may be `own` itself, as Lend gave it out.
template <class Record>
bool Take(Record& own, const Record* record) {
    if (!IsAcceptable(record)) return false;
    // Source and target may be the same memory, which memmove allows and memcpy does not. Only the
    // caller's bytes are copied: when its record is 8 bytes shorter than ours, our last 8 bytes
    // keep their values.
    std::memmove(static_cast<void*>(&own), record, record->size);
    // The copy has overwritten the size with the caller's, which may be smaller, so the full size
    // is put back.
    own.size = sizeof(Record);
    return true;
}

// The cast turns a negative value into a huge one, so a single comparison covers both ends: -1
// becomes 4294967295 and is refused.
bool IsKnown(TextKind kind) { return static_cast<uint32_t>(kind) < kTextKindCount; }
bool IsKnown(FontRole role) { return static_cast<uint32_t>(role) < kFontRoleCount; }

const wchar_t* GetText(CGraph& graph, TextKind kind) {
    // The pointer leads into the stored string, so it holds only until that text is next changed.
    return IsKnown(kind) ? graph.stored.Text(kind).c_str() : nullptr;
}

bool SetText(CGraph& graph, TextKind kind, const wchar_t* text) {
    if (!IsKnown(kind)) return false;
    // Null clears the text, as a string cannot be assigned from a null pointer.
    graph.stored.Text(kind) = text ? text : L"";
    return true;
}

bool GetFont(CGraph& graph, FontRole role, CFontRecord** record) {
    return IsKnown(role) && Lend(graph.stored.Font(role), record);
}

bool SetFont(CGraph& graph, FontRole role, const CFontRecord* record) {
    // The role is checked first because it picks the font that Take writes to.
    if (!IsKnown(role) || !Take(graph.stored.Font(role), record)) return false;
    LogFont font = graph.stored.Font(role).font;
    font.characterSet = static_cast<uint8_t>(nGetLocaleId());
    graph.SetFont(font, role);
    return true;
}

// The crossings are the program's, and the control knows nothing of them.
bool SetAxes(CGraph& graph, const CAxesRecord* record) {
    CAxesRecord& axes = graph.stored.axes;
    // The pair holds copies, not references, so the crossings survive when Take overwrites the
    // whole record.
    const std::pair crossings(axes.categoryAxisCrossing, axes.valueAxisCrossing);
    if (!Take(axes, record)) return false;
    std::tie(axes.categoryAxisCrossing, axes.valueAxisCrossing) = crossings;
    return true;
}

// What the control changes of the camera is the end user's choice.
bool SetView(CGraph& graph, const CViewRecord* record) {
    // This has to be a full copy made before Take, which writes over the stored view in place.
    // Comparing the two then shows which parts the control has changed.
    const CViewRecord before = graph.stored.view;
    if (!Take(graph.stored.view, record)) return false;
    graph.chosenView.ChooseChanges(before, graph.stored.view);
    return true;
}

bool GetSecondaryAxes(CGraph& graph, CAxesRecord** record) {
    // Lend runs first, so the caller's pointer is set even if the answer is false because there
    // are no secondary axes.
    return Lend(graph.stored.secondaryAxes, record) && graph.nGetSecondaryAxisMode() != SecondaryMode::None;
}

bool GetParams(CGraph& graph, CParamRecord** record) {
    // Unlike Lend, this does not look at what the caller's pointer held before, so that pointer
    // need not be initialised.
    if (record) *record = &graph.stored.chart;
    return record != nullptr;
}

bool SetParams(CGraph& graph, const CParamRecord* record) {
    if (!Take(graph.stored.chart, record)) return false;
    const ChartType requested = graph.stored.chart.type;
    // At design time the new type is only stored. Otherwise it is applied to the series too, but
    // only if it differs from the type the graph has now.
    if (!graph.IsDesignTime() && requested != graph.Type()) graph.ApplySeriesAttribute(requested, true);
    return true;
}

bool GetLabelDefaults(CGraph& graph, Bool* out, int32_t count) {
    // The caller's array must have exactly as many entries as there are options, since the copy
    // below fills all of them without a further check.
    if (!out || count != kLabelOptionCount) return false;
    std::ranges::copy(graph.stored.labelDefaults, out);
    return true;
}

bool SetLabelDefaults(CGraph& graph, const Bool* defaults, int32_t count) {
    if (!defaults || count != kLabelOptionCount) return false;
    std::copy_n(defaults, count, graph.stored.labelDefaults.begin());
    return true;
}

// The setter writes the stored settings, but the getter below reads the working ones. A value just
// set therefore need not be the one that the getter answers.
template <auto Display>
constexpr auto kSetAxisDisplay = OnGraph([](CGraph& graph, int32_t display) {
    graph.stored.axes.*Display = static_cast<AxisDisplay>(display);
});

template <auto Display>
constexpr auto kGetAxisDisplay = OnGraph([](CGraph& graph) {
    return static_cast<int32_t>(graph.working.axes.*Display);
});

}  // namespace

void AddSettingsOperations(ChartTable& table) {
    table.Add(chart::pszGetText, OnGraph(Function<&GetText>))
        .Add(chart::bSetText, OnGraph(Function<&SetText>))
        .Add(chart::bGetFont, OnGraph(Function<&GetFont>))
        .Add(chart::bSetFont, OnGraph(Function<&SetFont>))
        .Add(chart::bGetAxes, OnGraph([](CGraph& graph, auto record) { return Lend(graph.stored.axes, record); }))
        .Add(chart::bSetAxes, OnGraph(Function<&SetAxes>))
        .Add(chart::bGetSecondaryAxes, OnGraph(Function<&GetSecondaryAxes>))
        .Add(chart::bGetParams, OnGraph(Function<&GetParams>))
        .Add(chart::bSetParams, OnGraph(Function<&SetParams>))
        .Add(chart::bGetView, OnGraph([](CGraph& graph, auto record) { return Lend(graph.stored.view, record); }))
        .Add(chart::bSetView, OnGraph(Function<&SetView>))
        .Add(chart::nGetLabelDefaults, OnGraph(Function<&GetLabelDefaults>))
        .Add(chart::bSetLabelDefaults, OnGraph(Function<&SetLabelDefaults>))
        .Add(chart::nGetSeriesWidthPercent, Forward<&CGraph::nGetSeriesWidthPercent>)
        .Add(chart::pGetAxisLabels, OnGraph([](CGraph& graph) { return &graph.stored.axisLabels; }))
        .Add(chart::pGetColourScale, OnGraph([](CGraph& graph) { return &graph.stored.colourScale; }))
        .Add(chart::pGetRunCache, OnGraph([](CGraph& graph) { return &graph.RunCache(); }))
        .Add(chart::nGetHolePercent, OnGraph<-1>([](CGraph& graph) { return graph.stored.chart.holePercent; }))
        .Add(chart::nGetRingsShown, OnGraph([](CGraph& graph) { return graph.stored.multiLevel.ringsShown; }))
        .Add(chart::pGetDrillDownRoot, OnGraph([](CGraph& graph) {
                 // The address of the root itself is given out, not its text, so a caller that
                 // keeps it sees later changes. This relies on the root being laid out as a plain
                 // text pointer.
                 return reinterpret_cast<const wchar_t* const*>(&graph.stored.multiLevel.root);
             }))
        .Add(chart::SetCategoryAxisDisplay, kSetAxisDisplay<&CAxesRecord::categoryAxisDisplay>)
        .Add(chart::nGetCategoryAxisDisplay, kGetAxisDisplay<&CAxesRecord::categoryAxisDisplay>)
        .Add(chart::SetValueAxisDisplay, kSetAxisDisplay<&CAxesRecord::valueAxisDisplay>)
        .Add(chart::nGetValueAxisDisplay, kGetAxisDisplay<&CAxesRecord::valueAxisDisplay>)
        .Add(chart::nGet2DType, [](CGraphInterface&, ChartType type) { return nTypeTo2D(type); })
        .Add(chart::bIsAxisType, OnGraph([](CGraph&, ChartType type) { return bIsAxisChartType(type); }))
        .Add(chart::bIs2DClass, Forward<&CGraph::bIs2DClass, 1>);
}

}  // namespace qelmar
