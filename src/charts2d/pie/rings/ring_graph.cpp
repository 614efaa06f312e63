#include "charts2d/pie/rings/ring_graph.h"

namespace qelmar {
namespace {

constexpr int32_t kCounterClockwiseOption = 1;

}  // namespace

std::optional<CRingTree> CRingGraph::bBuildRingTree() {
    auto contents = ReadCategories();
    if (!contents) return std::nullopt;
    CRingTree tree;
    for (NodeContent& content : *contents) tree.AddRingNode(std::move(content));
    tree.SetTotal(working.chart.percentOption);
    return tree;
}

double CRingGraph::dGetFullSweep() const {
    return working.chart.levelOption == kCounterClockwiseOption ? -kFullTurnDegrees : kFullTurnDegrees;
}

}  // namespace qelmar
