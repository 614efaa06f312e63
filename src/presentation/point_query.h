#pragma once

#include "qelmar/chart_types.h"
#include "qelmar/geometry.h"
#include "qelmar/point_info.h"

namespace qelmar {

class CGraph;

// Fills the record, up to its level, with what is known of the element at the pixel, for a control that shows its own
// tooltips. A filter other than kAnySeries names the series. False when nothing is there, or tooltips are off.
bool bGetPointInfoAt(CGraph& graph, Point pixel, CPointInfoRecord& record, int32_t seriesFilter = kAnySeries);

}  // namespace qelmar
