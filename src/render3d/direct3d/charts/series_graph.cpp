#include "render3d/direct3d/charts/series_graph.h"

namespace qelmar {

// From the front, at the height of the scene's centre.
CD3DSeriesGraph::CD3DSeriesGraph() {
    stored.view.distance = 1.68;
    stored.view.elevation = -0.30207449197769;
}

CD3DSeriesGraph::Site::Site(const CGraph& graph, const SceneSpace& space, const WallPlan& walls,
                            const SceneFinish& finish)
    : space(space), finish(finish) {
    AddWalls(scene, graph, space, walls);
    if (graph.nGetSeriesLabelOption(kAnySeries, LabelPart::Value)) labelFormat.emplace(graph, TextKind::ValueMask);
}

}  // namespace qelmar
