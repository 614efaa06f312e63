#pragma once

#include <span>

#include "model/sources/data_source.h"

namespace qelmar {

// Browses each data file once for all the sequences that are bound to it without a key, when one of them is pending.
// Those that it cannot serve stay pending, and are left to their own fetch.
void RefreshDataFiles(CGraph& graph, std::span<const HostRef<CDataSequence>> sequences);

}  // namespace qelmar
