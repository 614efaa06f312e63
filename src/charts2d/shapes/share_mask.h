#pragma once

#include <string>

#include "model/point_info.h"
#include "qelmar/settings.h"

namespace qelmar {

// The tooltip mask of a part of a whole: the point's own text, else the chart's template of that kind, else the
// category, the value and the percentage. For an element without a label, the category's line is taken out.
std::wstring ShareTooltipMask(const CGraph& graph, const CPointInfo& element, TextKind kind, bool hasLabel);

}  // namespace qelmar
