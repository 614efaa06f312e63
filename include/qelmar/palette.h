#pragma once

#include "qelmar/colour.h"
#include "qelmar/interface.h"

namespace qelmar {

// Colours for the series and categories that have none of their own. The host may bring its own palette.
struct IPalette : CountedInterface<0, 1> {};

namespace palette {
template <size_t N, class Signature>
using Op = Operation<IPalette, N, Signature>;

inline constexpr Op<2, void(uint32_t flags)> Destroy;
inline constexpr Op<3, Bool()> bIsValid;
inline constexpr Op<4, Colour(int32_t rank)> nGetColour;
}  // namespace palette

}  // namespace qelmar
