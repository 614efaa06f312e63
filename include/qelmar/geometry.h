// Points, sizes and rectangles as the engine and its host exchange them.
#pragma once

#include <cstdint>

namespace qelmar {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Point&) const = default;
};

struct PointF {
    double x = 0;
    double y = 0;
    bool operator==(const PointF&) const = default;
};

struct Size {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const Size&) const = default;
};

struct SizeF {
    double width = 0;
    double height = 0;
    bool operator==(const SizeF&) const = default;
};

// A rectangle by its edges, laid out as Windows' RECT. Layouts work in this form.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const Rect&) const = default;

    constexpr int32_t Width() const { return Span(left, right); }
    constexpr int32_t Height() const { return Span(top, bottom); }
    constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
    // The right and the bottom edge lie outside.
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

private:
    static constexpr int32_t Span(int64_t from, int64_t to) {
        return static_cast<int32_t>(to - from > INT32_MAX ? INT32_MAX : to - from < INT32_MIN ? INT32_MIN : to - from);
    }
};

// A rectangle by corner and size. The painter takes this form.
struct CRectXYWH {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const CRectXYWH&) const = default;
};

struct RectF {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const RectF&) const = default;
};

static_assert(sizeof(Point) == 8 && sizeof(Size) == 8 && sizeof(Rect) == 16 && sizeof(CRectXYWH) == 16);
static_assert(sizeof(PointF) == 16 && sizeof(SizeF) == 16 && sizeof(RectF) == 32);

}  // namespace qelmar
