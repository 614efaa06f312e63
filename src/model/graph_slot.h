#pragma once

#include <memory>
#include <vector>

#include "qelmar/host_ref.h"

namespace qelmar {

class CGraph;
struct IChart;

// The place of one chart. A change of type replaces the graph object and a host callback may even delete it, so the
// registry, the chart interface and whoever paints hold the slot, and ask it for the graph again after such a call.
//
// Like its graph, it belongs to the calling thread. Every call holds it, so its count is a plain one.
class CGraphSlot : public Counted<CGraphSlot, uint32_t> {
public:
    explicit CGraphSlot(std::unique_ptr<CGraph> graph);
    ~CGraphSlot();

    // Null once the chart is deleted.
    CGraph* Graph() const { return graph_.get(); }

    void Replace(std::unique_ptr<CGraph> graph);
    // Deletes the chart and lets its own interface go. Interfaces that the host still holds then have no chart.
    void Delete();

    // The interface through which the host knows this chart, or null. It is not held: it clears this when it goes.
    IChart* pGetOwnerInterface() const { return ownerInterface_; }
    void SetOwnerInterface(IChart* chart) { ownerInterface_ = chart; }

    // A chart that a program draws into a control makes its interface itself, and holds it.
    bool HasOwnInterface() const { return ownInterface_; }
    void MakeOwnInterface();
    void DropOwnInterface();

private:
    friend class ChartInUse;

    std::unique_ptr<CGraph> graph_;
    int32_t uses_ = 0;
    std::vector<std::unique_ptr<CGraph>> retired_;  // replaced or deleted while in use
    IChart* ownerInterface_ = nullptr;
    bool ownInterface_ = false;
};

// Every entry point holds one while it works on a chart. A graph that is replaced or deleted meanwhile leaves its slot
// and its windows at once, but is freed only with the last of these: code that was running on it may finish.
class [[nodiscard]] ChartInUse {
public:
    explicit ChartInUse(CGraphSlot& slot) : slot_(Share(&slot)) { ++slot.uses_; }
    ChartInUse(const ChartInUse&) = delete;
    ChartInUse& operator=(const ChartInUse&) = delete;
    ~ChartInUse();

    CGraphSlot& Slot() const { return *slot_; }
    CGraph* Graph() const { return slot_->Graph(); }

private:
    HostRef<CGraphSlot> slot_;
};

}  // namespace qelmar
