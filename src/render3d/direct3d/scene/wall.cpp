/*
 * Turns walls, with their grid and labels, and single lines into shapes for a given eye position.
 * A wall's data is stored for its own face, and Shift alone decides whether it is shown there or
 * on the opposite one. Build and GetAxisLabels add that same offset, so fill, grid and labels move
 * together. The stored data stays as it is, so one wall can be built again for another eye.
 */
#include "render3d/direct3d/scene/wall.h"

#include "drawing/colours.h"

namespace qelmar {
namespace {

Vector3f With(Vector3f vector, Dimension axis, float value) {
    vector.*axis = value;
    return vector;
}

}  // namespace

// The extent is flattened along the normal, so position + extent_ stays in the wall's plane: a box
// of {2, 3, 4} with normal x gives {0, 3, 4}.
CD3DWall::CD3DWall(Dimension normal, Vector3f corner, Vector3f box, float opposite, Colour colour, Colour gridColour)
    : normal_(normal), extent_(With(box, normal, 0)), opposite_(opposite), colour_(colour), gridColour_(gridColour) {
    position = corner;
}

// The product's sign works whichever side the opposite face is on. For a wall at 0 with its
// opposite at 5, an eye at -1 gives -5 and a shift of 5; eyes at 0 or 7 give no shift.
Vector3f CD3DWall::Shift(Vector3f eye) const {
    const float across = opposite_ - position.*normal_;
    const bool outside = (eye.*normal_ - position.*normal_) * across < 0;
    return With({}, normal_, outside ? across : 0);
}

// `at` is a scene coordinate, not an offset from the corner. `axis` must be one of the two in the
// wall's plane, as the line then runs along the other.
void CD3DWall::AddGridLine(Dimension axis, float at) {
    gridEnds_.push_back(With(position, axis, at));
    gridEnds_.push_back(With(position + extent_, axis, at));
}

// Labels along the wall's front edge go to its back edge for an eye behind the chart, where they stay clear of it.
std::vector<AxisLabel> CD3DWall::GetAxisLabels(Vector3f eye) const {
    const Vector3f shift = Shift(eye);
    const float front = position.z + extent_.z;
    const bool fromBehind = extent_.z > 0 && eye.z < position.z + extent_.z / 2;
    std::vector<AxisLabel> shifted = labels;
    for (AxisLabel& label : shifted) {
        label.at = label.at + shift;
        // Mirrors z about the wall's middle: with the wall from 0 to 4, a label at 4.5 goes to
        // -0.5.
        if (fromBehind) label.at.z = front - (label.at.z - position.z);
    }
    return shifted;
}

Shape3D CD3DWall::Build(Vector3f eye) const {
    const Vector3f shift = Shift(eye);
    Shape3D shape{.labels = GetAxisLabels(eye), .backdrop = true};
    const Vector3f corner = position + shift;
    if (!IsInvisible(colour_)) {
        const Dimension along = normal_ == &Vector3f::x ? &Vector3f::z : &Vector3f::x;
        const Vector3f side = With({}, along, extent_.*along);
        // Lit on the opposite face as it is on its own.
        const float facing = shift == Vector3f() ? 1 : -1;
        shape.AddQuad({corner, corner + side, corner + extent_ - side, corner + extent_}, With({}, normal_, facing),
                      ToArgb(colour_));
    }
    std::vector<Vector3f> ends = gridEnds_;
    for (Vector3f& end : ends) end = end + shift;
    shape.AddLines(Primitive::LineList, ends, ToArgb(gridColour_));
    return shape;
}

float CD3DWall::fGetDepthKey(Vector3f eye) const {
    constexpr float kBeyondAll = 100'000;
    return CD3DDrawable::fGetDepthKey(eye) + kBeyondAll;
}

Shape3D CD3DLine::Build(Vector3f) const {
    Shape3D shape;
    shape.AddLines(Primitive::LineList, std::array{position, end_}, ToArgb(colour_));
    return shape;
}

}  // namespace qelmar
