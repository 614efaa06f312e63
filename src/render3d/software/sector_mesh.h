// One slice of a mesh pie: a sector of a cylinder or of a ring, which lies flat with its thickness along +y.
#pragma once

#include <vector>

#include "render3d/software/mesh.h"
#include "render3d/software/projection.h"

namespace qelmar {

// A sector's top face on the screen: its rim from the start to the end and, at the same angles, the edge of its hole,
// or the centre alone when it has none.
struct SectorTop {
    std::vector<Point> rim;
    std::vector<Point> hole;
};

// Angle 0 points along +z, and a quarter turn along +x.
struct Sector {
    static constexpr double kRadius = 0.5;
    static constexpr double kThickness = 0.1;

    double start = 0;
    double sweep = 0;
    double holeRatio = 0;   // of the radius; below 1
    double bevelRatio = 0;  // of the radius; 0 for sharp edges
    double pushOut = 0;     // along the middle angle, in the model's units

    Colour colour = kBlack;
    uint8_t alpha = kOpaque;
    int32_t linePriority = kEdgePriority;
    bool startFace = false;
    bool endFace = false;
    bool bottomFace = false;
    int32_t rimPoints = 60;           // of each band, both ends included
    int32_t outlineResolution = 500;  // pieces of an outline in half a turn

    // On the bottom face.
    Vector3d Centre() const;
    // These two lie on the middle angle: halfway across the top face and then `inward`, and on the outer wall.
    Vector3d ptLabelAnchor(double inward) const;
    Vector3d RimAnchor(double height) const;
    // Around the outer wall, at its foot and at the height of the top, by steps of at most `step`.
    std::vector<Vector3d> OuterRim(double step) const;
    // The projected top face, what the hit test reads.
    SectorTop HitFan(const Projection& projection) const;
    // Whether the pixel lies on the top face: a ring's hole is no part of it.
    bool bHitTest(const Projection& projection, Point pixel) const;
};

// The same test on a top that was projected before, which holds for as long as the projection does.
bool bHitsFan(const SectorTop& top, Point pixel);

// How far the outline that smooths a sector's edges reaches past them, in pixels, its own smoothing included.
inline constexpr int32_t kOutlineReach = 2;

void AddSector(CMesh3D& mesh, const Sector& sector);

}  // namespace qelmar
