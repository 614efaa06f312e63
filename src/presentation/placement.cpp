/*
 * Cuts the room for docked titles and legends off the available rectangle, and finds the place of
 * floating ones on a drawing whose size may differ from the chart's. Docking shrinks `available`
 * in place, so the order of the calls decides which part gets the outer strip. Docked rectangles
 * and margins go into both the stored and the working settings, because a paint copies the first
 * over the second. Floating parts are sorted into three by three cells, which decide the edges
 * they keep their distance to.
 */
#include "presentation/placement.h"

#include "drawing/geometry.h"
#include "model/graph.h"
#include "presentation/chart_frame.h"

namespace qelmar {
namespace {

constexpr int32_t kThirds = 3;
// Cells count from 0 along the rows, so 6 is row 2, column 0.
constexpr int32_t kBottomLeftCell = 6;

// Cuts a strip of that thickness off one side of `available`, and notes it as that side's margin.
Rect Dock(CGraph& graph, Position side, int32_t thickness, Rect& available) {
    Rect strip = available;
    int32_t Margins::*margin = nullptr;
    switch (side) {
        case Position::Right:
            // One edge serves both: with the room ending at 400 and a thickness of 80, the strip
            // runs from 320 to 400 and the room ends at 320.
            strip.left = available.right = ClampPixel(int64_t{available.right} - thickness);
            margin = &Margins::right;
            break;
        case Position::Left:
            strip.right = available.left = ClampPixel(int64_t{available.left} + thickness);
            margin = &Margins::left;
            break;
        case Position::Top:
            strip.bottom = available.top = ClampPixel(int64_t{available.top} + thickness);
            margin = &Margins::top;
            break;
        case Position::Bottom:
            strip.top = available.bottom = ClampPixel(int64_t{available.bottom} - thickness);
            margin = &Margins::bottom;
            break;
        // A position without a side cuts nothing and leaves here, before the null `margin` is
        // used.
        default: return strip;
    }
    graph.stored.chart.margins.*margin = graph.working.chart.margins.*margin = thickness;
    return strip;
}

void Remember(CGraph& graph, FloatingRect CParamRecord::*field, const Rect& rect) {
    // The order is top, left, bottom, right, unlike that of Rect.
    graph.stored.chart.*field = graph.working.chart.*field = {rect.top, rect.left, rect.bottom, rect.right};
}

// Narrows [from, to] to `length` about its middle, when it is longer.
void CentreIn(int32_t& from, int32_t& to, int32_t length) {
    if (int64_t{to} - from <= length) return;
    // From 0 to 300 with a length of 100 becomes 100 to 200.
    from = ClampPixel((int64_t{from} + to - length) / 2);
    to = ClampPixel(int64_t{from} + length);
}

// A position on a border belongs to the earlier third.
std::optional<int32_t> ThirdOf(int32_t position, int32_t length) {
    // Whole thirds lose the remainder: a length of 100 gives 33, so 33 is still in the first, 99
    // in the last, and 100 in none.
    const int32_t third = length / kThirds;
    for (int32_t index = 0; index < kThirds; ++index) {
        if (index * third <= position && position <= (index + 1) * third) return index;
    }
    return std::nullopt;
}

// Where something that began at `start` in the reference length begins between `from` and `to`.
int32_t StartInThird(int32_t third, int32_t start, int32_t reference, int32_t from, int32_t to) {
    // With a reference of 300 drawn from 0 to 600, a start of 20 stays 20, 120 becomes 240, and
    // 250 becomes 550, as near to the far edge as before. ThirdOf answers 1 just for lengths of 3
    // or more, so the middle case does not divide by 0.
    if (third == 0) return ClampPixel(int64_t{start} + from);
    if (third == 1) return TruncatePixel(start * (static_cast<double>(to - from) / reference));
    return ClampPixel(int64_t{start} + to - reference);
}

Size SizeOf(const Rect& rect) { return {rect.Width(), rect.Height()}; }

Rect KeepInCell(CGraph& graph, const Rect& rect, const Rect& asPlaced) {
    // The cell comes from the size as placed, so a legend that sizes itself does not jump to
    // another cell.
    return KeepRectInCell(rect, SizeOf(asPlaced), graph.GetReferenceSize(), GetDrawingRect(graph, FrameInset::Without));
}

// A floating legend needs none of the outer margin that was measured for a docked one.
Rect AutoSizedLegend(const CGraph& graph, Point corner, Size size, const Rect& client) {
    const int32_t outer = graph.ScaledMargin(Margin::LegendGap) + graph.ScaledMargin(Margin::LegendSymbol);
    int32_t& thickness = IsAtSide(graph.working.chart.legendPosition) ? size.width : size.height;
    // `size` is a copy, so the caller's measure stays. A thickness below the margin is left alone
    // and cannot turn negative.
    if (thickness >= outer) thickness -= outer;

    Rect rect = RectAt(corner, size);
    const int32_t limit = ClampPixel(int64_t{client.bottom} - graph.ScaledMargin(Margin::LegendOuter));
    // A limit at or above the top would turn the rectangle inside out, so it is ignored. With top
    // 50, height 400 and limit 290, the bottom becomes 290 instead of 450.
    if (limit > rect.top) rect.bottom = std::min(rect.bottom, limit);
    return rect;
}

}  // namespace

Rect PlaceTitleRect(CGraph& graph, int32_t textHeight, Rect& available) {
    const Position position = graph.working.chart.titlePosition;
    const int32_t height = std::min(graph.ScaledMargin(Margin::Title) + textHeight, available.Height());
    const Rect rect = IsAtSide(position) ? available : Dock(graph, position, height, available);
    Remember(graph, &CParamRecord::titleRect, rect);
    return rect;
}

Rect PlaceLegendRect(CGraph& graph, Size measured, Rect& available, bool inset) {
    const Position position = graph.working.chart.legendPosition;
    // A legend larger than the room takes all of it, as a title does, and no more; nor does its inset turn it inside
    // out.
    const auto inner = [&](int32_t thickness) {
        // A strip 10 thick with a margin of 8 is inset by 5 on each side, where the edges meet but
        // do not cross.
        return std::min(inset ? graph.ScaledMargin(Margin::LegendOuter) : 0, std::max(thickness, 0) / 2);
    };
    Rect rect;
    if (IsAtSide(position)) {
        const int32_t width = std::min(measured.width, available.Width());
        rect = Inset(Dock(graph, position, width, available), inner(width), 0);
        CentreIn(rect.top, rect.bottom, measured.height);
    } else {
        const int32_t height = std::min(measured.height, available.Height());
        rect = Inset(Dock(graph, position, height, available), 0, inner(height));
        CentreIn(rect.left, rect.right, measured.width);
    }
    Remember(graph, &CParamRecord::legendRect, rect);
    return rect;
}

Rect PlaceFloatingTitle(CGraph& graph) {
    const Rect rect = graph.GetFloatingTitleRect();
    return KeepInCell(graph, rect, rect);
}

// Up to the far edges of the chart. The outer margins are measured with the legend, but need not lie inside.
Rect FloatingLegendRoom(const CGraph& graph) {
    const Rect placed = graph.GetFloatingLegendRect();
    const Size chart = graph.GetReferenceSize();
    const int64_t outer = 2 * graph.ScaledMargin(Margin::LegendOuter);
    const bool atSide = IsAtSide(graph.working.chart.legendPosition);
    return PixelRect(placed.left, placed.top, chart.width + (atSide ? outer : 0), chart.height + (atSide ? 0 : outer));
}

Rect PlaceFloatingLegend(CGraph& graph, Size measured, const Rect& client) {
    const Rect placed = graph.GetFloatingLegendRect();
    const bool autoSize = graph.working.chart.legendAutoSize;
    return KeepInCell(graph, autoSize ? AutoSizedLegend(graph, {placed.left, placed.top}, measured, client) : placed,
                      placed);
}

int32_t nCellOfRect(const Rect& rect, Size chart) {
    const Point centre = Centre(rect);
    const auto column = ThirdOf(centre.x, chart.width);
    const auto row = ThirdOf(centre.y, chart.height);
    // In a chart of 300 by 300, a centre at 250, 150 is in column 2, row 1: cell 5. A centre
    // outside the thirds gives 0, the same as the top left.
    return column && row ? *row * kThirds + *column : 0;
}

Rect KeepRectInCell(const Rect& rect, Size cellSize, Size reference, const Rect& drawing) {
    if (drawing.left < 0 || drawing.top < 0 || drawing.right <= 0 || drawing.bottom <= 0) return rect;
    const int32_t cell =
        nCellOfRect(Moved(RectAt({rect.left, rect.top}, cellSize), drawing.left, drawing.top), reference);

    Point corner{StartInThird(cell % kThirds, rect.left, reference.width, drawing.left, drawing.right),
                 StartInThird(cell / kThirds, rect.top, reference.height, drawing.top, drawing.bottom)};
    // With a reference height of 300, a drawing from 0 to 100 and a rectangle at 220 that is 60
    // high, the corner lands at -80 and the end at -20, out of sight, so it moves to the drawing's
    // top.
    if (cell == kBottomLeftCell && int64_t{corner.y} + rect.Height() < 0) corner.y = drawing.top;
    return RectAt(corner, SizeOf(rect));
}

Rect ApplyMargins(const CGraph& graph, const Rect& rect) {
    const Margins margins = graph.GetMargins();
    // Widened first, as an edge near the limit of int32_t plus a margin could overflow.
    return PixelRect(int64_t{rect.left} + margins.left, int64_t{rect.top} + margins.top,
                     int64_t{rect.right} - margins.right, int64_t{rect.bottom} - margins.bottom);
}

}  // namespace qelmar
