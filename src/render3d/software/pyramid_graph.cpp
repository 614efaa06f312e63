/*
 * Draws the categories as segments of a pyramid, stacked from the bottom up, with a label for each
 * where there is room. The layout works in levels from 0 to 1; the painting fits the projection to
 * the plot first, since the segments and the label anchors are both computed from it. The anchors
 * link the steps: they are placed and sorted by depth, marked while the labels are drawn, and then
 * searched by the hit test.
 */
#include "render3d/software/pyramid_graph.h"

#include <algorithm>

#include "charts2d/shapes/funnel_stages.h"
#include "presentation/chart_frame.h"

namespace qelmar {
namespace {

constexpr double kHitRadius = 20;
// With 5 categories the gap is 0.02 of the pyramid's height.
constexpr double kGapShare = 0.1;  // of the height that each category would have if all were equal

// The level below which that share of the whole lies.
double LevelOf(double share, FunnelMode mode) {
    // The part above a level is a smaller pyramid whose volume goes with the cube of its height. A
    // share of 0.875 leaves 0.125 above, with the cube root 0.5, so it reaches level 0.5. The
    // maximum keeps a share rounded to just over 1 from passing the top.
    return mode == FunnelMode::ByHeight ? share : 1 - std::cbrt(std::max(1 - share, 0.0));
}

}  // namespace

std::vector<PyramidLevel> LayOutPyramid(std::span<const CategoryItem> items, FunnelMode mode, bool skipFirst,
                                        size_t most) {
    most = std::max<size_t>(most, 1);
    if (items.empty() || (mode != FunnelMode::ByHeight && mode != FunnelMode::ByArea)) return {};
    const size_t first = skipFirst ? 1 : 0;
    const double total = SizeOfStages(items.subspan(first));
    // The total is the divisor for every level, so a zero or non-finite one gives no segments.
    if (!std::isnormal(total)) return {};

    const double gap = kGapShare / static_cast<double>(items.size());
    // Rounded up, so that there are never more segments than allowed: 10 items with at most 4
    // segments go in groups of 3, starting at 0, 3, 6 and 9. A group takes its index and colour
    // from its first item.
    const size_t stride = (items.size() + most - 1) / most;
    std::vector<PyramidLevel> levels;
    double below = 0;
    for (size_t i = first; i < items.size(); i += stride) {
        const double bottom = LevelOf(below / total, mode);
        below += SizeOfStages(items.subspan(i, std::min(stride, items.size() - i)));
        // The gap is cut from the top of a segment, and the next still starts at the full level. A
        // segment thinner than the gap gets no height instead of a top below its bottom.
        levels.push_back({i, {bottom, std::max(bottom, LevelOf(below / total, mode) - gap), items[i].colour}});
    }
    return levels;
}

void CPyramidGraph::Paint() {
    // Emptied before any early return, so that the mouse finds nothing of an earlier painting.
    anchors_.clear();
    if (!BeginChartFrame(*this)) return;
    const std::vector<CategoryItem> items = ViewCategories(*this);
    if (items.empty()) return;

    // A segment thinner than a pixel would not be seen.
    const auto most = std::min<size_t>(std::max(layout.plot.Height(), 1), kMostPyramidSegments);
    const auto levels = LayOutPyramid(items, working.chart.funnelMode, working.chart.firstPointIsBase, most);
    scene_.vSetUpForSpatialGraph(working.chart, layout.plot);
    // The pyramid fills the rectangle, not the cube around it.
    constexpr Vector3d kCorners[] = {{-kHalfCube, -kHalfCube, -kHalfCube},
                                     {kHalfCube, -kHalfCube, -kHalfCube},
                                     {-kHalfCube, -kHalfCube, kHalfCube},
                                     {kHalfCube, -kHalfCube, kHalfCube},
                                     {0, kHalfCube, 0}};
    // A plot too low or too narrow for a pixel of the pyramid shows none of it.
    if (!scene_.projection.FitPoints(layout.plot, kCorners)) return DrawFloatingTitleAndLegend(*this);
    CMesh3D mesh;
    for (size_t i = 0; i < levels.size(); ++i) {
        FunnelNeighbours neighbours;
        if (i > 0) neighbours.below = levels[i - 1].segment;
        if (i + 1 < levels.size()) neighbours.above = levels[i + 1].segment;
        AddFunnelSegment(mesh, levels[i].segment, scene_.projection, neighbours);
    }
    scene_.vDraw(mesh, Painter());

    vPlaceFunnelLabels(items, levels);
    // The first category is the base of all labels, even where the layout leaves it out of the
    // pyramid.
    DrawLabels(StageValue(items.front()));
    DrawFloatingTitleAndLegend(*this);
}

void CPyramidGraph::vPlaceFunnelLabels(std::span<const CategoryItem> items, std::span<const PyramidLevel> levels) {
    const Projection& projection = scene_.projection;
    const Vector3d side = vChooseLabelSide(projection);
    for (const auto& [item, segment] : levels) {
        const Vector3d seen = projection.pTransformPoint(FunnelLabelAnchor(segment, side));
        if (std::isfinite(seen.z))
            anchors_.push_back({items[item], projection.ptProject(seen), seen.z, segment.top > segment.bottom});
    }
    // A larger z is nearer, so the nearest labels claim their place first. Anchors of equal depth
    // stay in order from the bottom up.
    std::ranges::stable_sort(anchors_, std::greater(), &Anchor::depth);
}

void CPyramidGraph::DrawLabels(double base) {
    const LabelWriter labels(*this);
    PlacedLabels placed;
    // A label is cut to the chart's width and moves in from its edge until it is whole; one taller than the chart
    // is left out.
    const Rect& room = layout.frame;
    for (auto& [item, pixel, depth, shown] : anchors_) {
        const LabelBlock block = labels.Fitted(StageLabel(labels, item, base), room.Width());
        const Size size = labels.Measure(block);
        if (block.IsEmpty() || size.height > room.Height()) continue;
        const Point corner = {KeptWithin(pixel.x - size.width / 2, size.width, room.left, room.right),
                              KeptWithin(pixel.y - size.height / 2, size.height, room.top, room.bottom)};
        if (!placed.Claim(ToBox(RectAt(corner, size)))) continue;
        labels.Draw(block, corner);
        // An anchor starts as shown if its segment has any height; a drawn label also makes that
        // of a flat segment answer the mouse.
        shown = true;
    }
}

CPointInfo CPyramidGraph::HitTest(Point pixel, int32_t) {
    for (const Anchor& anchor : anchors_) {
        // The mouse hits a circle around the anchor, not the segment's outline. Where circles
        // overlap, the nearer anchor wins, as it comes first.
        if (!anchor.shown || PixelDistance(anchor.pixel, pixel) >= kHitRadius) continue;
        return CategoryHit(anchor.item.category, anchor.item.value.value_or(0));
    }
    return {};
}

intptr_t CPyramidGraph::OnWindowMessage(const WindowMessage& message, Bool* handled) {
    scene_.nOnMouseMessage(*this, message, handled);
    return 0;
}

}  // namespace qelmar
