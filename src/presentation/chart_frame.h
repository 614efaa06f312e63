// The room that a chart has, and the title and legend around it.
//
//     void CWaffleGraph::Paint() {
//         if (!BeginChartFrame(*this)) return;
//         DrawCells(layout.plot);
//         DrawFloatingTitleAndLegend(*this);
//     }
#pragma once

#include "qelmar/geometry.h"

namespace qelmar {

class CGraph;

enum class FrameInset { Without, With };
enum class LegendUse { Shown, Never };

// The rectangle that the program gave, or one of the default size.
Rect GetStoredDrawingRect(const CGraph& graph);
// What the display target offers. Its edges lie within the pixel limit.
Rect GetDrawingRect(CGraph& graph, FrameInset inset = FrameInset::With);
// Less the margins of a free placement, or else the room for the control's frame.
Rect ApplyFrameInset(CGraph& graph, const Rect& rect);

// Starts `layout.plot` as the drawing rectangle and draws a docked title and legend, which take their room from it.
// What is left also becomes `layout.frame`. False when that is empty.
[[nodiscard]] bool BeginChartFrame(CGraph& graph, LegendUse legend = LegendUse::Shown);
// Draws them over the chart; nothing when they are docked.
void DrawFloatingTitleAndLegend(CGraph& graph, LegendUse legend = LegendUse::Shown);

}  // namespace qelmar
