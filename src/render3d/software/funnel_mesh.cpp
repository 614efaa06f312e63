#include "render3d/software/funnel_mesh.h"

#include <algorithm>
#include <tuple>

namespace qelmar {
namespace {

// Large faces are cut up, or the depth sort could not interleave them.
constexpr int kPieces = 5;
constexpr double kSmallestFace = 1e-6;
constexpr Vector3d kUp = {0, 1, 0};

// A horizontal square around the pyramid's axis.
struct Section {
    explicit Section(double level)
        : height(level - kHalfCube), halfWidth(kHalfCube * std::clamp(1 - level, 0.0, 1.0)) {}

    // Both coordinates run from -1 to 1.
    Vector3d At(double x, double z) const { return {x * halfWidth, height, z * halfWidth}; }

    double height;
    double halfWidth;
};

// From -1 to 1.
double Cut(int index) { return 2.0 * index / kPieces - 1; }

void AddGrid(CMesh3D& mesh, const Section& section, const FaceStyle& style) {
    VertexIndex nodes[kPieces + 1][kPieces + 1];
    for (int i = 0; i <= kPieces; ++i)
        for (int j = 0; j <= kPieces; ++j) nodes[i][j] = mesh.AddVertex(section.At(Cut(i), Cut(j)));

    for (int i = 0; i < kPieces; ++i) {
        for (int j = 0; j < kPieces; ++j) {
            mesh.vAddTriangle(nodes[i][j], nodes[i + 1][j], nodes[i + 1][j + 1], style);
            mesh.vAddTriangle(nodes[i][j], nodes[i + 1][j + 1], nodes[i][j + 1], style);
        }
    }
}

// Of a lid, in its own coordinates, the part that its neighbour hides, and the bands around it that are seen.
struct Hole {
    // Where the band along each edge ends inside the lid; at the edge itself there is no band.
    double left = -1, right = 1, back = -1, front = 1;
    // Where the neighbour's edges are seen: the bands end on them.
    double shadowLeft = -1, shadowRight = 1, shadowBack = -1, shadowFront = 1;
};

// At the least, the length in the lid's plane that moves an edge of it across this many pixels.
double LengthAcrossPixels(double pixels, const Section& lid, const Projection& projection) {
    const auto axis = [&](Vector3d from, Vector3d to) {
        const Point a = projection.ptProjectThrough(from), b = projection.ptProjectThrough(to);
        return PointF{1.0 * b.x - a.x, 1.0 * b.y - a.y};
    };
    const PointF x = axis(lid.At(-1, 0), lid.At(1, 0)), z = axis(lid.At(0, -1), lid.At(0, 1));
    // Moving along one axis, an edge along the other crosses the parallelogram's area over that edge's length.
    const double area = std::abs(x.x * z.y - x.y * z.x) / (2 * lid.halfWidth);
    return pixels * std::max(std::hypot(x.x, x.y), std::hypot(z.x, z.y)) / area;
}

// The neighbour's face, cast from the camera onto the lid's plane, covers what it hides of the lid. Each band of lid
// outside that shadow is kept a few pixels wide, reaching under the neighbour's edge: a band thinner than a pixel would
// turn over when its corners are rounded to pixels and open cracks. The neighbour's faces must then be drawn after the
// band, which the depth order does in any view for a neighbour no thicker than four bands: a thicker one leaves the lid
// whole, as it does where the neighbour hides nothing of it for sure.
std::optional<Hole> HiddenPart(const Section& lid, const FunnelSegment& neighbour, bool above,
                               const Projection& projection) {
    constexpr double kBandPixels = 2;
    constexpr double kThinnestPixels = 4 * kBandPixels;
    const Section face(above ? neighbour.bottom : neighbour.top), other(above ? neighbour.top : neighbour.bottom);
    if (PixelDistance(projection.ptProjectThrough(face.At(0, 0)), projection.ptProjectThrough(other.At(0, 0))) >=
        kThinnestPixels) {
        return {};
    }
    const Vector3d camera = projection.CameraInModel();
    // The camera sees the lid past the neighbour's face: their distances from it in height keep this ratio.
    const double nearer = (camera.y - face.height) / (camera.y - lid.height);
    if (!(nearer > 0 && nearer <= 1) || 2 * lid.halfWidth <= kSmallestFace) return {};
    const double spread = 1 / nearer, reach = face.halfWidth * spread;
    const double band = LengthAcrossPixels(kBandPixels, lid, projection) / lid.halfWidth;
    const auto span = [&](double cameraAt) {
        const double centre = cameraAt * (1 - spread);
        return std::pair((centre - reach) / lid.halfWidth, (centre + reach) / lid.halfWidth);
    };
    // `edge` is -1 or 1. No band where the shadow passes the edge by the band's width.
    const auto bandEnd = [&](double shadow, double edge) {
        const double past = (shadow - edge) * edge;
        return past >= band ? edge : edge - edge * std::max(-past, band);
    };
    Hole hole;
    std::tie(hole.shadowLeft, hole.shadowRight) = span(camera.x);
    std::tie(hole.shadowBack, hole.shadowFront) = span(camera.z);
    hole.left = bandEnd(hole.shadowLeft, -1);
    hole.right = bandEnd(hole.shadowRight, 1);
    hole.back = bandEnd(hole.shadowBack, -1);
    hole.front = bandEnd(hole.shadowFront, 1);
    if (!(hole.left < hole.right && hole.back < hole.front)) return {};
    return hole;
}

// The lid around its hole: a band along each edge where it is seen, cut as the edge is, so that it meets the sides
// without a crack, and as the neighbour's edge is along the hole.
void AddRing(CMesh3D& mesh, const Section& section, const Hole& hole, Colour colour) {
    const auto band = [&](auto onEdge, auto onHole) {
        std::vector<VertexIndex> strip;
        for (int i = 0; i <= kPieces; ++i) {
            strip.push_back(mesh.AddVertex(onEdge(Cut(i))));
            strip.push_back(mesh.AddVertex(onHole(1.0 * i / kPieces)));
        }
        mesh.vAddTriangleStrip(strip, {colour});
        // Its triangles can be slivers, whose normals say little: the lid is level.
        for (const VertexIndex vertex : strip) mesh.vertices[vertex].normal = kUp;
    };
    const auto between = [](double from, double to, double share, double least, double most) {
        return std::clamp(from + (to - from) * share, least, most);
    };
    const auto acrossX = [&](double z) { return [&, z](double x) { return section.At(x, z); }; };
    const auto acrossZ = [&](double x) { return [&, x](double z) { return section.At(x, z); }; };
    const auto holeAcrossX = [&](double z) {
        return [&, z](double share) {
            return section.At(between(hole.shadowLeft, hole.shadowRight, share, hole.left, hole.right), z);
        };
    };
    const auto holeAcrossZ = [&](double x) {
        return [&, x](double share) {
            return section.At(x, between(hole.shadowBack, hole.shadowFront, share, hole.back, hole.front));
        };
    };
    if (hole.back > -1) band(acrossX(-1), holeAcrossX(hole.back));
    if (hole.front < 1) band(acrossX(1), holeAcrossX(hole.front));
    if (hole.left > -1) band(acrossZ(-1), holeAcrossZ(hole.left));
    if (hole.right < 1) band(acrossZ(1), holeAcrossZ(hole.right));
}

// The lid at either end of the pyramid, where it is seen, lies before everything else: it is drawn after all that could
// reach under it, the bands of the lids beyond included.
void AddLid(CMesh3D& mesh, const Section& section, const std::optional<Hole>& hole, bool atEnd, Colour colour) {
    if (2 * section.halfWidth <= kSmallestFace) return;
    if (hole) return AddRing(mesh, section, *hole, colour);
    AddGrid(mesh, section, {colour, kOpaque, atEnd ? DepthRule::NearestVertex : DepthRule::FarthestVertex});
}

// The sides by the way they look. The first wins when two are equally near.
constexpr Vector3d kSides[] = {{0, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}};

void AddSide(CMesh3D& mesh, Vector3d side, const Section& bottom, const Section& top, Colour colour) {
    const auto onEdge = [&](const Section& section, double along) {
        return side.x == 0 ? section.At(along, side.z) : section.At(side.x, along);
    };
    const FaceStyle style = {colour, kOpaque, DepthRule::MeanOfVertices};
    if (top.halfWidth == 0) return mesh.AddFacet(onEdge(bottom, -1), onEdge(bottom, 1), top.At(0, 0), style);

    // Both edges are cut as the lids are, so that rounding to pixels cannot open a crack between them.
    std::vector<VertexIndex> strip;
    for (int i = 0; i <= kPieces; ++i)
        for (const Section& section : {bottom, top}) strip.push_back(mesh.AddVertex(onEdge(section, Cut(i))));
    mesh.vAddTriangleStrip(strip, style);
}

}  // namespace

void AddFunnelSegment(CMesh3D& mesh, const FunnelSegment& segment, const Projection& projection,
                      const FunnelNeighbours& neighbours) {
    const auto isSeen = [&](Vector3d onFace, Vector3d outward) {
        return Dot(projection.pTransformPoint(onFace), projection.TransformDirection(outward)) < 0;
    };
    const Section bottom(segment.bottom), top(segment.top);
    const auto hidden = [&](const Section& lid, const std::optional<FunnelSegment>& neighbour, bool above) {
        return neighbour ? HiddenPart(lid, *neighbour, above, projection) : std::nullopt;
    };
    if (isSeen(bottom.At(0, 0), -kUp)) {
        AddLid(mesh, bottom, hidden(bottom, neighbours.below, false), !neighbours.below, segment.colour);
    }
    if (isSeen(top.At(0, 0), kUp))
        AddLid(mesh, top, hidden(top, neighbours.above, true), !neighbours.above, segment.colour);
    for (const Vector3d side : kSides) {
        // A side leans inward by half its height.
        if (isSeen(bottom.At(side.x, side.z), side + kUp / 2)) AddSide(mesh, side, bottom, top, segment.colour);
    }
}

Vector3d vChooseLabelSide(const Projection& projection) {
    return *std::ranges::max_element(kSides, {}, [&](Vector3d side) { return projection.TransformDirection(side).z; });
}

Vector3d FunnelLabelAnchor(const FunnelSegment& segment, Vector3d side) {
    Vector3d anchor = Section(segment.bottom).At(side.x, side.z);
    anchor.y = (segment.bottom + segment.top) / 2 - kHalfCube;
    return anchor;
}

}  // namespace qelmar
