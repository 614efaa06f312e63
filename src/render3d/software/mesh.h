// What a software scene draws: triangles, lines and sprites over one list of vertices.
//
// All the solids of a chart turn together, so one mesh gathers them: each builder appends to the mesh it is given.
#pragma once

#include <span>
#include <vector>

#include "model/series/series_style.h"
#include "qelmar/painter_records.h"
#include "render3d/vector_math.h"

namespace qelmar {

using VertexIndex = uint32_t;

struct CVertex3D {
    Vector3d position;
    Vector3d normal = {};  // that of the last triangle on this vertex, of any length
};

// Where a primitive stands in the order of drawing, which runs from far to near.
enum class DepthRule : uint8_t {
    NearestVertex,
    MeanOfVertices,
    FarthestVertex,
    BehindSolids,
    Backdrop,  // behind those too
};

// Among primitives of one depth, the lower priority is drawn first.
inline constexpr int32_t kWallPriority = -2;
inline constexpr int32_t kFacePriority = -1;
inline constexpr int32_t kEdgePriority = 1;

struct FaceStyle {
    Colour colour = kBlack;
    uint8_t alpha = kOpaque;
    DepthRule depth = DepthRule::FarthestVertex;
};

struct EdgeStyle {
    Colour colour = kBlack;
    uint8_t alpha = kOpaque;
    DepthRule depth = DepthRule::NearestVertex;
    int32_t priority = kFacePriority;
    int32_t width = 1;
    PenStyle pen = PenStyle::Solid;
    bool gridDashes = false;  // the scene's own dash patterns in place of the painter's
};

using Edge = std::array<VertexIndex, 2>;

struct CTriangle3D {
    std::array<VertexIndex, 3> corners;
    FaceStyle style;
};

struct CLine3D {
    Edge ends;
    EdgeStyle style;
};

// Of the lower and the upper edge of a wall, the one that is its silhouette from the present point of view.
struct CEdgePair3D {
    // By the distance on the screen from the reference vertex to the start of each edge.
    enum class Choice : uint8_t { Farther, Nearer };

    std::array<Edge, 2> edges;
    VertexIndex reference;
    Choice choice;
    EdgeStyle style;
};

// In a scene, the second numbers of three flat markers stand for solids.
inline constexpr MarkerShape kBallMarker = MarkerShape::SecondCircle;
inline constexpr MarkerShape kCubeMarker = MarkerShape::SecondSquare;
inline constexpr MarkerShape kPyramidMarker = MarkerShape::SecondTriangle;

// A flat marker or a ball: always opaque, and as large at any depth.
struct CPointSprite3D {
    VertexIndex centre;
    Colour colour;
    MarkerShape shape;
    int32_t halfSize;
};

struct CMesh3D {
    std::vector<CVertex3D> vertices;
    std::vector<CTriangle3D> triangles;
    std::vector<CLine3D> lines;
    std::vector<CEdgePair3D> edgePairs;
    std::vector<CPointSprite3D> sprites;

    VertexIndex AddVertex(Vector3d position);
    // Gives its normal to its corners. With a corner given twice it does only that, and the normal is zero.
    void vAddTriangle(VertexIndex a, VertexIndex b, VertexIndex c, const FaceStyle& style);
    // A triangle on each three consecutive vertices.
    void vAddTriangleStrip(std::span<const VertexIndex> strip, const FaceStyle& style);
    // These two make vertices of their own, so the facet is shaded flat.
    void AddFacet(Vector3d a, Vector3d b, Vector3d c, const FaceStyle& style);
    void vAddMeshEdge(Vector3d from, Vector3d to, const EdgeStyle& style);
};

// Not normalised. The shading treats both sides of a face alike.
constexpr Vector3d pTriangleNormal(Vector3d a, Vector3d b, Vector3d c) { return Cross(b - a, a - c); }

// Model coordinates that differ by less are the same.
inline constexpr double kModelTolerance = 1e-5;

// Whether each coordinate differs by less than the tolerance.
bool bVectorsEqual(Vector3d a, Vector3d b, double tolerance = kModelTolerance);

}  // namespace qelmar
