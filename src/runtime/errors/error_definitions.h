#pragma once

#include "qelmar/error_record.h"

namespace qelmar {

// This module: its name and version, the message and level of each status, and its message table.
extern const CModuleIdentity kModuleIdentity;

}  // namespace qelmar
