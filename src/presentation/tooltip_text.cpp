/*
 * Builds a tooltip's text by choosing a mask and filling its placeholders in two steps: first the
 * series and category, then the formatted value. The category's label comes from the caller, from
 * the time axis or from the graph, and is left empty for a point when the control shows the
 * category itself.
 */
#include "presentation/tooltip_text.h"

#include "model/graph.h"
#include "model/number_format.h"
#include "model/series/category_list.h"
#include "model/time_masks.h"
#include "runtime/masks/date_mask.h"
#include "runtime/text/placeholders.h"

namespace qelmar {
namespace {

// Label "May" and series "Sales" give "May", a line break, "Sales = " and the value's placeholder,
// which the caller fills. An empty part takes its separator with it.
std::wstring DefaultPointMask(const std::wstring& label, const std::wstring& seriesName) {
    const std::wstring firstLine = label.empty() ? L"" : label + L"\r\n";
    const std::wstring subject = seriesName.empty() ? L"" : seriesName + L" = ";
    return firstLine + subject + std::wstring(placeholder::kValue.spelling);
}

std::wstring DefaultCategoryMask(const CGraph& graph, const std::wstring& label) {
    const std::wstring mask = graph.GetDefaultLabelMask();
    return mask.empty() || label.empty() ? label : FillPlaceholders(mask, {{placeholder::kCategory, label}});
}

bool ControlShowsCategory(const CGraph& graph) {
    IHostControl* host = graph.pGetHostControl();
    return host && control::bTooltipLabelMode(host);
}

}  // namespace

std::wstring TooltipCategoryLabel(const CGraph& graph, int32_t category) {
    if (graph.bIsTimeAxis() && graph.bUseTypedTimeAxis() > 1) {
        // A category without a moment falls through to the graph's ordinary label.
        if (const auto moment = graph.seriesList.Categories().GetDateTimeValue(category)) {
            const std::wstring mask = sGetTimeAxisTooltipMask(graph, !moment->date.IsEmpty());
            return FormatDateTime(*moment, mask, graph.pGetHostFormat());
        }
    }
    return graph.pszGetCategoryLabel(category);
}

std::wstring bBuildTooltipText(const CGraph& graph, TooltipSubject subject, int32_t series, int32_t category,
                               double value, std::optional<std::wstring> label) {
    const bool ofPoint = subject == TooltipSubject::Point;
    const std::wstring seriesName = ofPoint ? graph.seriesList.Style(series).name : L"";
    // This replaces even a label that the caller gave. It must come before the next test: an empty
    // label counts as given, so none is looked up.
    if (ofPoint && ControlShowsCategory(graph)) label = L"";
    if (!label) label = TooltipCategoryLabel(graph, category);

    std::wstring mask = graph.seriesList.pszGetPointText(series, category);
    if (mask.empty()) mask = graph.working.Text(ofPoint ? TextKind::PointTooltip : TextKind::CategoryTooltip);
    if (mask.empty()) {
        // The defaults have the label worked in already, so only the value is left to fill in.
        mask = ofPoint ? DefaultPointMask(*label, seriesName) : DefaultCategoryMask(graph, *label);
    } else {
        mask = FillPlaceholders(mask, {{placeholder::kSeries, seriesName}, {placeholder::kCategory, *label}});
    }
    return FillPlaceholders(mask, {{placeholder::kValue, nFormatNumberAsKind(graph, value, TextKind::ValueMask)}});
}

}  // namespace qelmar
