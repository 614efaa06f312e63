#include "host/functions/axes.h"

#include "model/time_axis.h"
#include "model/time_masks.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar::functions {
namespace {

// Whether a date or a time alone counts as a moment.
enum class Digits { AreNumbers, AreMoments };

std::optional<TimeBound> TimeBoundOf(const CDynamicValue& value, Digits digits) {
    if (const auto duration = value.AsDuration()) return *duration;
    if (value.Type() != ValueType::DateTime && digits == Digits::AreNumbers) return std::nullopt;
    if (const auto moment = value.AsDateTime()) return *moment;
    return std::nullopt;
}

// 0 unless the chart has a time axis.
double AxisValueOf(CGraph& chart, const TimeBound& bound) {
    const CTimeAxis* axis = chart.bIsTimeAxis() ? chart.pGetTimeAxis() : nullptr;
    if (!axis) return 0;
    const auto* moment = std::get_if<CXDateTime>(&bound);
    return moment ? axis->dDateTimeToValue(*moment) : CTimeAxis::dDurationToValue(std::get<int64_t>(bound));
}

// These two answer what they have set in the axis' own values; 0 for what is no number.
double SetMinimum(CGraph& chart, const CDynamicValue& minimum) {
    if (const auto bound = TimeBoundOf(minimum, Digits::AreNumbers)) {
        return AxisValueOf(chart, chart.stored.timeMinimum = *bound);
    }
    const auto real = minimum.ToReal();
    if (real) chart.SetAxis1Minimum(*real);
    return real.value_or(0);
}

Range SetBounds(CGraph& chart, const CDynamicValue& minimum, const CDynamicValue& maximum, Axis axis, Digits digits) {
    if (axis == Axis::Category && minimum.Type() == maximum.Type()) {
        const auto from = TimeBoundOf(minimum, digits), to = TimeBoundOf(maximum, digits);
        if (from && to) {
            return {AxisValueOf(chart, chart.stored.timeMinimum = *from),
                    AxisValueOf(chart, chart.stored.timeMaximum = *to)};
        }
    }
    const auto from = minimum.ToReal(), to = maximum.ToReal();
    if (!from || !to) return {};
    chart.SetAxisBounds(*from, *to, axis);
    return {*from, *to};
}

// Bounds in the wrong order are refused before anything changes, dates and durations as well as numbers.
bool RefusesOrder(CGraph& chart, const CDynamicValue& minimum, const CDynamicValue& maximum, Axis axis, Digits digits) {
    bool ordered = true;
    const auto from = TimeBoundOf(minimum, digits), to = TimeBoundOf(maximum, digits);
    if (axis == Axis::Category && minimum.Type() == maximum.Type() && from && to) {
        ordered = !(*to < *from);
    } else if (const auto low = minimum.ToReal(), high = maximum.ToReal(); low && high) {
        ordered = *low <= *high;
    }
    if (!ordered) chart.status = Status::OutOfRange;
    return !ordered;
}

TextKind TitleOf(Axis axis) {
    switch (axis) {
        case Axis::Value: return TextKind::ValueAxisTitle;
        case Axis::Secondary: return TextKind::SecondaryAxisTitle;
        case Axis::Depth: return TextKind::DepthAxisTitle;
        default: return TextKind::CategoryAxisTitle;
    }
}

}  // namespace

void AxisMinimum(CGraph& chart, const CDynamicValue& minimum) {
    chart.ClearSavedAxisRange(Axis::Category);
    SetMinimum(chart, minimum);
    chart.ClearSavedZoomRanges();
}

void AxisBounds(CGraph& chart, const CDynamicValue& minimum, const CDynamicValue& maximum, Axis axis) {
    if (RefusesOrder(chart, minimum, maximum, axis, Digits::AreMoments)) return;
    chart.ClearSavedAxisRange(axis);
    SetBounds(chart, minimum, maximum, axis, Digits::AreMoments);
    chart.ClearSavedZoomRanges();
}

void AxisMinimumByDate(CGraph& chart, const CDynamicValue& minimum) {
    chart.SaveZoomRanges();
    const double from = SetMinimum(chart, minimum);
    if (!chart.rangeListener) return;
    range_listener::SetXRange(chart.rangeListener, from, chart.GetAxisRange(Axis::Category).value_or(Range()).maximum);
}

