#include "charts2d/pie/pie_labels.h"

#include <optional>

#include "charts2d/whole/label_block.h"
#include "model/graph.h"

namespace qelmar {
namespace {

// Only the label of a thinner slice gives way to the label before it.
constexpr double kThinSlice = ToRadians(12);

LabelBlock LabelOf(const LabelWriter& labels, const PieGeometry& pie, const PieSlice& slice) {
    const double value = *slice.item.value;
    return labels.Build(slice.item.label, std::abs(value), pie.PercentOf(value));
}

// How far from the centre a label may reach. A half pie stands a quarter of the plot from its flat side, and has the
// other three quarters on its round side.
SizeF FreeReach(const CGraph& graph, FlatSide flatSide) {
    const Rect& plot = graph.layout.plot;
    const double margin = graph.RawMargin(Margin::Rim) * graph.working.zoomX;
    const auto reach = [&](int32_t length, bool half) { return (half ? length - length / 4 : length / 2) - margin; };
    return {reach(plot.Width(), flatSide == FlatSide::Left || flatSide == FlatSide::Right),
            reach(plot.Height(), flatSide == FlatSide::Top || flatSide == FlatSide::Bottom)};
}

// The top of the block, on the line that its texts are aligned on. Above and to the right, it clears the relief.
Point PlaceLabel(Point rim, TextAlign align, int32_t height, int64_t gap, int32_t relief) {
    int64_t x = rim.x;
    if (HorizontalPart(align) == TextAlign::TopLeft) x += gap + relief;
    if (HorizontalPart(align) == TextAlign::TopRight) x -= gap;
    int64_t y = rim.y;
    switch (VerticalPart(align)) {
        case TextAlign::MiddleLeft: y -= height / 2; break;
        case TextAlign::BottomLeft: y -= gap + height + relief; break;
        default: y += gap; break;
    }
    return {ClampPixel(x), ClampPixel(y)};
}

// The longest start of `text` that, ended by an ellipsis, is no wider than `width`; empty when none is.
std::wstring Shortened(const ChartFont& font, const std::wstring& text, int32_t width) {
    if (text.empty() || MeasureText(font, text).width <= width) return text;
    const auto fits = [&](size_t length) {
        return MeasureText(font, text.substr(0, length) + L'\u2026').width <= width;
    };
    size_t shortest = 0;
    size_t longest = text.size();  // does not fit
    if (!fits(shortest)) return {};
    while (longest - shortest > 1) {
        const size_t middle = shortest + (longest - shortest) / 2;
        (fits(middle) ? shortest : longest) = middle;
    }
    return text.substr(0, shortest) + L'\u2026';
}

// The label in the room that the plot leaves it beside its anchor, or nothing when it has too little.
std::optional<LabelBlock> GiveWay(const LabelWriter& labels, LabelBlock block, Point top, TextAlign align,
                                  const Rect& plot) {
    const int64_t left = int64_t{top.x} - plot.left;
    const int64_t right = int64_t{plot.right} - top.x;
    const int64_t room = HorizontalPart(align) == TextAlign::TopLeft    ? right
                         : HorizontalPart(align) == TextAlign::TopRight ? left
                                                                        : 2 * std::min(left, right);
    const int32_t width = ClampPixel(room);
    block.name = Shortened(labels.nameFont, block.name, width);
    block.value = Shortened(labels.numberFont, block.value, width);
    block.percent = Shortened(labels.numberFont, block.percent, width);
    const int32_t height = labels.Measure(block).height;
    if (block.IsEmpty() || top.y < plot.top || int64_t{top.y} + height > plot.bottom) return std::nullopt;
    return block;
}

// Whether what the two share measures more than half of the earlier one, diagonal for diagonal.
bool CoversTooMuch(const Rect& label, const Rect& earlier) {
    const Rect shared = {std::max(label.left, earlier.left), std::max(label.top, earlier.top),
                         std::min(label.right, earlier.right), std::min(label.bottom, earlier.bottom)};
    const auto squaredDiagonal = [](const Rect& rect) {
        return int64_t{rect.Width()} * rect.Width() + int64_t{rect.Height()} * rect.Height();
    };
    return !shared.IsEmpty() && squaredDiagonal(earlier) > 4 && 4 * squaredDiagonal(shared) > squaredDiagonal(earlier);
}

constexpr double kSmallestPush = 1e-6;
// Below any radius the pie can have: the answer where a label has no room at any.
constexpr int32_t kNoRoom = -1;

// A slice pushed out of the pie reaches furthest at an end of its arc or where the arc turns from one side's way to
// another's, not only along its middle, and the push moves all of it along its middle.
int32_t RadiusOfPushedArc(SizeF reach, const PieArc& arc, double offset) {
    const PointF push = PointOnCircle({}, offset, arc.Middle());
    // How far the rim may go that way before the pushed point passes the room. A push away from that side, or
    // across it, takes nothing: the pie's own radius already keeps within the room there.
    const auto within = [](double room, double shift, double way) {
        const double outward = std::copysign(1.0, way) * shift;
        return outward < kSmallestPush ? INFINITY : (room - outward) / std::abs(way);
    };
    double radius = INFINITY;
    const auto limit = [&](ClockAngle angle) {
        const PointF way = PointOnCircle({}, 1, angle);
        radius = std::min({radius, within(reach.width, push.x, way.x), within(reach.height, push.y, way.y)});
    };
    limit(arc.from);
    limit(arc.to);
    for (int32_t quarter = 0; quarter < 4; ++quarter) {
        const ClockAngle side = arc.First({quarter * kFullTurn / 4});
        if (arc.Holds(side)) limit(side);
    }
    return TruncatePixel(radius);
}

}  // namespace

int32_t FitRadiusToPushes(const CGraph& graph, const PieGeometry& pie) {
    int32_t radius = pie.circle.radius;
    const SizeF reach = FreeReach(graph, FlatSideOf(pie));
    for (const PieSlice& slice : pie.slices) {
        if (slice.item.offset <= 0) continue;
        radius = std::min(radius, RadiusOfPushedArc(reach, slice.ArcIn(pie.arc), slice.item.offset));
    }
    return radius;
}

int32_t FitRadiusToLabels(const CGraph& graph, const PieGeometry& pie) {
    int32_t radius = pie.circle.radius;
    if (!LabelOptions::Of(graph).Any()) return radius;

    const LabelWriter labels(graph);
    const SizeF reach = FreeReach(graph, FlatSideOf(pie));
    const int32_t gap = graph.ScaledMargin(Margin::OuterLabel);
    for (const PieSlice& slice : pie.slices) {
        const ClockAngle middle = slice.ArcIn(pie.arc).Middle();
        const TextAlign align = nGetLabelAlignment(middle);
        Size size = labels.Measure(LabelOf(labels, pie, slice));
        if (HorizontalPart(align) == TextAlign::TopCentre) size.width /= 2;
        if (VerticalPart(align) == TextAlign::MiddleLeft) size.height /= 2;
        // A label centred over or beside the pie that is wider or higher than the plot finds no room at any radius,
        // however the pie shrinks: the labels give way to the pie instead.
        if (size.width > reach.width || size.height > reach.height) return kNoRoom;

        const SizeF room{reach.width - size.width - gap, reach.height - size.height - gap};
        radius = std::min(radius, TruncatePixel(DistanceWithin(room, middle) - slice.item.offset));
    }
    return radius;
}

void DrawSliceLabels(const CGraph& graph, const PieGeometry& pie) {
    if (!LabelOptions::Of(graph).Any()) return;

    const LabelWriter labels(graph);
    const int32_t gap = graph.ScaledMargin(Margin::OuterLabel);
    Rect earlier;
    for (const PieSlice& slice : pie.slices) {
        const PieArc arc = slice.ArcIn(pie.arc);
        LabelBlock block = LabelOf(labels, pie, slice);
        const Size size = labels.Measure(block);
        const TextAlign align = nGetLabelAlignment(arc.Middle());
        const Point rim = GetPointOnCircle(pie.circle.centre, pie.circle.radius + slice.item.offset, arc.Middle());
        const Point top = PlaceLabel(rim, align, size.height, gap, pie.reliefDepth);
        if (pie.labelsGiveWay) {
            const auto kept = GiveWay(labels, std::move(block), top, align, graph.layout.plot);
            if (!kept) continue;
            block = *kept;
        }

        const Rect box = RectAt(top, pie.labelsGiveWay ? labels.Measure(block) : size);
        if (arc.Sweep() < kThinSlice && CoversTooMuch(box, earlier)) continue;
        labels.Draw(block, top, HorizontalPart(align));
        earlier = box;
    }
}

}  // namespace qelmar
