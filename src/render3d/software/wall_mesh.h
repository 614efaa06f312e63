// The three walls behind a spatial chart: a border and a grid on a face of the unit cube, without a surface.
#pragma once

#include "render3d/software/mesh.h"
#include "render3d/software/projection.h"

namespace qelmar {

// One of the three coordinates of the model.
using SceneAxis = double Vector3d::*;

// The corner of the cube that is farthest from the viewer. The walls are the three faces that meet there: its x is
// the plane of the side wall, its y that of the floor and its z that of the back wall.
Vector3d WallCorner(const Projection& projection);

// Lines across a wall, one every `spacing` along an axis from `first` on; the cube's own edges are left out. None for
// an unusable spacing.
struct WallGrid {
    SceneAxis along;
    double spacing = 0;
    PenStyle style = PenStyle::Solid;
    double first = -0.5;
};

struct Wall {
    Vector3d corner;  // any point of its plane
    WallGrid first;
    WallGrid second;
    Colour borderColour = kBlack;
    Colour gridColour = kBlack;
};

void AddWall(CMesh3D& mesh, const Wall& wall);

}  // namespace qelmar
