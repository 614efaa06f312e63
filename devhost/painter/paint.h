// What shapes are filled and stroked with, read from the engine's records and made safe to use.
#pragma once

#include <variant>
#include <vector>

#include "devhost/painter/plane.h"

namespace qelmar::devhost {

// A plain colour and its opacity.
struct Ink {
    Colour colour = kBlack;
    uint8_t alpha = kOpaque;
};

// Resolves a system colour. A value that is no colour gives an ink that leaves no mark.
Ink InkOf(Colour colour, uint8_t alpha);
Ink Mix(Ink from, Ink to, double fraction);

struct Gradient {
    struct Stop {
        double position;
        Ink ink;
    };

    bool radial = false;
    PointF from;
    PointF to;
    double fromRadius = 0;
    double toRadius = 0;
    GradientSpread spread = GradientSpread::Pad;
    std::vector<Stop> stops;  // in order, at least one
    Matrix3 toDevice;
    Matrix3 fromDevice;

    // 0 on the first point or circle and 1 on the second.
    double PositionAt(PointF devicePoint) const;
    // Brings a position into 0 to 1.
    double Spread(double position) const;
    Ink InkAt(double spreadPosition) const;
};

// For the three corners of a triangle.
struct CornerInks {
    std::array<Ink, 3> inks;
    Ink Mean() const { return Mix(Mix(inks[0], inks[1], 0.5), inks[2], 1.0 / 3); }
};

using Paint = std::variant<Ink, Gradient, CornerInks>;

// Each of these answers a paint for shapes that `transform` takes to the device.
Paint PaintOf(const CBrushRecord* brush);
Paint PaintOf(const CFillRecord& fill, const Matrix3& transform);
Paint RectanglePaint(const CRectStyleRecord& style, const RectF& box, const Matrix3& transform);
Paint DiscPaint(const CRectStyleRecord& style, PointF centre, double radius, const Matrix3& transform);

bool LeavesMark(const Paint& paint);

// Lengths are in device pixels.
struct Pen {
    Ink ink;
    double width = 1;
    LineCap cap = LineCap::Flat;
    LineJoin join = LineJoin::Round;
    double miterLimit = 10;
    std::vector<double> dashes;  // an even number of lengths, none below a pixel; empty for a solid line
    double dashPhase = 0;        // how much of the pattern is used up where each figure starts
    bool antialias = false;
};

// Nothing for a pen that leaves no mark.
std::optional<Pen> PenOf(const CPenRecord* record, const Matrix3& transform);

}  // namespace qelmar::devhost
