// Knows which step is under way, and ends the process, with the stack, when one takes too long.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace qelmar::sweeps {

// Watches the calling thread from now on.
void StartWatchdog();

void Watch(uint64_t seed, std::string step);
void PrintWatchedStep();

// The time that the calling thread has spent working, not waiting: what the watchdog measures a step by.
std::chrono::milliseconds WorkSoFar();

}  // namespace qelmar::sweeps
