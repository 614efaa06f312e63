/*
 * Draws one floating bar per column, from a low to a high that stand in two consecutive series.
 * BarsOf builds that bar, and drawing, labels, hit tests and positions all get it from there
 * through the base class's walks and queries. The layout must be prepared first, because it sets
 * the slots that BarsOf reads.
 */
#include "charts2d/renderers/bars/min_max_renderer.h"

#include "charts2d/renderers/bars/bar_ink.h"
#include "charts2d/renderers/bars/bar_labels.h"
#include "charts2d/renderers/series_values.h"

namespace qelmar {

CBarRenderer::Bars CMinMaxRenderer::BarsOf(const CAxisGraph& graph, const BarColumn& column,
                                           const SeriesInSlots& series) const {
    const int32_t lows = series.first;
    std::optional<double> low, high;
    if (const CategoryRun* group = Slots().byPeriod ? column.at.Group() : nullptr) {
        // Only categories that have both values count.
        const int32_t last = group->to - 1;
        // `group->to` is exclusive, hence `last`. Pairs (2, 5) and (1, 4) in one period give a bar
        // from 1 to 5; a low of 0 without a high changes neither end.
        for (int32_t category = graph.nNextPointWithValue(lows, group->from, last); category <= last;
             category = graph.nNextPointWithValue(lows, category + 1, last)) {
            const auto from = graph.bGetPointValue(lows, category), to = graph.bGetPointValue(lows + 1, category);
            if (!from || !to) continue;
            low = std::min(low.value_or(*from), *from);
            high = std::max(high.value_or(*to), *to);
        }
    } else {
        low = column.at.Value(lows);
        high = column.at.Value(lows + 1);
    }
    if (!low || !high) return {};
    // The bar carries the number of the low series, even for its high end.
    Bar bar = BarIn(column, 0, lows, *low);
    bar.from = *low;
    bar.to = *high;
    return {bar};
}

// The base's measure of grouped bars widens by `to` alone and adds 0, so it would miss the lows.
Range CMinMaxRenderer::MeasureValues(CAxisGraph& graph, Axis axis) {
    return axis == Axis::Value ? RangeOfData(graph) : CXYRenderer::GetValueRange(graph, axis);
}

void CMinMaxRenderer::ForEachShownBar(const CAxisGraph& graph, const std::function<void(const Bar&)>& visit) const {
    ForEachColumn(graph, [&](const Bars& bars) {
        // A low above its high, such as 5 and 3, is passed over; equal ends still count.
        if (!bars.empty() && bars.front().from <= bars.front().to) visit(bars.front());
    });
}

std::unique_ptr<CLegendWalk> CMinMaxRenderer::NewLegendWalk(const CAxisGraph& graph) const {
    const int32_t first = CFloatingBarRenderer::NewLegendWalk(graph)->nNext(0);
    // One entry stands for both series: with `first` 2, entry 0 leads to 2, and 2 to kAnySeries.
    return std::make_unique<CLegendSteps>([first](int32_t entry) { return entry < first ? first : kAnySeries; });
}

void CMinMaxRenderer::Draw(CAxisGraph& graph) {
    BarInk ink(graph, BarInk::Corners::AsChart);
    ForEachShownBar(graph, [&](const Bar& bar) { ink.DrawPlainBar(bar); });
}

void CMinMaxRenderer::DrawValueLabels(CAxisGraph& graph) {
    // The first series decides for both labels.
    if (!graph.nGetSeriesLabelOption(graph.nGetFirstSeriesOfType(nGetChartType()), LabelPart::Value)) return;
    const BarLabeller labeller(graph);
    ForEachShownBar(graph, [&](const Bar& bar) { labeller.DrawRangeLabels(bar); });
}

CPointInfo CMinMaxRenderer::HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t) const {
    const auto bar = BarAt(graph, cursor);
    return bar ? ElementOf(bar->series, bar->category, std::array{bar->from, bar->to}) : CPointInfo{};
}

std::wstring CMinMaxRenderer::GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const {
    return BuildMultiValueText(graph, element, PeriodName(graph, element.point));
}

// `rank` becomes a series number first. The base then looks for a bar with that number, so only
// the low series has a position.
std::optional<Point> CMinMaxRenderer::bGetCategoryPixel(CAxisGraph& graph, PixelQuery query, int32_t rank,
                                                        int32_t point, CXError* error) const {
    return CBarRenderer::bGetCategoryPixel(graph, query, graph.nGetNthUserSeries(rank), point, error);
}

}  // namespace qelmar
