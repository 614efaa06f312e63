/*
 * Builds the matrices that carry a scene point to the screen, and can follow the same path on the
 * processor. SetupCamera puts the eye on an orbit given by the view record and combines it with
 * the rig's turn, aspect and shift. ProjectToScreen applies world, view and projection in that
 * order to find a pixel.
 */
#include "render3d/direct3d/scene/camera.h"

#include "drawing/geometry.h"

namespace qelmar {
namespace {

constexpr float kFieldOfView = kHalfTurn / 4;
constexpr float kNearPlane = 0.1f;
constexpr float kFarPlane = 100;
constexpr Vector3f kOrbitCentre = {0.5f, 0, 0};

// With row vectors the left factor acts first, and both turns map the unit square onto itself.
// Upside down, (0.2, 0.3) becomes (0.8, 0.7); with the axes swapped, it becomes (0.7, 0.2).
Matrix4f WorldMatrix(const CameraRig& rig) {
    if (rig.upsideDown) return Matrix4f::Translation({-1, -1, 0}) * Matrix4f::RotationZ(kHalfTurn);
    if (rig.axesSwapped) return Matrix4f::Translation({0, -1, 0}) * Matrix4f::RotationZ(kHalfTurn / 2);
    return {};
}

Vector3f EyeOf(const CViewRecord& view) {
    // Elevation has to tilt the eye before rotation swings it around the vertical axis. With both
    // at zero the eye is at (0.5, 0, distance).
    const Matrix4f orbit = Matrix4f::RotationX(ToScene(view.elevation)) * Matrix4f::RotationY(ToScene(view.rotation)) *
                           Matrix4f::Translation(kOrbitCentre);
    return TransformCoord({0, 0, ToScene(view.distance)}, orbit);
}

}  // namespace

float ToScene(double value) {
    constexpr double kLimit = 1e6;
    // Clamping would let NaN through, so it is caught first.
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -kLimit, kLimit));
}

// The axes form the columns, and the last row moves the eye to the origin. `up` must not be
// parallel to the line of sight, or the cross product gives no x axis.
Matrix4f pMatrix4fLookAt(Vector3f eye, Vector3f target, Vector3f up) {
    const Vector3f z = Normalised(target - eye);
    const Vector3f x = Normalised(Cross(up, z));
    const Vector3f y = Cross(z, x);
    return {{x.x, y.x, z.x, 0, x.y, y.y, z.y, 0, x.z, y.z, z.z, 0, -Dot(x, eye), -Dot(y, eye), -Dot(z, eye), 1}};
}

Matrix4f pMatrix4fPerspective(float fieldOfView, float aspect, float nearest, float farthest) {
    const float halfHeight = std::tan(fieldOfView / 2);
    Matrix4f matrix = Matrix4f::Scaling({1 / (halfHeight * aspect), 1 / halfHeight, farthest / (farthest - nearest)});
    // This copies the depth into the fourth coordinate, by which x, y and z are then divided.
    // Depth comes out as 0 at `nearest` and 1 at `farthest`.
    matrix(2, 3) = 1;
    matrix(3, 2) = nearest * farthest / (nearest - farthest);
    matrix(3, 3) = 0;
    return matrix;
}

Camera SetupCamera(const CViewRecord& view, const CameraRig& rig) {
    const Vector3f eye = EyeOf(view);
    Matrix4f projection = pMatrix4fPerspective(kFieldOfView, rig.aspect, kNearPlane, kFarPlane);
    // Each projected point has the depth as its fourth coordinate, so these add to x and y after the division.
    projection(2, 0) += rig.shiftX;
    projection(2, 1) += rig.shiftY;
    return {eye, WorldMatrix(rig), pMatrix4fLookAt(eye, kSceneCentre, kSceneUp), projection};
}

std::optional<Point> ProjectToScreen(const Camera& camera, const Rect& viewport, Vector3f point) {
    const Vector3f seen = TransformCoord(TransformCoord(point, camera.world), camera.view);
    // Written as a negation so that NaN is refused as well. A point behind the eye would come out
    // mirrored by the division.
    if (!(seen.z > 0)) return std::nullopt;
    const Vector3f flat = TransformCoord(seen, camera.projection);
    if (!std::isfinite(flat.x) || !std::isfinite(flat.y)) return std::nullopt;
    // Maps -1 to 1 onto the viewport, with y reversed because pixels count downwards. In a
    // viewport at (100, 0) of 400 by 300, (0.5, 0.5) lands on (400, 75).
    return TruncatePoint(
        {viewport.left + viewport.Width() * (1.0 + flat.x) / 2, viewport.top + viewport.Height() * (1.0 - flat.y) / 2});
}

}  // namespace qelmar
