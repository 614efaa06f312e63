// The small style records of the painter, made in one expression.
#pragma once

#include "qelmar/painter_records.h"

namespace qelmar {

constexpr CBrushRecord SolidBrush(Colour colour, uint8_t alpha = kOpaque) { return {.colour = colour, .alpha = alpha}; }
inline constexpr CBrushRecord kNoBrush{.kind = BrushKind::None};

// A chart's own pens come from ChartPen, which knows its antialiasing.
constexpr CPenRecord Pen(Colour colour, int32_t width = 1, PenStyle style = PenStyle::Solid) {
    return {.style = style, .width = width, .colour = colour};
}

constexpr CPenRecord pCopyPenRecord(CPenRecord pen) {
    pen.painterCache = nullptr;
    return pen;
}

// Draws no line, but still smooths the edge of a fill if `pen` would.
constexpr CPenRecord WithoutLine(const CPenRecord& pen) {
    CPenRecord copy = pCopyPenRecord(pen);
    copy.style = PenStyle::None;
    return copy;
}

constexpr bool LeavesMark(const CPenRecord& pen) { return pen.nGetEffectiveStyle() != PenStyle::None; }

constexpr CRectStyleRecord TwoColourStyle(Colour first, Colour second, uint8_t alpha = kOpaque) {
    return {.firstColour = first, .firstAlpha = alpha, .secondColour = second, .secondAlpha = alpha};
}

}  // namespace qelmar
