#include "render3d/software/spatial_labels.h"

#include <algorithm>

#include "drawing/geometry.h"
#include "render3d/software/wall_mesh.h"

namespace qelmar {
namespace {

constexpr int32_t kGap = 5;
constexpr int32_t kTickGap = 3;

// Centred across its anchor, and below it (TopCentre), above it (BottomCentre) or turned to its left (MiddleRight).
// An axis of a small or far-turned cube may stand near the chart's edge or beyond it: the title then moves in until it
// is whole, cut with an ellipsis where it is longer than the chart.
void DrawTitleWithin(const CGraph& graph, const ChartFont& font, std::wstring_view title, Point at, TextAlign align,
                     TextDirection direction, const Rect& room) {
    const bool turned = direction == TextDirection::Turned;
    const std::wstring text = FittedText(font, title, turned ? room.Height() : room.Width());
    const auto [length, height] = font.Measure(text);
    const Size covered = turned ? Size{height, length} : Size{length, height};
    const Point corner = turned ? Point{at.x - height, at.y - length / 2}
                                : Point{at.x - length / 2, align == TextAlign::TopCentre ? at.y : at.y - height};
    const int32_t dx = KeptWithin(corner.x, covered.width, room.left, room.right) - corner.x;
    const int32_t dy = KeptWithin(corner.y, covered.height, room.top, room.bottom) - corner.y;
    DrawTextInRect(graph, font, text, {at.x + dx, at.y + dy}, align, direction);
}

}  // namespace

// An edge of the cube along which an axis is labelled.
struct SpatialLabels::AxisEdge {
    const SpatialAxis& axis;
    const Projection& projection;
    Vector3d through;
    SceneAxis along;

