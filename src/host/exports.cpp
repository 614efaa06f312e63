// The functions that qelmar64.def exports.

#include <windows.h>

#include "host/descriptor.h"
#include "host/graph_manager.h"
#include "host/module.h"
#include "host/runtime_libraries.h"
#include "host/service_proxy.h"
#include "presentation/end_user/window_session.h"
#include "qelmar/barrier.h"
#include "runtime/errors/messages.h"
#include "runtime/host_services.h"
#include "runtime/values/dynamic_value.h"

using namespace qelmar;

extern "C" {

int32_t CheckVersion() noexcept { return kHostVersion; }

Bool bExternalInitLibrary(intptr_t argument) noexcept {
    InitLibrary(argument);
    return true;
}

void ExternalTermLibrary() noexcept { Guarded(TermLibrary); }

intptr_t Execution(Command command, intptr_t data) noexcept {
    return Guarded([&] { return RunCommand(command, data); });
}

int64_t InfoComposante(Selector selector, int32_t index) noexcept { return ReadDescriptor(selector, index); }

Interface* pQueryProxy(Proxy proxy) noexcept {
    // An unknown proxy gives null, without any report.
    switch (proxy) {
        case Proxy::Component: return CGraphManager::Create();
        case Proxy::Services: return Guarded(NewServiceProxy);
        default: return nullptr;
    }
}

intptr_t CommandeComposante(ComponentCommand command, intptr_t data) noexcept {
    return Guarded([&] { return RunComponentCommand(command, data); });
}

Bool bInitZLConvFromVM(void* hostModule, int32_t version, int32_t level) noexcept {
    return Guarded([&] { return BindConversions(hostModule, version, level); });
}

// Windows also calls this as threads start and end; the handle is then just written again with the
// same value. processIsEnding is null when the module is unloaded by itself and set when the whole
// process ends.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* processIsEnding) {
    Host().thisModule = instance;
    if (reason == DLL_PROCESS_ATTACH) {
        // Hands over the exported functions as soon as the module is loaded, before the host can
        // call any of them.
        SetModuleEntryPoints({.initLibrary = bExternalInitLibrary,
                              .termLibrary = ExternalTermLibrary,
                              .queryProxy = pQueryProxy,
                              .readDescriptor = InfoComposante,
                              .runCommand = Execution});
    }
    // While the process ends, the host may be gone already.
    if (reason == DLL_PROCESS_DETACH && !processIsEnding) {
        // The session closes first, while the runtime libraries are still held; the other way
        // round, its closing could call into a library already let go.
        Guarded(CloseModuleSession);
        ReleaseRuntimeLibraries();
    }
    // Windows heeds this result just on process attach, where FALSE would make the load fail.
    return TRUE;
}

}  // extern "C"
