#pragma once

namespace qelmar {

class CGraph;

// Draws the chart's title, if it has a position. A docked one takes its room from `layout.plot`.
void DrawTitle(CGraph& graph);

}  // namespace qelmar
