#pragma once

#include "render3d/direct3d/charts/series_graph.h"

namespace qelmar {

// A sphere for each pair of values. Each pair of series has a row of its own, and may be joined by lines.
class C3DScatterGraph : public CD3DSeriesGraph {
public:
    Scene BuildScene(const SceneFinish& finish) override;
    int32_t nGetValuesPerPoint(int32_t) const override { return 2; }

private:
    void AddPair(Site& site, const SceneAxisRange& across, int32_t series, float z, float radius) const;
};

}  // namespace qelmar
