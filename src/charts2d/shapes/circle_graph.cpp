/*
 * Paints nested circles with their labels and answers hit tests, tooltips and colour queries from
 * the same circles. Paint lays them out anew and keeps them in the order of their size, which the
 * painting order and the hit test both rely on. Until a Paint has succeeded there are no circles,
 * so nothing is hit and colours come from the category's settings.
 */
#include "charts2d/shapes/circle_graph.h"

#include <ranges>

#include "charts2d/whole/label_block.h"
#include "charts2d/whole/slice_text.h"
#include "presentation/chart_frame.h"
#include "presentation/shapes.h"

namespace qelmar {
namespace {

// In rising order with the whole last, as NestCircles demands; otherwise the sample would show no
// circles.
constexpr std::array<double, 5> kSampleValues = {1, 3, 4, 5, 6};

}  // namespace

void CCircleGraph::Paint() {
    // Emptied before the early return, so that circles of an earlier drawing can no longer be hit.
    circles_.clear();
    if (!BeginChartFrame(*this)) return;
    const ClockAngle direction{std::isfinite(dGetStartAngle()) ? dGetStartAngle() : 0};
    circles_ = NestCircles(ViewCategories(*this), layout.plot, direction, ProgressOf(animation));
    // The largest is painted first, as it would otherwise cover all the smaller ones.
    for (const NestedCircle& circle : std::views::reverse(circles_)) {
        DrawCellShape(*this, circle.centre, circle.radius, circle.colour);
    }
    if (!animation.IsRunning()) DrawLabels(direction);
    DrawFloatingTitleAndLegend(*this);
}

void CCircleGraph::DrawLabels(ClockAngle direction) const {
    const LabelWriter labels(*this);
    const Rect& room = layout.frame;
    std::vector<LabelBlock> blocks;
    std::vector<Size> sizes;
    for (const NestedCircle& circle : circles_) {
        // Fitting comes before measuring, so that the sizes used for placing are those of the text
        // as drawn.
        blocks.push_back(labels.Fitted(labels.Build(circle.name, circle.value, circle.share * 100), room.Width()));
        sizes.push_back(labels.Measure(blocks.back()));
    }

    const auto places = PlaceCircleLabels(circles_, sizes, direction, working.chart.keepOverlappingLabels);
    // Only this copy changes its fonts; each circle's readable font is derived from the unchanged
    // ones in labels.
    LabelWriter contrasting = labels;
    for (size_t i = 0; i < circles_.size(); ++i) {
        if (!places[i] || sizes[i].height > room.Height()) continue;
        // A tiny circle at the touching point, or a label on a circle's edge, would hang over the chart's edge: the
        // label, cut to the chart's width, moves in until it is whole; one taller than the chart is left out.
        const Size size = sizes[i];
        // KeptWithin works on the left edge, hence the half width taken off and put back. With the
        // room starting at 0, a label 60 wide centred at 20 would start at -10; it moves to 0 and
        // its centre to 30.
        const Point top{KeptWithin(places[i]->x - size.width / 2, size.width, room.left, room.right) + size.width / 2,
                        KeptWithin(places[i]->y, size.height, room.top, room.bottom)};
        contrasting.nameFont = ReadableOn(circles_[i].colour, labels.nameFont);
        contrasting.numberFont = ReadableOn(circles_[i].colour, labels.numberFont);
        contrasting.Draw(blocks[i], top, TextAlign::TopCentre);
    }
}

CPointInfo CCircleGraph::HitTest(Point pixel, int32_t) {
    // From the smallest up, so the innermost circle under the pixel wins.
    for (const NestedCircle& circle : circles_) {
        if (circle.Contains(pixel)) return CategoryHit(circle.category, circle.value);
    }
    return {};
}

std::wstring CCircleGraph::BuildTooltip(const CPointInfo& element) const {
    const NestedCircle* circle = CircleOf(element.point);
    if (!circle) return {};
    const std::wstring label = LabelOptions::Of(*this).name ? circle->name : L"";
    const std::wstring mask = ShareTooltipMask(*this, element, TextKind::CircleTooltip, !label.empty());
    return FillShareMask(*this, mask, label, circle->value, circle->share * 100);
}

// The pointer leads into circles_ and is good only until the next Paint.
const NestedCircle* CCircleGraph::CircleOf(int32_t category) const {
    const auto circle = std::ranges::find(circles_, category, &NestedCircle::category);
    return circle == circles_.end() ? nullptr : &*circle;
}

Colour CCircleGraph::nGetCategoryColour(int32_t category) const {
    if (const NestedCircle* drawn = CircleOf(category)) return drawn->colour;
    const Colour own = nGetCategoryOwnColour(category);
    return own != kColourNotSet ? own : CGraph::nGetCategoryColour(category);
}

int32_t CCircleGraph::nGetSampleLastCategory() const { return kSampleValues.size(); }

double CCircleGraph::bGetSampleValue(int32_t, int32_t point) const {
    // Points count from 1, and those out of range take the nearest sample: 0 gives 1, and 9 gives
    // 6.
    return kSampleValues[std::clamp(point, 1, nGetSampleLastCategory()) - 1];
}

}  // namespace qelmar
