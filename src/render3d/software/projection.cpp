#include "render3d/software/projection.h"

#include "drawing/geometry.h"

namespace qelmar {

Projection::Projection(const Matrix4d& model, const CCamera3D& camera, Point origin)
    : camera_(camera), toCamera_(model * camera.matrix), origin_(origin) {
    toCamera_.SetOffset(model.Offset() - camera.pGetPosition());
}

Point Projection::ptProject(Vector3d inCamera) const {
    const double depth = inCamera.z == 0 ? 1 : inCamera.z;
    const auto pixel = [&](double scaled, int64_t origin) {
        return ClampPixel(origin + Truncate(scaled * camera_.focalLength / depth));
    };
    return {pixel(scale_.width * inCamera.x, origin_.x), pixel(scale_.height * inCamera.y, origin_.y)};
}

Rect Projection::CubeBounds() const {
    Rect bounds = {kPixelLimit, kPixelLimit, -kPixelLimit, -kPixelLimit};
    for (const double x : {-kHalfCube, kHalfCube})
        for (const double y : {-kHalfCube, kHalfCube})
            for (const double z : {-kHalfCube, kHalfCube})
                bounds = UnionOfEdges(bounds, RectAt(ptProjectThrough({x, y, z})));
    return bounds;
}

void Projection::FitCube(const Rect& rect) {
    scale_ = {1, 1};
    const Rect natural = CubeBounds();
    if (natural.IsEmpty()) return;
    scale_ = {1.0 * rect.Width() / natural.Width(), 1.0 * rect.Height() / natural.Height()};

    const Rect stretched = CubeBounds();
    origin_ = {ClampPixel(int64_t{origin_.x} + rect.left - stretched.left),
               ClampPixel(int64_t{origin_.y} + rect.top - stretched.top)};
}

double PixelDistance(Point a, Point b) {
    const double dx = 1.0 * a.x - b.x, dy = 1.0 * a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace qelmar
