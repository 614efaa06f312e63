// The stand-in's account of what it has handed out, and its switch for making things fail.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "qelmar/host_ref.h"

namespace qelmar::devhost {

class Ledger {
public:
    // `kind` is a literal such as "string" or "painter".
    void Add(const char* kind) { ++outstanding_[kind]; }
    void Remove(const char* kind) { --outstanding_[kind]; }
    int64_t Outstanding(std::string_view kind) const;
    const std::map<std::string_view, int64_t>& Outstanding() const { return outstanding_; }

    // Notes a breach of the contract, such as freeing what was never handed out.
    void Complain(std::string complaint) { complaints_.push_back(std::move(complaint)); }

    // Everything that is still out, and every complaint, a line for each; empty when all is well. Starts afresh.
    std::string Settle();

    // Every allocation and every call that may fail asks this first, and fails when it answers true.
    bool Fails();
    // The same, asked for memory.
    bool FailsToAllocate() { return Fails() && (refusedMemory_ = true); }
    // Makes the n-th attempt from now fail, once; 0 makes none fail.
    void FailAttempt(int64_t n);
    // How many there have been since then.
    int64_t Attempts() const { return attempts_; }
    // Whether that attempt has come: a sweep over n ends when it has not.
    bool HasFailed() const { return failingAttempt_ > 0 && attempts_ >= failingAttempt_; }
    // Whether it was one for memory.
    bool HasRefusedMemory() const { return refusedMemory_; }

private:
    std::map<std::string_view, int64_t> outstanding_;
    std::vector<std::string> complaints_;
    int64_t attempts_ = 0;
    int64_t failingAttempt_ = 0;
    bool refusedMemory_ = false;
};

// There is one for the process, as there is one host.
Ledger& TheLedger();

// Keeps its owner in the ledger for as long as it lives.
class LedgerEntry {
public:
    explicit LedgerEntry(const char* kind) : kind_(kind) { TheLedger().Add(kind_); }
    LedgerEntry(const LedgerEntry& other) : LedgerEntry(other.kind_) {}
    LedgerEntry& operator=(const LedgerEntry&) { return *this; }
    ~LedgerEntry() { TheLedger().Remove(kind_); }

private:
    const char* kind_;
};

// The base of the stand-in's counted objects; make them with MakeCounted. A reference that the engine forgets to
// give back keeps the object, and so its entry, alive.
template <class Object>
class CountedObject : public Counted<Object> {
protected:
    explicit CountedObject(const char* kind) : entry_(kind) {}

private:
    LedgerEntry entry_;
};

}  // namespace qelmar::devhost
