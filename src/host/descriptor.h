#pragma once

#include "qelmar/descriptor.h"

namespace qelmar {

// The body of the export InfoComposante. It needs no service of the host, and allocates nothing.
int64_t ReadDescriptor(Selector selector, int32_t index);

}  // namespace qelmar
