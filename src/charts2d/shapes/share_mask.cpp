/*
 * Takes the first mask that is not empty and strips its category line when there is no label.
 */
#include "charts2d/shapes/share_mask.h"

#include "model/graph.h"
#include "runtime/text/placeholders.h"

namespace qelmar {
namespace {

constexpr std::wstring_view kDefaultMask = L"[%CATEGORIE%]\n[%VALEUR%]\n[%%%]";
// The line break belongs to the placeholder, so that removing the category leaves no blank line
// behind.
constexpr Placeholder kCategoryLine{L"[%CATEGORIE%]\n", L"[%CATEGORY%]\n"};

}  // namespace

std::wstring ShareTooltipMask(const CGraph& graph, const CPointInfo& element, TextKind kind, bool hasLabel) {
    std::wstring_view mask = graph.seriesList.pszGetPointText(element.series, element.point);
    if (mask.empty()) mask = graph.working.Text(kind);
    if (mask.empty()) mask = kDefaultMask;
    return hasLabel ? std::wstring(mask) : FillPlaceholders(mask, {{kCategoryLine, L""}});
}

}  // namespace qelmar
