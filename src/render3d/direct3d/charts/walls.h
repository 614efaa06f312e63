// The floor, the back wall and the side wall around a chart with axes.
#pragma once

#include <functional>

#include "render3d/direct3d/charts/scene_space.h"
#include "render3d/direct3d/scene/scene.h"

namespace qelmar {

// A grid line of the horizontal axis, with the label that goes with it on the floor's front edge.
struct FloorMark {
    float lineX = 0;
    float labelX = 0;
    std::wstring label;
};

struct WallPlan {
    float margin = 0;  // around the unit box
    float backZ = 0;
    std::vector<FloorMark> marks;
    std::vector<float> rowsZ;  // the lines of the depth grid
};

enum class CategoryLabels { BetweenLines, OnLines };

// How many lines, each with its label, a wall of that many pixels of the drawing shows at most.
int32_t MostMarks(int32_t pixels);

// `lineAt` answers the x of the line that goes with the n-th visible category, from 1, and for 0 of the line before.
std::vector<FloorMark> CategoryMarks(const CGraph& graph, CategoryLabels labels,
                                     const std::function<float(double rank)>& lineAt);
// The same for `count` columns, of which the n-th, from 1, is labelled with that of `categoryOf(n)`.
std::vector<FloorMark> CategoryMarks(const CGraph& graph, CategoryLabels labels,
                                     const std::function<float(double rank)>& lineAt, int32_t count,
                                     const std::function<int32_t(int32_t rank)>& categoryOf);

// They are also what the automatic fit keeps in sight.
void AddWalls(Scene& scene, const CGraph& graph, const SceneSpace& space, const WallPlan& plan);

}  // namespace qelmar
