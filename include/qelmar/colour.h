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

// A colour that follows the desktop. The engine and the host's painter both resolve these.
struct SystemColour {
    Colour code;
    int32_t index;  // for GetSysColor
};

inline constexpr SystemColour kSystemColours[] = {
    {0xF1000000, 20},  // COLOR_BTNHIGHLIGHT
    {0xF1800000, 20},  // COLOR_BTNHIGHLIGHT
    {0xF2000000, 15},  // COLOR_BTNFACE
    {0xF3000000, 16},  // COLOR_BTNSHADOW
    {0xF3800000, 21},  // COLOR_3DDKSHADOW
    {0xF4000000, 18},  // COLOR_BTNTEXT
    {0xF4800000, 5},   // COLOR_WINDOW
    {0xF5000000, 13},  // COLOR_HIGHLIGHT
    {0xF5800000, 14},  // COLOR_HIGHLIGHTTEXT
    {0xF6000000, 8},   // COLOR_WINDOWTEXT
    {0xF6800000, 0},   // COLOR_SCROLLBAR
    {0xF7000000, 7},   // COLOR_WINDOWFRAME
    {0xF7000001, 4},   // COLOR_MENU
    {0xF7800000, 12},  // COLOR_APPWORKSPACE
    {0xF7900001, 24},  // COLOR_INFOBK
    {0xF7900002, 23},  // COLOR_INFOTEXT
};

}  // namespace qelmar
