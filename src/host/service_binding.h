// Asks the host for its services and keeps the answers in Host().
#pragma once

#include "runtime/host_services.h"

namespace qelmar {

// False when the module does not export "Execution". `application` may be null: the host is then asked for it.
bool bBindHostServices(ModuleHandle hostModule, IApplication* application);

}  // namespace qelmar
