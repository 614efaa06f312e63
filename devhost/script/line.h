// One line of a script: a function or a ":" command, then its arguments. "#" starts a comment.
//
//     12  -3  0xFF8000          integers           2024-01-31                  a date
//     42.5  -2e9                reals              14:30  14:30:05.250         times
//     true  false               booleans           2024-01-31T14:30            a date and time
//     "a\tb \"c\" \u00e9"       a text             90s  1d12h  -1h30m15s250ms  durations
//     TypeDonut                 a constant         @"logo.png"                 a picture file
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devhost/language.h"

namespace qelmar::devhost {

struct Line {
    std::string name;  // empty for a blank line
    std::vector<Value> arguments;
};

// Throws BadCall for what cannot be read.
Line ReadLine(std::string_view text, const Language& language);

// A value as a script would write it.
std::string Literal(const Value& value);

}  // namespace qelmar::devhost
