// What the control asks of the last layout: axes for its zoom, rectangles and elements for its mouse.

#include <algorithm>

#include "host/chart_operations/operations.h"
#include "presentation/point_query.h"
#include "runtime/errors/error.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

// A reversed pair is ignored and the bounds stay as they were. So is a NaN, because a comparison
// with it is false. Equal bounds are passed on.
void SetAxisBounds(CGraph& graph, double minimum, double maximum, Axis axis) {
    if (minimum <= maximum) graph.SetAxisBounds(minimum, maximum, axis);
}

// Either pointer may be null when only one end is wanted. Without a range nothing is written, so
// the caller's variables keep what they held.
template <auto GetRange, Axis Which>
constexpr auto kRange = OnGraph([](CGraph& graph, double* minimum, double* maximum) {
    const std::optional<Range> range = (graph.*GetRange)(Which);
    if (range && minimum) *minimum = range->minimum;
    if (range && maximum) *maximum = range->maximum;
});

// The lambda returns by value, so the answer does not refer into the range that GetDataRange
// handed back.
template <Axis Which, auto End>
constexpr auto kDataBound = OnGraph([](CGraph& graph) { return graph.GetDataRange(Which).*End; });

template <Axis Which>
constexpr auto kStep = OnGraph([](CGraph& graph) { return graph.dGetStep(Which); });

template <auto Which>
constexpr auto kRect = OnGraph([](CGraph& graph, Rect* out) {
    if (out) *out = graph.layout.*Which;
});

bool GetAxisCoordinate(CGraph& graph, Axis axis, int32_t series, int32_t point, DynamicValueRecord* out,
                       ErrorRecord* hostError) {
    // The error is gathered locally and copied out only when it is set, so the host's record is
    // left alone on success. `out` is likewise written only when there is a pixel, which is also
    // what the answer tells.
    CXError error;
    const std::optional<int32_t> pixel = graph.nGetAxisCoordinate(axis, false, series, point, &error);
    if (hostError && error.bIsSet()) error_record::vCopyFrom(hostError, &error);
    if (pixel && out) CDynamicValue::Of(*out).SetInteger(*pixel);
    return pixel.has_value();
}

// Works in two ways: with kFindZone and a point it looks for the zone under that point, otherwise
// it answers the rectangle of the zone asked for by number. Without a graph, for an owner, or
// without `out`, it answers kNoZone and writes nothing.
int32_t HitZone(CGraphInterface& self, const Point* point, Rect* out, int32_t zone) {
    const CGraph* graph = self.pGetGraph();
    if (!graph || self.IsOwner() || !out) return chart::kNoZone;

    const auto& zones = graph->layout.zones;
    if (zone == chart::kFindZone && point) {
        // Where zones overlap, the first in order wins. If none contains the point, `found` is the
        // end, so the answer is the number of zones and `out` becomes a default rectangle.
        const auto found = std::ranges::find_if(zones, [&](const Rect& rect) { return rect.Contains(*point); });
        *out = found == zones.end() ? Rect() : *found;
        return static_cast<int32_t>(found - zones.begin());
    }
    // The number comes from the caller and is checked before it is used as an index. A number out
    // of range leaves `out` unchanged.
    if (zone < 0 || zone >= chart::kNoZone) return chart::kNoZone;
    *out = zones[zone];
    return zone;
}

// The default for `series` lets one lambda serve both operations at the end of the table:
// bGetPointInfo, which accepts any series, and bGetPointInfoMasked, which passes its own. A null
// record answers false before the graph is searched.
constexpr auto kPointInfo =
    OnGraph([](CGraph& graph, int32_t x, int32_t y, CPointInfoRecord* record, int32_t series = kAnySeries) {
        return record && bGetPointInfoAt(graph, {ClampPixel(x), ClampPixel(y)}, *record, series);
    });

}  // namespace

// X, Y and Z in the operation names stand for the category, value and depth axes, and the
// templates above are instantiated once for each. HitZone is added without OnGraph because it
// takes the interface itself: it has to ask IsOwner and fetches the graph on its own.
void AddAxisOperations(ChartTable& table) {
    table.Add(chart::SetAxisBounds, OnGraph(Function<&SetAxisBounds>))
        .Add(chart::ResetAxisBounds, Forward<&CGraph::ResetAxisBounds>)
        .Add(chart::bRendererUsesTimeAxis, Forward<&CGraph::bRendererUsesTimeAxis>)
        .Add(chart::dGetDataMinX, kDataBound<Axis::Category, &Range::minimum>)
        .Add(chart::dGetDataMaxX, kDataBound<Axis::Category, &Range::maximum>)
        .Add(chart::dGetDataMinY, kDataBound<Axis::Value, &Range::minimum>)
        .Add(chart::dGetDataMaxY, kDataBound<Axis::Value, &Range::maximum>)
        .Add(chart::dPixelToValueX, Forward<&CGraph::dPixelToValueX>)
        .Add(chart::dPixelToValueY, Forward<&CGraph::dPixelToValueY>)
        .Add(chart::nValueToPixelX, Forward<&CGraph::nValueToPixelX, -1>)
        .Add(chart::nValueToPixelY, Forward<&CGraph::nValueToPixelY, -1>)
        .Add(chart::GetAxisRangeX, kRange<&CGraph::GetAxisRange, Axis::Category>)
        .Add(chart::GetAxisRangeY, kRange<&CGraph::GetAxisRange, Axis::Value>)
        .Add(chart::GetAxisRangeZ, kRange<&CGraph::GetAxisRange, Axis::Depth>)
        .Add(chart::GetSavedZoomRangeX, kRange<&CGraph::GetSavedZoomRange, Axis::Category>)
        .Add(chart::GetSavedZoomRangeY, kRange<&CGraph::GetSavedZoomRange, Axis::Value>)
        .Add(chart::SaveZoomRanges, Forward<&CGraph::SaveZoomRanges>)
        .Add(chart::ClearSavedZoomRanges, Forward<&CGraph::ClearSavedZoomRanges>)
        .Add(chart::dGetStepX, kStep<Axis::Category>)
        .Add(chart::dGetStepY, kStep<Axis::Value>)
        .Add(chart::dGetStepSecondary, kStep<Axis::Secondary>)
        .Add(chart::SetStripsOnLeft, Write<&CGraph::stripsOnLeft>)
        .Add(chart::bGetStripsOnLeft, Read<&CGraph::stripsOnLeft>)
        .Add(chart::bGetAxisCoordinate, OnGraph(Function<&GetAxisCoordinate>))
        .Add(chart::nHitZone, Function<&HitZone>)
        .Add(chart::GetTitleRect, kRect<&GraphLayout::title>)
        .Add(chart::GetLegendRect, kRect<&GraphLayout::legend>)
        .Add(chart::GetFrameRect, kRect<&GraphLayout::frame>)
        .Add(chart::bGetPointInfo, kPointInfo)
        .Add(chart::bGetPointInfoMasked, kPointInfo);
}

}  // namespace qelmar
