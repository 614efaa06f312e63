#pragma once

#include "qelmar/host_ref.h"
#include "qelmar/palette.h"

namespace qelmar {

// The built-in palette of that number: 1 has eleven pastel colours, any other twelve strong ones.
HostRef<IPalette> NewDefaultPalette(int32_t number);

}  // namespace qelmar
