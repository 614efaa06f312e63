// What a drawable hands the device: vertices in Direct3D's own layouts, and the order to draw them in.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "qelmar/colour.h"
#include "render3d/direct3d/scene/labels.h"

namespace qelmar {

// 0xAARRGGBB.
using Argb = uint32_t;

// A system colour is resolved; one that is not set is white.
Argb ToArgb(Colour colour, uint8_t alpha = kOpaque);

struct SurfaceVertex {
    Vector3f position;
    Vector3f normal;
    Argb diffuse = 0;
    Argb specular = diffuse;
};

struct LineVertex {
    Vector3f position;
    Argb colour = 0;
};

static_assert(sizeof(SurfaceVertex) == 32 && sizeof(LineVertex) == 16);

// The numbers are Direct3D's.
enum class Primitive { LineList = 2, LineStrip = 3, TriangleList = 4, TriangleStrip = 5 };

constexpr bool IsLine(Primitive type) { return type == Primitive::LineList || type == Primitive::LineStrip; }
size_t nPrimitiveCount(Primitive type, size_t vertices);

// A run of a shape's surface vertices, or of its line vertices.
struct CD3DPrimitiveRecord {
    Primitive type;
    size_t first = 0;
    size_t count = 0;
    Vector3f centroid;
    Vector3f normal;
};

struct Shape3D {
    std::vector<SurfaceVertex> surface;
    std::vector<LineVertex> lines;
    std::vector<CD3DPrimitiveRecord> records;
    std::vector<AxisLabel> labels;
    bool blended = false;   // without a depth test: the order alone decides what is in front
    bool backdrop = false;  // has ambient light, and yields to the lines that lie in its plane

    // A record of surface vertices that are there already.
    void AddRecord(Primitive type, size_t first, size_t count);
    void AddSurface(Primitive type, std::span<const SurfaceVertex> vertices);
    void AddLines(Primitive type, std::span<const Vector3f> points, Argb colour);
    // A flat strip of two triangles.
    void AddQuad(const std::array<Vector3f, 4>& corners, Vector3f normal, Argb colour);

    // Those that face away first, and among the rest the far ones.
    void SortPrimitivesByDepth(Vector3f eye);
    // Another shape's runs after this one's, in their order, to be drawn in the same states. A run goes on the one
    // before it where both are of a kind that can be joined, a triangle strip through a corner of no area, as long
    // as a strip stays within `longestStrip` vertices. Labels are not taken.
    void Append(const Shape3D& shape, size_t longestStrip);
};

inline float fDistanceSquared3f(Vector3f a, Vector3f b) { return Dot(a - b, a - b); }

// The largest key comes first. Each key is computed once.
template <class Item>
void SortFarToNear(std::vector<Item>& items, auto depthKey) {
    std::vector<std::pair<float, Item>> keyed;
    keyed.reserve(items.size());
    for (const Item& item : items) keyed.emplace_back(depthKey(item), item);
    std::ranges::stable_sort(keyed, std::ranges::greater(), &std::pair<float, Item>::first);
    std::ranges::transform(keyed, items.begin(), &std::pair<float, Item>::second);
}

}  // namespace qelmar
