/*
 * Chooses the mask of a slice's or share's tooltip and fills its placeholders. GivenMask looks for
 * a text set by the program, and the default mask steps in when that is empty. BuildSliceText does
 * both steps in one call, while other charts call ShareTooltipMask and then FillShareMask, which
 * takes whatever mask it is handed.
 */
#include "charts2d/whole/slice_text.h"

#include "charts2d/whole/category_view.h"
#include "model/graph.h"
#include "model/number_format.h"
#include "runtime/text/placeholders.h"

namespace qelmar {
namespace {

constexpr std::wstring_view kDefaultMask = L"[%CATEGORIE%]\n[%VALEUR%]\n[%%%]";
// The line break belongs to the pattern, so that taking the category out leaves no blank line. A
// category placeholder with no line break right after it stays in the mask.
constexpr Placeholder kCategoryLine{L"[%CATEGORIE%]\n", L"[%CATEGORY%]\n"};

// Empty when the program has given none.
std::wstring_view GivenMask(const CGraph& graph, int32_t series, int32_t point, TextKind kind) {
    const std::wstring_view own = graph.seriesList.pszGetPointText(series, point);
    return own.empty() ? graph.working.Text(kind) : own;
}

std::wstring FittedToLabel(std::wstring_view mask, bool hasLabel) {
    // Without a label the default mask shrinks to its value and percentage lines.
    return hasLabel ? std::wstring(mask) : FillPlaceholders(mask, {{kCategoryLine, L""}});
}

}  // namespace

std::wstring BuildSliceText(const CGraph& graph, int32_t category, double value, double percent) {
    // Passes on the category's own label; everything else is done by the overload below.
    return BuildSliceText(graph, category, graph.pszGetCategoryLabel(category), value, percent);
}

std::wstring BuildSliceText(const CGraph& graph, int32_t category, std::wstring_view label, double value,
                            double percent) {
    std::wstring mask(GivenMask(graph, kShownSeries, category, TextKind::SliceTooltip));
    // Only the default mask is fitted here. A given one keeps its category line, which is filled
    // with the empty label.
    if (mask.empty()) mask = FittedToLabel(kDefaultMask, !label.empty());
    return FillShareMask(graph, mask, label, value, percent);
}

std::wstring ShareTooltipMask(const CGraph& graph, const CPointInfo& element, TextKind kind, bool hasLabel) {
    const std::wstring_view given = GivenMask(graph, element.series, element.point, kind);
    // The element's own series and point select the mask, and a given mask is fitted just as the
    // default is.
    return FittedToLabel(given.empty() ? kDefaultMask : given, hasLabel);
}

std::wstring FillShareMask(const CGraph& graph, std::wstring_view mask, std::wstring_view label, double value,
                           double percent) {
    return FillPlaceholders(mask,
                            {{placeholder::kSeries, graph.seriesList.Style(kShownSeries).name},
                             {placeholder::kCategory, label},
                             {placeholder::kValue, nFormatNumberAsKind(graph, value, TextKind::ValueMask)},
                             {placeholder::kPercent, nFormatNumberAsKind(graph, percent, TextKind::PercentMask)}});
}

}  // namespace qelmar
