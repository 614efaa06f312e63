#pragma once

#include <string_view>

#include "qelmar/dates.h"

namespace qelmar {

// Reads "2024-01-15", "2024-01-15T08:30:00.25" and the like, also with full-width punctuation; a time zone is not
// applied. Any other text is read as the digits YYYYMMDD and HHMMSS.
CXDateTime ParseTimestamp(std::wstring_view text);

}  // namespace qelmar
