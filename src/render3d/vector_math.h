// Vectors and 4 x 4 matrices: of doubles for the software scene, of floats for Direct3D. Angles are in radians.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <type_traits>

namespace qelmar {

template <std::floating_point Real>
struct Vector3 {
    Real x = 0;
    Real y = 0;
    Real z = 0;

    bool operator==(const Vector3&) const = default;

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 v, Real factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
    friend constexpr Vector3 operator/(Vector3 v, Real by) { return {v.x / by, v.y / by, v.z / by}; }
};

template <class Real>
constexpr Real Dot(Vector3<Real> a, Vector3<Real> b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

template <class Real>
constexpr Vector3<Real> Cross(Vector3<Real> a, Vector3<Real> b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <class Real>
Real Length(Vector3<Real> v) {
    return std::sqrt(Dot(v, v));
}

// Of length 1; the zero vector stays as it is.
template <class Real>
Vector3<Real> Normalised(Vector3<Real> v) {
    const Real length = Length(v);
    return length == 0 ? Vector3<Real>{} : v / length;
}

// Row by row, laid out as Direct3D's matrices. Row 3 holds the translation. It starts as the identity.
template <std::floating_point Real>
struct Matrix4 {
    static constexpr size_t kOrder = 4;

    std::array<Real, kOrder* kOrder> m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    bool operator==(const Matrix4&) const = default;

    constexpr Real& operator()(size_t row, size_t column) { return m[row * kOrder + column]; }
    constexpr Real operator()(size_t row, size_t column) const { return m[row * kOrder + column]; }

    // The first three elements of a row.
    constexpr Vector3<Real> Row(size_t row) const { return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2)}; }
    constexpr void SetRow(size_t row, Vector3<Real> v) {
        (*this)(row, 0) = v.x;
        (*this)(row, 1) = v.y;
        (*this)(row, 2) = v.z;
    }
    constexpr Vector3<Real> Offset() const { return Row(3); }
    constexpr void SetOffset(Vector3<Real> offset) { SetRow(3, offset); }

    static Matrix4 RotationX(Real angle) { return Rotation(1, 2, angle); }
    static Matrix4 RotationY(Real angle) { return Rotation(2, 0, angle); }
    static Matrix4 RotationZ(Real angle) { return Rotation(0, 1, angle); }

    static constexpr Matrix4 Translation(Vector3<Real> offset) {
        Matrix4 matrix;
        matrix.SetOffset(offset);
        return matrix;
    }

    static constexpr Matrix4 Scaling(Vector3<Real> factors) {
        Matrix4 matrix;
        matrix(0, 0) = factors.x;
        matrix(1, 1) = factors.y;
        matrix(2, 2) = factors.z;
        return matrix;
    }

    friend constexpr Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
        Matrix4 product{{}};
        for (size_t row = 0; row < kOrder; ++row)
            for (size_t column = 0; column < kOrder; ++column)
                for (size_t k = 0; k < kOrder; ++k) product(row, column) += a(row, k) * b(k, column);
        return product;
    }

private:
    // Turns a row vector on the axis `from` towards the axis `to`.
    static Matrix4 Rotation(size_t from, size_t to, Real angle) {
        Matrix4 matrix;
        matrix(from, from) = matrix(to, to) = std::cos(angle);
        matrix(from, to) = std::sin(angle);
        matrix(to, from) = -matrix(from, to);
        return matrix;
    }
};

// Direct3D's rule: the row vector (x, y, z, 1) times the matrix, divided by the fourth coordinate that this gives.
template <class Real>
constexpr Vector3<Real> TransformCoord(Vector3<Real> p, const Matrix4<Real>& m) {
    const Real w = p.x * m(0, 3) + p.y * m(1, 3) + p.z * m(2, 3) + m(3, 3);
    return (m.Row(0) * p.x + m.Row(1) * p.y + m.Row(2) * p.z + m.Offset()) / w;
}

using Vector3f = Vector3<float>;
using Vector3d = Vector3<double>;
using Matrix4f = Matrix4<float>;
using Matrix4d = Matrix4<double>;

static_assert(sizeof(Vector3f) == 12 && sizeof(Matrix4f) == 64 && std::is_standard_layout_v<Matrix4f>);

}  // namespace qelmar
