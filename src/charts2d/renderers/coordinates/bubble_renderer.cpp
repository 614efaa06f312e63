/*
 * Draws a disc for each triple of X, Y and Z and finds the disc under the cursor. Draw first
 * stores the largest Z and the largest radius in sizes_, and PlaceBubbles then turns triples into
 * centres and radii. HitTest places the bubbles again with the stored sizes, so it relies on an
 * earlier Draw. GetValueRange works apart from this and widens the axes by the largest radius.
 */
#include "charts2d/renderers/coordinates/bubble_renderer.h"

#include "charts2d/renderers/series_values.h"
#include "presentation/markers.h"
#include "presentation/shapes.h"
#include "runtime/text/placeholders.h"

namespace qelmar {
namespace {

// At a size of 100 percent, a tenth of the frame's shorter side.
double dGetLargestBubbleRadius(const CGraph& graph) {
    // A frame of 400 by 300 at 50 percent gives a radius of 15.
    const Rect& frame = graph.layout.frame;
    return std::min(frame.Width(), frame.Height()) / 10.0 * (graph.working.chart.bubbleSizePercent / 100.0);
}

// With a whole radius, the disc lies evenly around its pixel; one of less than a pixel shows nothing.
int32_t DrawnRadius(double radius) { return TruncatePixel(radius); }

void DrawBubble(const CGraph& graph, PointF centre, double radius, Colour colour, uint8_t alpha) {
    DrawCellShape(graph, centre, DrawnRadius(radius), colour, alpha, SectorOutline::OwnColour);
}

}  // namespace

std::optional<double> BubbleSizes::dGetBubbleRadius(double z) const {
    const double share = z / largestZ;
    // Written so that NaN fails too, as when Z and the largest Z are both 0.
    if (!(largestZ > 0 && share >= 0 && largestRadius >= 0)) return std::nullopt;
    // For a Z of 25 out of 100 and a largest radius of 30, the area mode gives 15, the volume mode
    // about 18.9 and the linear one 7.5.
    switch (mode) {
        case BubbleSizeMode::Area: return largestRadius * std::sqrt(share);
        case BubbleSizeMode::Volume: return largestRadius * std::cbrt(share);
        default: return largestRadius * share;
    }
}

Range CBubbleRenderer::GetValueRange(CAxisGraph& graph, Axis axis) {
    // Measures the finished values, so the axis does not move while bubbles are animated.
    const FinalValues finished(graph);
    const CValueRange extent = MeasureAxis(graph, axis);
    Range range = RangeWithZero(extent);
    if (axis == Axis::Secondary && extent.bIsEmpty()) return range;

    // What a radius comes to in the units of the axis, only a mapping of the bare range can tell.
    graph.Scale(axis).range = range;
    // Needs the range set just before, and leaves the graph mapped to that bare range; the widened
    // one is only returned.
    graph.ComputeAxisMapping();
    const double room = std::abs(dGetLargestBubbleRadius(graph) / graph.Scale(axis).pixelScale);
    // A pixel scale of 0 gives no finite room, and the range then stays bare.
    if (!std::isfinite(room)) return range;

    // The lower end moves only if a largest bubble at the lowest value would reach 0 or below.
    // With a room of 5, a lowest value of 3 moves a minimum of 0 to -5, while one of 20 leaves it.
    if (room >= extent.lowest) range.minimum -= room;
    range.maximum += room;
    return range;
}

// One largest Z serves all series, so their bubbles can be compared. It is a finished value, so
// growing bubbles are measured against a fixed size.
void CBubbleRenderer::PrepareBubbleSizes(CAxisGraph& graph) {
    const FinalValues finished(graph);
    sizes_ = {graph.working.chart.bubbleSizeMode, Extent(graph, Component::Z).highest, dGetLargestBubbleRadius(graph)};
}

// Leaves out points without a triple and those whose Z gives no radius. It reads sizes_ without
// refreshing it.
std::vector<CBubbleRenderer::Bubble> CBubbleRenderer::PlaceBubbles(const CAxisGraph& graph, int32_t series) const {
    const SeriesValues<3> values(graph, series);
    const Axis axis = graph.ValueAxisOf(series);
    std::vector<Bubble> bubbles;
    const auto [first, last] = graph.axisLayout.drawn;
    for (int32_t point = values.NextFrom(first, last); point <= last; point = values.NextFrom(point + 1, last)) {
        const auto triple = values.At(point);
        if (!triple) continue;
        const auto [x, y, z] = *triple;
        if (const auto radius = sizes_.dGetBubbleRadius(z)) {
            bubbles.push_back({point, *triple, graph.GetPointPixel(x, y, axis), *radius});
        }
    }
    return bubbles;
}

void CBubbleRenderer::Draw(CAxisGraph& graph) {
    PrepareBubbleSizes(graph);
    for (const int32_t series : CSeriesIterator(graph, nGetChartType())) {
        const PointColours colours(graph, series);
        const PointCaptions captions(graph, series);
        const uint8_t alpha = graph.nGetSeriesAlpha(series);
        for (const Bubble& bubble : PlaceBubbles(graph, series)) {
            DrawBubble(graph, ToPointF(bubble.centre), bubble.radius, colours.Fill(bubble.point), alpha);
            // The caption shows Z. It is drawn right after its own bubble, so later bubbles can
            // cover it.
            captions.Draw(bubble.point, bubble.values.back(), bubble.centre);
        }
    }
}

bool CBubbleRenderer::bDrawLegendSymbol(CAxisGraph& graph, int32_t series, const Rect& rect) const {
    // Fills the shorter side of the box, whatever the sizes in the chart.
    DrawBubble(graph, ToPointF(Centre(rect)), std::min(rect.Width(), rect.Height()) / 2.0,
               graph.nGetCategoryColour(series), graph.nGetSeriesAlpha(series));
    return true;
}

CPointInfo CBubbleRenderer::HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t) const {
    // Goes backwards because later series are painted over earlier ones, so the upper one is hit
    // first.
    for (const int32_t series : CSeriesIterator(graph, nGetChartType(), Direction::Backward)) {
        for (const Bubble& bubble : PlaceBubbles(graph, series)) {
            // A bubble too small to show leaves nothing to point at, even on its centre.
            if (DrawnRadius(bubble.radius) == 0) continue;
            const double distance = std::sqrt(SquaredPixelDistance(bubble.centre, cursor.pixel));
            if (distance <= bubble.radius) return ElementOf(series, bubble.point, bubble.values);
        }
    }
    return {};
}

std::wstring CBubbleRenderer::GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const {
    // X and Y are written like axis numbers and Z like a value. Series and category are already
    // filled in by CoordinateTooltipMask.
    const CNumberFormat placeFormat(graph, TextKind::AxisMask);
    const CNumberFormat sizeFormat(graph, TextKind::ValueMask);
    return FillPlaceholders(CoordinateTooltipMask(graph, element, TextKind::BubbleTooltip, kTripleTooltip),
                            {{placeholder::kX, NumberText(placeFormat, element.values[0])},
                             {placeholder::kY, NumberText(placeFormat, element.values[1])},
                             {placeholder::kZ, NumberText(sizeFormat, element.values[2])}});
}

bool CBubbleRenderer::bAnimatesValue(const CAxisGraph& graph, int32_t series, int32_t point) const {
    // Every third series holds the sizes: 3 and 6 leave no remainder. X and Y are animated only
    // where the snapshot has a value to start from.
    const bool isSize = series % nGetSeriesPerPoint(graph, series) == 0;
    return isSize || graph.seriesList.GetSnapshotValue(series, point);
}

}  // namespace qelmar
