#pragma once

#include <string>

#include "qelmar/heap_probe.h"
#include "qelmar/module.h"

struct HINSTANCE__;

namespace qelmar::devhost {

// The qelmar64.dll beside the running program, or the one that the environment variable QELMAR_DLL names.
std::wstring LibraryPath();

// The engine, loaded and not yet started. What the checked build's heap still holds after unloading is a complaint in
// the ledger; its allocations count among the ledger's attempts.
class Library {
public:
    // Throws when it cannot be loaded.
    explicit Library(const std::wstring& path = LibraryPath());
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

    // library[exports::CheckVersion]()
    template <class Signature>
    Signature* operator[](const Export<Signature>& exported) const {
        return reinterpret_cast<Signature*>(Find(exported.name));
    }

    // Sends Command::Start with this program as the host.
    bool Start(IApplication* application = nullptr) const;
    intptr_t Send(Command command, const void* data = nullptr) const;

    HINSTANCE__* Handle() const { return module_; }
    // Always 0 for the release build.
    int64_t LiveBlocks() const { return probe_.liveBlocks; }

private:
    Slot Find(const char* name) const;

    HINSTANCE__* module_;
    HeapProbe probe_;
};

}  // namespace qelmar::devhost
