/*
 * Computes the sample count, the title's rectangle and the area left to the scene from sizes
 * alone, without touching a device. GetSceneArea takes the title as a rectangle, and an empty one,
 * as GetD3DTitleRect gives without text, takes no room.
 */
#include "render3d/direct3d/frame_layout.h"

#include "drawing/geometry.h"

namespace qelmar {

int32_t SamplesFor(const Rect& drawing) {
    // Multiplied in 64 bits, so that large sides cannot overflow.
    const int64_t pixels = int64_t{drawing.Width()} * drawing.Height();
    return pixels <= 500'000 ? 4 : pixels <= 1'000'000 ? 3 : 2;
}

double dViewportScale(int32_t backBufferLength, int32_t clientLength) {
    return backBufferLength > 0 && clientLength > 0 ? 1.0 * backBufferLength / clientLength : 1;
}

Rect GetD3DTitleRect(Position position, const Rect& plot, Size text, int32_t margin) {
    if (position == Position::None || text == Size()) return {};
    Rect strip = plot;
    if (position == Position::Top) strip.bottom = std::min(plot.top + margin + text.height, plot.bottom);
    if (position == Position::Bottom) strip.top = std::max(plot.bottom - margin - text.height, plot.top);
    const Point centre = Centre(strip);
    // Left and top centre the text, while right and bottom are those of the strip. For a top title
    // of 100 by 20 with margin 10 in a plot of 400 by 300, the strip ends at 30 and the result is
    // (150, 5, 400, 30).
    return {centre.x - text.width / 2, centre.y - text.height / 2, strip.right, strip.bottom};
}

Rect GetSceneArea(const CParamRecord& chart, const Rect& drawing, const Rect& legend, const Rect& title) {
    if (chart.freePlacement) return drawing;
    Rect area = {0, 0, drawing.Width(), drawing.Height()};
    switch (chart.legendPosition) {
        // Takes off the legend and any gap between it and the edge: in a width of 400, a legend
        // from 300 to 390 leaves 300. One that overhangs, from 350 to 420, costs its full width of
        // 70 and leaves 330.
        case Position::Right: area.right += legend.left - std::max(legend.right, area.right); break;
        case Position::Left: area.left = legend.right; break;
        case Position::Top: area.top = legend.bottom; break;
        case Position::Bottom: area.bottom += legend.top - std::max(legend.bottom, area.bottom); break;
        default: break;
    }
    if (chart.titlePosition == Position::Top) area.top += title.bottom;
    if (chart.titlePosition == Position::Bottom) area.bottom -= title.Height();
    return ClampRect(area);
}

}  // namespace qelmar
