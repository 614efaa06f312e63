/*
 * Turns the size, shape and label options of a point into a marker at its pixel and, if the series
 * shows values, a number beside it. Marker and number share one half size, since the number has to
 * clear what was drawn. The label code first finds a corner that keeps the text whole within the
 * plot, then lets the style's optional collectors refuse it, and draws last. PointColours serves
 * one series and keeps the first shared colour that it finds.
 */
#include "presentation/markers.h"

#include "drawing/painting.h"
#include "model/number_format.h"
#include "presentation/text.h"

namespace qelmar {

Colour PointColours::Fill(int32_t point) const {
    if (const Colour own = graph_.nGetPointOwnColour(series_, point); own != kColourNotSet) return own;
    // Taken from the first point without its own colour and then given to the others, so an object
    // that outlives a change of the series' colour goes on answering the old one.
    if (!usual_) usual_ = graph_.nGetPointColour(series_, point);
    return *usual_;
}

Colour PointColours::Outline(int32_t point) const {
    const Colour second = graph_.seriesList.nGetPointColour2(series_, point);
    return second == kColourNotSet ? Fill(point) : second;
}

std::optional<int32_t> MarkerHalfSize(const CGraph& graph, int32_t series, int32_t point) {
    const int32_t pointSize = graph.nGetPointSize(series, point);
    if (pointSize < 1) return std::nullopt;
    return std::max(pointSize, graph.nGetSeriesLineWidth(series));
}

bool ShowsBesideItsLine(const CGraph& graph, int32_t series, int32_t point) {
    if (!MarkerHalfSize(graph, series, point)) return false;
    const MarkerShape shape = graph.nGetPointOption(series, point);
    // The range test leans on the order of the enumeration: a shape added outside Circle to
    // SecondTriangle would count as not drawn.
    const bool drawn = shape >= MarkerShape::Circle && shape <= MarkerShape::SecondTriangle;  // every known shape
    return drawn || graph.nGetSeriesLabelOption(series, LabelPart::Value);
}

void DrawMarkerShape(IPainter* target, MarkerShape shape, const MarkerInk& ink, Point centre, int32_t halfSize) {
    const auto [left, top, right, bottom] = Inset(RectAt(centre), -int64_t{halfSize}, -int64_t{halfSize});
    const auto polygon = [&](std::initializer_list<Point> corners) {
        FillPolygon(target, ink.brush, ink.pen, corners);
    };
    switch (shape) {
        case MarkerShape::Circle:
        case MarkerShape::SecondCircle:
            return DrawEllipse(target, ink.brush, ink.pen, ToRectF(Rect{left, top, right + 1, bottom + 1}));
        case MarkerShape::Diamond:
            return polygon({{left, centre.y}, {centre.x, top}, {right, centre.y}, {centre.x, bottom}});
        case MarkerShape::Triangle:
        case MarkerShape::SecondTriangle: return polygon({{left, bottom}, {centre.x, top}, {right, bottom}});
        case MarkerShape::Square:
        case MarkerShape::SecondSquare: return polygon({{left, bottom}, {left, top}, {right, top}, {right, bottom}});
        case MarkerShape::Cross:
            DrawLine(target, ink.pen, {left, bottom}, {right, top});
            return DrawLine(target, ink.pen, {left, top}, {right, bottom});
        default: return;
    }
}

std::optional<int32_t> nDrawPointMarker(const CGraph& graph, const PlottedPoint& at, const MarkerInk& ink,
                                        int32_t halfSize) {
    const auto own = MarkerHalfSize(graph, at.series, at.point);
    // A point without a size gets no marker even when the caller passes a half size.
    if (!own) return std::nullopt;
    halfSize = ClampPixel(halfSize < 1 ? *own : halfSize);
    DrawMarkerShape(graph.Painter(), graph.nGetPointOption(at.series, at.point), ink, at.pixel, halfSize);
    return halfSize;
}

void DrawPointValueLabel(const CGraph& graph, const PlottedPoint& at, const MarkerInk& ink, double value,
                         const ValueLabelStyle& style) {
    if (const auto halfSize = nDrawPointMarker(graph, at, ink)) DrawValueLabel(graph, at, *halfSize, value, style);
}

void DrawValueLabel(const CGraph& graph, const PlottedPoint& at, int32_t halfSize, double value,
                    const ValueLabelStyle& style) {
    if (!style.shown || !graph.nGetSeriesLabelOption(at.series, LabelPart::Value)) return;

    const std::wstring text = style.format.Format(value);
    const Size size = style.font.Measure(text);
    const Rect marker = Inset(RectAt(at.pixel), -halfSize, -halfSize);
    const Rect& plot = graph.layout.plot;
    const bool inside = graph.working.chart.labelsInside;

    // Beside the marker, on whichever side keeps the label whole within the plot, which clips the series.
    const bool fitsRight = int64_t{marker.right} + 1 + size.width <= plot.right;
    // With a text 30 wide, a marker from 170 to 180 and a plot from 0 to 200, the right side would
    // need 211, so the label goes left and starts at 140.
    const bool fitsLeft = int64_t{marker.left} - size.width >= plot.left;
    const int32_t topWhenAbove = marker.top - 1 - size.height;
    const bool fitsAbove = topWhenAbove >= plot.top;
    const bool fitsBelow = int64_t{marker.bottom} + 1 + size.height <= plot.bottom;
    // Below is the usual place. Above needs room there, and either the style's wish with labels
    // inside or no room below.
    const bool above = fitsAbove && ((style.aboveMarker && inside) || !fitsBelow);
    // Fitting neither side, it is moved in from the plot's right or bottom edge; a number cut short would read as
    // another one, so one wider or higher than the plot is left out.
    const int64_t left = fitsRight  ? marker.right + 1
                         : fitsLeft ? int64_t{marker.left} - size.width
                                    : int64_t{plot.right} - size.width;
    const int64_t top = above ? topWhenAbove : fitsBelow ? marker.bottom + 1 : int64_t{plot.bottom} - size.height;
    if (left < plot.left || top < plot.top) return;
    const Point corner{static_cast<int32_t>(left), static_cast<int32_t>(top)};
    const TextDirection direction = HorizontalIf(inside);
    // Both collectors compare final places, so they are asked after the corner is settled; a
    // refused label reaches neither `noted` nor the painter.
    if (style.written && !style.written->bIsNew(text, corner, TextAlign::TopLeft, direction)) return;
    // Numbers side by side with nothing between them would read as one.
    const int32_t apart = size.height / 8;
    // A text 16 high is widened by 2 pixels at each end, one lower than 8 by none. The wider box
    // is for the comparison; the text keeps its corner.
    const Rect box = Inset(RectAt(corner, size), -apart, 0);
    if (style.taken && !style.taken->Claim(box)) return;
    if (style.noted) style.noted->Take(box);
    DrawTextInRect(graph, style.font.In(graph.working.Font(FontRole::Values).colour), text, corner, TextAlign::TopLeft,
                   direction);
}

}  // namespace qelmar
