#pragma once

#include <cstdint>

namespace qelmar {

// 0x00BBGGRR, one of the special values below, or a system colour (0xF1000000 to 0xF7900002).
using Colour = uint32_t;

inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kTransparent = 0xFF000000;
inline constexpr Colour kColourAutomatic = 0xFF000001;  // none of its own: an outline then follows its fill
inline constexpr Colour kColourNotSet = 0xFBADC0DE;     // the owner's default applies
inline constexpr Colour kColourDefault = 0xFFFFFFFD;    // given to a setter: restore the default
inline constexpr Colour kNoColour = 0xFFFFFFFF;         // a pen of this colour draws nothing

inline constexpr uint8_t kOpaque = 255;

}  // namespace qelmar
