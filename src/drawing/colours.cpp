/*
 * Resolves colour codes to plain values, shades them and converts them to and from hue, saturation
 * and lightness. The channel arithmetic reads the low three bytes of whatever it gets, so a system
 * code must pass through nResolveColor first; Stepped and pCreateColorBrush see to that
 * themselves. The Hls pair works in fractions of 1, and the packed pair wraps it with a scale of
 * 255.
 */
#include "drawing/colours.h"

#include <algorithm>

#include "drawing/gdi.h"
#include "runtime/numeric.h"

namespace qelmar {
namespace {

constexpr Colour kBrightHighlight = 0xF1800000;
constexpr Colour kHighlight = 0xF1000000;
constexpr Colour kFace = 0xF2000000;
constexpr Colour kShadow = 0xF3000000;
constexpr Colour kDarkShadow = 0xF3800000;

// The shades of a raised control, from light to dark.
constexpr Colour kShades[] = {kWhite, kBrightHighlight, kHighlight, kFace, kShadow, kDarkShadow, kBlack};

constexpr int kShadeStep = 64;
constexpr double kChannelMax = 255;

// Relies on Saturate to hold each channel in 0 to 255: with a step of 64, 230 ends at 255 and 30
// at 0 instead of wrapping round.
Colour EachChannel(Colour colour, auto change) {
    const auto changed = [&](int channel) { return Saturate<uint8_t>(change(channel)); };
    return Rgb(changed(Red(colour)), changed(Green(colour)), changed(Blue(colour)));
}

Colour Stepped(Colour colour, int shadeStep, Colour (*plainStep)(Colour)) {
    if (colour == kTransparent) return colour;
    const Colour* shade = std::ranges::find(kShades, colour);
    // The plain colours at both ends of kShades are turned away here, so a step of one either way
    // stays inside the array: kDarkShadow darkens to kBlack, kBrightHighlight lightens to kWhite.
    // A larger step, or a coded shade at either end, would read outside it.
    if (shade != std::end(kShades) && !bIsPlainColor(colour)) return shade[shadeStep];
    return plainStep(nResolveColor(colour));
}

// Corrects by one turn at most, which is enough for the hue plus or minus a third that nHLSToColor
// passes.
double WrapHue(double hue) { return hue < 0 ? hue + 1 : hue > 1 ? hue - 1 : hue; }

// The channel climbs from low to high over the first sixth of the turn, stays high up to a half,
// falls until two thirds and is low for the rest. With low 0 and high 1, a hue of 1/12 gives 0.5.
double dHueToChannel(double low, double high, double hue) {
    hue = WrapHue(hue);
    if (6 * hue < 1) return low + (high - low) * 6 * hue;
    if (2 * hue < 1) return high;
    if (3 * hue < 2) return low + (high - low) * (2.0 / 3 - hue) * 6;
    return low;
}

}  // namespace

Colour nResolveColor(Colour colour) {
    if (bIsPlainColor(colour)) return colour;
    // These codes have no colour of their own, so they are answered before the table is searched.
    if (colour == kColourNotSet || colour == kTransparent || colour == kColourAutomatic) return kNoColour;
    for (const auto& [code, index] : kSystemColours) {
        if (code == colour) return GetSysColor(index);
    }
    // A code that the table lacks comes back unchanged, so the result is not sure to be a plain
    // colour.
    return colour;
}

Colour nResolveColorOrWhite(Colour colour, bool allowSystemColours) {
    // Without system colours, every code that is not plain gives white, transparent included.
    return bIsPlainColor(colour) || allowSystemColours ? nResolveColor(colour) : kWhite;
}

GdiObject<HBRUSH> pCreateColorBrush(Colour colour) {
    // Tested before resolving, because nResolveColor would turn transparent into kNoColour and a
    // solid brush would be made from that.
    if (IsInvisible(colour)) return GdiObject<HBRUSH>(static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    return GdiObject<HBRUSH>(CreateSolidBrush(nResolveColor(colour)));
}

double dGetDarkness(Colour colour) {
    // The weights add up to 1, which keeps the result between 0 and 1. Green weighs most: pure
    // green has a darkness of 0.413 and counts as light, pure red has 0.701 and counts as dark.
    return 1 - (0.299 * Red(colour) + 0.587 * Green(colour) + 0.114 * Blue(colour)) / kChannelMax;
}

bool bIsLightColor(Colour colour) { return dGetDarkness(colour) < 0.5; }

Colour nContrastingColor(Colour background, Colour requested) {
    const bool onLight = bIsLightColor(background);
    // A requested colour is kept only when it lies on the other side of 0.5 from the background.
    // Pure red stays on white, but on black it gives way to white.
    if (requested != kColourNotSet && bIsLightColor(requested) != onLight) return requested;
    return onLight ? kBlack : kWhite;
}

Colour nLightenColour(Colour colour) {
    return EachChannel(colour, [](int channel) { return channel + kShadeStep; });
}

Colour nDarkenColour(Colour colour) {
    return EachChannel(colour, [](int channel) { return channel - kShadeStep; });
}

Colour nLightenColorHalf(Colour colour) {
    return EachChannel(colour, [](int channel) { return Truncate((channel + kChannelMax) / 2); });
}

Colour vLighterColor(Colour colour) { return Stepped(colour, -1, nLightenColour); }
Colour vDarkerColor(Colour colour) { return Stepped(colour, 1, nDarkenColour); }

Hls vRGBToHLS(Colour colour) {
    const double red = Red(colour) / kChannelMax;
    const double green = Green(colour) / kChannelMax;
    const double blue = Blue(colour) / kChannelMax;
    // Given a list, minmax returns its pair by value, so low and high do not refer into the
    // temporary list.
    const auto [low, high] = std::minmax({red, green, blue});
    const double lightness = (high + low) / 2;
    // A grey has no range to divide by; its hue and saturation stay 0.
    if (high == low) return {.lightness = lightness};

    const double range = high - low;
    // The highest channel picks the third of the turn, and red wins a tie. Magenta has red and
    // blue at 1, so it gives -1/6, which WrapHue brings to 5/6.
    const double hue = red == high     ? (green - blue) / (6 * range)
                       : green == high ? (blue - red) / (6 * range) + 1.0 / 3
                                       : (red - green) / (6 * range) + 2.0 / 3;
    return {WrapHue(hue), range / (lightness < 0.5 ? high + low : 2 - high - low), lightness};
}

Colour nHLSToColor(const Hls& hls) {
    const auto& [hue, saturation, lightness] = hls;
    // Undoes the saturation formula of vRGBToHLS. Pure red, with lightness 0.5 and saturation 1,
    // gives high 1 and low 0, and so the channels 255, 0 and 0.
    const double high =
        lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double low = 2 * lightness - high;
    const auto channel = [&](double at) { return Round<uint8_t>(dHueToChannel(low, high, at) * kChannelMax); };
    return Rgb(channel(hue + 1.0 / 3), channel(hue), channel(hue - 1.0 / 3));
}

Colour nAdjustLightness(Colour colour, double delta) {
    Hls hls = vRGBToHLS(colour);
    // Outside 0 to 1 the formulas in nHLSToColor would give channels beyond their range.
    hls.lightness = std::clamp(hls.lightness + delta, 0.0, 1.0);
    return nHLSToColor(hls);
}

PackedHls nColorToHLS(Colour colour) {
    const Hls hls = vRGBToHLS(colour);
    // Hue and lightness round with halves downward, while saturation is cut off: 127.5 becomes 127
    // either way, but 127.8 becomes 128 for a lightness and 127 for a saturation. Another rounding
    // would change which packed values compare equal.
    const auto rounded = [](double value) { return Saturate<uint8_t>(nRoundHalfDown(value * kChannelMax)); };
    return {rounded(hls.hue), Truncate<uint8_t>(hls.saturation * kChannelMax), rounded(hls.lightness)};
}

Colour nColorFromHLS(PackedHls hls) {
    return nHLSToColor({hls.hue / kChannelMax, hls.saturation / kChannelMax, hls.lightness / kChannelMax});
}

int32_t nRoundHalfDown(double value) {
    // Since floor goes downward for negative values too, -2.5 gives -3, just as 2.5 gives 2.
    const double whole = std::floor(value);
    return Truncate(value - whole > 0.5 ? whole + 1 : whole);
}

}  // namespace qelmar
