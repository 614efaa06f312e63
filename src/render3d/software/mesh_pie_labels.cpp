#include "render3d/software/mesh_pie_labels.h"

#include <algorithm>

#include "charts2d/whole/label_block.h"
#include "drawing/colours.h"
#include "model/graph.h"

namespace qelmar {
namespace {

// A direction with a smaller sine or cosine does not lead toward that edge.
constexpr double kNearlyParallel = 0.01;

constexpr double kInwardStep = 0.01;
constexpr int32_t kStepsBeforeHiding = 3;

LabelBlock BlockOf(const LabelWriter& labels, const MeshSlice& slice) {
    return labels.Build(slice.item.label, std::abs(*slice.item.value), slice.share * 100);
}

// Finds each label its place among those before it.
class LabelPlacer {
public:
    LabelPlacer(const CParamRecord& settings, const Projection& projection, const Rect& room)
        : projection_(projection),
          room_(room),
          outside_(settings.classicPie),
          keepAll_(settings.keepOverlappingLabels) {}

    // The top left corner; none for a label that is left out. Even that one keeps later labels away.
    std::optional<Point> Place(const Sector& sector, Size size) {
        int32_t steps = 0;
        bool shown = true;
        CRectXYWH box = BoxOf(sector, size, steps);
        for (const CRectXYWH& taken : taken_) {
            while (shown && bRectsOverlap(box, taken)) {
                ++steps;
                shown = keepAll_ || (!outside_ && steps <= kStepsBeforeHiding);
                if (!shown) break;
                const CRectXYWH before = std::exchange(box, BoxOf(sector, size, steps));
                if (box == before) break;
            }
        }
        taken_.push_back(box);
        return shown ? std::optional(Point{box.x, box.y}) : std::nullopt;
    }

private:
    // A label near the chart's edge moves in until it is whole.
    CRectXYWH BoxOf(const Sector& sector, Size size, int32_t steps) const {
        const Point centre = outside_ ? BeyondRim(sector, size)
                                      : projection_.ptProjectThrough(sector.ptLabelAnchor(steps * kInwardStep));
        const Point corner = {centre.x - size.width / 2, centre.y - size.height / 2};
        const Point chosen = outside_ || sector.bHitTest(projection_, corner) ? corner : centre;
        return {KeptWithin(chosen.x, size.width, room_.left, room_.right),
                KeptWithin(chosen.y, size.height, room_.top, room_.bottom), size.width, size.height};
    }

    // So far out that no corner of the label touches the rim.
    Point BeyondRim(const Sector& sector, Size size) const {
        const Point centre = projection_.ptProjectThrough(sector.Centre());
        // At the front of a tilted pie the wall shows below the top face.
        const Point rim = std::ranges::max(projection_.ptProjectThrough(sector.RimAnchor(Sector::kThickness)),
                                           projection_.ptProjectThrough(sector.RimAnchor(0)), {},
                                           [&](Point edge) { return PixelDistance(centre, edge); });
        const double direction = std::atan2(rim.y - centre.y, rim.x - centre.x);
        const double reach = PixelDistance(centre, rim) + std::hypot(size.width / 2, size.height / 2);
        return TruncatePoint({centre.x + reach * std::cos(direction), centre.y + reach * std::sin(direction)});
    }

    const Projection& projection_;
    Rect room_;
    bool outside_;
    bool keepAll_;
    std::vector<CRectXYWH> taken_;
};

// The largest radii at which every line of every label stays inside `half` across and down. With `alwaysAcross`, a
// label straight above or below the centre takes room at the side as well.
Size LargestRadii(const CGraph& graph, std::span<const MeshSlice> slices, Size half, bool alwaysAcross) {
    const LabelWriter labels(graph);
    const int32_t margin = graph.ScaledMargin(Margin::OuterLabel);
    const auto limit = [&](int32_t& radius, int32_t room, int32_t text, double component) {
        if (std::abs(component) <= kNearlyParallel) return;
        radius = std::clamp(Truncate((1.0 * room - margin - text) / std::abs(component)), 0, radius);
    };

    Size radii = half;
    double angle = 0;
    for (const MeshSlice& slice : slices) {
        angle += slice.sector.sweep;
        const double across = alwaysAcross && std::abs(std::sin(angle)) <= kNearlyParallel ? 1 : std::sin(angle);
        const auto [name, value, percent] = BlockOf(labels, slice);
        for (const Size line :
             {labels.nameFont.Measure(name), labels.numberFont.Measure(value), labels.numberFont.Measure(percent)}) {
            if (line == Size{}) continue;
            limit(radii.width, half.width, line.width, across);
            limit(radii.height, half.height, line.height, std::cos(angle));
        }
    }
    return radii;
}

}  // namespace

Rect RoomInsideLabels(const CGraph& graph, std::span<const MeshSlice> slices, const Rect& plot, bool half) {
    const Size halfPlot = {plot.Width() / 2, plot.Height() / 2};
    if (halfPlot.width < 1 || halfPlot.height < 1) return {};
    const Size radii = LargestRadii(graph, slices, halfPlot, !half && graph.dGetStartAngle() == 0);
    const Point centre = pRectCentre(ToBox(plot));
    if (!half) {
        const int32_t radius = std::min(radii.width, radii.height);
        return Inset(RectAt(centre), -radius, -radius);
    }
    const double scale = std::max(1.0 * radii.width / halfPlot.width, 1.0 * radii.height / halfPlot.height);
    const Size size = {Truncate(2 * halfPlot.width * scale), Truncate(2 * halfPlot.height * scale)};
    return RectAt({centre.x - size.width / 2, centre.y - size.height / 2}, size);
}

void DrawMeshPieLabels(const CGraph& graph, std::span<const MeshSlice> slices, const Projection& projection) {
    const CParamRecord& settings = graph.working.chart;
    const LabelWriter plain(graph);
    LabelWriter labels = plain;
    const Rect& room = graph.layout.frame;
    LabelPlacer placer(settings, projection, room);
    for (const MeshSlice& slice : slices) {
        const LabelBlock block = labels.Fitted(BlockOf(labels, slice), room.Width());
        // A label cut to the width still has its height: one taller than the room has no place in it.
        const Size size = labels.Measure(block);
        if (block.IsEmpty() || size.height > room.Height()) continue;
        const auto corner = placer.Place(slice.sector, size);
        if (!corner) continue;

        // A label outside the pie is not read against its slice.
        if (settings.contrastingLabels && !settings.classicPie) {
            const Colour ground = nResolveColor(slice.item.colour);
            labels.nameFont = ReadableOn(ground, plain.nameFont);
            labels.numberFont = ReadableOn(ground, plain.numberFont);
        }
        labels.Draw(block, *corner);
    }
}

}  // namespace qelmar
