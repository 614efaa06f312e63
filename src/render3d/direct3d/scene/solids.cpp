// The solids with flat faces, and what all solids share.
#include "render3d/direct3d/scene/solids.h"

namespace qelmar {
namespace {

constexpr float kLabelLift = 0.07f;

// Two triangles on the unit cube.
struct BoxFace {
    Vector3f normal;
    std::array<Vector3f, 6> corners;
};

constexpr BoxFace kBoxFaces[] = {
    {{0, -1, 0}, {{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0}}}},
    {{1, 0, 0}, {{{1, 0, 1}, {1, 1, 1}, {1, 0, 0}, {1, 0, 0}, {1, 1, 1}, {1, 1, 0}}}},
    {{0, 0, -1}, {{{1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}}}},
    {{-1, 0, 0}, {{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}}}},
    {{0, 0, 1}, {{{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}}},
    {{0, 1, 0}, {{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}}}},
};

}  // namespace

Shape3D CD3DSolid::Build(Vector3f eye) const {
    // The alpha of the bottom colour speaks for the whole solid. A hidden one yields a shape
    // without records, while GetLabel still answers.
    Shape3D shape{.blended = bottomColour >> 24 < kOpaque};
    if (!hidden) vBuildGeometry(shape, eye);
    shape.SortPrimitivesByDepth(eye);
    return shape;
}

// Set position, colours and bevel first, and call this once, for a negative reach moves and swaps
// them. From y 0.5 a reach of -0.3 gives position 0.2 and height 0.3; the old top colour is now at
// the lower end, where the value is.
void CD3DSolid::vSetHeight(float reach) {
    reachesDown = reach < 0;
    height = std::abs(reach);
    if (!reachesDown) return;
    position.y -= height;
    std::swap(bottomColour, topColour);
    bevel = false;
}

std::optional<ValueLabel> CD3DSolid::GetLabel() const {
    if (label.empty()) return std::nullopt;
    // A height may also be negative without vSetHeight; then the height itself leads LabelBase to
    // the lower end.
    const bool down = reachesDown || height < 0;
    const Vector3f end = LabelBase();
    // PlaceLabel centres the text between the two points. Outside, that is about 0.035 beyond the
    // end; inside a height of 0.4 the lift is -0.27, so the text lies about 0.135 within. For a
    // bar that reaches down the sign turns.
    const float lift = labelInside ? -std::abs(height) / 2 - kLabelLift : kLabelLift;
    return ValueLabel{label, end + Vector3f{0, down ? -lift : lift, 0}, end, down && !labelInside, LabelClearance()};
}

void CD3DBox::vBuildGeometry(Shape3D& shape, Vector3f eye) const {
    const auto placed = [&](Vector3f unit) {
        return position + Vector3f{unit.x * width, unit.y * height, unit.z * width};
    };
    std::vector<BoxFace> faces(std::begin(kBoxFaces), std::end(kBoxFaces));
    // The whole box is one record, which SortPrimitivesByDepth cannot reorder within, so its faces
    // are sorted here. Corners 0 and 3 give the centre of the top and bottom faces, and the middle
    // of the lower edge for the sides.
    SortFarToNear(faces, [&](const BoxFace& face) {
        return fDistanceSquared3f(eye, placed((face.corners[0] + face.corners[3]) / 2));
    });
    for (const BoxFace& face : faces) {
        for (const Vector3f corner : face.corners) {
            // Unit corners are exactly 0 or 1, so the comparison is exact. The device blends the
            // two colours up the sides.
            shape.surface.push_back({placed(corner), face.normal, corner.y == 0 ? bottomColour : topColour});
        }
    }
    // Starting at 0 relies on Build handing over an empty shape.
    shape.AddRecord(Primitive::TriangleList, 0, shape.surface.size());
}

float CRibbonDrawable::fGetDepthKey(Vector3f eye) const {
    return fDistanceSquared3f(eye, position + Vector3f{width / 2, 0, 0});
}

void CRibbonDrawable::vBuildGeometry(Shape3D& shape, Vector3f) const {
    const Vector3f leftFoot = position;
    // `rightBase` is a height in the scene, not an offset from `position`, whereas `rightHeight`
    // counts from it: a base of 0.2 and a height of 0.4 put the right top at 0.6.
    const Vector3f rightFoot = {position.x + width, rightBase, position.z};
    const Vector3f leftTop = leftFoot + Vector3f{0, height, 0};
    const Vector3f rightTop = rightFoot + Vector3f{0, rightHeight, 0};
    const Vector3f across = {0, 0, depth};
    const auto addFace = [&](Vector3f from, Vector3f to, Vector3f normal) {
        shape.AddQuad({from, to, from + across, to + across}, normal, bottomColour);
    };
    const auto addSide = [&](Vector3f offset, Vector3f normal) {
        shape.AddQuad({leftFoot + offset, rightFoot + offset, leftTop + offset, rightTop + offset}, normal,
                      bottomColour);
    };
    // The edge at the left end stays open.
    const auto addOutline = [&](Vector3f left, Vector3f right) {
        // Four points make three lines: the front edge, the right end and the back edge.
        shape.AddLines(Primitive::LineStrip, std::array{left, right, right + across, left + across}, ToArgb(kBlack));
    };

    // For a positive width this product points up, however the top slopes; the bottom face takes
    // its factors in the other order and points down.
    addFace(leftTop, rightTop, Normalised(Cross(across, rightTop - leftTop)));
    if (hasSides) {
        addSide({}, {0, 0, -1});
        addSide(across, {0, 0, 1});
        if (hasRightEnd) addFace(rightFoot, rightTop, {-1, 0, 0});
        if (hasLeftEnd) addFace(leftFoot, leftTop, {1, 0, 0});
        if (hasBottom) addFace(leftFoot, rightFoot, Normalised(Cross(rightFoot - leftFoot, across)));
    }
    if (outlined) {
        addOutline(leftTop, rightTop);
        addOutline(leftFoot, rightFoot);
    }
}

}  // namespace qelmar
