// How the funnel and the pyramid read their categories, each of which is a stage.
#pragma once

#include "charts2d/whole/category_view.h"
#include "charts2d/whole/label_block.h"

namespace qelmar {

inline constexpr double kValueOfEmptyStage = 1;

inline double StageValue(const CategoryItem& stage) {
    return stage.value && std::isfinite(*stage.value) ? *stage.value : kValueOfEmptyStage;
}

// The room that stages take, to be compared with that of all of them: the sum of their magnitudes.
double SizeOfStages(std::span<const CategoryItem> stages);

// Its percentage is of `base`, not of the total, and is left out for a base of 0.
LabelBlock StageLabel(const LabelWriter& labels, const CategoryItem& stage, double base);

}  // namespace qelmar
