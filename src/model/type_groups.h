#pragma once

#include "qelmar/chart_types.h"

namespace qelmar {

template <class... Types>
constexpr bool IsOneOf(ChartType type, Types... group) {
    return ((type == group) || ...);
}

// Grouped or stacked bars from the baseline, upright or lying.
constexpr bool IsPlainBarType(ChartType type) {
    return IsOneOf(type, ChartType::GroupedBar, ChartType::StackedBar, ChartType::HorizontalBar,
                   ChartType::StackedHorizontalBar);
}

bool bIsAxisChartType(ChartType type);
bool bIsLineLikeType(ChartType type);

// A type without such a form is answered unchanged. The two are not inverse: several types share one 3D form.
ChartType nTypeTo3D(ChartType type);
ChartType nTypeTo2D(ChartType type);

}  // namespace qelmar
