#pragma once

#include <windows.h>

#include "qelmar/module.h"

namespace qelmar {

// The export with its own signature; null when the module has none of that name.
template <class Signature>
Signature* FindExport(HMODULE module, const Export<Signature>& exported) {
    return reinterpret_cast<Signature*>(reinterpret_cast<Slot>(GetProcAddress(module, exported.name)));
}

}  // namespace qelmar
