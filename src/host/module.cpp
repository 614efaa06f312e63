/*
 * Keeps two separate counts for the life of the module: one pairs InitLibrary with TermLibrary,
 * the other pairs the host's Start and Stop commands. ShutDown runs when either count is brought
 * down to zero. RunCommand maps the host's commands to these steps and answers 0 for an unknown
 * command or a failed start.
 */
#include "host/module.h"

#include "host/element_ref.h"
#include "host/service_binding.h"
#include "presentation/end_user/print.h"
#include "presentation/end_user/window_session.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

constexpr intptr_t kDone = 1;
constexpr intptr_t kFactoryOutlivesModule = 2;

struct ModuleState {
    int32_t initialisations = 0;
    intptr_t externalInitArgument = 0;
    uint32_t starts = 0;
    bool started = false;  // TermLibrary ends this whatever the count
};

constinit ModuleState state;

bool Start(const CStartRecord* record) {
    if (!record) return false;
    // Binding is done only while the module is not started; later starts just raise the count. A
    // failed binding returns before the count changes.
    if (!state.started && record->hostModule) {
        // An older host's record ends before the application.
        IApplication* application = record->size >= sizeof(CStartRecord) ? record->application : nullptr;
        if (!bBindHostServices(static_cast<ModuleHandle>(record->hostModule), application)) return false;
    }
    state.started = true;
    ++state.starts;
    return true;
}

// The services stay bound: the host may still hold strings and charts.
void ShutDown() {
    state.started = false;
    Host().hostModule = nullptr;
    EmptyElementRefPool();
    DeletePrintFiles();
}

void Stop() {
    // The test keeps an extra Stop from wrapping the unsigned count round.
    if (state.starts > 0) --state.starts;
    if (state.starts == 0) ShutDown();
}

}  // namespace

void InitLibrary(intptr_t argument) {
    if (state.initialisations++ <= 0) state.externalInitArgument = argument;
}

void TermLibrary() {
    // After two initialisations the first call leaves 1 and returns; the second reaches 0 and
    // shuts down.
    if (--state.initialisations != 0) return;
    vFreeOverflowPlaceholder();
    CloseModuleSession();
    ShutDown();
}

intptr_t RunCommand(Command command, intptr_t data) {
    switch (command) {
        case Command::Start: return Start(reinterpret_cast<const CStartRecord*>(data));
        case Command::Stop: Stop(); return kDone;
        case Command::SetLocaleServices: Host().locale = reinterpret_cast<ILocaleServices*>(data); return kDone;
        case Command::CheckObjectFactory:
            // ShutDown leaves the factory bound, so after the last Stop this gives
            // kFactoryOutlivesModule if there is one.
            return Host().objectFactory && !state.started ? kFactoryOutlivesModule : kDone;
        case Command::FirstNotice:
        case Command::SecondNotice:
        case Command::ThirdNotice: return kDone;
        default: return 0;
    }
}

void* ExternalInitArgument() { return reinterpret_cast<void*>(state.externalInitArgument); }

}  // namespace qelmar
