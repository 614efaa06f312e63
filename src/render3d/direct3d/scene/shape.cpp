/*
 * Collects vertices in two arrays, one for surfaces and one for lines, and describes runs of them
 * by records. The Add methods store the vertices first and then a record with the centroid and
 * normal that SortPrimitivesByDepth needs. Sorting moves records only, never vertices. Append
 * copies runs in record order and joins neighbours into longer ones, so a shape has to be sorted
 * before it is appended.
 */
#include "render3d/direct3d/scene/shape.h"

#include "drawing/colours.h"

namespace qelmar {
namespace {

template <class Vertex>
Vector3f Centroid(std::span<const Vertex> vertices) {
    // The run must not be empty, or the division yields NaN and the sort has no valid key.
    Vector3f sum;
    for (const Vertex& vertex : vertices) sum = sum + vertex.position;
    return sum / static_cast<float>(vertices.size());
}

// Two strips are one with the last vertex of the first and the first of the second between them: the triangles that
// they make have no area.
constexpr size_t kStripJoint = 2;

template <class Vertex>
bool Extend(std::vector<Vertex>& vertices, CD3DPrimitiveRecord& last, std::span<const Vertex> run,
            size_t longestStrip) {
    // A record can grow only at the end of the array, since its vertices must stay in one piece.
    // Both tests come before the first change, so a refusal leaves all as it was.
    if (last.first + last.count != vertices.size()) return false;
    if (last.type == Primitive::TriangleStrip) {
        if (last.count + kStripJoint + run.size() > longestStrip) return false;
        // Two strips of 4 become 4 + 2 + 4 = 10 vertices, or 8 triangles, of which 4 have no area.
        vertices.push_back(vertices.back());
        vertices.push_back(run.front());
        last.count += kStripJoint;
    }
    vertices.insert(vertices.end(), run.begin(), run.end());
    last.count += run.size();
    return true;
}

template <class Vertex>
void AppendRun(std::vector<Vertex>& vertices, std::vector<CD3DPrimitiveRecord>& records,
               const CD3DPrimitiveRecord& record, std::span<const Vertex> run, size_t longestStrip) {
    // A line strip cannot be joined without a line between the two.
    const bool joinable = record.type != Primitive::LineStrip && !records.empty() && records.back().type == record.type;
    if (run.empty() || (joinable && Extend(vertices, records.back(), run, longestStrip))) return;
    // The copy keeps its centroid and normal. A run that is joined on instead leaves those of the
    // record before it unchanged, so joined records no longer describe their whole run.
    records.push_back(record);
    records.back().first = vertices.size();
    vertices.insert(vertices.end(), run.begin(), run.end());
}

}  // namespace

// The alpha is widened to 32 bits before the shift; as a plain int, 0x80 and above would reach the
// sign bit.
Argb ToArgb(Colour colour, uint8_t alpha) { return Argb{alpha} << 24 | nSwapRedBlue(nResolveColor(colour)); }

size_t nPrimitiveCount(Primitive type, size_t vertices) {
    switch (type) {
        case Primitive::LineList: return vertices / 2;
        // The maximum keeps the unsigned subtraction from wrapping round when there are too few
        // vertices.
        case Primitive::LineStrip: return std::max<size_t>(vertices, 1) - 1;
        case Primitive::TriangleList: return vertices / 3;
        case Primitive::TriangleStrip: return std::max<size_t>(vertices, 2) - 2;
    }
    return 0;
}

void Shape3D::AddRecord(Primitive type, size_t first, size_t count) {
    const auto run = std::span<const SurfaceVertex>(surface).subspan(first, count);
    // The middle vertex lends its normal to the run, which suits a curved part. `count` must be at
    // least 1.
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

// Corners go in zigzag: 0, 1, 2 and 1, 2, 3 are the triangles, with 1 to 2 as their common edge.
void Shape3D::AddQuad(const std::array<Vector3f, 4>& corners, Vector3f normal, Argb colour) {
    for (const Vector3f corner : corners) surface.push_back({corner, normal, colour});
    AddRecord(Primitive::TriangleStrip, surface.size() - corners.size(), corners.size());
}

void Shape3D::SortPrimitivesByDepth(Vector3f eye) {
    // Added to a squared distance, this puts a face turned away at 4 (104) before one turned to
    // the eye at 9, as long as squared distances differ by less than 100.
    constexpr float kFacingAway = 100;
    SortFarToNear(records, [&](const CD3DPrimitiveRecord& record) {
        return fDistanceSquared3f(eye, record.centroid) +
               (Dot(kSceneCentre - eye, record.normal) > 0 ? kFacingAway : 0);
    });
}

// `shape` must be another object, because the spans look into its arrays while this one's grow.
void Shape3D::Append(const Shape3D& shape, size_t longestStrip) {
    for (const CD3DPrimitiveRecord& record : shape.records) {
        if (IsLine(record.type)) {
            AppendRun(lines, records, record, std::span(shape.lines).subspan(record.first, record.count), longestStrip);
        } else {
            AppendRun(surface, records, record, std::span(shape.surface).subspan(record.first, record.count),
                      longestStrip);
        }
    }
}

}  // namespace qelmar
