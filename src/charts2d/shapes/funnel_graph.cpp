#include "charts2d/shapes/funnel_graph.h"

#include <numeric>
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
            // A spacing below 0 is kept as it was set, but leaves no gap: the segments touch, as bars do.
            .spacing = std::max(graph.nGetSpacing(), 0),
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

    // In relief each segment hangs into the opening of the one below it.
    for (const CFunnelSegment& segment : std::views::reverse(funnel_.segments)) DrawSegment(segment);
    DrawLabels(items.front().value.value_or(StageValue(stages.front())), drawing);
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

// A label over a segment that has a label of its own would read as that one's. Its room is its own segment, and beside
// it those too thin to hold a line, and beyond the first and the last segment the plot.
std::pair<int32_t, int32_t> CFunnelGraph::LabelRoom(size_t index, int32_t line) const {
    const std::vector<CFunnelSegment>& segments = funnel_.segments;
    const auto holdsNoLine = [&](size_t i) { return funnel_.LabelHeight(segments[i]) < line; };
    const auto band = [&](size_t i) {
        const double centre = funnel_.LabelCentre(segments[i]).y;
        const double half = std::max(funnel_.LabelHeight(segments[i]), 0.0) / 2;
        return std::pair{centre - half, centre + half};
    };
    auto [top, bottom] = band(index);
    size_t above = index;
    while (above > 0 && holdsNoLine(above - 1)) top = std::min(top, band(--above).first);
    size_t below = index;
    while (below + 1 < segments.size() && holdsNoLine(below + 1)) bottom = std::max(bottom, band(++below).second);
    const Rect& plot = layout.plot;
    return {above == 0 ? plot.top : ClampPixel(std::ceil(top)),
            below + 1 == segments.size() ? plot.bottom : ClampPixel(std::floor(bottom))};
}

std::optional<FunnelLabel> CFunnelGraph::PlaceLabel(size_t index, const LabelWriter& labels, double base,
                                                    const Rect& drawing) const {
    // A label wider than its segment may not leave the plot, nor one wider than the plot the chart: one wider than
    // the chart is cut to its width. The lines that its room has no height for are left off, the last first.
    const CFunnelSegment& segment = funnel_.segments[index];
    const Rect& plot = layout.plot;
    LabelBlock block = labels.Fitted(StageLabel(labels, segment.stage, base), drawing.Width());
    const auto [top, bottom] = LabelRoom(index, labels.Measure({.name = L"0"}).height);
    for (std::wstring* line : {&block.percent, &block.value, &block.name}) {
        if (int64_t{labels.Measure(block).height} <= int64_t{bottom} - top) break;
        line->clear();
    }
    FunnelLabel label{block, labels.Measure(block)};
    if (label.block.IsEmpty()) return std::nullopt;
    const Point centre = funnel_.LabelCentre(segment);
    const Rect room = label.size.width <= plot.Width() ? plot : drawing;
    label.corner = {KeptWithin(centre.x - label.size.width / 2, label.size.width, room.left, room.right),
                    KeptWithin(centre.y - label.size.height / 2, label.size.height, top, bottom)};
    return label;
}

// The labels stand over the whole funnel, so that no segment hides a part of a label taller than the one below it.
// Where segments are too thin for their labels, these would cover one another: the tallest segments place theirs
// first, and a label that would touch one placed before it is left out. Its stage keeps its name in the legend.
void CFunnelGraph::DrawLabels(double base, const Rect& drawing) const {
    const LabelWriter labels(*this);
    std::vector<std::optional<FunnelLabel>> placed;
    for (size_t i = 0; i < funnel_.segments.size(); ++i) placed.push_back(PlaceLabel(i, labels, base, drawing));

    std::vector<size_t> tallestFirst(placed.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), size_t{0});
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t i) { return funnel_.segments[i].Height(); });
    PlacedLabels taken;
    for (const size_t i : tallestFirst) {
        if (placed[i] && !taken.Claim(ToBox(RectAt(placed[i]->corner, placed[i]->size)))) placed[i].reset();
    }
    for (const std::optional<FunnelLabel>& label : std::views::reverse(placed)) {
        if (label)
            labels.Draw(label->block, {label->corner.x + label->size.width / 2, label->corner.y}, TextAlign::TopCentre);
    }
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
