// The three ways in which round charts name a direction. All run clockwise on the screen; they are distinct types so
// that one cannot be passed for another.
#pragma once

#include "drawing/geometry.h"

namespace qelmar {

// From 12 o'clock: the flat pies, and the chart's start angle.
struct ClockAngle {
    double radians = 0;

    constexpr ClockAngle operator+(double sweep) const { return {radians + sweep}; }
    constexpr ClockAngle operator-(double sweep) const { return {radians - sweep}; }
    // Into [0, 2 pi).
    ClockAngle Normalised() const { return {dNormaliseAngle(radians)}; }
    // An arc is open at its start and closed at its end.
    bool LiesOnArc(ClockAngle from, ClockAngle to) const { return bIsAngleBetween(radians, from.radians, to.radians); }
};

// From 3 o'clock: the multi-level pies, and the arcs of a path.
struct ArcAngle {
    double degrees = 0;

    constexpr ArcAngle operator+(double sweep) const { return {degrees + sweep}; }
    constexpr ArcAngle operator-(double sweep) const { return {degrees - sweep}; }
};

// One of `count` evenly spread spokes, of which number 0 points up: the radar charts.
struct SpokeAngle {
    int32_t index = 0;
    int32_t count = 1;
};

constexpr ArcAngle ToArcAngle(ClockAngle angle) { return {ToDegrees(angle.radians) - 90}; }
constexpr ArcAngle ToArcAngle(SpokeAngle spoke) { return {spoke.index * (kFullTurnDegrees / spoke.count) - 90}; }
constexpr ClockAngle ToClockAngle(ArcAngle angle) { return {ToRadians(angle.degrees + 90)}; }

PointF PointOnCircle(PointF centre, double radius, ClockAngle angle);
PointF PointOnCircle(PointF centre, double radius, ArcAngle angle);
// A vertical or horizontal spoke keeps the centre's coordinate exactly, so that truncating cannot tilt it.
PointF PointOnCircle(PointF centre, double radius, SpokeAngle spoke);
// The nearest pixel.
Point GetPointOnCircle(Point centre, double radius, ClockAngle angle);

// How far one can go that way from a centre, within `reach` to either side and above and below. A direction that is
// all but square to one of the two is not held by it.
double DistanceWithin(SizeF reach, ClockAngle angle);
// Whether the direction leads to a side, and whether it leads up or down, by enough to count.
bool LeadsSideways(ClockAngle angle);
bool LeadsUpOrDown(ClockAngle angle);

struct PolarPosition {
    ClockAngle angle;  // in [0, 2 pi); 0 at the centre itself
    double distance = 0;
};

PolarPosition GetPolarPosition(PointF centre, Point pixel);

}  // namespace qelmar