void AxisBoundsByDate(CGraph& chart, const CDynamicValue& minimum, const CDynamicValue& maximum, Axis axis) {
    if (RefusesOrder(chart, minimum, maximum, axis, Digits::AreNumbers)) return;
    chart.SaveZoomRanges();
    const auto [from, to] = SetBounds(chart, minimum, maximum, axis, Digits::AreNumbers);
    if (!chart.rangeListener) return;
    if (axis == Axis::Category) range_listener::SetXRange(chart.rangeListener, from, to);
    if (axis == Axis::Value) range_listener::SetYRange(chart.rangeListener, from, to);
}

void ZoomAxisBounds(CGraph& chart, const CDynamicValue& minimum, const CDynamicValue& maximum, Axis axis) {
    if (RefusesOrder(chart, minimum, maximum, axis, Digits::AreMoments)) return;
    chart.SaveAxisRange(axis);
    SetBounds(chart, minimum, maximum, axis, Digits::AreMoments);
    chart.ClearSavedZoomRanges();
}

void RestoreAxisBounds(CGraph& chart, Axis axis) { chart.RestoreAxisRange(axis); }

void GridLines(CGraph& chart, bool on, int32_t horizontal) {
    (horizontal != 0 ? chart.stored.axes.yGrid : chart.stored.axes.xGrid) = on;
}

void AxisTitle(CGraph& chart, std::wstring_view text, Axis axis) { chart.stored.Text(TitleOf(axis)) = text; }

void AxisStep(CGraph& chart, double step, Axis axis) { chart.SetAxisStep(axis, step); }

void AxisOrientation(CGraph& chart, int32_t categoriesHorizontal, int32_t horizontalDirection,
                     int32_t verticalDirection) {
    chart.SetAxisOrientation(categoriesHorizontal, horizontalDirection, verticalDirection);
}

void SetAxisDisplay(CGraph& chart, Axis axis, AxisDisplay display) {
    if (axis == Axis::Value) chart.stored.axes.valueAxisDisplay = display;
    if (axis == Axis::Category) chart.stored.axes.categoryAxisDisplay = display;
}

void AxisCrossing(CGraph& chart, Axis axis, int32_t crossing) {
    (axis == Axis::Category ? chart.stored.axes.categoryAxisCrossing : chart.stored.axes.valueAxisCrossing) = crossing;
}

// Here the third axis of the chart has the number that is elsewhere the secondary one's.
void SpatialAxisFlags(CGraph& chart, Axis axis, uint32_t gridBits) {
    if (axis == Axis::Category) chart.stored.axes.floorGrid = gridBits;
    if (axis == Axis::Value) chart.stored.axes.backWallGrid = gridBits;
    if (axis == Axis::Secondary) chart.stored.axes.sideWallGrid = gridBits;
}

void AddAxisLabel(CGraph& chart, Axis axis, double value, std::wstring_view text) {
    chart.stored.axisLabels.vAdd(axis, value, text);
}

void AddXAxisLabel(CGraph& chart, int32_t position, std::wstring_view text) {
    AddAxisLabel(chart, Axis::Category, position, text);
}

void AddYAxisLabel(CGraph& chart, int32_t position, std::wstring_view text) {
    AddAxisLabel(chart, Axis::Value, position, text);
}

void RemoveAxisLabels(CGraph& chart, int32_t axis) {
    CAxisLabels& labels = chart.stored.axisLabels;
    axis == kEveryAxis ? labels.vClearAll() : labels.vClearAxis(static_cast<Axis>(axis));
}

void RemoveAxisLabel(CGraph& chart, Axis axis, double value) { chart.stored.axisLabels.vRemove(axis, value); }

void TimeAxisUnits(CGraph& chart, int32_t typed, TimeUnit largestUnit) {
    chart.stored.chart.timeLabelRows = typed;
    chart.stored.chart.largestTimeUnit = largestUnit;
    chart.stored.chart.largestTimeUnitGiven = true;
}

void TimeUnitMask(CGraph& chart, TimeUnit unit, std::wstring_view mask) {
    chart.stored.Text(nTimeUnitMaskField(unit)) = mask;
}

void TimeStep(CGraph& chart, int64_t milliseconds) { chart.stored.chart.timeStep = Saturate(milliseconds); }

void BarTimeOption(CGraph& chart, Grouping grouping) { chart.stored.chart.barGrouping = grouping; }

}  // namespace qelmar::functions
