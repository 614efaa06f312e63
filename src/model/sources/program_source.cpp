/*
 * Asks the program for consent to each set-up and fetch, then hands over to the derived class.
 */
#include "model/sources/program_source.h"

#include "model/graph.h"

namespace qelmar {

bool CProgramSource::bSetUp(CDataSequence&, const CDataSourceDesc& desc, Status& status) {
    if (desc.designTime) return bCheck(nullptr, desc, status);

    const auto program = Share(desc.chart ? desc.chart->HostObject() : nullptr);
    if (!program || !call::bAcceptsSource(program, &desc, &status)) return Refuse(status, Status::DataUnavailable);
    return bCheck(program, desc, status);
}

bool CProgramSource::bFetch(const CFetch& fetch) {
    const auto program = Share(fetch.graph.HostObject());
    if (!program || !call::bAcceptsFetch(program)) return false;
    // Follows both checks, so a refused fetch keeps the old values and stays pending if it was.
    BeginFetch(fetch.owner);
    return bDeliver(program, fetch);
}

}  // namespace qelmar
