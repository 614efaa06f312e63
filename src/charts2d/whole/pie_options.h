// The options that every kind of pie reads alike.
#pragma once

#include "model/graph.h"

namespace qelmar {

// Of the radius.
inline constexpr int32_t kDefaultHolePercent = 30;

inline int32_t HolePercentOf(const CParamRecord& chart) {
    return chart.holePercent > 0 ? chart.holePercent : kDefaultHolePercent;
}

// Warns of the two options that decide what becomes of labels that collide.
inline void ReportLabelOptions(CGraph& graph) {
    if (graph.working.chart.classicPie) graph.ReportError(Status::LabelHidingOn);
    if (graph.working.chart.keepOverlappingLabels) graph.ReportError(Status::LabelKeepingOn);
}

}  // namespace qelmar
