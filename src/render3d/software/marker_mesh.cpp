/*
 * Adds a series of markers to a mesh in the order given: for each its shape, the line from the
 * marker before it, then its lines to the walls. Cubes and pyramids become facets and wire edges
 * sized in model units, while other shapes become sprites sized in pixels. Each piece adds
 * vertices of its own, so markers share none.
 */
#include "render3d/software/marker_mesh.h"

#include "drawing/colours.h"

namespace qelmar {
namespace {

// A solid marker is a wire frame with faces of glass.
constexpr uint8_t kGlassAlpha = 31;

// Its corners lie on the cube that reaches from -1 to 1.
struct Solid {
    // The spans only view their tables, which must outlive the Solid. Faces and edges hold indices
    // into `corners`.
    std::span<const Vector3d> corners;
    std::span<const std::array<uint8_t, 3>> faces;
    std::span<const std::array<uint8_t, 2>> edges;
};

constexpr Vector3d kCubeCorners[] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                     {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
// Two triangles make each side, and they are not wound one way round: {7, 6, 4} and {4, 5, 6} lie
// on the same side but turn in opposite directions. An outward normal cannot be taken from this
// order.
constexpr std::array<uint8_t, 3> kCubeFaces[] = {{0, 1, 3}, {1, 2, 3}, {0, 1, 4}, {1, 5, 4}, {2, 3, 7}, {2, 6, 7},
                                                 {0, 3, 4}, {3, 7, 4}, {1, 5, 2}, {2, 5, 6}, {7, 6, 4}, {4, 5, 6}};
constexpr std::array<uint8_t, 2> kCubeEdges[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                                 {6, 7}, {7, 4}, {3, 7}, {2, 6}, {0, 4}, {1, 5}};

constexpr Vector3d kPyramidCorners[] = {{1, -1, -1}, {1, -1, 1}, {-1, -1, 1}, {-1, -1, -1}, {0, 1, 0}};
constexpr std::array<uint8_t, 3> kPyramidFaces[] = {{4, 0, 1}, {4, 2, 1}, {4, 2, 3}, {4, 0, 3}, {0, 1, 3}, {1, 2, 3}};
constexpr std::array<uint8_t, 2> kPyramidEdges[] = {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {0, 1}, {1, 2}, {2, 3}, {3, 0}};

void AddSolid(CMesh3D& mesh, const Marker& marker, const Solid& solid) {
    // Half the size, because the corners reach 1 either way from the centre: a modelSize of 0.2
    // spans 0.1 on each side of the position.
    const auto at = [&](uint8_t corner) { return marker.position + solid.corners[corner] * (marker.modelSize / 2); };
    const FaceStyle glass = {marker.colour, kGlassAlpha, DepthRule::MeanOfVertices};
    const EdgeStyle wire{.colour = nDarkenColour(nResolveColor(marker.colour)),
                         .depth = DepthRule::FarthestVertex,
                         .priority = kEdgePriority};
    // Facets and edges do not share corners, so a cube adds 12 * 3 + 12 * 2 = 60 vertices.
    for (const auto& [a, b, c] : solid.faces) mesh.AddFacet(at(a), at(b), at(c), glass);
    for (const auto& [from, to] : solid.edges) mesh.vAddMeshEdge(at(from), at(to), wire);
}

void AddShape(CMesh3D& mesh, const Marker& marker) {
    if (marker.shape == kCubeMarker) return AddSolid(mesh, marker, {kCubeCorners, kCubeFaces, kCubeEdges});
    if (marker.shape == kPyramidMarker) return AddSolid(mesh, marker, {kPyramidCorners, kPyramidFaces, kPyramidEdges});
    mesh.sprites.push_back({mesh.AddVertex(marker.position), marker.colour, marker.shape, marker.pixelSize});
}

void AddProjectionLines(CMesh3D& mesh, const Marker& marker, const MarkerLines& lines) {
    const auto [x, y, z] = marker.position;
    const Vector3d& walls = lines.wallCorner;
    // The order must match projectionStyles: floor, back wall, side wall. Each foot swaps one
    // coordinate for the wall's: from {1, 2, 3} with the corner at the origin they are {1, 0, 3},
    // {1, 2, 0} and {0, 2, 3}.
    const std::array<Vector3d, 3> feet = {{{x, walls.y, z}, {x, y, walls.z}, {walls.x, y, z}}};
    for (size_t wall = 0; wall < feet.size(); ++wall) {
        const PenStyle pen = lines.projectionStyles[wall];
        if (pen == PenStyle::None) continue;
        mesh.vAddMeshEdge(marker.position, feet[wall],
                          {.colour = marker.colour, .alpha = lines.projectionAlpha, .width = lines.width, .pen = pen});
    }
}

}  // namespace

void AddMarkers(CMesh3D& mesh, std::span<const Marker> markers, const MarkerLines& lines) {
    const EdgeStyle connecting{.colour = lines.connectingColour, .width = lines.width, .pen = lines.connectingStyle};
    // `previous` points into the caller's span and is null for the first marker, so n markers get
    // n - 1 connecting lines.
    for (const Marker* previous = nullptr; const Marker& marker : markers) {
        AddShape(mesh, marker);
        if (previous && connecting.pen != PenStyle::None) {
            mesh.vAddMeshEdge(previous->position, marker.position, connecting);
        }
        // The match is by position, so several markers at that point all get their lines.
        if (!lines.onlyFrom || bVectorsEqual(marker.position, *lines.onlyFrom)) AddProjectionLines(mesh, marker, lines);
        previous = &marker;
    }
}

}  // namespace qelmar
