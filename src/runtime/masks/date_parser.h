#pragma once

#include "runtime/masks/date_names.h"

namespace qelmar {

// The century of a year written with two digits.
constexpr int32_t nDefaultCentury() { return 20; }

// Reads a text laid out by a mask, as far as it makes sense; underscores stand for a field that is not given.
// A text read to the end of the mask is completed: a day gets the current month and year, an hour its zero minutes.
DateFields bParseFields(std::wstring_view text, std::wstring_view mask, DateLetters letters, const DateNames& names);

}  // namespace qelmar
