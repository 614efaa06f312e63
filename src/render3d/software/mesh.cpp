/*
 * Appends vertices, triangles and lines to a mesh whose parts refer to vertices by index. Strips
 * and facets both end in vAddTriangle, which also sets the normals.
 */
#include "render3d/software/mesh.h"

namespace qelmar {

VertexIndex CMesh3D::AddVertex(Vector3d position) {
    vertices.push_back({position});
    return static_cast<VertexIndex>(vertices.size() - 1);
}

void CMesh3D::vAddTriangle(VertexIndex a, VertexIndex b, VertexIndex c, const FaceStyle& style) {
    const Vector3d normal = pTriangleNormal(vertices[a].position, vertices[b].position, vertices[c].position);
    // A shared vertex keeps the normal of the last triangle that used it. This happens even when a
    // repeated index keeps the triangle itself out.
    for (const VertexIndex corner : {a, b, c}) vertices[corner].normal = normal;
    if (a != b && b != c && c != a) triangles.push_back({{a, b, c}, style});
}

void CMesh3D::vAddTriangleStrip(std::span<const VertexIndex> strip, const FaceStyle& style) {
    // Indices 0, 1, 2, 3 give (0, 1, 2) and (1, 2, 3), whose winding alternates; fewer than three
    // give nothing.
    for (size_t i = 2; i < strip.size(); ++i) vAddTriangle(strip[i - 2], strip[i - 1], strip[i], style);
}

void CMesh3D::AddFacet(Vector3d a, Vector3d b, Vector3d c, const FaceStyle& style) {
    vAddTriangleStrip(std::array{AddVertex(a), AddVertex(b), AddVertex(c)}, style);
}

void CMesh3D::vAddMeshEdge(Vector3d from, Vector3d to, const EdgeStyle& style) {
    lines.push_back({{AddVertex(from), AddVertex(to)}, style});
}

bool bVectorsEqual(Vector3d a, Vector3d b, double tolerance) {
    const Vector3d apart = a - b;
    // The comparison is strict and per axis, so a tolerance of 0 matches nothing.
    return std::abs(apart.x) < tolerance && std::abs(apart.y) < tolerance && std::abs(apart.z) < tolerance;
}

}  // namespace qelmar
