// Series and categories as the control holds them.

#include <algorithm>

#include "host/chart_operations/operations.h"
#include "model/series/category_list.h"
#include "model/series/series.h"
#include "model/sources/source_desc.h"

namespace qelmar {
namespace {

// Detach gives the shared reference away, so the caller holds it and must release it.
IDataHandle* GetSeries(CGraph& graph, int32_t index) { return Share(graph.seriesList.pGetSeriesAt(index)).Detach(); }

IDataHandle* AddSeriesFromRecord(CGraph& graph, int32_t index, const CSeriesSourceRecord* record) {
    // The size must match exactly, since the whole array of texts is copied below.
    if (!record || record->size != sizeof *record) return nullptr;
    // Series can only be added behind the present ones: with three series, index 2 is refused and
    // index 3 accepted. INT32_MAX is refused because index + 1 below would overflow.
    if (index < graph.nGetSeriesCount() || index == INT32_MAX) return nullptr;

    CDataSourceDesc source = DescribeSource(graph, record->kind);
    std::ranges::copy(record->texts, source.texts);
    Status dropped = Status::Ok;
    // The list numbers its series from 1 and the control from 0, so the control's index 3 is
    // series 4 here.
    if (!graph.seriesList.nSetSeriesSource(graph.SeriesDefaults(PaletteKind::Chart), index + 1, source, dropped)) {
        return nullptr;
    }
    return GetSeries(graph, index);
}

bool SetSeriesObject(CGraph& graph, int32_t index, IDataHandle* handle) {
    CSeries* series = CSeries::FromHandle(handle);
    // A null handle goes on as a null series, while a handle that FromHandle does not recognise is
    // refused.
    if (index < 0 || (handle && !series)) return false;
    return graph.seriesList.bSetSeriesObject(index, series);
}

bool RemoveSeries(CGraph& graph, int32_t index) {
    // An index outside the list changes nothing, yet the answer is still true. Callers cannot tell
    // from it whether a series was removed.
    if (index >= 0 && index < graph.nGetSeriesCount()) graph.seriesList.nRemoveSeries(index + 1);
    return true;
}

bool RemoveSeriesObject(CGraph& graph, IDataHandle* handle) {
    const CSeries* series = CSeries::FromHandle(handle);
    // Series are matched by identity, not by content. The loop returns at the first match, so it
    // never goes on over a list that RemoveSeries has just changed. A handle that is no series
    // skips the loop and gives false.
    for (int32_t index = 0; series && index < graph.nGetSeriesCount(); ++index) {
        if (graph.seriesList.pGetSeries(index + 1) == series) return RemoveSeries(graph, index);
    }
    return false;
}

bool RemoveAllSeries(CGraph& graph) {
    graph.seriesList.vRemoveAll();
    return true;
}

void SetCategoryList(CGraph& graph, IDataHandle* handle) {
    graph.seriesList.SetCategoryList(CCategoryList::FromHandle(handle));
}

bool ComputeBounds(CGraph& graph) { return graph.seriesList.bComputeBounds(graph); }

}  // namespace

void AddDataOperations(ChartTable& table) {
    table.Add(chart::pGetSeries, OnGraph(Function<&GetSeries>))
        .Add(chart::nGetSeriesCount, Forward<&CGraph::nGetSeriesCount>)
        .Add(chart::pAddSeriesFromRecord, OnGraph(Function<&AddSeriesFromRecord>))
        .Add(chart::bSetSeriesObject, OnGraph(Function<&SetSeriesObject>))
        .Add(chart::bRemoveSeriesObject, OnGraph(Function<&RemoveSeriesObject>))
        .Add(chart::bRemoveSeries, OnGraph(Function<&RemoveSeries>))
        .Add(chart::bRemoveAllSeries, OnGraph(Function<&RemoveAllSeries>))
        .Add(chart::pGetCategoryList,
             OnGraph([](CGraph& graph) { return Share(&graph.seriesList.Categories()).Detach(); }))
        .Add(chart::SetCategoryList, OnGraph(Function<&SetCategoryList>))
        .Add(chart::nGetFirstCategory, Forward<&CGraph::nGetFirstVisibleCategory, 1>)
        .Add(chart::nGetLastCategory, Forward<&CGraph::nGetLastVisibleCategory, 1>)
        .Add(chart::dGetDataMinimum, Forward<&CGraph::dGetDataMinimum>)
        .Add(chart::dGetDataMaximum, Forward<&CGraph::dGetDataMaximum>)
        .Add(chart::bGetDataChanged, OnGraph([](CGraph& graph) { return graph.seriesList.bHasChanged(); }))
        .Add(chart::bComputeBounds, OnGraph([](CGraph& graph) {
                 // The result is dropped here and the answer is true once there is a chart.
                 // bComputeBoundsEx, added below, is the operation that passes the result on.
                 ComputeBounds(graph);
                 return true;
             }))
        .Add(chart::bComputeBoundsEx, OnGraph(Function<&ComputeBounds>));
}

}  // namespace qelmar
