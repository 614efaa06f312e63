#include "charts2d/renderers/range_renderer.h"

#include <algorithm>

#include "charts2d/axis/axis_ticks.h"
#include "charts2d/axis/strips.h"
#include "charts2d/renderers/series_values.h"
#include "model/number_format.h"
#include "presentation/text.h"
#include "runtime/errors/messages.h"
#include "runtime/text/placeholders.h"

namespace qelmar {
namespace {

struct RangeEnd {
    double value;
    Point pixel;
};

struct MarkedRange {
    int32_t category;
    RangeEnd start;
    RangeEnd end;
};

struct Band {
    CPointList starts;
    CPointList ends;
};

// What is drawn for one series.
struct RangeGeometry {
    std::vector<Band> pieces = std::vector<Band>(1);
    std::vector<MarkedRange> ranges;

    bool IsEmpty() const {
        return ranges.empty() && std::ranges::all_of(pieces, [](const Band& band) { return band.starts.IsEmpty(); });
    }
};

RangeGeometry TraceSeries(CAxisGraph& graph, int32_t series) {
    const auto [first, last] = CategoriesNearDrawing(graph, graph.axisLayout.drawn);
    const SeriesValues<2> values(graph, series);
    const Axis axis = graph.ValueAxisOf(series);
    const auto mode = graph.nGetSeriesLineMode(series);

    RangeGeometry geometry;
    if (bDrawsNoValuesIn(graph, series, mode, first, last)) return geometry;
    for (const auto& at : graph.pNewCategoryIterator(series, first, last, nGetPointBudget(graph, series))) {
        const auto x = graph.CategoryX(at.Category());
        if (!x) continue;
        const auto ends = values.At(at.Category());
        Band& band = geometry.pieces.back();
        if (ends || mode == LineMode::Zero) {
            const auto [start, end] = ends.value_or(std::array{0.0, 0.0});
            const MarkedRange range{at.Category(),
                                    {start, graph.GetPointPixel(*x, start, axis)},
                                    {end, graph.GetPointPixel(*x, end, axis)}};
            band.starts.vAdd(range.start.pixel);
            band.ends.vAdd(range.end.pixel);
            geometry.ranges.push_back(range);
        } else if (mode == LineMode::Break && !band.starts.IsEmpty()) {
            geometry.pieces.emplace_back();
        }
    }
    return geometry;
}

// The label of the greater end goes above its marker and the other below, so that neither lies on the band. A number
// that would run into one written before it, of this series or of one drawn before, is left out.
void DrawRangeMarkers(CAxisGraph& graph, int32_t series, const LineInk& ink, std::span<const MarkedRange> ranges,
                      LabelBoxes& taken) {
    if (ranges.empty()) return;
    const ChartFont font = pSelectFont(graph, FontRole::Values);
    const CNumberFormat format(graph, TextKind::ValueMask);
    TextsWritten written;
    for (const MarkedRange& range : ranges) {
        const MarkerInk marker = ink.Marker(range.category);
        const auto draw = [&](const RangeEnd& end, bool isGreater) {
            DrawPointValueLabel(
                graph, {series, range.category, end.pixel}, marker, end.value,
                {.font = font, .format = format, .aboveMarker = isGreater, .written = &written, .taken = &taken});
        };
        const bool falls = range.start.value > range.end.value;
        draw(range.start, falls);
        draw(range.end, !falls);
    }
}

}  // namespace

void CRangeRenderer::Draw(CAxisGraph& graph) {
    ProtectAxisRelief(graph);
    LabelBoxes taken;
    // Backwards, so that the first series lies on top.
    for (const int32_t series : CSeriesIterator(graph, nGetChartType(), Direction::Backward)) {
        if (bDrawsNothing(graph, series)) continue;
        const RangeGeometry geometry = TraceSeries(graph, series);
        if (geometry.IsEmpty()) continue;
        const LineInk ink(graph, series, Form::Area);
        const CurveStyle curve = CurveOf(graph, ink.curve);
        for (const Band& band : geometry.pieces) {
            vDrawAreaBetweenCurves(graph.Painter(), band.starts, band.ends, ink.pen, ink.Fill(), curve);
            // Of a band that runs on beyond the plot, a range that the bounds leave alone on its edge shows by its
            // ends' dots alone: the axis line is drawn over the band's end there.
            for (const CPointList* ends : {&band.starts, &band.ends})
                ends->vDrawStrandedPoints(graph.Painter(), ink.pen, ShownCategories(graph), curve);
        }
        DrawRangeMarkers(graph, series, ink, geometry.ranges, taken);
    }
}

CPointInfo CRangeRenderer::HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t) const {
    const auto category = VisibleCategoryAt(graph, cursor);
    if (!category) return {};

    CPointInfo nearest;
    double nearestDistance = HUGE_VAL;
    for (const int32_t series : CSeriesIterator(graph, nGetChartType())) {
        const auto ends = SeriesValues<2>(graph, series).At(*category);
        // However far from its band the mouse may be, a range that the value bounds leave wholly out is not drawn.
        if (!ends || !IsWithinAxis(graph, graph.ValueAxisOf(series), ends->front(), ends->back())) continue;
        const auto pixelOf = [&](double value) { return graph.nValueToPixelY(value, graph.ValueAxisOf(series)); };
        const double distance = DistanceFromSpan(cursor.along.y, pixelOf(ends->front()), pixelOf(ends->back()));
        if (distance >= nearestDistance) continue;
        nearestDistance = distance;
        nearest = ElementOf(series, *category, *ends);
    }
    return nearest;
}

std::wstring CRangeRenderer::GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const {
    const std::wstring& name = graph.seriesList.Style(element.series).name;
    std::wstring mask = OwnTooltipMask(graph, element, TextKind::RangeTooltip);
    if (mask.empty()) {
        mask = MessageText(message::kRangeTooltip, {name.empty() ? name : name + L" = "});
    } else {
        const std::wstring label = graph.bIsTimeAxis() ? L"" : graph.pszGetCategoryLabel(element.point);
        mask = FillPlaceholders(mask, {{placeholder::kSeries, name}, {placeholder::kCategory, label}});
    }

    const CNumberFormat format(graph, TextKind::ValueMask);
    return FillPlaceholders(mask, {{placeholder::kStart, NumberText(format, element.values[0])},
                                   {placeholder::kEnd, NumberText(format, element.values[1])}});
}

}  // namespace qelmar
