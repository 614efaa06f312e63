#include "charts2d/shapes/funnel_graph.h"

#include <ranges>

#include "drawing/colours.h"
#include "presentation/chart_frame.h"
#include "presentation/shapes.h"

namespace qelmar {
namespace {

// How far from the funnel's edge to its axis the highlight begins.
constexpr double kHighlightStart = 0.85;

FunnelOptions OptionsOf(const CGraph& graph) {
    const CParamRecord& chart = graph.working.chart;
    return {.neckHeightPercent = chart.funnelNeckHeightPercent,
            .neckWidthPercent = chart.funnelNeckWidthPercent,
            .mode = chart.funnelMode,
            .spacing = graph.nGetSpacing(),
            .reliefDepth = graph.nGetReliefDepth()};
}

// A highlight down the axis, which makes the segments look round.
CFillDesc RoundedFill(const FunnelBody& body, Colour colour, uint8_t alpha) {
    const PointF centre = ToPointF(pRectCentre(body.box));
    CFillDesc fill;
    fill.vSetLinearGradient({1.0 * body.box.x, centre.y}, centre)
        .SetSpread(GradientSpread::Reflect)
        .vAddColorStop(0, colour, alpha)
        .vAddColorStop(kHighlightStart, colour, alpha)
        .vAddColorStop(1, nLightenColour(colour), alpha);
    return fill;
}

}  // namespace

void CFunnelGraph::Paint() {
    funnel_ = {};
    const Rect drawing = GetDrawingRect(*this);
    if (!BeginChartFrame(*this)) return;
    const std::vector<CategoryItem> items = ViewCategories(*this);
    if (items.empty()) return;
    const auto stages = std::span(items).subspan(working.chart.firstPointIsBase ? 1 : 0);
    funnel_ = LayOutFunnel(stages, layout.plot, OptionsOf(*this));
    if (funnel_.segments.empty()) return;

    const LabelWriter labels(*this);
    const double base = items.front().value.value_or(StageValue(stages.front()));
    // In relief each segment hangs into the opening of the one below it.
    for (const CFunnelSegment& segment : std::views::reverse(funnel_.segments)) {
        DrawSegment(segment);
        DrawSegmentLabels(segment, labels, base, drawing);
    }
    DrawFloatingTitleAndLegend(*this);
}

void CFunnelGraph::DrawSegment(const CFunnelSegment& segment) const {
    const Colour colour = segment.stage.colour;
    const Colour dark = nDarkenColour(colour);
    const uint8_t alpha = nGetSeriesAlpha(kShownSeries);
    CPenRecord darkPen = Pen(dark);
    darkPen.antialias = true;
    CPenRecord outlinePen =
        working.chart.automaticOutline ? darkPen : ChartPen(*this, nGetColourKind(ColourKind::Outline));
    darkPen.alpha = outlinePen.alpha = alpha;

    const CPath outline = funnel_.Outline(segment);
    FillPath(Painter(), UsesGradient() ? RoundedFill(funnel_.body, colour, alpha) : CFillDesc(colour, alpha), outline);
    StrokePath(Painter(), outlinePen, outline);
    if (funnel_.reliefDepth == 0) return;

    const RectF opening = funnel_.Opening(segment);
    DrawEllipse(Painter(), SolidBrush(dark, alpha), darkPen, opening);
    painter::DrawEllipseOutline(Painter(), &outlinePen, &opening);
}

void CFunnelGraph::DrawSegmentLabels(const CFunnelSegment& segment, const LabelWriter& labels, double base,
                                     const Rect& drawing) const {
    // A label wider than its segment may not leave the plot, nor one wider than the plot the chart: one wider than
    // the chart is cut to its width, and one taller than the plot is left out.
    const Rect& plot = layout.plot;
    const LabelBlock block = labels.Fitted(StageLabel(labels, segment.stage, base), drawing.Width());
    const Point centre = funnel_.LabelCentre(segment);
    const Size size = labels.Measure(block);
    if (size.height > plot.Height()) return;
    const Rect room = size.width <= plot.Width() ? plot : drawing;
    const int32_t x = KeptWithin(centre.x - size.width / 2, size.width, room.left, room.right) + size.width / 2;
    const int32_t top = KeptWithin(centre.y - size.height / 2, size.height, plot.top, plot.bottom);
    labels.Draw(block, {x, top}, TextAlign::TopCentre);
}

CPointInfo CFunnelGraph::HitTest(Point pixel, int32_t) {
    for (const CFunnelSegment& segment : funnel_.segments) {
        if (funnel_.HitBox(segment).Contains(pixel)) {
            return CategoryHit(segment.stage.category, StageValue(segment.stage));
        }
    }
    return {};
}

}  // namespace qelmar
