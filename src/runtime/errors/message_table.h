#pragma once

#include "qelmar/error_record.h"

namespace qelmar {

// Looks a message up in the module's own table. A language that the table lacks reads English.
Bool bGetMessageText(MessageLookup* lookup);

}  // namespace qelmar
