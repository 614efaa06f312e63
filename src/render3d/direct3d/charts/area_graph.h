#pragma once

#include "render3d/direct3d/charts/series_graph.h"

namespace qelmar {

class CRibbonDrawable;

// Each series as a chain of ribbons, one between each two neighbouring categories.
class C3DAreaGraph : public CD3DSeriesGraph {
public:
    enum class Form { Stacked, DepthRows, Lines };

    explicit C3DAreaGraph(Form form);

    Scene BuildScene(const SceneFinish& finish) override;

private:
    SceneSpace ComputeAreaLayout();
    WallPlan PlanWalls(const SceneSpace& space) const;
    // The ribbons that end at the category of that rank, from 0.
    void AddRibbons(Site& site, int32_t rank) const;
    bool HasValue(int32_t series, int32_t rank) const;
    void ThinToLine(CRibbonDrawable& ribbon, int32_t series) const;

    Form form_;
};

}  // namespace qelmar
