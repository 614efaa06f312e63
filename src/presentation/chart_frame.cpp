/*
 * Finds the rectangle for a chart from its display mode and takes the docked title and legend out
 * of it. BeginChartFrame leaves the result in `graph.layout`, where DrawFloatingTitleAndLegend
 * reads it after the chart is drawn, so the two are called in that order.
 */
#include "presentation/chart_frame.h"

#include "drawing/gdi.h"
#include "drawing/geometry.h"
#include "model/graph.h"
#include "presentation/legend.h"
#include "presentation/placement.h"
#include "presentation/title.h"

namespace qelmar {
namespace {

constexpr Rect kDefaultDrawingRect = {0, 0, 639, 479};
constexpr int32_t kFrameWidth = 7;

std::optional<Rect> ControlRect(IHostControl* host) {
    if (!host) return std::nullopt;
    Point origin;
    // A control without an origin is placed at 0, 0, but one without a size gives no rectangle,
    // and the caller falls back to the window.
    if (!control::GetOrigin(host, &origin)) origin = {};
    Size size;
    if (!control::GetSize(host, &size)) return std::nullopt;
    return RectAt(origin, size);
}

Rect WindowOrStoredRect(const CGraph& graph) {
    RECT client;
    if (IsWindow(graph.display.window) && GetClientRect(graph.display.window, &client)) return FromRECT(client);
    return GetStoredDrawingRect(graph);
}

}  // namespace

Rect GetStoredDrawingRect(const CGraph& graph) {
    const Rect& given = graph.working.display.rect;
    return given.IsEmpty() ? kDefaultDrawingRect : ClampRect(given);
}

Rect GetDrawingRect(CGraph& graph, FrameInset inset) {
    const auto framed = [&](const Rect& rect) {
        return inset == FrameInset::With ? ApplyFrameInset(graph, rect) : rect;
    };
    switch (graph.working.display.mode) {
        case DisplayMode::HostControl:
            // The inset applies to the control's own rectangle; the window or stored one that
            // replaces it is used whole.
            if (const auto rect = ControlRect(graph.pGetHostControl())) return framed(*rect);
            return WindowOrStoredRect(graph);
        case DisplayMode::AutoWindow: return WindowOrStoredRect(graph);
        case DisplayMode::HostImage: return framed(GetStoredDrawingRect(graph));
        default: return GetStoredDrawingRect(graph);
    }
}

Rect ApplyFrameInset(CGraph& graph, const Rect& rect) {
    if (graph.working.chart.freePlacement) return ApplyMargins(graph, rect);
    if (graph.working.chart.frame) return Inset(rect, graph.ScaleX(kFrameWidth), graph.ScaleY(kFrameWidth));
    // With neither margins nor a frame the rectangle stays whole, and the status tells so.
    graph.ReportError(Status::FrameOff);
    return rect;
}

bool BeginChartFrame(CGraph& graph, LegendUse legend) {
    // A reference into the layout, so what the title and legend take is seen here at once. The
    // title may use up all the room, hence the second test before the legend.
    Rect& plot = graph.layout.plot;
    plot = GetDrawingRect(graph);
    if (!graph.working.chart.freePlacement) {
        if (!plot.IsEmpty()) DrawTitle(graph);
        if (!plot.IsEmpty() && legend == LegendUse::Shown) DrawLegend(graph, plot);
    }
    graph.layout.frame = plot;
    return !plot.IsEmpty();
}

void DrawFloatingTitleAndLegend(CGraph& graph, LegendUse legend) {
    if (!graph.working.chart.freePlacement) return;
    DrawTitle(graph);
    if (legend == LegendUse::Shown) DrawLegend(graph, graph.layout.plot);
}

}  // namespace qelmar
