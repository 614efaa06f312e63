#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qelmar {

class CGraph;

// Whether a tooltip tells of one series' point, or of a whole category.
enum class TooltipSubject { Point, Category };

// A category's label as tooltips give it: on a time axis, its date and time.
std::wstring TooltipCategoryLabel(const CGraph& graph, int32_t category);

// The point's own text, else the chart's mask, else a default, with the series, the category and the value filled in.
// `label` stands in for that of the category: the name of a period that a bar sums, for instance.
std::wstring bBuildTooltipText(const CGraph& graph, TooltipSubject subject, int32_t series, int32_t category,
                               double value, std::optional<std::wstring> label = {});

}  // namespace qelmar
