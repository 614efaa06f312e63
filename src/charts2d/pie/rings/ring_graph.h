#pragma once

#include "charts2d/pie/rings/multi_level_graph.h"

namespace qelmar {

// Progress rings: one for each category, filled from a common start by its share of a total that the chart sets.
class CRingGraph : public CMultiLevelPieGraph {
public:
    CRingGraph() { OnTypeChanged(ChartType::Ring); }

    // No ring can be opened.
    intptr_t OnWindowMessage(const WindowMessage&, Bool*) override { return 0; }

protected:
    std::optional<CRingTree> bBuildRingTree() override;
    double dGetFullSweep() const override;
};

}  // namespace qelmar
