/*
 * Sets a chart's axis ranges, and its axis titles, grids, labels and time units. The range
 * functions follow one course: Refuses checks the arguments and sets the chart's status, then
 * saved ranges are cleared or saved, and SetMinimum or SetBounds writes the new range. The two
 * ByDate functions also tell the chart's range listener, if there is one. Time bounds are stored
 * as durations or moments, and are turned into axis numbers for the answer alone. The other
 * functions write the stored settings directly or pass the request to the chart.
 */
#include "host/functions/axes.h"

#include "model/time_axis.h"
#include "model/time_masks.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar::functions {
namespace {

// A duration, or a moment: a date at its midnight, a time of day, or both.
std::optional<TimeBound> TimeBoundOf(const CDynamicValue& value) {
    // The duration is tried first. A value that is neither a duration nor a moment gives nothing,
    // and callers then try it as a number.
    if (const auto duration = value.AsDuration()) return *duration;
    return value.AsDateTime();
}

// Two bounds of the same kind of time, which only the category axis takes.
std::optional<std::pair<TimeBound, TimeBound>> TimeBoundsOf(const CDynamicValue& minimum, const CDynamicValue& maximum,
                                                            Axis axis) {
    const auto from = TimeBoundOf(minimum), to = TimeBoundOf(maximum);
    // The index tells which kind the variant holds, so a duration paired with a date is turned
    // down here.
    if (axis != Axis::Category || !from || !to || from->index() != to->index()) return std::nullopt;
    return std::pair(*from, *to);
}

// 0 unless the chart has a time axis.
double AxisValueOf(CGraph& chart, const TimeBound& bound) {
    const CTimeAxis* axis = chart.bIsTimeAxis() ? chart.pGetTimeAxis() : nullptr;
    if (!axis) return 0;
    // A null result means that the bound holds a duration, so the std::get that follows cannot
    // throw.
    const auto* moment = std::get_if<CXDateTime>(&bound);
    return moment ? axis->dDateTimeToValue(*moment) : CTimeAxis::dDurationToValue(std::get<int64_t>(bound));
}

// A bound that is neither a time nor a number, or bounds in the wrong order, are refused before anything changes.
bool Refuses(CGraph& chart, const CDynamicValue& minimum) {
    // With a single bound there is no order to check, just whether it can be read.
    const bool readable = TimeBoundOf(minimum) || minimum.ToReal();
    if (!readable) chart.status = Status::OutOfRange;
    return !readable;
}

bool Refuses(CGraph& chart, const CDynamicValue& minimum, const CDynamicValue& maximum, Axis axis) {
    bool ordered = false;
    if (const auto times = TimeBoundsOf(minimum, maximum, axis)) {
        // Equal bounds pass. Both hold the same kind of time, so the comparison is between the
        // times themselves.
        ordered = !(times->second < times->first);
    } else if (const auto low = minimum.ToReal(), high = maximum.ToReal(); low && high) {
        // Plain numbers are taken just for axes numbered from Value to Depth. From 5 to 5 passes,
        // from 6 to 5 does not, and a NaN fails the comparison and is refused too.
        ordered = *low <= *high && axis >= Axis::Value && axis <= Axis::Depth;
    }
    if (!ordered) chart.status = Status::OutOfRange;
    return !ordered;
}

// These two answer what they have set in the axis' own values.
double SetMinimum(CGraph& chart, const CDynamicValue& minimum) {
    // The assignment stores the bound and yields it for the conversion. It is stored even when the
    // chart has no time axis, and the answer is then 0.
    if (const auto bound = TimeBoundOf(minimum)) return AxisValueOf(chart, chart.stored.timeMinimum = *bound);
    // Refuses has already made sure of a number here, so the 0 is not reached after that check.
    const double real = minimum.ToReal().value_or(0);
    chart.SetAxis1Minimum(real);
    return real;
}

// Relies on Refuses having passed for the same arguments; it does not check them again.
Range SetBounds(CGraph& chart, const CDynamicValue& minimum, const CDynamicValue& maximum, Axis axis) {
    if (const auto times = TimeBoundsOf(minimum, maximum, axis)) {
        return {AxisValueOf(chart, chart.stored.timeMinimum = times->first),
                AxisValueOf(chart, chart.stored.timeMaximum = times->second)};
    }
    const double from = minimum.ToReal().value_or(0), to = maximum.ToReal().value_or(0);
    chart.SetAxisBounds(from, to, axis);
    return {from, to};
}

// Any axis not named here falls to the category axis' title.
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
    if (Refuses(chart, minimum)) return;
    // The new minimum replaces the range saved earlier, so that one is dropped and cannot be
    // restored over it.
    chart.ClearSavedAxisRange(Axis::Category);
    SetMinimum(chart, minimum);
    chart.ClearSavedZoomRanges();
}

void AxisBounds(CGraph& chart, const CDynamicValue& minimum, const CDynamicValue& maximum, Axis axis) {
    if (Refuses(chart, minimum, maximum, axis)) return;
    chart.ClearSavedAxisRange(axis);
    SetBounds(chart, minimum, maximum, axis);
    chart.ClearSavedZoomRanges();
}

