/*
 * Shades a colour by scaling only its lightness, between a conversion to HLS and one back. Both
 * shading methods compare the normal with one stored light direction, kept at unit length so that
 * the dot product is a cosine. They use its absolute value, so a normal and its reverse give the
 * same shade.
 */
#include "render3d/software/lighting.h"

#include "drawing/colours.h"
#include "runtime/numeric.h"

namespace qelmar {
namespace {

constexpr double kFullLightness = 255;
constexpr double kPercent = 100;

Colour WithLightnessTimes(Colour colour, double factor) {
    PackedHls hls = nColorToHLS(nResolveColorOrWhite(colour, /*allowSystemColours=*/true));
    hls.lightness = Truncate<uint8_t>(factor * hls.lightness);
    return nColorFromHLS(hls);
}

}  // namespace

void Lighting::vSetLightDirection(Vector3d direction) {
    if (Length(direction) != 0) direction_ = Normalised(direction);
}

Colour Lighting::ShadeDiffuse(Colour colour, Vector3d normal) const {
    const double length = Length(normal);
    if (length == 0) return colour;
    const double directShare = (kFullLightness - ambient) / kFullLightness;
    // With ambient 100 the shares are about 0.61 and 0.39: a normal 60 degrees off the light gives
    // 0.30 + 0.39 = 0.69.
    return WithLightnessTimes(colour, directShare * std::abs(Dot(normal / length, direction_)) + (1 - directShare));
}

Colour Lighting::ShadeWithHighlight(Colour colour, Vector3d normal, Vector3d sight) const {
    const double length = Length(normal);
    if (length == 0) return colour;
    const Vector3d unitNormal = normal / length;
    const double incidence = Dot(unitNormal, direction_);
    // Not a true mirror image of the light: on small faces it leans to the normal, which gives the pies their sheen.
    const Vector3d reflection = unitNormal * (2 * incidence) + direction_ * length;
    // The power narrows the highlight: at the default 32, a cosine of 0.9 leaves only about 0.03.
    const double gloss = std::pow(std::abs(Dot(Normalised(reflection), Normalised(sight))), shininess);
    return WithLightnessTimes(colour,
                              diffuseStrength * std::abs(incidence) + ambient / kPercent + gloss * highlightStrength);
}

}  // namespace qelmar
