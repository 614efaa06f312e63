#pragma once

#include <memory>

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
    std::unique_ptr<CGraph> graph_;
    IChart* ownerInterface_ = nullptr;
    bool ownInterface_ = false;
};

}  // namespace qelmar
