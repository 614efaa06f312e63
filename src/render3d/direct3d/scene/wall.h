// The flat things of a scene: walls with their grids, and single lines.
#pragma once

#include "render3d/direct3d/scene/scene.h"

namespace qelmar {

// One of x, y and z.
using Dimension = float Vector3f::*;

// A rectangle from `position` to `position + extent`, across one axis.
class CD3DWall : public CD3DDrawable {
public:
    // The wall is the face of the box from `corner` to `corner + box` that `normal` is at right angles to. Seen from
    // outside the box it stands, with its grid and labels, on the opposite face, where `normal` is `opposite`: no wall
    // is between the eye and the chart.
    CD3DWall(Dimension normal, Vector3f corner, Vector3f box, float opposite, Colour colour, Colour gridColour);

    Shape3D Build(Vector3f eye) const override;
    // Before everything: it is behind all that is in the box.
    float fGetDepthKey(Vector3f eye) const override;
    std::vector<AxisLabel> GetAxisLabels(Vector3f eye) const override;

    // Right across the wall, at that coordinate.
    void AddGridLine(Dimension axis, float at);

    std::vector<AxisLabel> labels;

private:
    // From the wall to where it stands for that eye.
    Vector3f Shift(Vector3f eye) const;

    Dimension normal_;
    Vector3f extent_;
    float opposite_;
    Colour colour_;  // an invisible wall still has its grid
    Colour gridColour_;
    std::vector<Vector3f> gridEnds_;
};

class CD3DLine : public CD3DDrawable {
public:
    CD3DLine(Vector3f from, Vector3f to, Colour colour) : end_(to), colour_(colour) { position = from; }

    Shape3D Build(Vector3f eye) const override;

private:
    Vector3f end_;
    Colour colour_;
};

}  // namespace qelmar
