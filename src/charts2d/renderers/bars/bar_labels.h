#pragma once

#include "charts2d/renderers/bars/bar_geometry.h"
#include "model/number_format.h"
#include "presentation/text.h"

namespace qelmar {

// Writes numbers on bars. `level` is the value at which a number stands; one that lies off the axis is left out.
class BarLabeller {
public:
    explicit BarLabeller(const CAxisGraph& graph);

    // On the side of the level that faces away from the category axis.
    void PlaceValueLabel(const Bar& bar, double level, double number) const;
    void PlaceInMiddle(const Bar& bar) const;
    // The values of both ends, each outside its own.
    void DrawRangeLabels(const Bar& bar) const;

private:
    // Whether a number beside a bar of a two-sided chart would reach past its panel, towards the middle.
    bool PassesInnerEdge(const Bar& bar, int32_t pixel, double number, bool forward) const;
    // `forward` is above or to the right.
    void WriteBeside(const Bar& bar, double level, double number, bool forward, int32_t sideMargin) const;
    void Write(const Bar& bar, double level, double number, Point shift, TextAlign align) const;
    int32_t WithinPlot(int32_t centre, TextDirection direction) const;
    void NotePastFoot(Point at, Size size, TextAlign align) const;

    const CAxisGraph& graph_;
    ChartFont font_;
    CNumberFormat format_;
    int32_t margin_;
    int32_t lineHeight_;
    mutable TextsWritten written_;
};

}  // namespace qelmar
