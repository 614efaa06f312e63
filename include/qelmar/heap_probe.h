// A window into the module's own heap. Only the checked build has it; it is no part of a real host's contract.
#pragma once

#include "qelmar/module.h"

namespace qelmar {

// The host's record, which must outlive the library: the count is only final once the library is unloaded.
struct HeapProbe {
    int64_t liveBlocks = 0;
    Bool (*bRefuses)() = nullptr;  // asked before every allocation
};

namespace exports {
inline constexpr Export<void(HeapProbe*)> AttachHeapProbe{"AttachHeapProbe"};
}

}  // namespace qelmar
