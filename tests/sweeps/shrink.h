#pragma once

#include <cstdint>
#include <string>

namespace qelmar::sweeps {

// Leaves out as many of a failing round's choices as it can, then prints the steps that remain and the command that
// replays them. A finding may end the process, so each trial is a process of its own. False when the round passes.
bool Shrink(const std::string& sweep, uint64_t seed);

}  // namespace qelmar::sweeps
