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
    // `held` are the series that the scene shows, in their order.
    SceneSpace ComputeAreaLayout(const std::vector<int32_t>& held);
    WallPlan PlanWalls(const SceneSpace& space, const std::vector<int32_t>& held) const;
    // Ranks of visible categories, from 0; -1 for none.
    struct RibbonStep {
        int32_t rank;  // where the ribbons end
        int32_t previous;
        int32_t beforePrevious;
        int32_t next;
    };
    std::vector<int32_t> KeptRanks(const std::vector<int32_t>& held) const;
    void AddRibbons(Site& site, const RibbonStep& step, const std::vector<int32_t>& held) const;
    bool HasValue(int32_t series, int32_t rank) const;
    void ThinToLine(CRibbonDrawable& ribbon, int32_t series) const;

    Form form_;
};

}  // namespace qelmar
