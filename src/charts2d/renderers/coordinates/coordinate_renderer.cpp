/*
 * Gives charts with numeric X and Y their axis ranges, point positions, tooltip masks and
 * captions. Extent scans one component over the visible categories, and MeasureAxis builds on it
 * and keeps the X and primary Y ranges as a side effect. GetDataRange only hands these back, so
 * the axis has to be measured first. A PointCaptions reads the label settings of one series once
 * and then draws point by point.
 */
#include "charts2d/renderers/coordinates/coordinate_renderer.h"

#include "charts2d/renderers/series_values.h"
#include "presentation/text.h"
#include "runtime/text/placeholders.h"

namespace qelmar {

Range CCoordinateRenderer::GetValueRange(CAxisGraph& graph, Axis axis) {
    return RangeWithZero(MeasureAxis(graph, axis));
}

Range CCoordinateRenderer::GetDataRange(Axis axis) const {
    // The secondary axis has no stored range and gets a default one.
    return axis == Axis::Category ? xData_ : axis == Axis::Value ? yData_ : Range{};
}

std::optional<Point> CCoordinateRenderer::bGetCategoryPixel(CAxisGraph& graph, PixelQuery, int32_t rank, int32_t point,
                                                            CXError* error) const {
    // Caps a number beyond the limit at one past it, which is still outside.
    const int32_t series = std::min(graph.nGetNthUserSeries(rank), kSeriesNumberLimit + 1);
    const auto place = SeriesValues<2>(graph, series).At(point);
    if (!place) return NoPosition(error);
    return graph.GetPointPixel(place->front(), place->back(), graph.ValueAxisOf(series));
}

// The components of a point lie in neighbouring series, so the component is added to the number of
// the first, which also decides the value axis. Without a value axis all series of the type count.
// If no value is found the extent stays empty.
CValueRange CCoordinateRenderer::Extent(const CAxisGraph& graph, Component component,
                                        std::optional<Axis> valueAxis) const {
    const auto [first, last] = graph.VisibleCategories();
    CValueRange extent;
    for (const int32_t series : CSeriesIterator(graph, nGetChartType())) {
        if (valueAxis && graph.ValueAxisOf(series) != valueAxis) continue;
        const SeriesValues<1> values(graph, series + static_cast<int32_t>(component));
        for (int32_t point = values.NextFrom(first, last); point <= last; point = values.NextFrom(point + 1, last)) {
            if (const auto value = values.At(point)) extent.Widen(value->front());
        }
    }
    return extent;
}

CValueRange CCoordinateRenderer::MeasureAxis(const CAxisGraph& graph, Axis axis) {
    // X is shared, so it is measured over the series of both value axes; Y only over those on the
    // given axis.
    const CValueRange extent = axis == Axis::Category ? Extent(graph, Component::X) : Extent(graph, Component::Y, axis);
    if (axis == Axis::Category) xData_ = RangeWithZero(extent);
    if (axis == Axis::Value) yData_ = RangeWithZero(extent);
    return extent;
}

std::wstring CoordinateTooltipMask(const CGraph& graph, const CPointInfo& element, TextKind kind,
                                   std::wstring_view coordinates) {
    const std::wstring& name = graph.seriesList.Style(element.series).name;
    const std::wstring label = graph.pszGetCategoryLabel(element.point);
    // A mask set by the user replaces the whole text. Only series and category are filled in here,
    // and the placeholders for coordinates are left to the caller.
    if (const std::wstring& mask = graph.working.Text(kind); !mask.empty()) {
        return FillPlaceholders(mask, {{placeholder::kSeries, name}, {placeholder::kCategory, label}});
    }
    // An empty name or label adds no blank line.
    const auto line = [](const std::wstring& text) { return text.empty() ? text : L"\r\n" + text; };
    return std::wstring(coordinates) + line(name) + line(label);
}

// ---- PointCaptions

PointCaptions::PointCaptions(const CGraph& graph, int32_t series)
    : graph_(graph),
      showsValue_(graph.nGetSeriesLabelOption(series, LabelPart::Value)),
      showsLabel_(graph.nGetSeriesLabelOption(series, LabelPart::Category)),
      font_(pSelectFont(graph, FontRole::Values)),
      format_(graph, TextKind::ValueMask) {}

void PointCaptions::Draw(int32_t point, double value, Point centre, Size room) const {
    if (!showsValue_ && !showsLabel_) return;
    // A part that is switched off becomes an empty line, so label and value keep their order.
    const std::wstring lines[] = {showsLabel_ ? graph_.pszGetCategoryLabel(point) : L"",
                                  showsValue_ ? format_.Format(value) : L""};
    const Size block = MeasureTextLines(font_, font_, lines[0], lines[1]);
    // Both lines are drawn or neither: a block that is too wide or too high is dropped whole.
    if (block.width > room.width || block.height > room.height) return;

    // Centres the block on the point: one 24 high around 100 starts at 88.
    int32_t top = centre.y - block.height / 2;
    for (const std::wstring& line : lines) {
        // An empty line leaves the top where it is, so a value without a label takes the first
        // place.
        if (line.empty()) continue;
        top += DrawTextInRect(graph_, font_, line, {centre.x - font_.Measure(line).width / 2, top}).height;
    }
}

}  // namespace qelmar
