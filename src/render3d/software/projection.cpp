#include "render3d/software/projection.h"

#include <vector>

#include "drawing/geometry.h"

namespace qelmar {

Projection::Projection(const Matrix4d& model, const CCamera3D& camera, Point origin)
    : camera_(camera), toCamera_(model * camera.matrix), origin_(origin) {
    toCamera_.SetOffset(model.Offset() - camera.pGetPosition());
}

Vector3d Projection::CameraInModel() const {
    // The camera is the origin of camera space: the inverse of the rotation, by its adjugate, applied to the offset.
    const Vector3d r0 = toCamera_.Row(0), r1 = toCamera_.Row(1), r2 = toCamera_.Row(2), offset = toCamera_.Offset();
    const Vector3d c0 = Cross(r1, r2), c1 = Cross(r2, r0), c2 = Cross(r0, r1);
    return (c0 * offset.x + c1 * offset.y + c2 * offset.z) / -Dot(r0, c0);
}

Point Projection::ptProject(Vector3d inCamera) const {
    const double depth = inCamera.z == 0 ? 1 : inCamera.z;
    const auto pixel = [&](double scaled, int64_t origin) {
        return ClampPixel(origin + Truncate(scaled * camera_.focalLength / depth));
    };
    return {pixel(scale_.width * inCamera.x, origin_.x), pixel(scale_.height * inCamera.y, origin_.y)};
}

Rect Projection::BoundsOf(std::span<const Vector3d> points) const {
    Rect bounds = {kPixelLimit, kPixelLimit, -kPixelLimit, -kPixelLimit};
    for (const Vector3d& point : points) bounds = UnionOfEdges(bounds, RectAt(ptProjectThrough(point)));
    return bounds;
}

void Projection::FitCube(const Rect& rect) {
    std::vector<Vector3d> corners;
    for (const double x : {-kHalfCube, kHalfCube})
        for (const double y : {-kHalfCube, kHalfCube})
            for (const double z : {-kHalfCube, kHalfCube}) corners.push_back({x, y, z});
    scale_ = {1, 1};
    const Rect natural = BoundsOf(corners);
    if (natural.IsEmpty()) return;
    scale_ = {1.0 * rect.Width() / natural.Width(), 1.0 * rect.Height() / natural.Height()};

    const Rect stretched = BoundsOf(corners);
    origin_ = {ClampPixel(int64_t{origin_.x} + rect.left - stretched.left),
               ClampPixel(int64_t{origin_.y} + rect.top - stretched.top)};
}

bool Projection::FitPoints(const Rect& rect, std::span<const Vector3d> points) {
    // A projected pixel is truncated: measured small, the picture would come out some pixels larger than scaled.
    // Scaling twice takes the second measure at nearly the final size; what is then still a pixel too large, and
    // would pass the rectangle once centred, is scaled down until it fits.
    constexpr int kRounds = 2;
    constexpr int kMostShrinks = 8;
    constexpr double kShrink = 0.5;  // of a pixel, below the room's size
    const Rect room = Inset(rect, 1, 1);
    scale_ = {1, 1};
    for (int round = 0; round < kRounds; ++round) {
        const Rect natural = BoundsOf(points);
        if (natural.IsEmpty() || room.IsEmpty()) return false;
        scale_ = {scale_.width * room.Width() / natural.Width(), scale_.height * room.Height() / natural.Height()};
    }
    for (int round = 0; round < kMostShrinks; ++round) {
        const Rect measured = BoundsOf(points);
        if (measured.Width() <= room.Width() && measured.Height() <= room.Height()) break;
        const auto shrink = [&](int64_t fit, int64_t size) {
            return size <= fit ? 1.0 : std::max(0.0, (static_cast<double>(fit) - kShrink) / static_cast<double>(size));
        };
        scale_ = {scale_.width * shrink(room.Width(), measured.Width()),
                  scale_.height * shrink(room.Height(), measured.Height())};
    }
    const Rect stretched = BoundsOf(points);
    origin_ = {ClampPixel(int64_t{origin_.x} + (room.left + room.right - stretched.left - stretched.right) / 2),
               ClampPixel(int64_t{origin_.y} + (room.top + room.bottom - stretched.top - stretched.bottom) / 2)};
    return true;
}

double PixelDistance(Point a, Point b) {
    const double dx = 1.0 * a.x - b.x, dy = 1.0 * a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace qelmar
