/*
 * Counts what is held before and after some work, and reports the kinds that have grown. If the
 * first run shows growth, the work is run again with fresh counts, and only the second report is
 * returned.
 */
#include "tests/sweeps/holdings.h"

#include <map>

#include "devhost/handle_count.h"
#include "devhost/ledger.h"

namespace qelmar::sweeps {
namespace {

using Counts = std::map<std::string_view, int64_t>;

Counts Holdings(const devhost::Library* library) {
    Counts counts = devhost::TheLedger().Outstanding();
    const devhost::HandleCount handles = devhost::CountHandles();
    counts["GDI object"] = handles.gdiObjects;
    counts["window"] = handles.windows;
    counts["menu"] = handles.menus;
    // Without a library this is zero both times and drops out.
    counts["heap block"] = library ? library->LiveBlocks() : 0;
    return counts;
}

std::string ChangesBy(const std::function<void()>& work, const devhost::Library* library) {
    const Counts before = Holdings(library);
    work();
    Counts changes = Holdings(library);
    // A kind missing afterwards is created here at zero and turns negative.
    for (const auto& [kind, count] : before) changes[kind] -= count;
    std::string report;
    for (const auto& [kind, change] : changes) {
        // Wine may drop what it has cached. What the host is given back twice shows when the ledger is settled.
        if (change > 0) report += std::string(kind) + ": " + std::to_string(change) + " more than before\n";
    }
    return report;
}

}  // namespace

std::string WhatIsKeptBy(const std::function<void()>& work, const devhost::Library* library) {
    // Work that takes a count from 5 to 7 and then leaves it at 7 gives no report.
    return ChangesBy(work, library).empty() ? "" : ChangesBy(work, library);
}

}  // namespace qelmar::sweeps
