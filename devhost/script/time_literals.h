#pragma once

#include <optional>
#include <string_view>

#include "devhost/value.h"

namespace qelmar::devhost {

// A date, a time, both, or a duration, written as line.h shows. None for any other word.
std::optional<Value> ReadTimeLiteral(std::string_view word);

}  // namespace qelmar::devhost
