// The labels of a mesh pie: on its slices, or around it when the chart has the classic pie option.
#pragma once

#include "charts2d/whole/category_view.h"
#include "render3d/software/sector_mesh.h"

namespace qelmar {

struct MeshSlice {
    CategoryItem item;  // its value is finite and not 0
    double share = 0;   // of the sum of the absolute values
    Sector sector = {};
    SectorTop hitFan = {};  // of the sector as last drawn, kept for the mouse
};

// The part of the plot in which a pie that is seen from above leaves room for labels around it; empty without room.
Rect RoomInsideLabels(const CGraph& graph, std::span<const MeshSlice> slices, const Rect& plot, bool half);

// A label that meets an earlier one moves toward the centre, or is left out. Each stays inside the plot, cut to its
// width where it is wider.
void DrawMeshPieLabels(const CGraph& graph, std::span<const MeshSlice> slices, const Projection& projection);

}  // namespace qelmar
