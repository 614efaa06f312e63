// Plane transforms. Matrix3() is the identity; angles are in radians, clockwise on the screen.
#pragma once

#include "qelmar/painter_records.h"

namespace qelmar {

Matrix3 pMatrix3dTranslation(double dx, double dy);
Matrix3 pMatrix3dRotation(double angle);
Matrix3 pMatrix3dRotateAbout(double angle, PointF centre);
// The transform that applies `b`, then `a`.
Matrix3 operator*(const Matrix3& a, const Matrix3& b);
PointF pAffineTransformPoint(const Matrix3& matrix, PointF point);

}  // namespace qelmar
