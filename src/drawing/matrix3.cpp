/*
 * Builds plane transforms as row-major 3 by 3 arrays for column vectors, so a translation sits in
 * elements 2 and 5, and combines and applies them.
 */
#include "drawing/matrix3.h"

#include <cmath>

namespace qelmar {

Matrix3 pMatrix3dTranslation(double dx, double dy) { return {{1, 0, dx, 0, 1, dy, 0, 0, 1}}; }

Matrix3 pMatrix3dRotation(double angle) {
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {{cos, -sin, 0, sin, cos, 0, 0, 0, 1}};
}

// Reads from right to left: the centre goes to the origin, the turn happens there, and the centre
// goes back. About (10, 0), a quarter turn takes (12, 0) to (2, 0), then (0, 2), then (10, 2).
Matrix3 pMatrix3dRotateAbout(double angle, PointF centre) {
    return pMatrix3dTranslation(centre.x, centre.y) * pMatrix3dRotation(angle) *
           pMatrix3dTranslation(-centre.x, -centre.y);
}

Matrix3 operator*(const Matrix3& a, const Matrix3& b) {
    constexpr size_t kSide = 3;
    Matrix3 product{{}};
    for (size_t row = 0; row < kSide; ++row) {
        for (size_t column = 0; column < kSide; ++column) {
            for (size_t k = 0; k < kSide; ++k) {
                product.m[row * kSide + column] += a.m[row * kSide + k] * b.m[k * kSide + column];
            }
        }
    }
    return product;
}

PointF pAffineTransformPoint(const Matrix3& matrix, PointF point) {
    const auto& m = matrix.m;
    return {m[0] * point.x + m[1] * point.y + m[2], m[3] * point.x + m[4] * point.y + m[5]};
}

}  // namespace qelmar
