#include "devhost/host.h"

#include <windows.h>

namespace qelmar::devhost {

Host::Host(const HostSettings& settings) : services(settings) {
    library[exports::bExternalInitLibrary](reinterpret_cast<intptr_t>(this));
    if (!library[exports::bInitZLConvFromVM](GetModuleHandleW(nullptr), kConversionVersion, kConversionVersion) ||
        !library.Start()) {
        throw std::runtime_error("the engine did not start");
    }
    program.emplace(library, settings.designTime);
    program->callInterface->settingsStore = MakeCounted<SettingsStore>(settings.settingsFile);
    program->callInterface->windows = &windows;
}

Host::~Host() {
    program.reset();
    windows.CloseAll();
    library.Send(Command::Stop);
    library[exports::ExternalTermLibrary]();
}

}  // namespace qelmar::devhost
