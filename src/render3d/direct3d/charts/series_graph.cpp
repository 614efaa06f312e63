#include "render3d/direct3d/charts/series_graph.h"

#include <algorithm>

#include "runtime/numeric.h"

namespace qelmar {

// From the front, at the height of the scene's centre.
CD3DSeriesGraph::CD3DSeriesGraph() {
    stored.view.distance = 1.68;
    stored.view.elevation = -0.30207449197769;
}

// The entries stand at 1, 1 + width, 1 + 2 width, ..., each for a series of the program made of `width` series: the
// next is the first of them after `entry` whose series are not all missing.
int32_t CD3DSeriesGraph::nGetNextCategory(int32_t entry) const {
    if (ShowsSampleSeries()) return CGraph::nGetNextCategory(entry);
    const int64_t width = std::max(nGetValuesPerPoint(), 1);
    const int64_t start = entry == 0 ? 1 : int64_t{entry} + width;
    const int64_t held = seriesList.nNextSeries(Saturate(start - 1));
    if (held > nGetLegendEntryCount()) return kAnySeries;
    return Saturate(start + (held - start) / width * width);
}

CD3DSeriesGraph::Site::Site(const CGraph& graph, const SceneSpace& space, const WallPlan& walls,
                            const SceneFinish& finish)
    : space(space), finish(finish) {
    AddWalls(scene, graph, space, walls);
    if (graph.nGetSeriesLabelOption(kAnySeries, LabelPart::Value)) labelFormat.emplace(graph, TextKind::ValueMask);
}

}  // namespace qelmar
