#pragma once

#include "qelmar/colour.h"
#include "qelmar/geometry.h"

namespace qelmar {

class CGraph;

// Draws the legend, if it has a position. A docked one takes its room from `available`.
void DrawLegend(CGraph& graph, Rect& available);
// The same without drawing: answers where the legend goes. With `inset`, a docked one keeps a margin to its sides.
Rect PlaceLegend(CGraph& graph, Rect& available, bool inset = true);

// The usual symbol: a box in `colour`, by default the entry's own.
void DrawLegendBoxSymbol(CGraph& graph, int32_t entry, const Rect& rect, Colour colour = kColourNotSet);

}  // namespace qelmar
