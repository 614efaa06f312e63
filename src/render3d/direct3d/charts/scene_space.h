// From a chart's data to the unit box of its scene.
#pragma once

#include <vector>

#include "qelmar/chart_types.h"
#include "render3d/direct3d/scene/camera.h"

namespace qelmar {

class CGraph;
struct Range;

// Never empty, and its step is usable.
struct SceneAxisRange {
    double minimum = 0;
    double maximum = 1;
    double step = 1;

    bool operator==(const SceneAxisRange&) const = default;
    // 0 at the minimum, 1 at the maximum.
    float Share(double value) const { return ToScene((value - minimum) / (maximum - minimum)); }
    // From the minimum up, starting afresh at 0; no more than `most` of them, taking every second, third, ... step
    // when the steps are more.
    std::vector<double> GridValues(int32_t most) const;
};

// The data's range, widened to whole steps.
SceneAxisRange GetNiceAxisRange(const Range& data, double step);
// With the program's step for that axis if it can be used, else the automatic one.
SceneAxisRange GetNiceAxisRange(CGraph& graph, const Range& data, Axis axis);

// The series that a scene shows, in their order: those that there are, however far apart their numbers; at design
// time without data, the sample's. A stretch of numbers that hold none is passed at once.
std::vector<int32_t> HeldSeries(const CGraph& graph);

// Bars pile their positive values up and their negative values down from 0; areas pile each series on the ones
// before it.
enum class Piling { BySign, InTurn };
// How far the piles of the visible categories reach, 0 included.
Range StackReach(const CGraph& graph, const std::vector<int32_t>& held, Piling piling);
// The data, 0 included.
Range ReachFromZero(const CGraph& graph);

// Widths and depths are in a unit of the chart's own choosing.
struct SceneSpace {
    SceneAxisRange values;
    double xExtent = 1;
    double depthExtent = 1;
    double zScale = xExtent;

    float X(double width) const { return ToScene(width / xExtent); }
    // The height of a value above the floor, which is the axis' minimum.
    float Y(double value) const { return values.Share(value); }
    // What a value adds to a height; it has the value's sign.
    float Height(double value) const { return ToScene(value / (values.maximum - values.minimum)); }
    float Z(double depth) const { return ToScene(depth / zScale); }
};

}  // namespace qelmar
