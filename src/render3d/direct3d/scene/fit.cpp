/*
 * Finds a camera distance and a shift that put the projected scene in the viewport. SceneExtent
 * collects points and measures texts once, so that Bounds only has to project and place them for a
 * camera. FitScene hands Bounds to FitDistance as the test of a distance, then turns the offset
 * that is left into the rig's shift. SceneExtent keeps a reference to the scene, which must
 * outlive it and keep its drawables and texts as they were.
 */
#include "render3d/direct3d/scene/fit.h"

#include "drawing/geometry.h"

namespace qelmar {
namespace {

Rect Around(Point corner, Size size) { return {corner.x, corner.y, corner.x + size.width, corner.y + size.height}; }

Size Turned(Size size, TextDirection direction) {
    return direction == TextDirection::Horizontal ? size : Size{size.height, size.width};
}

}  // namespace

SceneExtent::SceneExtent(const Scene& scene, TextDirection valueDirection, const Measure& measure)
    : scene_(scene), valueDirection_(valueDirection), points_(scene.outline) {
    for (const auto& drawable : scene.drawables) {
        drawable->AddExtent(points_);
        if (const auto label = drawable->GetLabel()) valueLabels_.emplace_back(*label, measure(label->text));
        // Which wall a label is on may change with the eye; its text does not.
        for (const AxisLabel& label : drawable->GetAxisLabels(kSceneCentre)) {
            if (!axisLabelSizes_.contains(label.text)) axisLabelSizes_.emplace(label.text, measure(label.text));
        }
    }
}

std::optional<Rect> SceneExtent::Bounds(const Camera& camera, const Rect& viewport) const {
    std::optional<Rect> bounds;
    const auto add = [&](const Rect& rect) { bounds = bounds ? UnionOfEdges(*bounds, rect) : rect; };
    for (const Vector3f point : points_) {
        const auto pixel = ProjectToScreen(camera, viewport, point);
        if (!pixel) return std::nullopt;
        add({pixel->x, pixel->y, pixel->x + 1, pixel->y + 1});
    }
    for (const auto& [label, size] : valueLabels_) {
        const auto corner = PlaceLabel(label, size, valueDirection_, camera, viewport);
        if (!corner) return std::nullopt;
        // Text that runs upward rises from its corner.
        const Size covered = Turned(size, valueDirection_);
        // A text of 40 by 12 that runs upward covers 12 by 40; with its corner at y 200 it takes
        // the rows from 160 to 200.
        add(valueDirection_ == TextDirection::Horizontal ? Around(*corner, covered)
                                                         : Around({corner->x, corner->y - covered.height}, covered));
    }
    for (const auto& drawable : scene_.drawables) {
        for (const AxisLabel& label : drawable->GetAxisLabels(camera.eye)) {
            // at() throws for a text that the constructor did not meet, so a drawable must give
            // the same texts for any eye.
            const Size size = axisLabelSizes_.at(label.text);
            const auto corner = PlaceLabel(label, size, camera, viewport);
            if (!corner) return std::nullopt;
            add(Around(*corner, size));
        }
    }
    return bounds;
}

bool FitScene(CViewRecord& view, CameraRig& rig, const SceneExtent& extent, const Rect& viewport, int32_t margin) {
    rig.shiftX = rig.shiftY = 0;
    const Rect room = Inset(viewport, margin, margin);
    if (room.IsEmpty()) return false;
    const auto fits = [&](const Camera& camera) {
        const auto bounds = extent.Bounds(camera, viewport);
        // Only the sizes are compared: a picture that is off centre still passes, since the shift
        // below moves it.
        return bounds && bounds->Width() <= room.Width() && bounds->Height() <= room.Height();
    };
    if (!FitDistance(view, rig, fits)) return false;
    if (const auto bounds = extent.Bounds(SetupCamera(view, rig), viewport)) {
        const Point from = Centre(*bounds);
        const Point to = Centre(room);
        // The viewport is 2 units wide and high whatever its pixels: 40 pixels of 800 make 0.1.
        // Pixel rows count downward, hence the minus for y.
        rig.shiftX = ToScene(2.0 * (to.x - from.x) / viewport.Width());
        rig.shiftY = ToScene(-2.0 * (to.y - from.y) / viewport.Height());
    }
    return true;
}

}  // namespace qelmar
