/*
 * Loads the engine, gives it this host and the conversions once, and then starts it with a
 * program. Restart repeats only the start and the stop, so the library and the services stay as
 * they are.
 */
#include "devhost/host.h"

#include <windows.h>

namespace qelmar::devhost {

Host::Host(const HostSettings& settings) : services(settings) {
    library[exports::bExternalInitLibrary](reinterpret_cast<intptr_t>(this));
    if (!library[exports::bInitZLConvFromVM](GetModuleHandleW(nullptr), kConversionVersion, kConversionVersion)) {
        throw std::runtime_error("the engine did not take the conversions");
    }
    Start();
}

Host::~Host() {
    Stop();
    library[exports::ExternalTermLibrary]();
}

void Host::Restart() {
    Stop();
    Start();
}

void Host::Start() {
    if (!library.Start()) throw std::runtime_error("the engine did not start");
    program.emplace(library, services.settings.designTime);
    program->callInterface->settingsStore = MakeCounted<SettingsStore>(services.settings.settingsFile);
    program->callInterface->windows = &windows;
}

void Host::Stop() {
    // The program goes first, because its call interface points to `windows`; the engine is told
    // to stop only after both.
    program.reset();
    windows.CloseAll();
    library.Send(Command::Stop);
}

}  // namespace qelmar::devhost
