#include "render3d/direct3d/scene/wall.h"

#include "drawing/colours.h"

namespace qelmar {
namespace {

Vector3f With(Vector3f vector, Dimension axis, float value) {
    vector.*axis = value;
    return vector;
}

}  // namespace

CD3DWall::CD3DWall(Dimension normal, Vector3f corner, Vector3f box, Colour colour, Colour gridColour)
    : normal_(normal), extent_(With(box, normal, 0)), colour_(colour), gridColour_(gridColour) {
    position = corner;
}

void CD3DWall::AddGridLine(Dimension axis, float at) {
    gridEnds_.push_back(With(position, axis, at));
    gridEnds_.push_back(With(position + extent_, axis, at));
}

Shape3D CD3DWall::Build(Vector3f) const {
    Shape3D shape{.labels = labels, .backdrop = true};
    if (!IsInvisible(colour_)) {
        const Dimension along = normal_ == &Vector3f::x ? &Vector3f::z : &Vector3f::x;
        const Vector3f side = With({}, along, extent_.*along);
        shape.AddQuad({position, position + side, position + extent_ - side, position + extent_}, With({}, normal_, 1),
                      ToArgb(colour_));
    }
    shape.AddLines(Primitive::LineList, gridEnds_, ToArgb(gridColour_));
    return shape;
}

float CD3DWall::fGetDepthKey(Vector3f eye) const {
    constexpr float kBeyondAll = 100'000;
    const bool chartLiesBelow = normal_ == &Vector3f::x && position.x > 0;
    const bool behindChart = chartLiesBelow ? eye.*normal_ < position.*normal_ : eye.*normal_ > position.*normal_;
    return CD3DDrawable::fGetDepthKey(eye) + (behindChart ? kBeyondAll : -kBeyondAll);
}

Shape3D CD3DLine::Build(Vector3f) const {
    Shape3D shape;
    shape.AddLines(Primitive::LineList, std::array{position, end_}, ToArgb(colour_));
    return shape;
}

}  // namespace qelmar
