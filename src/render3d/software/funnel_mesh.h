// A square pyramid that fills the unit cube, cut into segments.
#pragma once

#include <optional>

#include "render3d/software/mesh.h"
#include "render3d/software/projection.h"

namespace qelmar {

// Levels run from 0 at the base to 1 at the apex.
struct FunnelSegment {
    double bottom = 0;
    double top = 1;
    Colour colour = kBlack;
};

// The segments next to one, which hide most of its lids.
struct FunnelNeighbours {
    std::optional<FunnelSegment> below;
    std::optional<FunnelSegment> above;
};

// Only the faces that look at the viewer: the depth sort alone would let the others show through along the edges. Of a
// lid that a neighbour stands on, only what the neighbour leaves in view.
void AddFunnelSegment(CMesh3D& mesh, const FunnelSegment& segment, const Projection& projection,
                      const FunnelNeighbours& neighbours = {});

// The horizontal direction in which the side that is nearest to the viewer looks.
Vector3d vChooseLabelSide(const Projection& projection);
// Halfway up the segment, over the middle of its bottom edge on that side.
Vector3d FunnelLabelAnchor(const FunnelSegment& segment, Vector3d side);

}  // namespace qelmar
