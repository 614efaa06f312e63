#include "render3d/direct3d/scene/labels.h"

#include "drawing/geometry.h"

namespace qelmar {
namespace {

Point Aligned(Point at, Size size, TextAlign align) {
    // An alignment counts the halves of the text that lie before the point: across in two bits, down in the next two.
    const int64_t halves = static_cast<uint32_t>(align);
    return {ClampPixel(at.x - size.width * (halves % 4) / 2), ClampPixel(at.y - size.height * (halves / 4) / 2)};
}

// The lowest that the square's corners are seen.
std::optional<int32_t> LowestOf(const ValueLabel& label, const Camera& camera, const Rect& viewport) {
    std::optional<int32_t> lowest;
    for (const float x : {-label.halfSide, label.halfSide}) {
        for (const float z : {-label.halfSide, label.halfSide}) {
            const auto corner = ProjectToScreen(camera, viewport, label.top + Vector3f{x, 0, z});
            if (!corner) return std::nullopt;
            lowest = std::max(lowest.value_or(corner->y), corner->y);
        }
    }
    return lowest;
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
    Point middle = Centre({anchor->x, anchor->y, top->x, top->y});
    const bool horizontal = direction == TextDirection::Horizontal;
    if (label.hangs) {
        const auto lowest = LowestOf(label, camera, viewport);
        if (!lowest) return std::nullopt;
        // As far below the end as an upright label stands above it.
        const int64_t gap = std::abs(int64_t{anchor->y} - top->y) / 2;
        const int64_t below = *lowest + gap + (horizontal ? size.height / 2 : size.width);
        middle.y = ClampPixel(std::max<int64_t>(middle.y, below));
    }
    if (horizontal) return Aligned(middle, size, TextAlign::Centre);
    return Point{ClampPixel(int64_t{middle.x} - size.width / 2 * 2), middle.y};
}

}  // namespace qelmar
