#pragma once

#include "qelmar/error_record.h"

namespace qelmar {

// This module: its name and version, the message and level of each status, and its message table.
extern const CModuleIdentity& kModuleIdentity;

// The exports lie above the runtime, so the module's entry hands them down when it is loaded.
void SetModuleEntryPoints(const ModuleEntryPoints& entryPoints);

}  // namespace qelmar
