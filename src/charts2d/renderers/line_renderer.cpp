#include "charts2d/renderers/line_renderer.h"

#include <algorithm>
#include <ranges>

#include "charts2d/axis/axis_drawing.h"
#include "charts2d/axis/axis_ticks.h"
#include "charts2d/axis/strips.h"
#include "charts2d/renderers/series_values.h"
#include "drawing/colours.h"
#include "model/number_format.h"
#include "presentation/shapes.h"
#include "presentation/text.h"

namespace qelmar {
namespace {

using Form = CLineRenderer::Form;

struct MarkedPoint {
    PlottedPoint at;
    double value;
};

// What is drawn for one series.
struct LineGeometry {
    std::vector<CPointList> pieces = std::vector<CPointList>(1);
    std::vector<MarkedPoint> points;

    bool IsEmpty() const {
        return points.empty() && std::ranges::all_of(pieces, [](const CPointList& piece) { return piece.IsEmpty(); });
    }
};

// The pixel of the nearest point before or after `category` that has a value.
std::optional<Point> NextPixelBeyond(const CAxisGraph& graph, int32_t series, int32_t category, Direction direction) {
    const bool forward = direction == Direction::Forward;
    CCategoryIterator walk(graph, forward ? category : graph.seriesList.nGetSeriesFirstNumber(series),
                           forward ? graph.seriesList.nGetSeriesLastNumber(series) : category);
    walk.vRestart(direction);
    // Over the numbers that hold nothing in a step, however far apart the points are.
    const int32_t own[] = {series};
    for (; walk.bIsValid(); walk.vNextWithValue(own)) {
        if (const auto value = walk.Value(series))
            return graph.GetPointPixel(walk.Category(), *value, graph.ValueAxisOf(series));
    }
    return std::nullopt;
}

// The part of the panel beside the drawing: a panel far larger than its drawing shows no more of a line than that, and
// its pixels are what bound the points worth plotting.
Rect PanelNearDrawing(CAxisGraph& graph) {
    const Rect& drawing = graph.axisLayout.drawing;
    const auto before = [](int64_t low, int64_t high) { return Saturate(2 * low - high); };
    const Rect beside{before(drawing.left, drawing.right), before(drawing.top, drawing.bottom),
                      before(drawing.right, drawing.left), before(drawing.bottom, drawing.top)};
    return Intersection(graph.GetPanelRect(), beside);
}

// The categories `from` .. `to`, or no more than `most` of them spread evenly from one end to the other; the second
// and the last but one are kept too, so that a smoothed line leaves and reaches the ends as it would through all.
std::vector<int32_t> SpreadOver(int32_t from, int32_t to, int32_t most) {
    std::vector<int32_t> kept;
    const int64_t count = int64_t{to} - from + 1;
    if (count <= 0) return kept;
    most = std::max(most, 4);
    if (count <= most) {
        for (int64_t each = from; each <= to; ++each) kept.push_back(static_cast<int32_t>(each));
        return kept;
    }
    kept = {from, from + 1, to - 1, to};
    for (int32_t step = 1; step + 1 < most; ++step)
        kept.push_back(static_cast<int32_t>(from + (count - 1) * step / (most - 1)));
    std::ranges::sort(kept);
    kept.erase(std::ranges::unique(kept).begin(), kept.end());
    return kept;
}

// Of the page, where printed.
int32_t PixelsAlongCategories(CAxisGraph& graph) {
    const Rect panel = PanelNearDrawing(graph);
    const int32_t pixels = graph.CategoriesHorizontal() ? panel.Width() : panel.Height();
    return std::max(1, Truncate(pixels * PageScaleAlong(graph, Axis::Category)));
}

LineGeometry TraceSeries(CAxisGraph& graph, int32_t series) {
    const auto [first, last] = CategoriesNearDrawing(graph, graph.axisLayout.drawn);
    const Axis axis = graph.ValueAxisOf(series);
    const auto mode = graph.nGetSeriesLineMode(series);
    LineGeometry line;
    const auto runOn = [&](int32_t end, Direction direction) {
        if (mode != LineMode::Join || graph.bIsTimeAxis() || first > last || graph.bGetPointValue(series, end)) return;
        if (const auto pixel = NextPixelBeyond(graph, series, end, direction)) line.pieces.back().vAdd(*pixel);
    };

    const auto plot = [&](int32_t category, double value) {
        const auto x = graph.CategoryX(category);
        if (!x) return;
        const Point pixel = graph.GetPointPixel(*x, value, axis);
        line.pieces.back().vAdd(pixel);
        line.points.push_back({{series, category, pixel}, value});
    };

    runOn(first, Direction::Backward);
    // A series that draws no values here is no more than what its line runs on to beyond: its categories go unwalked.
    if (bDrawsNoValuesIn(graph, series, mode, first, last)) {
        runOn(last, Direction::Forward);
        return line;
    }
    CCategoryIterator at = graph.pNewCategoryIterator(series, first, last, nGetPointBudget(graph, series));
    const int32_t own[] = {series};
    while (at.bIsValid()) {
        const int32_t category = at.Category();
        const auto x = graph.CategoryX(category);
        const auto value = x ? graph.bGetPointValue(series, category) : std::nullopt;
        if (x && !value && mode == LineMode::Zero && at.bIsPlainRange()) {
            // A run of missing values lies flat at 0: it is plotted at as many of its categories as the plot has
            // pixels along it, which are all of them unless they crowd closer than a pixel.
            at.vNextWithValue(own);
            const int32_t end = at.bIsValid() ? at.Category() - 1 : last;
            for (const int32_t each : SpreadOver(category, end, PixelsAlongCategories(graph))) plot(each, 0);
            continue;
        }
        if (x && (value || mode == LineMode::Zero)) {
            plot(category, value.value_or(0));
        } else if (x && mode == LineMode::Break && !line.pieces.back().IsEmpty()) {
            line.pieces.emplace_back();
        }
        // Where there is nothing to plot, whatever else is missing up to the next value draws nothing either, and on a
        // time axis nothing up to the next category that has a time.
        if (!x) {
            at.vNextAt(Saturate(graph.NextPlacedCategory(int64_t{category} + 1, {first, last})));
        } else if (!value && mode != LineMode::Zero) {
            at.vNextWithValue(own);
        } else {
            at.vNext();
        }
    }
    runOn(last, Direction::Forward);
    return line;
}

// A point whose marker has a size may carry its value.
struct MarkedValue {
    MarkedPoint point;
    int32_t halfSize;
};

std::vector<MarkedValue> DrawSeriesMarkers(const CAxisGraph& graph, const LineInk& ink,
                                           const std::vector<MarkedPoint>& points) {
    std::vector<MarkedValue> marked;
    for (const MarkedPoint& point : points) {
        if (const auto halfSize = nDrawPointMarker(graph, point.at, ink.Marker(point.at.point))) {
            marked.push_back({point, *halfSize});
        }
    }
    return marked;
}

// Over all the lines and areas, so that none hides a number, and those of the first series, which lies on top, first:
// a number that would run into one written before it is left out.
void WriteValues(const CAxisGraph& graph, const std::vector<std::vector<MarkedValue>>& firstSeriesLast) {
    if (std::ranges::all_of(firstSeriesLast, &std::vector<MarkedValue>::empty)) return;
    const ChartFont font = pSelectFont(graph, FontRole::Values);
    const CNumberFormat format(graph, TextKind::ValueMask);
    LabelBoxes taken;
    for (const std::vector<MarkedValue>& series : std::views::reverse(firstSeriesLast)) {
        TextsWritten written;
        for (const auto& [point, halfSize] : series) {
            DrawValueLabel(graph, point.at, halfSize, point.value,
                           {.font = font, .format = format, .written = &written, .taken = &taken});
        }
    }
}

// The neighbour on the plot's side of a category that the bounds leave beyond the plot; nothing for one within them.
std::optional<int32_t> CategoryInward(const CAxisGraph& graph, int32_t category) {
    if (graph.bIsTimeAxis() || IsWithinAxis(graph, Axis::Category, category, category)) return std::nullopt;
    const Range shown = graph.Scale(Axis::Category).range;
    return category < std::min(shown.minimum, shown.maximum) ? category + 1 : category - 1;
}

// Where a series' line stands at the cursor, along its value axis, as a pixel and as a linear value: at its point, or
// for a point beyond the plot on the line from its neighbour inside, which is all that shows of it.
struct LineAtCursor {
    int32_t pixel;
    double linear;
};

std::optional<LineAtCursor> LineAt(const CAxisGraph& graph, const AxisCursor& cursor, int32_t series, int32_t category,
                                   double value, std::optional<int32_t> inward) {
    const Axis axis = graph.ValueAxisOf(series);
    const LineAtCursor point{graph.nValueToPixelY(value, axis), Linear(graph, axis, value)};
    if (!inward) return point;
    const auto inwardValue = graph.bGetPointValue(series, *inward);
    if (!inwardValue) return std::nullopt;
    const LineAtCursor from{graph.nValueToPixelY(*inwardValue, axis), Linear(graph, axis, *inwardValue)};
    const double share = std::clamp((cursor.x - category) / (*inward - category), 0.0, 1.0);
    return LineAtCursor{RoundPixel(point.pixel + share * (from.pixel - point.pixel)),
                        point.linear + share * (from.linear - point.linear)};
}

// What is drawn over the series along the value axis covers a line or an area standing on it: the axis' relief or,
// without one, the axis line itself, drawn again over them, which hides only a line that reaches no further into the
// plot than it does and has nothing drawn beside it. How far that cover reaches into the plot beyond the axis' own
// column; none where it hides nothing.
std::optional<int32_t> CoverBesideTheAxis(const CAxisGraph& graph, const CurveStyle& curve, int32_t series,
                                          int32_t category) {
    if (curve.reliefAt == INT32_MIN) return std::nullopt;  // the axes are drawn under the series
    if (curve.reliefDepth > 0) return curve.reliefDepth;
    const int32_t axisWidth = ValueAxisLineWidth(graph);
    if (axisWidth == 0) return std::nullopt;
    // A line is centred on its column, and of an even width the one pixel more lies before it, away from the plot.
    const auto reach = [](int32_t width) { return (std::max(width, 1) - 1) / 2; };
    if (reach(graph.nGetSeriesLineWidth(series)) > reach(axisWidth) || ShowsBesideItsLine(graph, series, category)) {
        return std::nullopt;
    }
    return reach(axisWidth);
}

// A point under what covers the value axis shows only by its line or area beyond that cover. Where that leaves the
// plot before it clears the cover, as on to a point far beyond the bound that the area grows from, nothing of the
// point is drawn beside the cursor standing beyond it.
bool IsHiddenUnderTheAxis(const CAxisGraph& graph, const CurveStyle& curve, const AxisCursor& cursor, int32_t series,
                          int32_t category, double value, bool area) {
    if (!curve.valuesAlongY || graph.bIsTimeAxis()) return false;
    const auto depth = CoverBesideTheAxis(graph, curve, series, category);
    if (!depth) return false;
    const int32_t at = graph.nValueToPixelX(category);
    const int32_t edge = curve.reliefAt + *depth + 1;  // the first column beside the cover
    if (std::abs(at - curve.reliefAt) > std::min(*depth, 1) || cursor.along.x < edge) return false;
    const int32_t next = graph.nValueToPixelX(category + 1) > at ? category + 1 : category - 1;
    const auto nextValue = graph.bGetPointValue(series, next);
    const int32_t nextAt = graph.nValueToPixelX(next);
    if (!nextValue || nextAt < edge) return false;
    const Axis axis = graph.ValueAxisOf(series);
    const int32_t from = graph.nValueToPixelY(value, axis);
    const double share = static_cast<double>(edge - at) / (nextAt - at);
    const double line = from + share * (graph.nValueToPixelY(*nextValue, axis) - from);
    // The bound nearer the base, where an area ends, and the other, beyond which an area fills the whole plot.
    const Range bounds = graph.Scale(axis).range;
    const double base = graph.GetPointPixel(0, 0, axis).y;
    double near = graph.nValueToPixelY(bounds.minimum, axis), far = graph.nValueToPixelY(bounds.maximum, axis);
    if (std::abs(far - base) < std::abs(near - base)) std::swap(near, far);
    const bool beyondNear = (line - near) * (far - near) < 0;
    const bool beyondFar = (line - far) * (near - far) < 0;
    return beyondNear || (beyondFar && !area);
}

}  // namespace

// ---- LineInk

LineInk::LineInk(CAxisGraph& graph, int32_t series, Form form) : graph_(graph), colours_(graph, series) {
    const Colour colour = graph.nGetCategoryColour(series);
    const uint8_t alpha = graph.nGetSeriesAlpha(series);
    pen = ChartPen(graph, colour, graph.nGetSeriesLineWidth(series), graph.nGetSeriesLineStyle(series));
    brush = SolidBrush(vLighterColor(colour), alpha);
    curve = {.smooth = graph.bGetSeriesSmoothing(series),
             .valuesAlongY = graph.CategoriesHorizontal(),
             .stepJoin = true,
             .labelGap = graph.nGetScaledLabelPadding()};
    (form == Form::Line ? pen.alpha : markerAlpha_) = alpha;
    if (form == Form::Line || !graph.UsesGradient()) return;

    const Rect panel = graph.GetPanelRect();
    const Point end =
        graph.working.chart.gradientFollowsBars ? Point{panel.right, panel.top} : Point{panel.left, panel.bottom};
    gradient_.emplace()
        .vSetLinearGradient(ToPointF({panel.left, panel.top}), ToPointF(end))
        .SetSpread(GradientSpread::Reflect)
        .vAddColorStop(0, colour, alpha)
        .vAddColorStop(1, nLightenColour(colour), alpha);
}

MarkerInk LineInk::Marker(int32_t point) const {
    return {ChartPen(graph_, colours_.Outline(point)), SolidBrush(vLighterColor(colours_.Fill(point)), markerAlpha_)};
}

// ---- CLineRenderer

bool CLineRenderer::bRedrawAxesOverSeries(const CAxisGraph& graph) const {
    return IsArea() || CXYRenderer::bRedrawAxesOverSeries(graph);
}

// A little more than the axis shows, so that a line leaves the plot at its edge.
IndexRange CLineRenderer::GetDrawnCategoryRange(const CAxisGraph& graph) const {
    constexpr int64_t kOverrun = 2;
    const IndexRange shown = CXYRenderer::GetDrawnCategoryRange(graph);
    return {std::max(graph.nGetFirstVisibleCategory(), Saturate(shown.first - kOverrun)),
            std::min(graph.nGetLastVisibleCategory(), Saturate(shown.last + kOverrun))};
}

namespace {

// The room kept beyond the category axis' end is for the markers of its last points: a line on to a point past the
// bounds stops where the axis does, and does not run on across the value axis standing there and its numbers. Half
// the pen is left beyond it, so that the line's end at the last point is drawn whole.
void ClipToAxisEnd(const CAxisGraph& graph, const CPenRecord& pen) {
    const int32_t reserve = graph.axisLayout.endReserve;
    const auto room = SeriesClip(graph);
    if (!room || reserve <= 0 || !graph.CategoriesHorizontal() || !graph.CategoriesRunForward()) return;
    const int32_t end = room->right - reserve + (std::max(pen.width, 1) + 1) / 2;
    ClipToRect(graph.Painter(), {room->left, room->top, std::clamp(end, room->left, room->right), room->bottom});
}

}  // namespace

void CLineRenderer::Draw(CAxisGraph& graph) {
    if (IsArea()) ProtectAxisRelief(graph);
    std::vector<std::vector<MarkedValue>> marked;
    // Backwards, so that the first series lies on top.
    for (const int32_t series : CSeriesIterator(graph, nGetChartType(), Direction::Backward)) {
        if (bDrawsNothing(graph, series)) continue;
        const LineGeometry line = TraceSeries(graph, series);
        if (line.IsEmpty()) continue;
        const LineInk ink(graph, series, form_);
        const Point base = graph.GetPointPixel(0, 0, graph.ValueAxisOf(series));
        const CurveStyle curve = CurveOf(graph, ink.curve);
        {
            const PainterGroup clip(graph.Painter());
            ClipToAxisEnd(graph, ink.pen);
            for (const CPointList& piece : line.pieces) {
                IsArea() ? piece.vDrawFilled(graph.Painter(), ink.pen, ink.Fill(), base, curve)
                         : piece.vDrawCurve(graph.Painter(), ink.pen, curve);
                piece.vDrawStrandedPoints(graph.Painter(), ink.pen, ShownCategories(graph), curve);
            }
        }
        marked.push_back(DrawSeriesMarkers(graph, ink, line.points));
    }
    WriteValues(graph, marked);
}

CurveStyle CLineRenderer::CurveOf(const CAxisGraph& graph, CurveStyle curve) const {
    if (bRedrawAxesOverSeries(graph)) {
        const Point origin = graph.axisLayout.valueOrigin;
        curve.reliefAt = curve.valuesAlongY ? origin.x : origin.y;
        curve.reliefDepth = graph.nGetReliefDepth();
    }
    return curve;
}

bool CLineRenderer::bDrawLegendSymbol(CAxisGraph& graph, int32_t series, const Rect& rect) const {
    constexpr int32_t kLeastWidth = 4;
    const LineInk ink(graph, series, form_);
    CPenRecord pen = ChartPen(graph, ink.pen.colour, std::max(ink.pen.width, kLeastWidth), ink.pen.style);
    pen.alpha = ink.pen.alpha;
    const Point centre = pRectCentre(ToBox(rect));
    {
        const PainterGroup clip(graph.Painter(), rect);
        const Point from{rect.left, IsArea() ? rect.bottom : centre.y};
        const Point to{rect.right, IsArea() ? rect.top : centre.y};
        if (IsArea()) FillPolygon(graph.Painter(), ink.brush, WithoutLine(pen), {from, to, {rect.right, rect.bottom}});
        DrawLine(graph.Painter(), pen, from, to);
    }
    nDrawPointMarker(graph, {series, 1, centre}, {ChartPen(graph, pen.colour), ink.brush}, 3 * rect.Width() / 7);
    return true;
}

CPointInfo CLineRenderer::HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t seriesFilter) const {
    const auto category = VisibleCategoryAt(graph, cursor);
    if (!category) return {};
    // A point that the category bounds leave beyond the plot shows only by the line from it to its neighbour inside:
    // it is hit beside that line, and without that neighbour nothing of it is drawn.
    const auto inward = CategoryInward(graph, *category);
    const CurveStyle curve = CurveOf(graph, {.valuesAlongY = graph.CategoriesHorizontal()});

    CPointInfo nearest;
    double nearestLinear = 0;
    int32_t nearestDistance = INT32_MAX;
    for (const int32_t series : CSeriesIterator(graph, nGetChartType())) {
        const auto value = graph.bGetPointValue(series, *category);
        if (!value || (seriesFilter > 0 && series != seriesFilter)) continue;
        if (!IsWithinAxis(graph, graph.ValueAxisOf(series), *value, *value)) continue;
        const auto line = LineAt(graph, cursor, series, *category, *value, inward);
        if (!line || IsHiddenUnderTheAxis(graph, curve, cursor, series, *category, *value, IsArea())) continue;
        const int32_t distance = std::abs(line->pixel - cursor.along.y);
        if (distance >= nearestDistance) continue;
        nearestDistance = distance;
        nearestLinear = line->linear;
        nearest = ElementOf(series, *category, std::array{*value});
    }
    if (!nearest.IsElement()) return {};

    const Axis axis = graph.ValueAxisOf(nearest.series);
    const double tolerance = HitTolerance(graph, axis) * (graph.bIsTimeAxis() ? 2 : 1);
    const double distance = std::abs(nearestLinear - Linear(graph, axis, cursor.Value(axis)));
    return distance < tolerance ? nearest : CPointInfo{};
}

