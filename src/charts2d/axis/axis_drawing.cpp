#include "charts2d/axis/axis_drawing.h"

#include "charts2d/axis/axis_ticks.h"
#include "charts2d/axis/strips.h"
#include "charts2d/axis/tick_labels.h"
#include "charts2d/renderers/renderer.h"
#include "presentation/shapes.h"

namespace qelmar {
namespace {

bool ShowsLine(const CAxisGraph& graph, Axis axis) {
    const CAxesRecord& axes = graph.working.axes;
    return (axis == Axis::Category ? axes.categoryAxisDisplay : axes.valueAxisDisplay) == AxisDisplay::Full;
}

// The axes end short of the top and the right edge, to leave room for the last marker.
Rect WithoutReserve(const CAxisGraph& graph, const Rect& rect) {
    const int32_t reserve = graph.axisLayout.endReserve;
    return {rect.left, rect.top + reserve, rect.right - reserve, rect.bottom};
}

std::vector<Rect> Panels(CAxisGraph& graph) {
    std::vector<Rect> panels = {graph.GetPanelRect(Axis::Value)};
    if (graph.IsTwoSided()) panels.push_back(graph.GetPanelRect(Axis::Secondary));
    return panels;
}

// ---- Grids

CPenRecord GridPen(const CAxisGraph& graph, PenStyle style) {
    return AxisPen(graph, graph.nGetColourKind(ColourKind::Grid), RoundPixel(graph.working.zoomY), style);
}

// Along the back wall, and from there forward to the axis.
void DrawGridLine(const CAxisGraph& graph, const CPenRecord& pen, const Rect& panel, Axis axis, int32_t pixel) {
    const Rect room = WithoutReserve(graph, panel);
    const int32_t depth = graph.nGetReliefDepth();
    IPainter* target = graph.Painter();
    if (IsHorizontal(graph, axis)) {
        const Point corner{pixel + depth, room.bottom - depth};
        DrawLine(target, pen, {corner.x, room.top - depth}, corner);
        if (depth != 0) DrawLine(target, pen, corner, {pixel, room.bottom});
    } else {
        const Point corner{room.left + depth, pixel - depth};
        if (depth != 0) DrawLine(target, pen, {room.left, pixel}, corner);
        DrawLine(target, pen, corner, {room.right + depth, corner.y});
    }
}

// Whether a line across the axis at that pixel, with its relief, can fall inside the drawing.
bool CrossesDrawing(const CAxisGraph& graph, Axis axis, int32_t pixel) {
    const int64_t depth = std::abs(int64_t{graph.nGetReliefDepth()});
    const auto [low, high] = DrawingSpan(graph, axis);
    return low - depth <= pixel && pixel <= high + depth;
}

// The ticks' pixels. Between bars they move to the edges of the slots, and one more closes the last slot.
std::vector<int32_t> Dividers(const CAxisGraph& graph, Axis axis, const std::vector<Tick>& ticks) {
    const double offset = axis == Axis::Category ? graph.Renderer().dGetBarOffset() : 0;
    std::vector<int32_t> pixels;
    const auto add = [&](double value) {
        const int32_t pixel = graph.ValueToPixel(axis, value - offset);
        const bool seen = IsInPlot(graph, axis, pixel) && CrossesDrawing(graph, axis, pixel);
        if (seen && (pixels.empty() || pixel != pixels.back())) pixels.push_back(pixel);
    };
    for (const Tick& tick : ticks) add(tick.value);
    if (offset > 0 && !ticks.empty()) add(ticks.back().value + graph.Scale(axis).step);
    return pixels;
}

void DrawGrid(const CAxisGraph& graph, const CPenRecord& pen, const Rect& panel, Axis axis) {
    std::vector<Tick> ticks = AxisTicks(graph, axis);
    const auto [first, last] = graph.Scale(axis).ticks;
    if (graph.working.chart.equalUnits == EqualUnits::CategoryAndValue && last >= 2 && first < last) {
        const double regular = graph.RegularTickValue(axis, last);
        ticks.push_back({last, regular, graph.ValueToPixel(axis, regular)});
        for (const Tick& tick : ContinuedTicks(graph, axis)) ticks.push_back(tick);
    }
    for (const int32_t pixel : Dividers(graph, axis, ticks)) DrawGridLine(graph, pen, panel, axis, pixel);
}

// ---- Axis lines

StripColours AxisColours(const CAxisGraph& graph) {
    const Colour line = graph.nGetColourKind(ColourKind::AxisLine);
    return {line, graph.nGetColourKind(ColourKind::AxisRelief), line};
}

// The control finds an axis line a few pixels beside it too.
void RememberLine(CAxisGraph& graph, Zone zone, const Rect& line) {
    constexpr int32_t kReach = 4;
    if (line.left < line.right || line.top < line.bottom) graph.layout[zone] = Inset(line, -kReach, -kReach);
}

void DrawHorizontalAxes(CAxisGraph& graph) {
    const auto draw = [&](int32_t left, int32_t right, int32_t y) {
        DrawHorizontalAxisStrip(graph, left, right, y, AxisColours(graph));
        RememberLine(graph, Zone::HorizontalAxis, {left, y, right, y});
    };
    const Rect room = WithoutReserve(graph, graph.layout.plot);
    const Point primary = graph.axisLayout.valueOrigin;
    const Point secondary = graph.axisLayout.secondaryOrigin;
    if (graph.IsTwoSided()) {
        // Each along its whole panel: with negative values the zero line stands inside it.
        const int32_t left = std::min(graph.GetPanelRect(Axis::Secondary).right, std::min(primary.x, secondary.x));
        const int32_t right = std::max(graph.GetPanelRect(Axis::Value).left, std::max(primary.x, secondary.x));
        draw(room.left, left - graph.axisLayout.endReserve, primary.y);
        draw(right, room.right, secondary.y);
    } else {
        draw(room.left, room.right, primary.y);
        if (graph.HasSecondaryAxis() && !graph.CategoriesHorizontal()) draw(room.left, room.right, secondary.y);
    }
}

void DrawVerticalAxes(CAxisGraph& graph) {
    const Rect room = WithoutReserve(graph, graph.layout.plot);
    const auto draw = [&](int32_t x) {
        DrawVerticalAxisStrip(graph, room.top, room.bottom, x, AxisColours(graph));
        RememberLine(graph, Zone::VerticalAxis, {x, room.top, x, room.bottom});
    };
    const int32_t primary = graph.axisLayout.valueOrigin.x;
    const int32_t secondary = graph.axisLayout.secondaryOrigin.x;
    if (graph.IsTwoSided()) {
        draw(std::min(primary, secondary));
        if (primary != secondary) draw(std::max(primary, secondary));
    } else {
        draw(primary);
        if (graph.HasSecondaryAxis() && graph.CategoriesHorizontal()) draw(secondary);
    }
}

// ---- Tick marks

// The marks of one axis, or the separators of one row of its labels.
struct MarkStyle {
    Point origin;
    bool horizontalAxis = false;
    bool opposite = false;  // marks stand on the side away from the labels, unless this is set
    int32_t length = 0;
    int32_t offset = 0;
    bool onRelief = true;  // they stand at the axis, whose relief hides those on one side
};

MarkStyle AxisMarks(const CAxisGraph& graph, Axis axis) {
    const bool isSecondary = axis == Axis::Secondary;
    return {.origin = isSecondary ? graph.axisLayout.secondaryOrigin : graph.axisLayout.valueOrigin,
            .horizontalAxis = IsHorizontal(graph, axis),
            .opposite = isSecondary && !graph.IsTwoSided(),
            .length = graph.ScaleX(3)};
}

bool IsFlipped(const CAxisGraph& graph, const MarkStyle& style) {
    return (style.horizontalAxis ? graph.axisLayout.labelsAbove : graph.axisLayout.labelsRight) != style.opposite;
}

// From where to where the marks reach across their axis.
std::pair<int32_t, int32_t> MarkSpan(const CAxisGraph& graph, const MarkStyle& style) {
    const int32_t across = style.horizontalAxis ? style.origin.y : style.origin.x;
    const int32_t inner = style.offset;
    const int32_t outer = style.offset + style.length;
    const bool towardsLess = IsFlipped(graph, style) != style.horizontalAxis;
    return towardsLess ? std::pair{across - outer, across - inner} : std::pair{across + inner, across + outer};
}

// All the marks of one axis at once, so that the painter is told only once what the relief hides.
void DrawTickMarks(CAxisGraph& graph, const MarkStyle& style, std::span<const int32_t> pixels) {
    const StripColours colours = AxisColours(graph);
    const auto [x, y] = style.origin;
    const bool flipped = IsFlipped(graph, style);
    const auto [from, to] = MarkSpan(graph, style);

    if (style.horizontalAxis) {
        DrawVerticalStrips(graph, from, to, pixels, colours);
    } else {
        DrawHorizontalStrips(graph, from, to, pixels, colours);
    }
    // On this side the axis' relief hides the mark: a line across the relief stands for it.
    if (const int32_t depth = graph.nGetReliefDepth(); style.onRelief && flipped && depth != 0) {
        for (const int32_t pixel : pixels) {
            const Point front = style.horizontalAxis ? Point{pixel, y} : Point{x, pixel};
            DrawLine(graph.Painter(), ChartPen(graph, colours.line), front, {front.x + depth, front.y - depth});
        }
    }
}

// Where the labels of the category axis hang from: its crossing, or the plot's foot.
Point LabelsOrigin(const CAxisGraph& graph) {
    Point origin = graph.axisLayout.valueOrigin;
    if (graph.IsTwoSided() && graph.axisLayout.rowsColumn > 0) origin.x = RowsOrigin(graph);
    if (const auto foot = LineLabelFoot(graph)) (graph.CategoriesHorizontal() ? origin.y : origin.x) = *foot;
    return origin;
}

// Where the rule at that distance from the category axis stands across it: on the side of the labels that it rules.
int32_t LabelRowLinePosition(const CAxisGraph& graph, int32_t offset) {
    const AxisLayout& axes = graph.axisLayout;
    const auto [x, y] = LabelsOrigin(graph);
    if (graph.CategoriesHorizontal()) return ClampPixel(axes.labelsAbove ? int64_t{y} - offset : int64_t{y} + offset);
    return ClampPixel(axes.labelsRight ? int64_t{x} + offset : int64_t{x} - offset);
}

void DrawLabelRowLine(CAxisGraph& graph, int32_t offset) {
    const Rect& plot = graph.layout.plot;
    const int32_t position = LabelRowLinePosition(graph, offset);
    if (graph.CategoriesHorizontal()) {
        DrawHorizontalStrip(graph, plot.left, plot.right, position, AxisColours(graph));
    } else {
        DrawVerticalStrip(graph, plot.top, plot.bottom, position, AxisColours(graph));
    }
}

// The rows of days, months and years under a time axis are ruled like a table.
void DrawLabelRowRules(CAxisGraph& graph) {
    const CAxisScale& scale = graph.Scale(Axis::Category);
    for (size_t row = 1; row < scale.rows.size(); ++row) {
        MarkStyle separator = AxisMarks(graph, Axis::Category);
        separator.onRelief = separator.origin == LabelsOrigin(graph);
        separator.origin = LabelsOrigin(graph);
        separator.opposite = true;
        separator.offset = scale.nGetRowOffset(row);
        separator.length = scale.rows[row].height;

        DrawLabelRowLine(graph, separator.offset);
        if (row + 1 == scale.rows.size()) DrawLabelRowLine(graph, separator.offset + separator.length);
        std::vector<int32_t> pixels;
        for (const int32_t tick : scale.rows[row].bandStarts)
            pixels.push_back(TickAt(graph, Axis::Category, tick).pixel);
        DrawTickMarks(graph, separator, pixels);
    }
}

bool HasBarSeries(const CAxisGraph& graph) {
    for (const int32_t series : CSeriesIterator(graph)) {
        if (IsPlainBarType(graph.nGetSeriesType(series))) return true;
    }
    return false;
}

// The marks of each axis that has them, with the axis they stand on, in the order they are drawn.
std::vector<std::pair<Axis, MarkStyle>> AxesMarks(const CAxisGraph& graph) {
    std::vector<std::pair<Axis, MarkStyle>> marks;
    if (ShowsLine(graph, Axis::Category) && !HasBarSeries(graph)) {
        MarkStyle style = AxisMarks(graph, Axis::Category);
        marks.emplace_back(Axis::Category, style);
        if (graph.GetSecondaryMode() == SecondaryMode::AroundLabels) {
            style.origin = graph.axisLayout.secondaryOrigin;
            style.opposite = true;
            marks.emplace_back(Axis::Category, style);
        }
    }
    if (ShowsLine(graph, Axis::Value)) {
        marks.emplace_back(Axis::Value, AxisMarks(graph, Axis::Value));
        if (graph.HasSecondaryAxis()) marks.emplace_back(Axis::Secondary, AxisMarks(graph, Axis::Secondary));
    }
    return marks;
}

void DrawAxesTickMarks(CAxisGraph& graph) {
    for (const auto& [axis, style] : AxesMarks(graph))
        DrawTickMarks(graph, style, Dividers(graph, axis, MarkedTicks(graph, axis)));
    if (ShowsLine(graph, Axis::Category) && !HasBarSeries(graph)) DrawLabelRowRules(graph);
}

}  // namespace

void DrawPlotWalls(CAxisGraph& graph) {
    const Colour axisColour = graph.nGetColourKind(ColourKind::AxisLine);
    if (axisColour == kTransparent || axisColour == kColourNotSet) return;

    const Colour edge = graph.nGetColourKind(ColourKind::Grid);
    const StripColours colours{edge, graph.nGetColourKind(ColourKind::Wall), edge};
    const CPenRecord pen = ChartPen(graph, edge);
    const int32_t depth = graph.nGetReliefDepth();
    const bool hasSide = ShowsLine(graph, Axis::Value);
    const bool hasFloor = ShowsLine(graph, Axis::Category);
    for (const Rect& panel : Panels(graph)) {
        const Rect front = WithoutReserve(graph, panel);
        const Rect back = Moved(front, depth, -depth);
        if (hasSide) DrawVerticalStrip(graph, front.top, front.bottom, front.left, colours);
        if (hasFloor) DrawHorizontalStrip(graph, front.left, front.right, front.bottom, colours);
        if (hasFloor) DrawLine(graph.Painter(), pen, {back.left, back.top}, {back.right, back.top});
        if (hasSide) DrawLine(graph.Painter(), pen, {back.right, back.top}, {back.right, back.bottom});
    }
}

void DrawXGrid(CAxisGraph& graph) {
    const CPenRecord pen = GridPen(graph, graph.working.axes.xGridStyle);
    for (const Rect& panel : Panels(graph)) DrawGrid(graph, pen, panel, Axis::Category);
}

void DrawYGrid(CAxisGraph& graph) {
    const CPenRecord pen = GridPen(graph, graph.working.axes.yGridStyle);
    DrawGrid(graph, pen, graph.layout.plot, Axis::Value);
    if (graph.IsTwoSided()) DrawGrid(graph, pen, graph.layout.plot, Axis::Secondary);
}

Rect LabelRowRules(const CAxisGraph& graph) {
    const CAxisScale& scale = graph.Scale(Axis::Category);
    if (scale.rows.size() < 2 || !ShowsLine(graph, Axis::Category)) return {};
    const Rect& plot = graph.layout.plot;
    const int32_t near = LabelRowLinePosition(graph, scale.nGetRowOffset(1));
    const int32_t far = LabelRowLinePosition(graph, scale.nGetRowOffset(scale.rows.size()));
    const auto [from, to] = std::minmax(near, far);
    // A rule covers the pixel that it stands on.
    if (graph.CategoriesHorizontal()) return {plot.left, from, plot.right, ClampPixel(int64_t{to} + 1)};
    return {from, plot.top, ClampPixel(int64_t{to} + 1), plot.bottom};
}

void DrawAxisLines(CAxisGraph& graph) {
    const bool upright = graph.CategoriesHorizontal();
    if (ShowsLine(graph, upright ? Axis::Category : Axis::Value)) DrawHorizontalAxes(graph);
    if (ShowsLine(graph, upright ? Axis::Value : Axis::Category)) DrawVerticalAxes(graph);
    DrawAxesTickMarks(graph);
}

int32_t ValueAxisLineWidth(const CAxisGraph& graph) {
    const Colour colour = graph.nGetColourKind(ColourKind::AxisLine);
    if (!ShowsLine(graph, Axis::Value) || colour == kTransparent || colour == kColourNotSet) return 0;
    return AxisPen(graph, colour, graph.CategoriesHorizontal() ? graph.ScaleX(1) : graph.ScaleY(1)).width;
}

Rect TickMarkExtent(const CAxisGraph& graph) {
    const Rect& plot = graph.layout.plot;
    Rect extent{};
    for (const auto& [axis, style] : AxesMarks(graph)) {
        if (style.length <= 0) continue;
        const auto [from, to] = MarkSpan(graph, style);
        // A mark covers the pixel that it ends on.
        const Rect band = style.horizontalAxis ? Rect{plot.left, from, plot.right, ClampPixel(int64_t{to} + 1)}
                                               : Rect{from, plot.top, ClampPixel(int64_t{to} + 1), plot.bottom};
        extent = extent.IsEmpty() ? band : Union(extent, band);
    }
    return extent;
}

}  // namespace qelmar
