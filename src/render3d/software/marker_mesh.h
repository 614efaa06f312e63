// One series of a point cloud: its markers, the line through them, and their lines to the walls.
#pragma once

#include <optional>

#include "render3d/software/mesh.h"

namespace qelmar {

struct Marker {
    Vector3d position;
    Colour colour = kBlack;
    MarkerShape shape = MarkerShape::Circle;
    int32_t pixelSize = 0;  // of a flat marker or a ball
    double modelSize = 0;   // of a cube or a pyramid
};

struct MarkerLines {
    int32_t width = 1;
    PenStyle connectingStyle = PenStyle::None;
    Colour connectingColour = kBlack;

    // To the floor, the back wall and the side wall.
    std::array<PenStyle, 3> projectionStyles = {PenStyle::None, PenStyle::None, PenStyle::None};
    uint8_t projectionAlpha = kOpaque;
    Vector3d wallCorner = {};
    std::optional<Vector3d> onlyFrom = {};  // else every marker has projection lines
};

void AddMarkers(CMesh3D& mesh, std::span<const Marker> markers, const MarkerLines& lines);

}  // namespace qelmar
