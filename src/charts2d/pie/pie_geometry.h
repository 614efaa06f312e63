// Where a flat pie and its slices lie. Drawing, labels and hit test all read this.
#pragma once

#include <span>
#include <vector>

#include "charts2d/whole/angles.h"
#include "charts2d/whole/category_view.h"

namespace qelmar {

// Clockwise: `to` is never before `from`.
struct PieArc {
    ClockAngle from;
    ClockAngle to;

    double Sweep() const { return to.radians - from.radians; }
    // That share of the way along it.
    ClockAngle At(double share) const { return from + share * Sweep(); }
    ClockAngle Middle() const { return At(0.5); }
    bool Holds(ClockAngle angle) const { return angle.LiesOnArc(from, to); }
    // The first direction, at or after the start, that differs from `angle` by whole periods.
    ClockAngle First(ClockAngle angle, double period = kFullTurn) const;
    bool IsFullTurn() const;
};

struct PieSlice {
    CategoryItem item;  // it has a value, and not 0
    // The shares of the whole that lie before its start and before its end.
    double startShare = 0;
    double endShare = 0;

    PieArc ArcIn(const PieArc& whole) const { return {whole.At(startShare), whole.At(endShare)}; }
};

struct PieCircle {
    Point centre;
    int32_t radius = 0;
    int32_t holeRadius = 0;

    Point RimPoint(ClockAngle angle) const { return GetPointOnCircle(centre, radius, angle); }
    CRectXYWH Square(int32_t halfSide) const {
        return {centre.x - halfSide, centre.y - halfSide, 2 * halfSide, 2 * halfSide};
    }
};

struct PieGeometry {
    PieCircle circle;
    PieArc arc;  // what all the slices cover together, once an animation has run
    bool half = false;
    int32_t reliefDepth = 0;     // 0 with a hole
    bool labelsGiveWay = false;  // the labels did not fit: each is shortened to its room, or left out
    double unfolded = 1;         // the share of `arc` that the animation has reached
    double valueSum = 0;
    std::vector<PieSlice> slices;

    PieArc ShownArc() const { return {arc.from, arc.At(unfolded)}; }
    double PercentOf(double value) const { return std::abs(value) / valueSum * 100; }
    // Null where there is none, and in a donut's hole.
    const PieSlice* SliceAt(Point pixel) const;
};

// By absolute value. Without a slice when the values add up to 0, or to no number.
PieGeometry CutPie(std::vector<CategoryItem> items, ClockAngle start, bool half);

// How a half pie lies; Oblique stands for a full one too.
enum class FlatSide { Left, Top, Right, Bottom, Oblique };

FlatSide FlatSideOf(const PieGeometry& pie);

// The largest circle in `plot`, moved towards the flat side.
PieCircle ComputeCircle(const Rect& plot, FlatSide flatSide);

}  // namespace qelmar
