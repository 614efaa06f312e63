#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qelmar {

class CGraph;

// The tooltip of a slice: the point's own text, else the chart's template, else its category, value and percentage.
// A category that the chart does not have has no text and no label of its own.
std::wstring BuildSliceText(const CGraph& graph, int32_t category, double value, double percent);
// The same with another label than the category's.
std::wstring BuildSliceText(const CGraph& graph, int32_t category, std::wstring_view label, double value,
                            double percent);

}  // namespace qelmar
