// The tooltips of the parts of a whole. Their mask is the point's own text, else a template of the chart, else the
// category, the value and the percentage.
#pragma once

#include <string>
#include <string_view>

#include "model/point_info.h"
#include "qelmar/settings.h"

namespace qelmar {

class CGraph;

// For a pie. A category that the chart does not have has no text and no label of its own.
std::wstring BuildSliceText(const CGraph& graph, int32_t category, double value, double percent);
// The same with another label than the category's.
std::wstring BuildSliceText(const CGraph& graph, int32_t category, std::wstring_view label, double value,
                            double percent);

// For a chart with a template of its own. Without a label the category's line is taken out, which a pie does only to
// the default mask.
std::wstring ShareTooltipMask(const CGraph& graph, const CPointInfo& element, TextKind kind, bool hasLabel);
// With the name of series 1, and the two numbers in the chart's formats.
std::wstring FillShareMask(const CGraph& graph, std::wstring_view mask, std::wstring_view label, double value,
                           double percent);

}  // namespace qelmar
