/*
 * Sums stage magnitudes and builds stage labels, both through StageValue, so an empty stage counts
 * alike in each.
 */
#include "charts2d/shapes/funnel_stages.h"

namespace qelmar {

double SizeOfStages(std::span<const CategoryItem> stages) {
    double size = 0;
    // 20, -30 and an empty stage give 51.
    for (const CategoryItem& stage : stages) size += std::abs(StageValue(stage));
    return size;
}

LabelBlock StageLabel(const LabelWriter& labels, const CategoryItem& stage, double base) {
    const double value = StageValue(stage);
    const double percent = value / base * 100;
    return labels.Build(stage.label, value, std::isfinite(percent) ? std::optional(percent) : std::nullopt);
}

}  // namespace qelmar