    Point TickPixel(int32_t index) const {
        Vector3d at = through;
        at.*along = axis.ToCube(axis.TickValue(index));
        return projection.ptProjectThrough(at);
    }
    Point MiddleTickPixel() const { return TickPixel(axis.TickCount() / 2); }
};

SpatialLabels::SpatialLabels(const CGraph& graph, const SpatialAxes& axes)
    : graph_(graph),
      format_(graph, TextKind::AxisMask),
      font_(pSelectFont(graph, FontRole::Labels)),
      titleFont_(pSelectFont(graph, FontRole::AxisTitles)),
      tickGap_(graph.ScaleX(kTickGap)),
      xHeight_(LargestLabel(axes.x).height),
      yBand_(LargestLabel(axes.y)),
      zBand_(LargestLabel(axes.z).width + kGap + tickGap_) {
    if (yBand_.height == 0) yBand_.height = xHeight_ + kGap;
}

std::wstring SpatialLabels::TickText(const SpatialAxis& axis, int32_t index) const {
    const double value = axis.TickValue(index);
    const CAxisLabels& custom = graph_.working.axisLabels;
    if (custom.bHasLabels(axis.kind)) return std::wstring(custom.bFindText(axis.kind, value).value_or(L""));
    return format_.Format(value, axis.step);
}

Size SpatialLabels::LargestLabel(const SpatialAxis& axis) const {
    Size largest;
    for (int32_t index = 0; index < axis.TickCount(); ++index) {
        const Size size = font_.Measure(TickText(axis, index));
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
    }
    return largest;
}

Rect SpatialLabels::RoomForCube(Rect plot) const {
    const auto titleHeight = [&](TextKind title) { return titleFont_.Measure(graph_.working.Text(title)).height; };
    int64_t bottom = kGap + xHeight_, right = kGap + xHeight_ / 2, left = zBand_;
    if (const int32_t height = titleHeight(TextKind::CategoryAxisTitle)) bottom += kGap + height;
    if (const int32_t height = titleHeight(TextKind::ValueAxisTitle)) right += kGap + height / 2;
    if (const int32_t height = titleHeight(TextKind::DepthAxisTitle)) left += kGap + height + tickGap_;
    // A Y label runs to the right from its tick, and the last tick may be the cube's rightmost corner.
    right = std::max<int64_t>(right, kGap + yBand_.width);
    return PixelRect(plot.left + left, int64_t{plot.top} + yBand_.height, plot.right - right, plot.bottom - bottom);
}

// A label at the end of an axis that stands near the chart's edge moves in until it is whole: a turned cube's corner
// may lie closer to the edge than the room kept for the labels. One larger than the chart is left out.
std::optional<Point> SpatialLabels::KeptInFrame(std::wstring_view text, Point at, TextAlign align) const {
    const Rect covered = MeasureTextBox(graph_, font_, text, {RectAt(at), align}).box;
    const Rect& frame = graph_.layout.frame;
    if (covered.Width() > frame.Width() || covered.Height() > frame.Height()) return std::nullopt;
    return Point{at.x + KeptWithin(covered.left, covered.Width(), frame.left, frame.right) - covered.left,
                 at.y + KeptWithin(covered.top, covered.Height(), frame.top, frame.bottom) - covered.top};
}

// Where the labels of an axis meet, only those at every second, fifth, tenth ... multiple of the step are drawn, so
// that they still step evenly. A label that meets `taken` is left out. Answers the box of the last that is drawn.
CRectXYWH SpatialLabels::DrawTickLabels(const AxisEdge& edge, TextAlign align, const CRectXYWH& taken) const {
    struct Label {
        int64_t multiple;
        std::wstring text;
        Point anchor;
        CRectXYWH box;
    };
    // The labels of the vertical axis stand off it, and count as points.
    const bool vertical = edge.along == &Vector3d::y;
    std::vector<Label> labels;
    for (int32_t index = 0; index < edge.axis.TickCount(); ++index) {
        std::wstring text = TickText(edge.axis, index);
        if (text.empty()) continue;
        const Point tick = edge.TickPixel(index);
        const std::optional<Point> anchor = KeptInFrame(text, {tick.x - (vertical ? tickGap_ : 0), tick.y}, align);
        if (!anchor) continue;
        const CRectXYWH box = ToBox(RectAt(*anchor, vertical ? Size{} : font_.Measure(text)));
        labels.push_back({Round<int64_t>(edge.axis.TickValue(index) / edge.axis.step), std::move(text), *anchor, box});
    }

    const auto shown = [&](int64_t every) {
        std::vector<const Label*> kept;
        for (const Label& label : labels) {
            if (label.multiple % every == 0) kept.push_back(&label);
        }
        return kept;
    };
    const auto apart = [](const std::vector<const Label*>& kept) {
        for (size_t i = 1; i < kept.size(); ++i) {
            if (bRectsOverlap(kept[i - 1]->box, kept[i]->box)) return false;
        }
        return true;
    };
    std::vector<const Label*> kept = shown(1);
    for (int64_t decade = 1; !apart(kept) && decade <= int64_t{1} << 40; decade *= 10) {
        for (const int64_t factor : {2, 5, 10}) {
            kept = shown(decade * factor);
            if (apart(kept)) break;
        }
    }

    CRectXYWH last;
    for (const Label* label : kept) {
        if (bRectsOverlap(label->box, taken)) continue;
        DrawTextInRect(graph_, font_, label->text, label->anchor, align);
        last = label->box;
    }
    return last;
}

void SpatialLabels::Draw(const SpatialAxes& axes, const Projection& projection) const {
    // Each axis is labelled along a free edge of a wall: X at the front of the floor, Y on top of the side wall, and Z
    // on the upright edge that is more to the left, where there is room and no data can cover it.
    const auto [side, floor, back] = WallCorner(projection);
    const Vector3d leftEdge = std::ranges::min(Vector3d{side, 0, -back}, Vector3d{-side, 0, back}, {},
                                               [&](Vector3d edge) { return projection.ptProjectThrough(edge).x; });
    const AxisEdge x = {axes.x, projection, {0, floor, -back}, &Vector3d::x};
    const AxisEdge y = {axes.y, projection, {side, -floor, 0}, &Vector3d::z};
    const AxisEdge z = {axes.z, projection, leftEdge, &Vector3d::y};

    if (!axes.x.IsEmpty() && !axes.y.IsEmpty()) {
        const CRectXYWH lastX = DrawTickLabels(x, TextAlign::TopCentre, {});
        DrawTickLabels(y, TextAlign::BottomLeft, lastX);
        DrawTickLabels(z, TextAlign::MiddleRight, lastX);
    }

    const auto drawTitle = [&](TextKind title, const AxisEdge& edge, Point offset, TextAlign align,
                               TextDirection direction = TextDirection::Horizontal) {
        const std::wstring& text = graph_.working.Text(title);
        if (text.empty()) return;
        const Point tick = edge.MiddleTickPixel();
        DrawTitleWithin(graph_, titleFont_, text, {tick.x + offset.x, tick.y + offset.y}, align, direction,
                        graph_.layout.frame);
    };
    drawTitle(TextKind::CategoryAxisTitle, x, {0, xHeight_ + kGap}, TextAlign::TopCentre);
    drawTitle(TextKind::ValueAxisTitle, y, {0, -yBand_.height}, TextAlign::BottomCentre);
    drawTitle(TextKind::DepthAxisTitle, z, {-zBand_, 0}, TextAlign::MiddleRight, TextDirection::Turned);
}

}  // namespace qelmar
