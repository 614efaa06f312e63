#include "render3d/direct3d/scene/labels.h"

#include "drawing/geometry.h"

namespace qelmar {
namespace {

Point Aligned(Point at, Size size, TextAlign align) {
    // An alignment counts the halves of the text that lie before the point: across in two bits, down in the next two.
    const int64_t halves = static_cast<uint32_t>(align);
    return {ClampPixel(at.x - size.width * (halves % 4) / 2), ClampPixel(at.y - size.height * (halves / 4) / 2)};
}

}  // namespace

std::optional<Point> PlaceLabel(const AxisLabel& label, Size size, const Camera& camera, const Rect& viewport) {
    const auto at = ProjectToScreen(camera, viewport, label.at);
    return at ? std::optional(Aligned(*at, size, label.align)) : std::nullopt;
}

std::optional<Point> PlaceLabel(const ValueLabel& label, Size size, TextDirection direction, const Camera& camera,
                                const Rect& viewport) {
    const auto anchor = ProjectToScreen(camera, viewport, label.anchor);
    const auto top = ProjectToScreen(camera, viewport, label.top);
    if (!anchor || !top) return std::nullopt;
    const Point middle = Centre({anchor->x, anchor->y, top->x, top->y});
    if (direction == TextDirection::Horizontal) return Aligned(middle, size, TextAlign::Centre);
    return Point{ClampPixel(int64_t{middle.x} - size.width / 2 * 2), middle.y};
}

}  // namespace qelmar
