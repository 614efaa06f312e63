// Putting a fitted label of a multi-level pie on the painter, upright or turned.
#pragma once

#include "charts2d/pie/rings/label_fitting.h"
#include "drawing/painting.h"

namespace qelmar {

struct LabelLine {
    const std::wstring& text;
    const ChartFont& font;
    RectF box;
};

// The lines that are not empty, one under the other, as a block around `centre`. They refer to the label.
std::vector<LabelLine> SetLines(const FittedLabel& label, PointF centre);

void DrawLabelLines(IPainter* target, std::span<const LabelLine> lines, HorizontalAlignment alignment);

struct LabelTurn {
    PointF centre;
    double radians = 0;  // clockwise
    const CPath& clip;
    Colour ground = kWhite;  // the sector's
};

// False when the painter has no layer for it.
bool DrawTurnedLabel(CGraph& graph, const FittedLabel& label, const LabelTurn& turn, HorizontalAlignment alignment);

}  // namespace qelmar
