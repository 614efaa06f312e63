/*
 * Loads the engine's library, finds its exports by name and sends it commands, with a heap probe
 * attached from loading until after unloading.
 */
#include "devhost/library.h"

#include <windows.h>

#include <stdexcept>

#include "devhost/ledger.h"
#include "devhost/utf8.h"

namespace qelmar::devhost {

std::wstring LibraryPath() {
    if (const wchar_t* named = _wgetenv(L"QELMAR_DLL")) return named;
    wchar_t program[MAX_PATH] = {};
    const std::wstring_view path(program, GetModuleFileNameW(nullptr, program, MAX_PATH));
    // Keeps the last backslash; without one, npos + 1 wraps to 0 and only the bare file name is
    // left.
    return std::wstring(path.substr(0, path.rfind(L'\\') + 1)) + L"qelmar64.dll";
}

Library::Library(const std::wstring& path) : module_(LoadLibraryW(path.c_str())) {
    if (!module_) throw std::runtime_error("cannot load " + ToUtf8(path));
    probe_.bRefuses = []() -> Bool { return TheLedger().FailsToAllocate(); };
    // The export may be absent, and then the probe stays unattached. The engine is given the
    // address of probe_, so a Library must stay where it was made.
    if (const auto attach = (*this)[exports::AttachHeapProbe]) attach(&probe_);
}

Library::~Library() {
    // Unloading comes first, so that blocks freed during it are not counted as left over.
    FreeLibrary(module_);
    if (probe_.liveBlocks != 0) {
        TheLedger().Complain("the engine's heap: " + std::to_string(probe_.liveBlocks) + " blocks not freed");
    }
}

bool Library::Start(IApplication* application) const {
    const CStartRecord record{.hostModule = GetModuleHandleW(nullptr), .application = application};
    return Send(Command::Start, &record) != 0;
}

intptr_t Library::Send(Command command, const void* data) const {
    return (*this)[exports::Execution](command, reinterpret_cast<intptr_t>(data));
}

Slot Library::Find(const char* name) const { return reinterpret_cast<Slot>(GetProcAddress(module_, name)); }

}  // namespace qelmar::devhost
