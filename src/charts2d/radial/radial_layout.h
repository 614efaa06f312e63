// The spokes and the scale of a radar or a polar area chart. Drawing, labels and hit test all read this.
#pragma once

#include <optional>
#include <ranges>

#include "charts2d/whole/angles.h"

namespace qelmar {

// From the centre to the rim, in whole steps.
struct RadialScale {
    double step = 0;
    double firstTick = 0;  // a whole number, which may be beyond any integer's range
    int32_t ringCount = 0;

    // Ring 0 is the centre.
    double ValueOfRing(int32_t ring) const { return (firstTick + ring) * step; }
    double Minimum() const { return ValueOfRing(0); }
    double Maximum() const { return ValueOfRing(ringCount); }
    auto Rings() const { return std::views::iota(1, ringCount + 1); }
};

// Widens the two bounds to multiples of the step. None when that makes no ring, or too many.
std::optional<RadialScale> MakeRadialScale(double minimum, double maximum, double step);

struct RadialLayout {
    Point centre;
    int32_t radius = 0;
    int32_t firstCategory = 1;
    int32_t spokeCount = 1;
    RadialScale scale;

    bool IsDrawn() const { return scale.ringCount > 0; }
    double AngleStep() const { return kFullTurnDegrees / spokeCount; }
    auto Categories() const { return std::views::iota(firstCategory, firstCategory + spokeCount); }
    SpokeAngle SpokeOf(int32_t category) const { return {Saturate(int64_t{category} - firstCategory), spokeCount}; }

    double dRadarValueToRadius(double value) const;
    double RadiusOfRing(int32_t ring) const { return dRadarValueToRadius(scale.ValueOfRing(ring)); }
    PointF At(auto angle, double distance) const { return PointOnCircle(ToPointF(centre), distance, angle); }
};

}  // namespace qelmar
