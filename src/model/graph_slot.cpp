#include "model/graph_slot.h"

#include "model/factory.h"
#include "model/graph.h"
#include "qelmar/chart.h"

namespace qelmar {

CGraphSlot::CGraphSlot(std::unique_ptr<CGraph> graph) { Replace(std::move(graph)); }

CGraphSlot::~CGraphSlot() { Replace(nullptr); }

void CGraphSlot::Replace(std::unique_ptr<CGraph> graph) {
    if (graph) graph->slot = this;
    // A dying graph calls the host, which may call back: the slot must already show the new state.
    std::swap(graph_, graph);
    if (graph) graph->slot = nullptr;
}

void CGraphSlot::Delete() {
    const auto keepAlive = Share(this);
    DropOwnInterface();
    Replace(nullptr);
}

void CGraphSlot::MakeOwnInterface() {
    if (ownerInterface_) return;
    ownerInterface_ = NewChartInterface(*this).Detach();
    ownInterface_ = true;
}

void CGraphSlot::DropOwnInterface() {
    if (std::exchange(ownInterface_, false)) Adopt(std::exchange(ownerInterface_, nullptr)).Reset();
}

}  // namespace qelmar
