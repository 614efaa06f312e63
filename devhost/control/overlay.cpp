/*
 * Draws scroll strips, and then either the zoom box or the crosshair, over a picture of the chart
 * in the context it is given. The strips and the crosshair are placed by the frame that the chart
 * reports, the box by the drag's start and the mouse. DrawStrip turns the fractions from ShownPart
 * into rectangles along the frame's edge. A chart without axes gets no overlay.
 */
#include "devhost/control/overlay.h"

#include <cmath>

#include "devhost/control/chart_control.h"
#include "devhost/control/zoom.h"

namespace qelmar::devhost {
namespace {

constexpr COLORREF kTrackColour = RGB(0xEC, 0xEC, 0xEC);
constexpr COLORREF kThumbColour = RGB(0xB4, 0xB4, 0xB4);
constexpr COLORREF kLineColour = RGB(0x50, 0x50, 0x50);

void Fill(HDC context, const RECT& area, COLORREF colour) {
    // The temporary brush lives until the end of the statement, so FillRect has finished with it.
    FillRect(context, &area, GdiOwner<HBRUSH>(CreateSolidBrush(colour)).get());
}

void DrawStrip(HDC context, IChart* chart, const Rect& frame, Direction direction) {
    const auto [from, to] = ShownPart(chart, direction);
    // Maps fractions of the frame to a bar inside its bottom or right edge. With left 100 and
    // width 400, the part from 0.25 to 0.5 runs from x 200 to 300.
    const auto part = [&](double start, double end) -> RECT {
        constexpr int32_t kThickness = ChartControl::kStripThickness;
        if (direction == Direction::Horizontal) {
            return {frame.left + std::lround(start * frame.Width()), frame.bottom - kThickness,
                    frame.left + std::lround(end * frame.Width()), frame.bottom};
        }
        return {frame.right - kThickness, frame.top + std::lround(start * frame.Height()), frame.right,
                frame.top + std::lround(end * frame.Height())};
    };
    // A chart that shows everything is left clean.
    if (from <= 0 && to >= 1) return;
    // The track covers the whole length, so it must come before the thumb.
    Fill(context, part(0, 1), kTrackColour);
    Fill(context, part(from, to), kThumbColour);
}

void DrawLine(HDC context, Point from, Point to) {
    MoveToEx(context, from.x, from.y, nullptr);
    // LineTo leaves out the end point itself.
    LineTo(context, to.x, to.y);
}

}  // namespace

void DrawOverlay(HDC context, const ChartControl& control) {
    IChart* chart = control.Chart();
    if (!HasAxes(chart)) return;
    Rect frame;
    chart::GetFrameRect(chart, &frame);
    if (control.horizontalZoom.enabled) DrawStrip(context, chart, frame, Direction::Horizontal);
    if (control.verticalZoom.enabled) DrawStrip(context, chart, frame, Direction::Vertical);

    // Declared before the selections, the pen outlives them, as locals are destroyed in reverse
    // order.
    const GdiOwner<HPEN> pen(CreatePen(PS_DOT, 1, kLineColour));
    const Selection dotted(context, pen.get());
    // Without the hollow brush, Rectangle would fill the zoom box and hide the chart beneath.
    const Selection hollow(context, GetStockObject(NULL_BRUSH));
    const Point mouse = control.Mouse();
    if (const auto start = control.ZoomStart()) {
        Rectangle(context, start->x, start->y, mouse.x, mouse.y);
    } else if (control.HasCrosshair() && frame.Contains(mouse)) {
        DrawLine(context, {frame.left, mouse.y}, {frame.right, mouse.y});
        DrawLine(context, {mouse.x, frame.top}, {mouse.x, frame.bottom});
    }
}

}  // namespace qelmar::devhost
