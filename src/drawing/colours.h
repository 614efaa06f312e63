// Resolving, shading and converting colours.
#pragma once

#include "qelmar/colour.h"

namespace qelmar {

constexpr Colour Rgb(uint8_t red, uint8_t green, uint8_t blue) { return red | green << 8 | blue << 16; }
constexpr uint8_t Red(Colour colour) { return static_cast<uint8_t>(colour); }
constexpr uint8_t Green(Colour colour) { return static_cast<uint8_t>(colour >> 8); }
constexpr uint8_t Blue(Colour colour) { return static_cast<uint8_t>(colour >> 16); }

constexpr bool bIsPlainColor(Colour colour) { return colour <= kWhite; }
constexpr bool IsInvisible(Colour colour) { return colour == kTransparent || colour == kNoColour; }
// Direct3D and GDI+ have red in the high byte.
constexpr Colour nSwapRedBlue(Colour colour) { return Rgb(Blue(colour), Green(colour), Red(colour)); }

// A system colour becomes its present value; one that is transparent, automatic or not set becomes kNoColour.
Colour nResolveColor(Colour colour);
Colour nResolveColorOrWhite(Colour colour, bool allowSystemColours);

// 0 for white, 1 for black. These three read the channels as they are, without resolving.
double dGetDarkness(Colour colour);
bool bIsLightColor(Colour colour);
// `requested` when it is set and reads on the background; else black or white.
Colour nContrastingColor(Colour background, Colour requested = kColourNotSet);

// By 64 in each channel.
Colour nLightenColour(Colour colour);
Colour nDarkenColour(Colour colour);
// Halfway to white.
Colour nLightenColorHalf(Colour colour);
// As the first two, for any colour: the system's 3D shades step to their neighbours, and transparent stays.
Colour vLighterColor(Colour colour);
Colour vDarkerColor(Colour colour);

// Each from 0 to 1.
struct Hls {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};

Hls vRGBToHLS(Colour colour);
Colour nHLSToColor(const Hls& hls);
Colour nAdjustLightness(Colour colour, double delta);

// Each from 0 to 255. A round trip loses a few steps in each channel.
struct PackedHls {
    uint8_t hue = 0;
    uint8_t saturation = 0;
    uint8_t lightness = 0;
    bool operator==(const PackedHls&) const = default;
};

PackedHls nColorToHLS(Colour colour);
Colour nColorFromHLS(PackedHls hls);

// To the nearest integer, halves downward.
int32_t nRoundHalfDown(double value);

}  // namespace qelmar