std::optional<Point> CLineRenderer::bGetCategoryPixel(CAxisGraph& graph, PixelQuery query, int32_t series,
                                                      int32_t point, CXError* error) const {
    auto pixel = CXYRenderer::bGetCategoryPixel(graph, query, series, point, error);
    if (!pixel) return std::nullopt;
    if (const auto value = graph.bGetPointValue(series, point)) {
        pixel->y = graph.nValueToPixelY(*value, graph.ValueAxisOf(series));
    } else if (query != PixelQuery::X) {
        return NoPosition(error);
    }
    return pixel;
}

bool bDrawsNothing(const CAxisGraph& graph, int32_t series) {
    return !graph.seriesList.bHasSeries(series) && !graph.ShowsSampleSeries();
}

bool bDrawsNoValuesIn(const CAxisGraph& graph, int32_t series, LineMode mode, int32_t first, int32_t last) {
    if (first <= last && graph.nNextPointWithValue(series, first, last) <= last) return false;
    return mode != LineMode::Zero ||
           graph.nNextPointWithValue(series, -kPointNumberLimit, kPointNumberLimit) > kPointNumberLimit;
}

Rect ShownCategories(const CAxisGraph& graph) {
    const Range shown = graph.Scale(Axis::Category).range;
    const Point from = graph.GetPointPixel(shown.minimum, 0, Axis::Value);
    const Point to = graph.GetPointPixel(shown.maximum, 0, Axis::Value);
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
}

int32_t nGetPointBudget(CAxisGraph& graph, int32_t series) {
    constexpr int32_t kLeastBudget = 3;  // both ends, and one point between them
    const MarkerShape shape = graph.nGetPointOption(series, kNoPoint);
    const bool hasMarkers = shape != MarkerShape::None && shape != MarkerShape::NotSet;
    const int32_t thickness =
        std::max({1, graph.nGetSeriesLineWidth(series), hasMarkers ? graph.nGetPointSize(series, kNoPoint) : 0});
    const Rect panel = PanelNearDrawing(graph);
    return std::max(kLeastBudget, std::min(panel.Width(), panel.Height()) / thickness);
}

}  // namespace qelmar
