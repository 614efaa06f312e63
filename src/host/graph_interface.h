#pragma once

#include "model/graph_slot.h"
#include "qelmar/chart.h"
#include "qelmar/host_ref.h"

namespace qelmar {

// What the host holds of a chart. The order of the faces is part of the contract.
class CGraphInterface : public IChart, public IChartHandle, public ICounting, public Counted<CGraphInterface> {
public:
    struct Role {
        bool controlled = false;  // the chart was made for a control
        bool owner = false;       // it is in no registry, and is deleted when the interface detaches
    };

    // The chart records the new interface as its own.
    CGraphInterface(CGraphSlot& slot, Role role);
    ~CGraphInterface();

    // Null gives null.
    static CGraphInterface* From(IChart* chart) { return static_cast<CGraphInterface*>(chart); }
    static CGraphInterface* From(IChartHandle* handle) { return static_cast<CGraphInterface*>(handle); }

    // Both are null without a chart. Hold a ChartInUse across anything that paints or calls the host.
    CGraph* pGetGraph() const { return slot_ ? slot_->Graph() : nullptr; }
    CGraphSlot* GetSlot() const { return pGetGraph() ? slot_.Get() : nullptr; }

    bool bIsControlled() const { return role_.controlled; }
    bool IsOwner() const { return role_.owner; }

    void Detach();
    HostRef<CGraphInterface> pClone() const;

    // A control takes its listener back through the interface that gave it.
    void SetRangeListener(IRangeListener* listener);

private:
    void Unrecord();

    HostRef<CGraphSlot> slot_;
    Role role_;
    IRangeListener* listener_ = nullptr;  // what was given through this interface
};

}  // namespace qelmar
