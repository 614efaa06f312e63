#include "charts2d/renderers/bars/stacked_bar_renderer.h"

#include "charts2d/renderers/bars/bar_ink.h"
#include "charts2d/renderers/bars/bar_labels.h"
#include "presentation/legend.h"

namespace qelmar {
namespace {

// How far the piles of one category reach.
class StackSums {
public:
    double& Of(Axis side, bool negative) { return sums_[side == Axis::Secondary][negative]; }

private:
    double sums_[2][2] = {};
};

// In this order each segment covers the relief of the one below it, or to its left.
std::vector<Bar> InPaintingOrder(const CAxisGraph& graph, std::vector<Bar> segments) {
    const auto negatives = std::ranges::stable_partition(segments, [](const Bar& each) { return each.value >= 0; });
    std::ranges::reverse(negatives);
    if (!graph.ValuesRunForward()) std::ranges::reverse(segments);
    return segments;
}

void LabelTotals(const CAxisGraph& graph, const BarLabeller& labeller, const std::vector<Bar>& segments) {
    StackSums sums;
    for (const Bar& segment : segments) sums.Of(segment.axis, segment.value < 0) = segment.to;

    const bool twoSided = graph.Type() == ChartType::TwoSidedBar;
    Bar stack = segments.front();
    for (const Axis side : {Axis::Value, Axis::Secondary}) {
        stack.axis = side;
        const double positive = sums.Of(side, false);
        const double negative = sums.Of(side, true);
        // A two-sided chart always has a total on its primary side, and on the other one wherever that is not 0, of
        // either sign.
        if (positive > 0 || (twoSided && side == Axis::Value && negative == 0)) {
            labeller.PlaceValueLabel(stack, positive, positive);
        }
        if (negative < 0) labeller.PlaceValueLabel(stack, negative, negative);
    }
}

// Whether the total at the end of a segment's pile is its own number: no other segment lies on its side of 0, and the
// end is in view, where the total is written.
bool TotalRepeats(const CAxisGraph& graph, const std::vector<Bar>& segments, const Bar& segment) {
    const auto [minimum, maximum] = graph.Scale(segment.axis).range;
    if (segment.value == 0 || segment.to < minimum || segment.to > maximum) return false;
    return std::ranges::none_of(segments, [&](const Bar& other) {
        return &other != &segment && other.value != 0 && other.axis == segment.axis &&
               (other.value < 0) == (segment.value < 0);
    });
}

}  // namespace

CBarRenderer::Bars CStackedBarRenderer::BarsOf(const CAxisGraph& graph, const BarColumn& column,
                                               const SeriesInSlots& series) const {
    const bool twoSided = graph.IsTwoSided();
    // On a time axis a stack keeps its gap too, after its time.
    BarColumn place = column;
    if (graph.bIsTimeAxis()) place.start += Slots().gap;
    Bars segments;
    StackSums sums;
    for (const int32_t number : series.numbers) {
        const auto value = column.at.Value(number);
        if (!value) continue;
        Bar& segment = segments.emplace_back(BarIn(place, 0, number, *value));
        segment.axis = twoSided ? graph.ValueAxisOf(number) : Axis::Value;
        double& sum = sums.Of(segment.axis, *value < 0);
        segment.from = sum;
        segment.to = sum += *value;
    }
    return segments;
}

Range CStackedBarRenderer::MeasureValues(CAxisGraph& graph, Axis axis) {
    return axis == Axis::Value ? MeasureBars(graph, {Axis::Value, Axis::Secondary})
                               : CXYRenderer::GetValueRange(graph, axis);
}

void CStackedBarRenderer::Draw(CAxisGraph& graph) {
    BarInk ink(graph, graph.Type() == ChartType::TwoSidedBar ? BarInk::Corners::AsChart : BarInk::Corners::Square);
    ForEachColumn(graph, [&](const Bars& segments) {
        for (const Bar& segment : InPaintingOrder(graph, segments)) {
            if (segment.value != 0 && segment.IsShown(graph)) ink.DrawBarShape(segment);
        }
    });
}

void CStackedBarRenderer::DrawValueLabels(CAxisGraph& graph) {
    // With one series on each side, a segment's label would only repeat its total.
    const bool repeatsTotals = graph.Type() == ChartType::TwoSidedBar && nGetSeriesCount(graph) <= 2;
    const bool labelsSegments = !repeatsTotals && HasLabelledSeries(graph);
    const bool labelsTotals = graph.nGetSeriesLabelOption(kAnySeries, LabelPart::Value);
    const bool labelsZeros = graph.nGetSeriesLabelOption(kAnySeries, LabelPart::ZeroValues);
    const bool twoSided = graph.Type() == ChartType::TwoSidedBar;
    if (!labelsSegments && !labelsTotals) return;

    const BarLabeller labeller(graph);
    ForEachColumn(graph, [&](const Bars& segments) {
        for (const Bar& segment : segments) {
            const bool isWanted = labelsSegments && graph.nGetSeriesLabelOption(segment.series, LabelPart::Value);
            if (!isWanted || (segment.value == 0 && !labelsZeros)) continue;
            // The total of a pile of one says the same, and on a short segment the two would run together.
            if (labelsTotals && !twoSided && TotalRepeats(graph, segments, segment)) continue;
            labeller.PlaceInMiddle(segment);
        }
        if (labelsTotals && !segments.empty()) LabelTotals(graph, labeller, segments);
    });
}

// A segment of 0 is neither drawn nor labelled; only a two-sided chart labels a total of 0.
bool CStackedBarRenderer::ShowsNothingAtZero(const CAxisGraph& graph) const {
    return graph.Type() != ChartType::TwoSidedBar && !graph.nGetSeriesLabelOption(kAnySeries, LabelPart::ZeroValues);
}

bool CStackedBarRenderer::bDrawLegendSymbol(CAxisGraph& graph, int32_t series, const Rect& rect) const {
    DrawLegendBoxSymbol(graph, series, rect, nGetLegendColour(graph, series));
    return true;
}

// A pile is not found from the other side of 0.
bool CStackedBarRenderer::IsInReach(const Bar& segment, const AxisCursor& cursor) const {
    return segment.Covers(cursor.along.x) && (segment.value < 0) == (cursor.Value(segment.axis) < 0);
}

std::optional<Point> CStackedBarRenderer::bGetCategoryPixel(CAxisGraph& graph, PixelQuery query, int32_t series,
                                                            int32_t point, CXError* error) const {
    if (query == PixelQuery::Upright && graph.bGetPointValue(series, point) == 0) return std::nullopt;
    return CBarRenderer::bGetCategoryPixel(graph, query, series, point, error);
}

double CStackedBarRenderer::dGetCategoryTotal(const CAxisGraph& graph, int32_t point) const {
    double total = 0;
    for (const int32_t series : CSeriesIterator(graph, nGetChartType())) {
        total += std::abs(graph.bGetPointValue(series, point).value_or(0));
    }
    const double first = graph.bGetPointValue(graph.nGetFirstSeriesOfType(nGetChartType()), point).value_or(0);
    return first < 0 ? -total : total;
}

}  // namespace qelmar
