/*
 * Passes errors on to the chart manager and remembers that this call has one.
 */
#include "host/functions/call.h"

#include "host/graph_manager.h"

namespace qelmar {

void Call::Report(Status status, Inserts inserts) {
    manager.nReportError(status, inserts);
    reported_ = true;
}

bool Call::Check(CGraph& chart) {
    // Taking the status also clears it, so it is reported once.
    const Status status = std::exchange(chart.status, Status::Ok);
    if (status != Status::Ok) Report(status);
    return status == Status::Ok;
}

}  // namespace qelmar
