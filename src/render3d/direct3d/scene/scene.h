// A Direct3D chart as plain data. Nothing here knows a device.
#pragma once

#include <memory>

#include "render3d/direct3d/scene/shape.h"

namespace qelmar {

class CD3DDrawable {
public:
    virtual ~CD3DDrawable() = default;

    // Translucent faces must be drawn from far to near, so the shape depends on the eye.
    virtual Shape3D Build(Vector3f eye) const = 0;
    // The drawable with the largest key is drawn first.
    virtual float fGetDepthKey(Vector3f eye) const { return fDistanceSquared3f(eye, position); }
    // Drawn after all shapes.
    virtual std::optional<ValueLabel> GetLabel() const { return std::nullopt; }
    // Those of the shape for that eye.
    virtual std::vector<AxisLabel> GetAxisLabels(Vector3f /*eye*/) const { return {}; }
    // Points around what it draws beyond the scene's outline.
    virtual void AddExtent(std::vector<Vector3f>& /*points*/) const {}

    Vector3f position;
};

struct Scene {
    static constexpr size_t kMaxDrawables = 1003;

    std::vector<std::unique_ptr<CD3DDrawable>> drawables;
    // What the automatic fit keeps in sight, with what each drawable adds and all labels.
    std::vector<Vector3f> outline;

    bool IsFull() const { return drawables.size() >= kMaxDrawables; }

    template <class Drawable>
    Drawable& Add(Drawable drawable = {}) {
        return static_cast<Drawable&>(*drawables.emplace_back(std::make_unique<Drawable>(std::move(drawable))));
    }

    std::vector<const CD3DDrawable*> SortDrawables(Vector3f eye) const {
        std::vector<const CD3DDrawable*> order;
        for (const auto& drawable : drawables) order.push_back(drawable.get());
        SortFarToNear(order, [&](const CD3DDrawable* drawable) { return drawable->fGetDepthKey(eye); });
        return order;
    }
};

}  // namespace qelmar
