// Where the title and the legend go: docked to an edge, or floating over the chart.
#pragma once

#include "qelmar/geometry.h"
#include "qelmar/settings.h"

namespace qelmar {

class CGraph;

// These two take their room from `available`. Both settings blocks remember the rectangle and the margin that it
// makes, so that a switch to free placement starts from the same picture.
Rect PlaceTitleRect(CGraph& graph, int32_t textHeight, Rect& available);
Rect PlaceLegendRect(CGraph& graph, Size measured, Rect& available, bool inset);

Rect PlaceFloatingTitle(CGraph& graph);
// The room to measure a floating legend in, and its place once measured.
Rect FloatingLegendRoom(const CGraph& graph);
Rect PlaceFloatingLegend(CGraph& graph, Size measured, const Rect& client);

// The ninth of a chart that holds the rectangle's centre: 0 to 8, row by row; 0 when the centre lies outside.
int32_t nCellOfRect(const Rect& rect, Size chart);
// Where a rectangle that was placed in a chart of the `reference` size goes in `drawing`: it keeps its distance to
// the nearest edges. `cellSize` is the size by which its ninth is found.
Rect KeepRectInCell(const Rect& rect, Size cellSize, Size reference, const Rect& drawing);

Rect ApplyMargins(const CGraph& graph, const Rect& rect);

constexpr bool IsAtSide(Position position) { return position == Position::Left || position == Position::Right; }

}  // namespace qelmar
