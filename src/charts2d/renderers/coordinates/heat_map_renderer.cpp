/*
 * Lays out, paints and queries a grid of cells coloured by a third value. Regroup has to run
 * before the rest: it derives colourScale_ and legend_ from the visible Z values, and the cells,
 * the legend boxes and the cell colour query read them afterwards. HeaderStep and GetTickRange
 * settle which columns and rows get a header, and HeaderText words it for the axis as well as for
 * the tooltip. Drawing and hit testing both take their rectangle from CellRect and VisibleCell, so
 * a cell answers the cursor where it shows.
 */
#include "charts2d/renderers/coordinates/heat_map_renderer.h"

#include "charts2d/axis/axis_drawing.h"
#include "charts2d/axis/axis_ticks.h"
#include "charts2d/renderers/series_values.h"
#include "drawing/colours.h"
#include "presentation/chart_frame.h"
#include "presentation/markers.h"
#include "presentation/placement.h"
#include "presentation/shapes.h"
#include "runtime/text/placeholders.h"

namespace qelmar {
namespace {

// The least room between two automatic headers, before the zoom.
constexpr int32_t kColumnSpacing = 20;
constexpr int32_t kRowSpacing = 10;

constexpr std::wstring_view kTooltipNumberMask = L"999 999 999,99";

// The place that lies `depth` into the cell of a column or a row.
double IntoCell(double coordinate, double depth) { return coordinate > 0 ? coordinate - depth : coordinate + depth; }

// For X 3 and Y 2 the corners are (2, 1) and (3, 2), while for X -3 the inner corner has X -2.
// Which of them ends up on the left or at the top depends on the sign and on the direction of the
// axes, so the rectangle has to be normalised.
Rect CellRect(const CAxisGraph& graph, double x, double y) {
    const Point inner = graph.GetPointPixel(IntoCell(x, 1), IntoCell(y, 1));
    const Point outer = graph.GetPointPixel(x, y);
    return Normalised({inner.x, inner.y, outer.x, outer.y});
}

// Of a column or row beyond the axes' bounds, as much as lies within the plot, which may be nothing: the series of a
// heat map are not clipped.
Rect VisibleCell(const CAxisGraph& graph, const Rect& cell) {
    const Rect& plot = graph.layout.plot;
    return Intersection(cell, {plot.left, plot.top, plot.right + 1, plot.bottom + 1});
}

// Yellow stands at the middle of the range, not at 0: for values from -4 to 10 it lies at 3.
void AddDefaultStops(CColorScale& scale, const Range& values) {
    scale.vAddStop(values.minimum, Rgb(0, 255, 0));
    scale.vAddStop((values.minimum + values.maximum) / 2, Rgb(255, 255, 0));
    scale.vAddStop(values.maximum, Rgb(255, 0, 0));
}

// The legend is settled before the plot, and the last plot may have had another size or been on another device.
Size LegendRoom(CAxisGraph& graph) {
    const Rect room = GetDrawingRect(graph, FrameInset::Without);
    return {room.Width(), room.Height()};
}

double HeaderStep(CAxisGraph& graph, Axis axis) {
    // A step from the user wins outright, and the room in the panel counts only without one. Both
    // ways ask for whole steps, as a cell is one unit long.
    if (const auto step = UserStep(graph, axis, StepUnit::Whole)) return *step;
    const Rect panel = graph.GetPanelRect();
    const bool horizontal = IsHorizontal(graph, axis);
    const int32_t spacing = horizontal ? graph.ScaleX(kColumnSpacing) : graph.ScaleY(kRowSpacing);
    const int32_t length = horizontal || axis == Axis::Category ? panel.Width() : panel.Height();
    return AutomaticStep(graph, axis, spacing, length, StepUnit::Whole);
}

// The program's own label for that place on the axis, else the number. On the axis, given its step, the number is
// written as the ticks of any other axis are, by the digits that part it from the next: a row number of three hundred
// digits would be as wide as the chart, and nearly all of them noise.
std::wstring HeaderText(const CGraph& graph, Axis axis, double value, const CNumberFormat& format, double step = 0) {
    const auto own = graph.working.axisLabels.bFindText(axis, value);
    if (own) return std::wstring(*own);
    return step > 0 ? format.Format(value, step) : NumberText(format, value);
}

}  // namespace

// ---- The layout

void CHeatMapRenderer::Regroup(CAxisGraph& graph) {
    // With 0 taken in, the colours and the legend share one range, even where all Z lie far from
    // 0. The first series of this type provides the colour scale for all of them.
    const Range values = RangeWithZero(Extent(graph, Component::Z));
    colourScale_ = graph.pGetColourScale(*CSeriesIterator(graph, nGetChartType()));
    // A span of 0 would put all three default stops on the same value, so the scale then stays
    // without them.
    if (!colourScale_.bHasStops() && values.Span() > 0) AddDefaultStops(colourScale_, values);
    legend_ = {values, IsAtSide(graph.working.chart.legendPosition), LegendRoom(graph),
               graph.ScaledMargin(Margin::LegendSymbol)};
}

TickSteps CHeatMapRenderer::ComputeTickSteps(CAxisGraph& graph) const {
    return {HeaderStep(graph, Axis::Category), HeaderStep(graph, Axis::Value)};
}

TickRange CHeatMapRenderer::GetTickRange(const CAxisGraph& graph, Axis axis, Range range) const {
    if (axis == Axis::Secondary) return {{}, range};
    const CAxisScale& scale = graph.Scale(axis);
    // Ticks sit on whole numbers and run on until the last whole one is covered. For a scale from
    // 0 to 5 with a step of 2, start is 0, last is ceil(5 / 2) = 3, and the range grows to 0 to 6.
    // An end that the graph reports as fixed is kept. The step divides here, so it must not be 0.
    const double start = std::ceil(scale.range.minimum);
    const int32_t last = Truncate(std::ceil((std::floor(scale.range.maximum) - start) / scale.step));
    if (!graph.bHasFixedXMinimum()) range.minimum = start;
    if (!graph.bHasFixedXMaximum()) range.maximum = range.minimum + last * scale.step;
    return {{0, last}, range};
}

std::wstring CHeatMapRenderer::GetTickLabelText(const CAxisGraph& graph, Axis axis, int32_t tick, int32_t,
                                                const CNumberFormat& format) const {
    // Rounding first lets a tick that is a hair off a whole number still find its own label and
    // the test for 0. The tick at 0 is the edge that the first cells start from, not a column or
    // row, so it stays blank.
    const double number = std::round(graph.TickValue(axis, tick));
    return number == 0 || axis == Axis::Secondary ? std::wstring()
                                                  : HeaderText(graph, axis, number, format, graph.Scale(axis).step);
}

double CHeatMapRenderer::dGetCategoryX(const CAxisGraph&, Axis, double value, int32_t) const {
    // Moves a header from the outer edge of its cell to the middle: 3 goes to 2.5 and -3 to -2.5.
    return value == 0 ? 0 : IntoCell(value, 0.5);
}

// ---- Drawing

void CHeatMapRenderer::Draw(CAxisGraph& graph) {
    const Colour background = graph.working.chart.emptyCellColour;
    if (background != kColourNotSet && background != kColourAutomatic) {
        DrawRectangleWithoutPen(graph.Painter(), SolidBrush(background), graph.GetPanelRect());
    }
    // Where cells overlap, the later series covers the earlier one, which is why HitTest walks the
    // other way.
    for (const int32_t series : CSeriesIterator(graph, nGetChartType())) DrawCells(graph, series);

    // Again, for the cells have covered them.
    if (graph.working.axes.xGrid) DrawXGrid(graph);
    if (graph.working.axes.yGrid) DrawYGrid(graph);
}

void CHeatMapRenderer::DrawCells(const CAxisGraph& graph, int32_t series) const {
    const SeriesValues<3> values(graph, series);
    const PointColours colours(graph, series);
    const PointCaptions captions(graph, series);
    const auto [first, last] = graph.axisLayout.drawn;
    for (int32_t point = values.NextFrom(first, last); point <= last; point = values.NextFrom(point + 1, last)) {
        const auto triple = values.At(point);
        // A point without a full set of X, Y and Z gets no cell.
        if (!triple) continue;
        const auto [x, y, z] = *triple;
        const Rect whole = CellRect(graph, x, y);
        const Rect cell = VisibleCell(graph, whole);
        if (cell.IsEmpty()) continue;
        // Where the scale has no colour for this Z, the cell takes the point's own fill.
        const auto scaled = colourScale_.bGetColour(z);
        DrawRectangleWithoutPen(graph.Painter(), SolidBrush(scaled ? *scaled : colours.Fill(point)), cell);
        // A whole cell has its caption at the same half unit as its headers. A cell cut by the
        // plot's edge has it in the middle of what is left, and only that part counts as room for
        // the text.
        const Point centre = cell == whole ? graph.GetPointPixel(IntoCell(x, 0.5), IntoCell(y, 0.5)) : Centre(cell);
        captions.Draw(point, z, centre, {cell.Width(), cell.Height()});
    }
}

// ---- The legend

std::unique_ptr<CLegendWalk> CHeatMapRenderer::NewLegendWalk(const CAxisGraph&) const {
    // The count is copied into the walk, which therefore needs nothing from this renderer later.
    // With three boxes, 2 is followed by 3, and 3 by kAnySeries, which ends the walk.
    return std::make_unique<CLegendSteps>(
        [count = legend_.Count()](int32_t entry) { return entry < count ? entry + 1 : kAnySeries; });
}

std::wstring CHeatMapRenderer::GetLegendText(const CAxisGraph& graph, int32_t entry) const {
    return legend_.HasText(entry) ? nFormatNumberAsKind(graph, legend_.Value(entry), TextKind::ValueMask) : L"";
}

bool CHeatMapRenderer::bDrawLegendSymbol(CAxisGraph& graph, int32_t entry, const Rect& rect) const {
    const Colour colour = colourScale_.bGetColour(legend_.Value(entry)).value_or(kColourNotSet);
    // Pen and brush share the colour, so the box shows no outline of its own.
    DrawFrameRect(graph, Pen(colour), SolidBrush(colour), rect);
    return true;
}

// ---- Queries

// Backwards, to meet the cell on top first.
CPointInfo CHeatMapRenderer::HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t) const {
    // The series filter is ignored: the first cell found under the cursor is the answer, whichever
    // series it belongs to.
    for (const int32_t series : CSeriesIterator(graph, nGetChartType(), Direction::Backward)) {
        const SeriesValues<3> values(graph, series);
        const auto [first, last] = graph.axisLayout.drawn;
        for (int32_t point = values.PreviousFrom(last, first); point >= first;
             point = values.PreviousFrom(point - 1, first)) {
            const auto triple = values.At(point);
            if (!triple) continue;
            const auto [x, y, z] = *triple;
            const Rect cell = VisibleCell(graph, CellRect(graph, x, y));
            if (!cell.IsEmpty() && bRectContainsPoint(ToBox(cell), cursor.pixel))
                return ElementOf(series, point, *triple);
        }
    }
    return {};
}

