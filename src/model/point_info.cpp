/*
 * Answers what a chart shows at a pixel, or at the pixel tested last, one property at a time. Both
 * readers first check that the chart offers the property, then copy it out of graph.hover, which
 * FindElementAt fills. A read at a new pixel thus also changes what the next read of the current
 * element returns.
 */
#include "model/point_info.h"

#include "model/graph.h"
#include "runtime/errors/error.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

int32_t ValueIndex(PointProperty property) {
    return static_cast<int32_t>(property) - static_cast<int32_t>(PointProperty::Value1);
}

bool HasProperty(const CGraph& graph, PointProperty property) {
    using enum PointProperty;
    switch (property) {
        case Series:
        case Point:
        case Value1: return true;
        case Value2:
        case Value3:
        // With two values per point, Value2 (1 < 2) passes and Value3 (2 < 2) is refused, unless
        // the points belong to the series.
        case Value4: return ValueIndex(property) < graph.nGetValuesPerPoint() || graph.bPointsBelongToSeries();
        case Text: return graph.Type() == ChartType::MultiLevelPie;
    }
    return false;
}

bool Refuse(CXError* error, Status status) {
    if (error) error->vSetError(status);
    return false;
}

bool bCheckProperty(CGraph& graph, PointProperty property, CXError* error) {
    if (graph.pGetDirect3DGraph()) return Refuse(error, Status::NoPointInfo);
    return HasProperty(graph, property) || Refuse(error, Status::NotSupported);
}

void StoreProperty(const CPointInfo& element, PointProperty property, CDynamicValue& out) {
    switch (property) {
        case PointProperty::Series: return out.SetInteger(element.series);
        case PointProperty::Point: return out.SetInteger(element.point);
        case PointProperty::Text: return out.SetText(element.text);
        default:
            // Only a property that passed bCheckProperty may get here, since any other number
            // would index outside the four values.
            if (const double value = element.values[ValueIndex(property)]; !IsMissing(value)) out.SetReal(value);
    }
}

}  // namespace

const CPointInfo& FindElementAt(CGraph& graph, Point pixel, int32_t seriesFilter) {
    graph.hover.element = graph.HitTest(pixel, seriesFilter);
    graph.hover.pixel = pixel;
    return graph.hover.element;
}

bool bReadPointProperty(CGraph& graph, Point pixel, PointProperty property, CDynamicValue& out, CXError* error) {
    if (!bCheckProperty(graph, property, error)) return false;
    // An empty hover.pixel equals no pixel, so the first read runs the hit test; repeated reads at
    // one pixel reuse its answer.
    StoreProperty(graph.hover.pixel == pixel ? graph.hover.element : FindElementAt(graph, pixel), property, out);
    return true;
}

bool bReadCurrentProperty(CGraph& graph, PointProperty property, CDynamicValue& out, CXError* error) {
    if (!bCheckProperty(graph, property, error)) return false;
    if (!graph.hover.pixel) return Refuse(error, Status::NoElementAtPosition);
    StoreProperty(graph.hover.element, property, out);
    return true;
}

}  // namespace qelmar
