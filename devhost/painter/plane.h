// Arithmetic on points, rectangles and plane transforms.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "qelmar/painter_records.h"

namespace qelmar::devhost {

inline constexpr double kFullTurn = 2 * std::numbers::pi;
inline constexpr double kRadiansPerDegree = kFullTurn / 360;

// Far outside any picture, yet near enough for sums and differences of pixels not to overflow.
inline constexpr double kFar = 1 << 29;
// No bitmap has a longer side, and no back end draws farther from the origin.
inline constexpr int32_t kMaxSide = 16'000;
inline constexpr Rect kDrawableArea = {-kMaxSide, -kMaxSide, kMaxSide, kMaxSide};

// As std::clamp, but NaN gives the lower limit.
inline double Limit(double value, double low, double high) { return value > low ? std::min(value, high) : low; }

// Without std::floor, which is a slow library call on this target.
inline int32_t FloorPixel(double value) {
    const double held = Limit(value, -kFar, kFar);
    const auto whole = static_cast<int32_t>(held);
    return whole > held ? whole - 1 : whole;
}
inline int32_t CeilPixel(double value) { return -FloorPixel(-value); }
inline int32_t NearestPixel(double value) { return FloorPixel(value + 0.5); }

inline PointF operator+(PointF a, PointF b) { return {a.x + b.x, a.y + b.y}; }
inline PointF operator-(PointF a, PointF b) { return {a.x - b.x, a.y - b.y}; }
inline PointF operator*(PointF a, double factor) { return {a.x * factor, a.y * factor}; }
inline double Dot(PointF a, PointF b) { return a.x * b.x + a.y * b.y; }
inline double Cross(PointF a, PointF b) { return a.x * b.y - a.y * b.x; }
inline double Length(PointF a) { return std::sqrt(Dot(a, a)); }
inline PointF Between(PointF a, PointF b, double fraction) { return a + (b - a) * fraction; }

inline PointF Real(Point p) { return {1.0 * p.x, 1.0 * p.y}; }
inline RectF Real(const CRectXYWH& r) { return {1.0 * r.x, 1.0 * r.y, 1.0 * r.width, 1.0 * r.height}; }
inline RectF Real(const Rect& r) { return Real(CRectXYWH{r.left, r.top, r.Width(), r.Height()}); }

inline PointF CentreOf(const RectF& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
inline RectF SquareAround(PointF centre, double radius) {
    return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}
inline RectF Inflated(const RectF& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
inline RectF Normalised(const RectF& r) {
    return {r.x + std::min(r.width, 0.0), r.y + std::min(r.height, 0.0), std::abs(r.width), std::abs(r.height)};
}
// Every pixel that the rectangle touches.
inline Rect PixelsOf(const RectF& r) {
    return {FloorPixel(r.x), FloorPixel(r.y), CeilPixel(r.x + r.width), CeilPixel(r.y + r.height)};
}

inline Rect Overlap(const Rect& a, const Rect& b) {
    const Rect both = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom)};
    return both.IsEmpty() ? Rect() : both;
}
inline Rect Hull(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

inline Matrix3 Translation(PointF by) { return {{1, 0, by.x, 0, 1, by.y, 0, 0, 1}}; }
inline Matrix3 Scaling(double x, double y) { return {{x, 0, 0, 0, y, 0, 0, 0, 1}}; }
// Clockwise on the screen.
inline Matrix3 Rotation(double radians) {
    const double cos = std::cos(radians), sin = std::sin(radians);
    return {{cos, -sin, 0, sin, cos, 0, 0, 0, 1}};
}

inline PointF operator*(const Matrix3& t, PointF p) {
    return {t.m[0] * p.x + t.m[1] * p.y + t.m[2], t.m[3] * p.x + t.m[4] * p.y + t.m[5]};
}
// The right one acts first.
inline Matrix3 operator*(const Matrix3& left, const Matrix3& right) {
    const auto &a = left.m, &b = right.m;
    return {{a[0] * b[0] + a[1] * b[3], a[0] * b[1] + a[1] * b[4], a[0] * b[2] + a[1] * b[5] + a[2],
             a[3] * b[0] + a[4] * b[3], a[3] * b[1] + a[4] * b[4], a[3] * b[2] + a[4] * b[5] + a[5], 0, 0, 1}};
}

inline double Determinant(const Matrix3& t) { return t.m[0] * t.m[4] - t.m[1] * t.m[3]; }
// By how much lengths grow, on average.
inline double MagnificationOf(const Matrix3& t) { return std::sqrt(std::abs(Determinant(t))); }

inline std::optional<Matrix3> Inverse(const Matrix3& t) {
    const double d = Determinant(t);
    if (!std::isnormal(d)) return std::nullopt;
    const Matrix3 linear = {{t.m[4] / d, -t.m[1] / d, 0, -t.m[3] / d, t.m[0] / d, 0, 0, 0, 1}};
    return linear * Translation({-t.m[2], -t.m[5]});
}

}  // namespace qelmar::devhost
