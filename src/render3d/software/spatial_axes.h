// The three axes of a spatial chart, which map its data into the unit cube.
#pragma once

#include "model/graph.h"
#include "render3d/vector_math.h"

namespace qelmar {

// In the data, X runs across, Y into the depth and Z upward.
struct DataBox {
    Range x, y, z;
};

struct SpatialAxis {
    Axis kind = Axis::Category;
    Range range = {};
    bool reversed = false;  // its maximum lies at the low end of the cube
    double step = 1;

    bool IsEmpty() const { return !std::isnormal(range.Span()); }
    bool Contains(double value) const { return value >= range.minimum && value <= range.maximum; }

    // A value lies at (value + Offset()) * Scale() in the cube; on an empty axis, in the middle.
    double Offset() const { return -(range.minimum / 2 + range.maximum / 2); }
    double Scale() const { return IsEmpty() ? 0 : (reversed ? -1 : 1) / range.Span(); }
    double ToCube(double value) const { return IsEmpty() ? 0 : (value + Offset()) * Scale(); }

    // Ticks stand at the multiples of the step within the range. They count from the low end of the cube, and are
    // this far apart in it.
    double Spacing() const { return IsEmpty() ? 0 : step / range.Span(); }
    int32_t TickCount() const;
    double TickValue(int32_t index) const;
    // Where in the cube the first tick stands.
    double FirstTickInCube() const { return ToCube(TickValue(0)); }

private:
    // The multiples of the step at the two ends of the range.
    double LowestMultiple() const;
    double HighestMultiple() const;
};

struct SpatialAxes {
    SpatialAxis x, y, z;

    bool Contains(Vector3d data) const { return x.Contains(data.x) && y.Contains(data.y) && z.Contains(data.z); }
    Vector3d pDataToScene(Vector3d data) const { return {x.ToCube(data.x), z.ToCube(data.z), y.ToCube(data.y)}; }
};

// The box, but for the bounds that the chart has fixed, with steps that suit a cube drawn in `rect`.
SpatialAxes LayOutSpatialAxes(const CGraph& graph, const DataBox& data, const Rect& rect);

}  // namespace qelmar
