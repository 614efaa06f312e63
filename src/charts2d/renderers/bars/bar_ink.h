#pragma once

#include <map>

#include "charts2d/renderers/bars/bar_geometry.h"

namespace qelmar {

// Paints the bars of one pass.
class BarInk {
public:
    // A chart's bars are rounded only where its type allows that too.
    enum class Corners { Square, AsChart };
    BarInk(CAxisGraph& graph, Corners corners);

    // With its point's own colours and its series' picture, where these have any.
    void DrawBarShape(const Bar& bar);
    // Without either: in `fill`, or in its series' colour when that is not set.
    void DrawPlainBar(const Bar& bar, Colour fill = kColourNotSet, Colour outline = kColourNotSet);

private:
    Colour OrSeriesColour(Colour own, int32_t series);

    CAxisGraph& graph_;
    bool rounded_;
    std::map<int32_t, Colour> seriesColours_;  // finding one may walk all series
};

// The main colour of the series' picture, else the series' own.
Colour nGetLegendColour(CAxisGraph& graph, int32_t series);

}  // namespace qelmar