void AxisMinimumByDate(CGraph& chart, const CDynamicValue& minimum) {
    if (Refuses(chart, minimum)) return;
    // Saved before the new minimum is written; afterwards it would be too late to keep the old
    // ranges.
    chart.SaveZoomRanges();
    const double from = SetMinimum(chart, minimum);
    if (!chart.rangeListener) return;
    // Just the minimum was given, so the listener gets the axis' present maximum with it, or that
    // of a default Range if the axis has none.
    range_listener::SetXRange(chart.rangeListener, from, chart.GetAxisRange(Axis::Category).value_or(Range()).maximum);
}

void AxisBoundsByDate(CGraph& chart, const CDynamicValue& minimum, const CDynamicValue& maximum, Axis axis) {
    if (Refuses(chart, minimum, maximum, axis)) return;
    chart.SaveZoomRanges();
    const auto [from, to] = SetBounds(chart, minimum, maximum, axis);
    if (!chart.rangeListener) return;
    // The listener hears of the category axis as X and of the value axis as Y; a change to another
    // axis is stored without telling it.
    if (axis == Axis::Category) range_listener::SetXRange(chart.rangeListener, from, to);
    if (axis == Axis::Value) range_listener::SetYRange(chart.rangeListener, from, to);
}

// Keeps the axis' range before it writes the new one, which is what lets RestoreAxisBounds undo
// the zoom. AxisBounds clears it instead.
void ZoomAxisBounds(CGraph& chart, const CDynamicValue& minimum, const CDynamicValue& maximum, Axis axis) {
    if (Refuses(chart, minimum, maximum, axis)) return;
    chart.SaveAxisRange(axis);
    SetBounds(chart, minimum, maximum, axis);
    chart.ClearSavedZoomRanges();
}

void RestoreAxisBounds(CGraph& chart, Axis axis) { chart.RestoreAxisRange(axis); }

// Any number but 0 means the horizontal lines, which belong to the y grid.
void GridLines(CGraph& chart, bool on, int32_t horizontal) {
    (horizontal != 0 ? chart.stored.axes.yGrid : chart.stored.axes.xGrid) = on;
}

void AxisTitle(CGraph& chart, std::wstring_view text, Axis axis) { chart.stored.Text(TitleOf(axis)) = text; }

void AxisStep(CGraph& chart, double step, Axis axis) { chart.SetAxisStep(axis, step); }

void AxisOrientation(CGraph& chart, int32_t categoriesHorizontal, int32_t horizontalDirection,
                     int32_t verticalDirection) {
    chart.SetAxisOrientation(categoriesHorizontal, horizontalDirection, verticalDirection);
}

// An axis other than these two is ignored.
void SetAxisDisplay(CGraph& chart, Axis axis, AxisDisplay display) {
    if (axis == Axis::Value) chart.stored.axes.valueAxisDisplay = display;
    if (axis == Axis::Category) chart.stored.axes.categoryAxisDisplay = display;
}

// Any axis but the category one sets the value axis' crossing.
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

// The whole-number position widens to double without loss, so RemoveAxisLabel finds the label
// under the same number.
void AddXAxisLabel(CGraph& chart, int32_t position, std::wstring_view text) {
    AddAxisLabel(chart, Axis::Category, position, text);
}

void AddYAxisLabel(CGraph& chart, int32_t position, std::wstring_view text) {
    AddAxisLabel(chart, Axis::Value, position, text);
}

void RemoveAxisLabels(CGraph& chart, int32_t axis) {
    CAxisLabels& labels = chart.stored.axisLabels;
    // Compared as a plain number before the cast, since kEveryAxis asks for all the axes and not
    // for one.
    axis == kEveryAxis ? labels.vClearAll() : labels.vClearAxis(static_cast<Axis>(axis));
}

void RemoveAxisLabel(CGraph& chart, Axis axis, double value) { chart.stored.axisLabels.vRemove(axis, value); }

void TimeAxisUnits(CGraph& chart, int32_t typed, TimeUnit largestUnit) {
    chart.stored.chart.timeLabelRows = typed;
    chart.stored.chart.largestTimeUnit = largestUnit;
    // Marks the unit as chosen by the caller, which the unit's value alone could not show.
    chart.stored.chart.largestTimeUnitGiven = true;
}

void TimeUnitMask(CGraph& chart, TimeUnit unit, std::wstring_view mask) {
    chart.stored.Text(nTimeUnitMaskField(unit)) = mask;
}

// Held in 32 bits, so long steps are cut: 30 days are 2592000000 milliseconds and are stored as
// 2147483647.
void TimeStep(CGraph& chart, int64_t milliseconds) { chart.stored.chart.timeStep = Saturate(milliseconds); }

void BarTimeOption(CGraph& chart, Grouping grouping) { chart.stored.chart.barGrouping = grouping; }

}  // namespace qelmar::functions
