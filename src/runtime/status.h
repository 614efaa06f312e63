#pragma once

#include <new>

#include "qelmar/runtime_status.h"

namespace qelmar {

// For operations that can fail only for want of memory, called where there is no status to answer.
inline void ThrowIfFailed(ERuntimeStatus status) {
    if (Failed(status)) throw std::bad_alloc();
}

}  // namespace qelmar
