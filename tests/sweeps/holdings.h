// All that the engine could be keeping: the host's strings and objects, its own heap blocks, and Windows' handles.
#pragma once

#include <functional>
#include <string>

#include "devhost/library.h"

namespace qelmar::sweeps {

// Does the work, and answers a line for each kind of which it has left more. The library may be null.
//
// The engine, the host and Wine each keep some things from their first use on, so growth counts only when it comes
// again the next time.
std::string WhatIsKeptBy(const std::function<void()>& work, const devhost::Library* library = nullptr);

}  // namespace qelmar::sweeps