std::wstring CHeatMapRenderer::GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const {
    const CNumberFormat headerFormat(graph, TextKind::AxisMask, kTooltipNumberMask);
    const CNumberFormat valueFormat(graph, TextKind::ValueMask, kTooltipNumberMask);
    // No step is passed for X and Y, so their numbers are not shortened to the digits that tell
    // one header from the next.
    return FillPlaceholders(CoordinateTooltipMask(graph, element, TextKind::HeatMapTooltip, kTripleTooltip),
                            {{placeholder::kX, HeaderText(graph, Axis::Category, element.values[0], headerFormat)},
                             {placeholder::kY, HeaderText(graph, Axis::Value, element.values[1], headerFormat)},
                             {placeholder::kZ, NumberText(valueFormat, element.values[2])}});
}

Colour CHeatMapRenderer::nGetCellColour(const CAxisGraph& graph, int32_t series, int32_t point) const {
    // Z is the third internal series, so for series 5 it is read from 7. The sum is made in 64
    // bits and saturated, since a series number near the limit would overflow. Unlike DrawCells,
    // this does not fall back on the point's fill.
    const auto z = graph.bGetPointValue(Saturate(series + static_cast<int64_t>(Component::Z)), point);
    return z ? colourScale_.bGetColour(*z).value_or(kColourNotSet) : kColourNotSet;
}

}  // namespace qelmar
