// The order in which a pie's slices are drawn. The relief rises to the upper right, under the slices that lie that
// way, so they go from the front (the lower left) round both sides to the back.
#pragma once

#include "charts2d/pie/pie_geometry.h"

namespace qelmar {

// A slice that holds both the front and the back is drawn in two parts, with all the others in between.
enum class SlicePart {
    Whole,
    // It passes the bottom on its way from back to front, and is cut there.
    Tail,
    Head,
    // It passes the top on its way from front to back. Only its relief is cut; its face comes whole with the rest.
    FrontRelief,
    Rest,
};

struct SlicePiece {
    const PieSlice* slice;
    SlicePart part;
    PieArc arc;
};

std::vector<SlicePiece> DrawingOrder(const PieGeometry& pie);

}  // namespace qelmar
