// Draws a mesh through the host's painter, which has no depth buffer: far things first, near things over them.
#pragma once

#include "render3d/software/lighting.h"
#include "render3d/software/mesh.h"
#include "render3d/software/projection.h"

namespace qelmar {

struct IPainter;

// How triangles are drawn.
enum class RenderMode { Vertices, Wire, Solid };
// Flat: one colour for a triangle. Smooth: one for each corner.
enum class ShadingMode { Flat, Smooth, SmoothWithHighlights, FlatWithHighlights };

struct CScene3D {
    Projection projection;
    Lighting lighting;
    RenderMode renderMode = RenderMode::Solid;
    ShadingMode shadingMode = ShadingMode::Flat;
    bool smoothLines = true;

    // A primitive with a vertex that is not finite is left out.
    void vDraw(const CMesh3D& mesh, IPainter* target) const;
};

}  // namespace qelmar
