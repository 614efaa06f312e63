// The life of the module between the host's start and its stop. The host serialises all of it.
#pragma once

#include "qelmar/module.h"

namespace qelmar {

// The bodies of the exports bExternalInitLibrary, ExternalTermLibrary and Execution.
void InitLibrary(intptr_t argument);
void TermLibrary();
intptr_t RunCommand(Command command, intptr_t data);

// What the first InitLibrary was given; the print component wants it back.
void* ExternalInitArgument();

}  // namespace qelmar
