/*
 * Rounds a value range outward to whole steps and maps values in it linearly to distances from the
 * centre.
 */
#include "charts2d/radial/radial_layout.h"

#include "runtime/ticks.h"

namespace qelmar {

std::optional<RadialScale> MakeRadialScale(double minimum, double maximum, double step) {
    // Bounds 3 and 47 with step 10 give firstTick 0 and ringCount 5, a scale from 0 to 50.
    const double firstTick = std::floor(minimum / step);
    const RadialScale scale{step, firstTick, Truncate(std::ceil(maximum / step) - firstTick)};
    // Widening adds up to a ring at either end.
    if (scale.ringCount < 1 || scale.ringCount > kMaxTicks + 2) return std::nullopt;
    const double span = scale.Maximum() - scale.Minimum();
    return std::isfinite(span) && span > 0 ? std::optional(scale) : std::nullopt;
}

double RadialLayout::dRadarValueToRadius(double value) const {
    return IsDrawn() ? (value - scale.Minimum()) * (radius / (scale.Maximum() - scale.Minimum())) : 0;
}

}  // namespace qelmar
