/*
 * Tells a control what lies under a pixel, by filling a record that the control owns. The hit test
 * comes first; the colour, the level's details and the tooltip are then looked up for the series
 * and point it yields. The record keeps the plain series number through these lookups, and may
 * swap it for a visible rank near the end.
 */
#include "presentation/point_query.h"

#include <numeric>

#include "model/graph.h"
#include "presentation/tooltip_text.h"

namespace qelmar {
namespace {

void ReplaceText(wchar_t*& hostString, std::wstring_view text) {
    // The copy of `text` is made before the old string is let go, so `text` may even view the
    // string that it replaces.
    CHostString::Adopt(std::exchange(hostString, CHostString(text).Detach())).vEmpty();
}

// What the chart's class paints an element with in place of its series' colour.
Colour ClassColour(CGraph& graph, int32_t series, int32_t point) {
    switch (graph.Type()) {
        case ChartType::MultiLevelPie:
            return graph.bGetColourByCategoryName(graph.hover.element.text, series).value_or(kColourNotSet);
        case ChartType::Waterfall: return graph.nGetSeriesColourOverride(series, point);
        case ChartType::HeatMap: return graph.nGetCellColour(series, point);
        default: return kColourNotSet;
    }
}

Colour ElementColour(CGraph& graph, int32_t series, int32_t point) {
    if (const Colour own = graph.nGetPointOwnColour(series, point); own != kColourNotSet) return own;
    if (const Colour painted = ClassColour(graph, series, point); painted != kColourNotSet) return painted;
    // In a whole chart the colours go by category. A negative point leaves the series number to
    // choose: series 2 with point -1 takes the colour of category 2.
    if (!graph.bIsWholeChart()) return graph.nGetPointColour(series, point);
    return graph.nGetCategoryColour(point >= 0 ? point : series);
}

// An inner node of a multi-level pie is no category. The control tells such nodes apart by this number.
int32_t NodeNumber(std::wstring_view path) { return Saturate(std::accumulate(path.begin(), path.end(), int64_t{0})); }

void AddDetails(CGraph& graph, CPointInfoRecord& record) {
    const int32_t series = record.series, point = record.point;
    // The levels add up: each test is a `>=`, so a higher level also gets what the lower ones get.
    if (record.level >= CPointInfoRecord::kMarker && series != kAnySeries && bIsLineLikeType(graph.Type())) {
        record.markerStyle = static_cast<int32_t>(graph.nGetPointOption(series, point));
        record.markerSize = std::max(graph.nGetPointSize(series, point), graph.nGetSeriesLineWidth(series));
    }
    if (record.level >= CPointInfoRecord::kCategoryText) {
        ReplaceText(record.categoryText,
                    bBuildTooltipText(graph, TooltipSubject::Category, series, point, graph.dGetCategoryTotal(point)));
    }
    if (record.level >= CPointInfoRecord::kSecondColour) {
        record.secondColour = graph.seriesList.nGetPointColour2(series, point);
    }
    if (record.level >= CPointInfoRecord::kExtraText) ReplaceText(record.extraText, graph.working.extraText);
}

}  // namespace

bool bGetPointInfoAt(CGraph& graph, Point pixel, CPointInfoRecord& record, int32_t seriesFilter) {
    if (!graph.working.chart.tooltips) return false;
    const CPointInfo& element = FindElementAt(graph, pixel, seriesFilter);
    if (seriesFilter != kAnySeries) graph.hover.element.series = seriesFilter;

    record.series = element.series;
    // Beside the elements, the category at the pixel fills in. The answer can thus be true with no
    // series found.
    record.point = element.point != kNoPoint ? element.point : graph.nGetCategoryAtPixel(pixel);
    std::ranges::copy(element.values, record.values);
    record.colour = ElementColour(graph, record.series, record.point);
    if (graph.Type() == ChartType::MultiLevelPie && record.point == kNoPoint && !element.text.empty()) {
        // A path of "ab" gives 97 + 98 = 195. The colour is already looked up by now, while the
        // point was still kNoPoint.
        record.point = NodeNumber(element.text);
    }
    AddDetails(graph, record);
    // Comes after AddDetails, whose lookups need the series number and not its rank.
    if (record.series != kAnySeries && graph.nGetValuesPerPoint(record.series) > 1) {
        record.series = graph.nGetVisibleRank(record.series);
    }
    // There is no new text while the element is the one last told of: the control then keeps what it has.
    const bool hasNoText = !record.tooltip || !*record.tooltip;
    if (hasNoText && graph.pGetAxisGraph()) graph.hover.tooltipSeries = kAnySeries;
    // Without a new text the record's string stays untouched.
    if (const auto tooltip = graph.GetTooltipText()) ReplaceText(record.tooltip, *tooltip);
    return record.series != kAnySeries || record.point != kNoPoint;
}

}  // namespace qelmar
