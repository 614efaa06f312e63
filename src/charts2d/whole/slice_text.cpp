#include "charts2d/whole/slice_text.h"

#include "charts2d/whole/category_view.h"
#include "model/graph.h"
#include "model/number_format.h"
#include "runtime/text/placeholders.h"

namespace qelmar {

std::wstring BuildSliceText(const CGraph& graph, int32_t category, double value, double percent) {
    return BuildSliceText(graph, category, graph.pszGetCategoryLabel(category), value, percent);
}

std::wstring BuildSliceText(const CGraph& graph, int32_t category, std::wstring_view label, double value,
                            double percent) {
    std::wstring_view mask = graph.seriesList.pszGetPointText(kShownSeries, category);
    if (mask.empty()) mask = graph.working.Text(TextKind::SliceTooltip);
    if (mask.empty()) mask = label.empty() ? L"[%VALEUR%]\n[%%%]" : L"[%CATEGORIE%]\n[%VALEUR%]\n[%%%]";
    return FillPlaceholders(mask,
                            {{placeholder::kSeries, graph.seriesList.Style(kShownSeries).name},
                             {placeholder::kCategory, label},
                             {placeholder::kValue, nFormatNumberAsKind(graph, value, TextKind::ValueMask)},
                             {placeholder::kPercent, nFormatNumberAsKind(graph, percent, TextKind::PercentMask)}});
}

}  // namespace qelmar
