// From a chart's model to the screen.
#pragma once

#include <span>

#include "qelmar/geometry.h"
#include "render3d/vector_math.h"

namespace qelmar {

// The spatial charts and the pyramid are modelled in the cube that reaches this far from the origin on each axis.
inline constexpr double kHalfCube = 0.5;

struct CCamera3D {
    Matrix4d matrix;
    int32_t focalLength = 256;

    Vector3d pGetPosition() const { return matrix.Offset(); }
};

// In camera space the points in front of the camera have a negative z: the larger z, the nearer. The projection
// divides by that z, so +y is up on the screen and +x is to the left.
class Projection {
public:
    Projection() = default;
    // `origin` is the pixel on the camera's axis.
    Projection(const Matrix4d& model, const CCamera3D& camera, Point origin);

    // Stretches and moves the picture, each way by itself, until the cube fills the rectangle to a few pixels.
    void FitCube(const Rect& rect);
    // The same for the points of a model that does not reach the cube's corners, whole pixels included. False, and the
    // picture left at its natural size, where the rectangle has no room inside its edge pixels.
    bool FitPoints(const Rect& rect, std::span<const Vector3d> points);

    const CCamera3D& Camera() const { return camera_; }

    // Into camera space. Unlike in Direct3D, the rotation multiplies a column vector.
    Vector3d TransformDirection(Vector3d v) const {
        return {Dot(toCamera_.Row(0), v), Dot(toCamera_.Row(1), v), Dot(toCamera_.Row(2), v)};
    }
    Vector3d pTransformPoint(Vector3d inModel) const { return TransformDirection(inModel) + toCamera_.Offset(); }
    // Where the camera stands in the model. Not finite where the model is flattened to a plane or a line.
    Vector3d CameraInModel() const;

    Point ptProject(Vector3d inCamera) const;
    Point ptProjectThrough(Vector3d inModel) const { return ptProject(pTransformPoint(inModel)); }

private:
    Rect BoundsOf(std::span<const Vector3d> points) const;

    CCamera3D camera_;
    Matrix4d toCamera_;
    Point origin_;
    SizeF scale_ = {1, 1};
};

// In pixels, however far apart they are.
double PixelDistance(Point a, Point b);

}  // namespace qelmar
