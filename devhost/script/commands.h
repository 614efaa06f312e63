// The lines of a script that begin with ":". They speak to the stand-in, not to the engine.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "devhost/script/script.h"

namespace qelmar::devhost {

// Throws BadCall for an unknown command and for arguments that do not fit it.
void RunCommand(Script& script, std::string_view name, std::span<const Value> arguments);

// A line for each command.
std::string DescribeCommands();

}  // namespace qelmar::devhost
