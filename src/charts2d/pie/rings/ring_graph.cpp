/*
 * Makes one ring for each category that was read, and gives the full sweep its sign from the
 * chart's ring direction.
 */
#include "charts2d/pie/rings/ring_graph.h"

namespace qelmar {

std::optional<CRingTree> CRingGraph::bBuildRingTree() {
    auto contents = ReadCategories();
    if (!contents) return std::nullopt;
    CRingTree tree;
    for (NodeContent& content : *contents) {
        content.offset = 0;  // pushed out, a ring would run into the next
        tree.AddRingNode(std::move(content));
    }
    // The layout divides each ring's value by the root's.
    tree.SetTotal(working.chart.fullValue);
    return tree;
}

double CRingGraph::dGetFullSweep() const {
    return working.chart.ringDirection == RingDirection::CounterClockwise ? -kFullTurnDegrees : kFullTurnDegrees;
}

}  // namespace qelmar
