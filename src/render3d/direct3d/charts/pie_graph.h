#pragma once

#include "render3d/direct3d/d3d_graph.h"

namespace qelmar {

// Series 1 as a flat cylinder of diameter 1, cut clockwise from its far side.
class C3DPieGraph : public CD3DGraph {
public:
    C3DPieGraph();

    Scene BuildScene(const SceneFinish& finish) override;

private:
    CameraRig Rig() override;
};

}  // namespace qelmar
