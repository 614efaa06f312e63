#include "render3d/direct3d/scene/shape.h"

#include "drawing/colours.h"

namespace qelmar {
namespace {

template <class Vertex>
Vector3f Centroid(std::span<const Vertex> vertices) {
    Vector3f sum;
    for (const Vertex& vertex : vertices) sum = sum + vertex.position;
    return sum / static_cast<float>(vertices.size());
}

}  // namespace

Argb ToArgb(Colour colour, uint8_t alpha) { return Argb{alpha} << 24 | nSwapRedBlue(nResolveColor(colour)); }

size_t nPrimitiveCount(Primitive type, size_t vertices) {
    switch (type) {
        case Primitive::LineList: return vertices / 2;
        case Primitive::LineStrip: return std::max<size_t>(vertices, 1) - 1;
        case Primitive::TriangleList: return vertices / 3;
        case Primitive::TriangleStrip: return std::max<size_t>(vertices, 2) - 2;
    }
    return 0;
}

void Shape3D::AddRecord(Primitive type, size_t first, size_t count) {
    const auto run = std::span<const SurfaceVertex>(surface).subspan(first, count);
    records.push_back({type, first, count, Centroid(run), run[count / 2].normal});
}

void Shape3D::AddSurface(Primitive type, std::span<const SurfaceVertex> vertices) {
    surface.insert(surface.end(), vertices.begin(), vertices.end());
    AddRecord(type, surface.size() - vertices.size(), vertices.size());
}

void Shape3D::AddLines(Primitive type, std::span<const Vector3f> points, Argb colour) {
    if (points.empty()) return;
    const size_t first = lines.size();
    for (const Vector3f point : points) lines.push_back({point, colour});
    records.push_back({type, first, points.size(), Centroid<LineVertex>(std::span(lines).subspan(first)), {0, 0, 1}});
}

void Shape3D::AddQuad(const std::array<Vector3f, 4>& corners, Vector3f normal, Argb colour) {
    for (const Vector3f corner : corners) surface.push_back({corner, normal, colour});
    AddRecord(Primitive::TriangleStrip, surface.size() - corners.size(), corners.size());
}

void Shape3D::SortPrimitivesByDepth(Vector3f eye) {
    constexpr float kFacingAway = 100;
    SortFarToNear(records, [&](const CD3DPrimitiveRecord& record) {
        return fDistanceSquared3f(eye, record.centroid) +
               (Dot(kSceneCentre - eye, record.normal) > 0 ? kFacingAway : 0);
    });
}

}  // namespace qelmar
