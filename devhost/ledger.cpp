/*
 * Counts what is out by kind, and turns the counts and complaints into one report.
 */
#include "devhost/ledger.h"

namespace qelmar::devhost {

int64_t Ledger::Outstanding(std::string_view kind) const {
    const auto found = outstanding_.find(kind);
    return found == outstanding_.end() ? 0 : found->second;
}

std::string Ledger::Settle() {
    std::string report;
    for (const auto& [kind, count] : outstanding_) {
        // A negative count, from more removals than additions, is reported too.
        if (count != 0) report += std::string(kind) + ": " + std::to_string(count) + " not given back\n";
    }
    for (const std::string& complaint : complaints_) report += complaint + '\n';
    *this = {};
    return report;
}

// After FailAttempt(3) the third call answers true and the fourth false again. With 0 there is no
// match, as the count is already 1 at the first comparison.
bool Ledger::Fails() { return ++attempts_ == failingAttempt_; }

void Ledger::FailAttempt(int64_t n) {
    refusedMemory_ = false;
    attempts_ = 0;
    failingAttempt_ = n;
}

Ledger& TheLedger() {
    // Never destroyed: the destructors of other statics may still give things back.
    static Ledger& ledger = *new Ledger;
    return ledger;
}

}  // namespace qelmar::devhost
