// The tables through which the host calls a series or a category list.
#pragma once

#include "qelmar/interface.h"

namespace qelmar {

const Slot* DataHandleSlots();
const Slot* DataObjectSlots();
const Slot* DataTypeSlots();

}  // namespace qelmar
