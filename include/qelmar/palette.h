#pragma once

#include "qelmar/colour.h"
#include "qelmar/interface.h"

namespace qelmar {

// Colours for the series and categories that have none of their own. The host may bring its own palette.
struct IPalette : CountedInterface<0, 1> {};

// Operation 2 is a deleting destructor, which the engine neither calls nor obeys: a palette goes with its last
// reference.
namespace palette {
template <size_t N, class Signature>
using Op = Operation<IPalette, N, Signature>;

inline constexpr Op<3, Bool()> bIsValid;
inline constexpr Op<4, Colour(int32_t rank)> nGetColour;

inline constexpr size_t kOperationCount = 5;
}  // namespace palette

}  // namespace qelmar
