// The tick labels and axis titles of a spatial chart: flat text beside the edges of its cube.
#pragma once

#include <optional>

#include "model/number_format.h"
#include "presentation/text.h"
#include "render3d/software/projection.h"
#include "render3d/software/spatial_axes.h"

namespace qelmar {

class SpatialLabels {
public:
    // Measures the labels of these axes. The steps may still change before they are drawn.
    SpatialLabels(const CGraph& graph, const SpatialAxes& axes);

    // What the labels and titles leave of the plot.
    Rect RoomForCube(Rect plot) const;
    void Draw(const SpatialAxes& axes, const Projection& projection) const;

private:
    struct AxisEdge;

    std::wstring TickText(const SpatialAxis& axis, int32_t index) const;
    Size LargestLabel(const SpatialAxis& axis) const;
    std::optional<Point> KeptInFrame(std::wstring_view text, Point at, TextAlign align) const;
    CRectXYWH DrawTickLabels(const AxisEdge& edge, TextAlign align, const CRectXYWH& taken) const;

    const CGraph& graph_;
    CNumberFormat format_;
    ChartFont font_;
    ChartFont titleFont_;
    int32_t tickGap_;  // between the vertical axis and its labels
    // What the largest label of each axis takes.
    int32_t xHeight_;
    Size yBand_;
    int32_t zBand_;
};

}  // namespace qelmar
