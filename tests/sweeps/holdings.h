// All that the engine could be keeping: the host's strings and objects, its own heap blocks, and Windows' handles.
#pragma once

#include <functional>
#include <string>

#include "devhost/library.h"

namespace qelmar::sweeps {

// Does the work, and answers a line for each kind whose count it has changed. The library may be null.
//
// The engine, the host and Wine each keep some things from their first use on, so a change counts only when the work
// makes one again the next time.
std::string WhatIsKeptBy(const std::function<void()>& work, const devhost::Library* library = nullptr);

}  // namespace qelmar::sweeps
