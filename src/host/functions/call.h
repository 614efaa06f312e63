#pragma once

#include <string_view>

#include "model/graph.h"
#include "model/graph_slot.h"
#include "qelmar/host_objects.h"
#include "runtime/text/inserts.h"

namespace qelmar {

class CGraphManager;

// One call of a language function, as its body sees it.
class Call {
public:
    Call(CGraphManager& manager, ICallInterface& host) : manager(manager), host(host) {}

    // Makes `status` the error of the call. A status that waits in the chart then waits for a later call.
    void Report(Status status, Inserts inserts = {});
    bool HasReported() const { return reported_; }

    // Reports the chart's status, if it has one, and resets it. True when it had none.
    bool Check(CGraph& chart);

    CGraphManager& manager;
    ICallInterface& host;

private:
    bool reported_ = false;
};

// A result that is a reference to a host object; the host takes the reference over.
struct ObjectResult {
    Interface* object = nullptr;
};

// Leaves a refused store in the chart's status, for this call or the next checking one to report.
inline void NoteStore(CGraph& chart, bool stored) {
    if (!stored) chart.status = Status::NotStored;
}

}  // namespace qelmar
