// Turns a sound input into one that is nearly sound.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tests/sweeps/random.h"

namespace qelmar::sweeps {

// One to four changes: bits flipped, lengths replaced, pieces cut out, repeated or added, the end cut off.
std::string Damaged(std::string bytes, Random& random);

// The same for a text, which also gets some of `words`.
std::wstring Damaged(std::wstring text, std::span<const std::wstring_view> words, Random& random);

// The first bytes, for a report.
std::string Hexadecimal(std::string_view bytes);

}  // namespace qelmar::sweeps
