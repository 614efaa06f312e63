#include "render3d/software/funnel_mesh.h"

#include <algorithm>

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

void AddLid(CMesh3D& mesh, const Section& section, Colour colour) {
    if (2 * section.halfWidth <= kSmallestFace) return;
    VertexIndex nodes[kPieces + 1][kPieces + 1];
    for (int i = 0; i <= kPieces; ++i)
        for (int j = 0; j <= kPieces; ++j) nodes[i][j] = mesh.AddVertex(section.At(Cut(i), Cut(j)));

    for (int i = 0; i < kPieces; ++i) {
        for (int j = 0; j < kPieces; ++j) {
            mesh.vAddTriangle(nodes[i][j], nodes[i + 1][j], nodes[i + 1][j + 1], {colour});
            mesh.vAddTriangle(nodes[i][j], nodes[i + 1][j + 1], nodes[i][j + 1], {colour});
        }
    }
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

void AddFunnelSegment(CMesh3D& mesh, const FunnelSegment& segment, const Projection& projection) {
    const auto isSeen = [&](Vector3d onFace, Vector3d outward) {
        return Dot(projection.pTransformPoint(onFace), projection.TransformDirection(outward)) < 0;
    };
    const Section bottom(segment.bottom), top(segment.top);
    if (isSeen(bottom.At(0, 0), -kUp)) AddLid(mesh, bottom, segment.colour);
    if (isSeen(top.At(0, 0), kUp)) AddLid(mesh, top, segment.colour);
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
