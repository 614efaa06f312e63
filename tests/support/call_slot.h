#pragma once

#include "qelmar/interface.h"

namespace qelmar {

// Calls an operation by its bare number, as a host that never saw our headers does.
template <class Result = int32_t, class... Args>
Result CallSlot(Interface* face, size_t number, Args... args) {
    return reinterpret_cast<Result (*)(Interface*, Args...)>(face->table[number])(face, args...);
}

}  // namespace qelmar
