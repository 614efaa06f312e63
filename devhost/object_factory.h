#pragma once

#include "qelmar/object_factory.h"

namespace qelmar::devhost {

// There is one for the process. What it makes is in the ledger, as "companion" and "value object".
IObjectFactory* TheObjectFactory();

}  // namespace qelmar::devhost
