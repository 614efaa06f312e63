/*
 * Makes, finds and releases charts for the host's controls, and hands out free series and category
 * lists. Bound to a component instance, it gives a new chart a free name and enters it in the
 * registry; standing alone, it uses its own host context and the chart belongs to its interface.
 * After the instance detaches, creating and finding give null.
 */
#include "host/manager_interface.h"

#include <string>

#include "host/counting_face.h"
#include "host/graph_manager.h"
#include "model/factory.h"
#include "model/graph.h"
#include "model/series/category_list.h"
#include "model/series/description.h"
#include "model/series/series.h"
#include "qelmar/module.h"
#include "render3d/direct3d/device/library.h"
#include "runtime/scope_exit.h"
#include "runtime/text/code_pages.h"

namespace qelmar {
namespace {

constexpr int32_t kManagerKind = 3;

// Registering under a taken name would push out the chart that has it. With "Chart" and "Chart_1"
// taken the result is "Chart_2": each try starts again from the wanted name, so suffixes do not
// pile up.
std::wstring FreeName(const CGraphManager& instance, std::wstring_view wanted) {
    std::wstring name(wanted);
    for (uint32_t n = 1; instance.pFindGraphByName(name); ++n) name = std::wstring(wanted) + L'_' + std::to_wstring(n);
    return name;
}

template <Described What>
constexpr auto kReadDescription = [](CManagerInterface&, const void* block, uint32_t size, const CDataSourceDesc* base,
                                     IChart* chart, uint32_t codePage = code_page::kWestern) {
    // A null chart and a detached interface both leave the graph null, and the description is then
    // read without one.
    CGraph* graph = chart ? CGraphInterface::From(chart)->pGetGraph() : nullptr;
    return pReadSeriesDescription(block, size, base, graph, What, codePage).Detach();
};

IDataHandle* NewSeries(CManagerInterface&) { return CSeries::NewFreeSeries().Detach(); }

}  // namespace

CManagerInterface::CManagerInterface(CGraphManager& instance) : instance_(&instance) { BindTables(); }

// The context is made even for a null host, so bIsAttached stays true for the whole life of a
// standalone interface.
CManagerInterface::CManagerInterface(IApplication* standaloneHost)
    : standaloneContext_(std::make_shared<CHostContext>(standaloneHost, nullptr)) {
    BindTables();
}

void CManagerInterface::BindTables() {
    using Self = CManagerInterface;
    static const auto table =
        Table<Self, manager::kOperationCount>()
            .AddCounting<IManager>()
            .Add(manager::nGetKind, Answer<kManagerKind>)
            .Add(manager::nGetVersion, Answer<1>)
            .Add(manager::nGetModuleTag, Answer<kModuleTag>)
            .Add(manager::bIsAttached, Method<&Self::bIsAttached>)
            .Add(manager::pCreateChart,
                 [](Self& self, const wchar_t* name, ChartType type, uint32_t creationMode) {
                     // A wstring_view cannot be made from a null pointer, so a null name becomes
                     // the empty one.
                     return self.pCreateChart(name ? name : L"", type, creationMode).Detach();
                 })
            .Add(manager::ReleaseChart,
                 [](Self& self, IChart* chart) { self.ReleaseChart(Adopt(CGraphInterface::From(chart))); })
            .Add(manager::pGetChartByName,
                 [](Self& self, const wchar_t* name) { return self.pGetChartByName(name).Detach(); })
            .Add(manager::pGetChartByNameString,
                 [](Self& self, const wchar_t* const* name) {
                     // A null outer pointer gives null, but a null string behind it is looked up
                     // as the empty name.
                     return name ? self.pGetChartByName(*name).Detach() : nullptr;
                 })
            .Add(manager::bIsDirect3DAvailable, [](Self&) { return bIsD3D9Usable(); })
            .Add(manager::pNewSeries, Function<&NewSeries>)
            .Add(manager::pNewCategoryList, [](Self&) { return MakeCounted<CCategoryList>().Detach(); })
            .Add(manager::pReadDescription, kReadDescription<Described::Series>)
            .Add(manager::pReadCategoryDescription, kReadDescription<Described::CategoryList>);
    IManager::table = table.Slots();
    ICounting::table = CountingFace<Self>();
}

HostRef<CGraphInterface> CManagerInterface::pCreateChart(std::wstring_view name, ChartType type,
                                                         uint32_t creationMode) const {
    if (!bIsAttached()) return nullptr;
    std::unique_ptr<CGraph> graph = pclCreateGraph(type);
    // The name must be final before RegisterGraph, which files the graph under it.
    graph->name = instance_ ? FreeName(*instance_, name) : std::wstring(name);
    graph->seriesList.SetCreationMode(creationMode);
    graph->SetHostContext(instance_ ? instance_->HostContext() : standaloneContext_);

    const auto slot =
        instance_ ? Share(&instance_->RegisterGraph(std::move(graph))) : MakeCounted<CGraphSlot>(std::move(graph));
    // A chart whose interface could not be made would keep the name from the control's next try.
    const ScopeExit dropUnlessHeld([&] {
        if (instance_ && !slot->pGetOwnerInterface()) instance_->bDeleteGraphByName(slot->Graph()->name);
    });
    // The constructor records the interface in the slot before the scope exit runs, so a chart
    // that succeeded stays registered. Standing alone, the interface becomes the owner and its
    // Detach deletes the chart.
    return MakeCounted<CGraphInterface>(*slot, CGraphInterface::Role{.controlled = true, .owner = !instance_});
}

HostRef<IChart> CManagerInterface::pGetChartByName(const wchar_t* name) const {
    const CGraph* graph = instance_ ? instance_->pFindGraphByName(name ? name : L"") : nullptr;
    if (!graph) return nullptr;
    // The known interface is reused, since a second one would take over its record in the slot.
    if (IChart* known = graph->slot->pGetOwnerInterface()) return Share(known);
    return NewChartInterface(*graph->slot);
}

void CManagerInterface::ReleaseChart(HostRef<CGraphInterface> chart) const {
    const CGraph* graph = chart ? chart->pGetGraph() : nullptr;
    // The count includes the reference passed in, so 1 means that nobody else holds the interface.
    // With more holders only this reference is dropped, on return.
    if (!graph || !bIsAttached() || chart->nGetRefCount() > 1) return;
    // Compares the graph and not just the name: if chart B has replaced chart A under "Sales",
    // releasing A must not delete B.
    const bool registeredHere = instance_ && instance_->pFindGraphByName(graph->name) == graph;
    if (chart->bIsControlled() && registeredHere) {
        instance_->bDeleteGraphByName(graph->name);
    } else {
        // Deletes a standalone chart, whose interface owns it; a registered chart that was merely
        // looked up normally stays.
        chart->Detach();
    }
}

}  // namespace qelmar
