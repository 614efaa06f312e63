/*
 * Turns the host's calls on a chart into work on the graph in that chart's slot. The constructor
 * fills the table of each face and then enters the interface in the slot as its owner; Detach or
 * the destructor ends that link. Once detached, pGetGraph gives null, and the methods here that
 * need a graph do nothing or return null.
 */
#include "host/graph_interface.h"

#include "host/chart_operations/operations.h"
#include "host/counting_face.h"
#include "host/element_ref.h"
#include "model/factory.h"
#include "qelmar/module.h"

namespace qelmar {
namespace {

constexpr int32_t kChartKind = 11;

void SetName(CGraphInterface& self, const wchar_t* name) {
    // Only a chart outside the registry can be renamed here. A registered chart is filed under a
    // copy of its name, so a change would leave it under the old key and later lookups by
    // graph->name would miss it.
    if (CGraph* graph = self.pGetGraph(); graph && name && self.IsOwner()) graph->name = name;
}

IChart* GetLinkedInterface(CGraph& graph) {
    const CGraph* linked = graph.pGetLinkedGraph();
    return linked ? Share(linked->slot->pGetOwnerInterface()).Detach() : nullptr;
}

bool HasLinkedGraph(CGraph& graph) {
    // Looks at the names only, so true does not mean that a graph of that name can be found.
    return !graph.working.linkedGraphName.empty() || !graph.stored.linkedGraphName.empty();
}

IElementRef* NewElementRef(CGraphInterface& self, const wchar_t* categoryName) {
    if (!self.pGetGraph()) return nullptr;
    CElementRef::Target target = {
        .chart = Share(&self), .series = 1, .categoryName = categoryName ? categoryName : L""};
    return MakeCounted<CElementRef>(std::move(target)).Detach();
}

ChartTable MakeChartTable() {
    ChartTable table;
    table.AddCounting<IChart>()
        .Add(chart::nGetKind, Answer<kChartKind>)
        .Add(chart::nGetVersion, Answer<1>)
        .Add(chart::nGetModuleTag, Answer<kModuleTag>)
        .Add(chart::nGetRefCount, Method<&CGraphInterface::nGetRefCount>)
        .Add(chart::bHasGraph, OnGraph(Answer<true>))
        .Add(chart::bIsControlled, Method<&CGraphInterface::bIsControlled>)
        .Add(chart::Detach, Method<&CGraphInterface::Detach>)
        .Add(chart::pszGetName, OnGraph([](CGraph& graph) { return graph.name.c_str(); }))
        .Add(chart::SetName, Function<&SetName>)
        .Add(chart::pGetGraph, Method<&CGraphInterface::pGetGraph>)
        .Add(chart::pGetGraphAlias, Method<&CGraphInterface::pGetGraph>)
        .Add(chart::pClone, [](CGraphInterface& self) { return self.pClone().Detach(); })
        .Add(chart::pGetLinkedInterface, OnGraph(Function<&GetLinkedInterface>))
        .Add(chart::bHasLinkedGraph, OnGraph(Function<&HasLinkedGraph>))
        .Add(chart::pNewElementRef, Function<&NewElementRef>);
    AddDisplayOperations(table);
    AddSettingsOperations(table);
    AddDataOperations(table);
    AddAxisOperations(table);
    AddEndUserOperations(table);
    return table;
}

}  // namespace

CGraphInterface::CGraphInterface(CGraphSlot& slot, Role role) : slot_(Share(&slot)), role_(role) {
    // Both tables are built once, by the first interface, and shared by all later ones.
    static const auto main = MakeChartTable();
    static const auto handle = Table<CGraphInterface, chart_handle::kOperationCount>().AddCounting<IChartHandle>().Add(
        chart_handle::bIsValid, Answer<1>);
    IChart::table = main.Slots();
    IChartHandle::table = handle.Slots();
    ICounting::table = CountingFace<CGraphInterface>();
    slot.SetOwnerInterface(this);
}

CGraphInterface::~CGraphInterface() { Unrecord(); }

void CGraphInterface::Unrecord() {
    // Another interface may have entered itself in the slot since; its record must stay.
    if (slot_ && slot_->pGetOwnerInterface() == this) slot_->SetOwnerInterface(nullptr);
}

void CGraphInterface::Detach() {
    if (!slot_) return;
    // A chart that made this interface holds it, perhaps as the only one.
    const auto keepAlive = Share(this);
    // Has to be read first: the steps below may clear the record and empty slot_.
    const bool madeByChart = slot_->HasOwnInterface() && slot_->pGetOwnerInterface() == this;
    // Its control can no longer take back the listener that it gave through here, and may be gone before the chart.
    if (CGraph* graph = pGetGraph(); graph && listener_ && graph->rangeListener == listener_) {
        graph->rangeListener = nullptr;
    }
    if (!madeByChart) Unrecord();
    // Emptying slot_ before Delete makes a call that comes back see no chart, and a second Detach
    // return at once. The local reference keeps the slot alive until Delete is done.
    const HostRef<CGraphSlot> slot = std::move(slot_);
    if (role_.owner || madeByChart) slot->Delete();
}

void CGraphInterface::SetRangeListener(IRangeListener* listener) {
    CGraphSlot* slot = GetSlot();
    if (!slot) return;
    // Kept so that Detach can tell whether the graph still has this listener; one set since by
    // another route is left alone.
    listener_ = listener;
    // The listener is the control's code, which may draw and so replace the graph.
    const ChartInUse inUse(*slot);
    slot->Graph()->SetRangeListener(listener);
}

// The copy is in no registry, so it goes with its interface.
HostRef<CGraphInterface> CGraphInterface::pClone() const {
    CGraph* original = pGetGraph();
    if (!original) return nullptr;
    const ChartInUse inUse(*slot_);
    // The copy is never marked as controlled: {controlled, owner} of {true, true} becomes {false,
    // true}, and {true, false} becomes {false, false}.
    const Role role = {.owner = role_.owner};
    const auto slot = MakeCounted<CGraphSlot>(pclCreateGraph(original->builtFor));
    slot->Graph()->CopyStateFrom(*original, true);
    return MakeCounted<CGraphInterface>(*slot, role);
}

HostRef<IChart> NewChartInterface(CGraphSlot& slot) {
    // With both flags false, Detach leaves the chart alone unless the slot holds this interface as
    // its own.
    return MakeCounted<CGraphInterface>(slot, CGraphInterface::Role());
}

}  // namespace qelmar
