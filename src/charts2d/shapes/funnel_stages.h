// What the funnel and the pyramid show: one stage for each visible category, from the first to the last.
#pragma once

#include <vector>

#include "charts2d/whole/label_block.h"

namespace qelmar {

struct FunnelStage {
    int32_t category = 0;
    std::wstring name;
    Colour colour = kBlack;
    double value = 0;               // 1 for a point without a value
    double share = 0;               // of the whole body, by magnitude; the shares add up to 1
    std::optional<double> percent;  // of the first category's value; none when that is 0

    LabelBlock Label(const LabelWriter& writer) const { return writer.Build(name, value, percent); }
};

// A first point that is only the base of the percentages has no stage. Empty unless the values' total is finite and
// not 0.
std::vector<FunnelStage> ViewFunnelStages(const CGraph& graph);

}  // namespace qelmar
