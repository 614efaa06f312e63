// The furniture of an axis chart, drawn from the last mapping.
#pragma once

#include <optional>

#include "charts2d/axis/axis_graph.h"

namespace qelmar {

// `band` is the plot before the titles took their room from it.
void DrawAxisTitles(CAxisGraph& graph, const Rect& band);
void ReserveAxisTitleSpace(CAxisGraph& graph);

void DrawPlotWalls(CAxisGraph& graph);
// Across the category axis, and across the value axes.
void DrawXGrid(CAxisGraph& graph);
void DrawYGrid(CAxisGraph& graph);
// With their tick marks.
void DrawAxisLines(CAxisGraph& graph);
// How wide the value axis' line is drawn; 0 where it is not drawn.
int32_t ValueAxisLineWidth(const CAxisGraph& graph);
// What the rules between the rows of a time axis' labels cover, from the axis to the far side of the last row. Empty
// when there are no such rows.
Rect LabelRowRules(const CAxisGraph& graph);
// What the tick marks of the axes cover, beside the axis lines; empty without marks.
Rect TickMarkExtent(const CAxisGraph& graph);

// The room that the series are drawn in, as the last paint laid it out; none where they may reach beyond it.
std::optional<Rect> SeriesClip(const CAxisGraph& graph);

}  // namespace qelmar
