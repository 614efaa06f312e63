#include "presentation/effective_type.h"

#include "model/factory.h"
#include "model/graph.h"
#include "model/graph_slot.h"
#include "runtime/host_services.h"

namespace qelmar {
namespace {

struct EffectiveType {
    ChartType type;
    bool needsNewGraph = false;  // even when the present one was built for that type
};

bool HasLabelledCategory(const CGraph& graph) {
    const int32_t last = graph.nGetLastVisibleCategory();
    for (int64_t category = graph.nGetFirstVisibleCategory(); category <= last; ++category) {
        if (!graph.pszGetCategoryLabel(Saturate(category)).empty()) return true;
    }
    return false;
}

ChartType MeshForm(ChartType flatPie) {
    if (flatPie == ChartType::Donut) return ChartType::MeshDonut;
    return flatPie == ChartType::HalfPie ? ChartType::MeshHalfPie : ChartType::MeshPie;
}

// A flat pie, donut or half pie is drawn by the class that can do what its options ask.
EffectiveType SettleFlatPie(CGraph& graph) {
    CParamRecord& chart = graph.stored.chart;
    const bool needsMesh = chart.coloursByRank || chart.pieBevelPercent != 0;
    if (needsMesh || chart.reliefDepth != 0) {
        chart.convertedPie = true;
        return {needsMesh || chart.type != ChartType::Pie ? MeshForm(chart.type) : chart.type};
    }
    if (!chart.classicPie) return {ChartType::MultiLevelPie};
    if (Host().HasAnyFlag(host_flag::kMultiLevelPies)) {
        return {HasLabelledCategory(graph) ? ChartType::MultiLevelPie : chart.type};
    }
    if (!graph.working.chart.convertedPie) return {chart.type};
    chart.convertedPie = false;
    return {chart.type, true};
}

EffectiveType Settle(CGraph& graph) {
    const ChartType type = graph.stored.chart.type;
    if (IsOneOf(type, ChartType::Pie, ChartType::Donut, ChartType::HalfPie)) return SettleFlatPie(graph);
    if (IsOneOf(type, ChartType::MeshPie, ChartType::MeshDonut, ChartType::MeshHalfPie)) {
        graph.stored.chart.convertedPie = false;
    }
    return {type};
}

void ReplaceClass(CGraphSlot& slot, ChartType type) {
    CGraph& old = *slot.Graph();
    std::unique_ptr<CGraph> graph = pclCreateGraph(type);
    graph->CopyStateFrom(old, /*copyData=*/false);
    // A paint that no drawing request asked for, such as the control's, warns no more in the new class.
    graph->errorReports = old.errorReports;
    graph->warningsSent = old.warningsSent;
    // The windows stay open, and the control keeps its interface and its tooltip: all reach the chart through the slot.
    old.display.window = graph->display.window;
    graph->display = std::exchange(old.display, {});
    std::swap(old.display.printing, graph->display.printing);  // a print ends on the graph that began it
    slot.Replace(std::move(graph));
    if (CGraph* current = slot.Graph()) current->seriesList.bComputeBounds(*current);
}

// The series of a linked chart are copied afresh for every paint, and go with the link.
void CopyLinkedSeries(CGraph& graph) {
    const bool linkChanged = graph.working.linkedGraphName != graph.stored.linkedGraphName;
    graph.working.linkedGraphName = graph.stored.linkedGraphName;
    const CGraph* linked = graph.pGetLinkedGraph();
    if (linked || linkChanged) graph.seriesList.vRemoveMarkedSeries();
    if (linked && linked != &graph) {
        graph.seriesList.vCopyFrom(linked->seriesList, linked->Type(), linked->stored.labelDefaults);
    }
}

}  // namespace

void SettleEffectiveType(CGraphSlot& slot) {
    if (!slot.Graph() || slot.Graph()->IsPainting()) return;
    const auto [type, needsNewGraph] = Settle(*slot.Graph());
    if (needsNewGraph || type != slot.Graph()->builtFor) ReplaceClass(slot, type);
    // The program's sources have run, and may have deleted the chart or settled it as another type.
    if (!slot.Graph() || slot.Graph()->builtFor != type) return;
    // One class may draw several types, so a new type does not always bring a new graph.
    slot.Graph()->OnTypeChanged(slot.Graph()->stored.chart.type);
    slot.Graph()->ApplySeriesAttribute(type, /*toAll=*/false);
    CopyLinkedSeries(*slot.Graph());
}

}  // namespace qelmar
