#include "model/graph_slot.h"

#include "model/factory.h"
#include "model/graph.h"
#include "qelmar/barrier.h"
#include "qelmar/chart.h"

namespace qelmar {

CGraphSlot::CGraphSlot(std::unique_ptr<CGraph> graph) { Replace(std::move(graph)); }

CGraphSlot::~CGraphSlot() { Replace(nullptr); }

void CGraphSlot::Replace(std::unique_ptr<CGraph> graph) {
    if (graph) {
        // Room for the old graph and, later, for this one: deleting a chart must not need memory.
        retired_.reserve(retired_.size() + 2);
        graph->slot = this;
    }
    // A dying graph calls the host, which may call back: the slot must already show the new state.
    std::swap(graph_, graph);
    if (!graph) return;
    if (uses_ == 0) {
        graph->slot = nullptr;
        return;
    }
    CGraph& old = *retired_.emplace_back(std::move(graph));
    // The control can no longer reach this graph to take its listener back.
    old.rangeListener = nullptr;
    if (!old.IsPainting()) old.ReleaseD3DResources();
    Guarded([&] { old.CloseDisplayWindows(); });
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

ChartInUse::~ChartInUse() {
    --slot_->uses_;
    while (slot_->uses_ == 0 && !slot_->retired_.empty()) {
        // Out of the list first, because its destructor calls the host.
        const std::unique_ptr<CGraph> graph = std::move(slot_->retired_.back());
        slot_->retired_.pop_back();
    }
}

}  // namespace qelmar
