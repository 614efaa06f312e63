#pragma once

#include "render3d/direct3d/charts/bar_columns.h"
#include "render3d/direct3d/charts/series_graph.h"

namespace qelmar {

// A box or a cylinder for each value.
class C3DBarGraph : public CD3DSeriesGraph {
public:
    enum class Layout { SideBySide, Stacked, DepthRows };
    enum class Body { Box, Cylinder };

    C3DBarGraph(Layout layout, Body body);

    Scene BuildScene(const SceneFinish& finish) override;

private:
    // `held` are the series that the bars show, in their order.
    SceneSpace ComputeBarLayout(const std::vector<int32_t>& held, const BarColumns& columns);
    double CategoryPitch(int64_t series) const;
    WallPlan PlanWalls(const SceneSpace& space, const std::vector<int32_t>& held, const BarColumns& columns) const;
    void AddColumn(Site& site, const std::vector<int32_t>& held, const BarColumns& columns, int32_t rank,
                   float x) const;
    CD3DSolid* AddBody(Site& site, int32_t series, double value, Vector3f position) const;

    Layout layout_;
    Body body_;
};

// A floating box for each category, from the value of series 1 to that of series 2.
class C3DMinMaxGraph : public CD3DSeriesGraph {
public:
    Scene BuildScene(const SceneFinish& finish) override;
};

}  // namespace qelmar
