// The bounds and steps that a program or the control's zoom gives the axes.
#include "model/graph.h"

namespace qelmar {
namespace {

// A step of this value is automatic too, but never ten times its base.
constexpr double kRestrictedStep = -1;

// The test relies on Value being the lowest enumerator and Depth the highest, so a number cast to
// Axis from outside that span is refused.
bool IsKnownAxis(Axis axis) { return axis >= Axis::Value && axis <= Axis::Depth; }

// The fields of one axis, which the records keep under different names. Only the category axis has two flags.
struct AxisFields {
    // Pointers to members name the fields without tying them to one graph: the setters apply them
    // to the stored settings, nGetStepOption to the working ones.
    CAxesRecord CGraphParameters::*record;
    Bool CAxesRecord::*minimumFixed;
    Bool CAxesRecord::*maximumFixed;
    double CAxesRecord::*minimum;
    double CAxesRecord::*maximum;
    Bool CAxesRecord::*stepAutomatic;
    double CAxesRecord::*step;
};

// The secondary axis uses the same y fields as the value axis, but in a record of its own. Any
// axis that is neither Category nor Depth ends at the y fields, so setters check IsKnownAxis
// first.
AxisFields FieldsOf(Axis axis) {
    using R = CAxesRecord;
    const auto record = axis == Axis::Secondary ? &CGraphParameters::secondaryAxes : &CGraphParameters::axes;
    if (axis == Axis::Category) {
        return {record,       &R::xMinimumFixed,  &R::xMaximumFixed, &R::xMinimum,
                &R::xMaximum, &R::xStepAutomatic, &R::xStep};
    }
    if (axis == Axis::Depth) {
        return {record, &R::zBoundsFixed, &R::zBoundsFixed, &R::zMinimum, &R::zMaximum, &R::zStepAutomatic, &R::zStep};
    }
    // The one flag stands in both places, so code that writes a minimum flag and then a maximum
    // flag simply writes it twice.
    return {record, &R::yBoundsFixed, &R::yBoundsFixed, &R::yMinimum, &R::yMaximum, &R::yStepAutomatic, &R::yStep};
}

// A time bound counts only when it is of the categories' own kind.
bool BoundsTimeAxis(const CGraph& graph, const TimeBound& bound) {
    if (!graph.bIsTimeAxis()) return false;
    return graph.bIsDurationCategoryAxis() ? std::holds_alternative<int64_t>(bound)
                                           : std::holds_alternative<CXDateTime>(bound);
}

}  // namespace

void CGraph::SetAxisBounds(double minimum, double maximum, Axis axis) {
    // The check comes before the first write, so a refused call changes nothing. Equal bounds
    // pass: 5 and 5 are stored, 5 and 4 are refused.
    if (minimum > maximum || !IsKnownAxis(axis)) return Refuse(Status::OutOfRange);
    stored.vResetTimeBounds();
    const AxisFields fields = FieldsOf(axis);
    CAxesRecord& record = stored.*fields.record;
    record.*fields.minimumFixed = 1;
    record.*fields.maximumFixed = 1;
    record.*fields.minimum = minimum;
    record.*fields.maximum = maximum;
}

// Fixes the lower end alone, which the category axis can do because it has two flags. The old
// xMaximum stays in the record but no longer counts as fixed.
void CGraph::SetAxis1Minimum(double minimum) {
    stored.axes.xMinimum = minimum;
    stored.axes.xMinimumFixed = 1;
    stored.axes.xMaximumFixed = 0;
}

void CGraph::ResetAxisBounds(Axis axis) {
    if (!IsKnownAxis(axis)) return Refuse(Status::OutOfRange);
    if (axis == Axis::Category) stored.vResetTimeBounds();
    const AxisFields fields = FieldsOf(axis);
    CAxesRecord& record = stored.*fields.record;
    // Clearing the flags is enough; the old numbers stay behind in the record.
    record.*fields.minimumFixed = 0;
    record.*fields.maximumFixed = 0;
}

// Gives null for the axes that have no saved range, so callers test the pointer before they look
// at the optional behind it.
std::optional<Range>* CGraph::SavedRange(Axis axis) {
    return axis == Axis::Category ? &savedXRange_ : axis == Axis::Value ? &savedYRange_ : nullptr;
}

void CGraph::SaveAxisRange(Axis axis) {
    if (axis == Axis::Category && bIsTimeAxis()) return;
    // The first save wins until it is restored or cleared. If 0 to 100 is saved and the axis then
    // goes to 20 to 40 and 25 to 30, a restore still brings back 0 to 100.
    if (auto* saved = SavedRange(axis); saved && !*saved) *saved = GetAxisRange(axis);
}

void CGraph::RestoreAxisRange(Axis axis) {
    // The range comes back through SetAxisBounds and is therefore fixed afterwards. The saved copy
    // is then dropped, so that the next SaveAxisRange can take a new one.
    if (auto* saved = SavedRange(axis); saved && *saved) SetAxisBounds((*saved)->minimum, (*saved)->maximum, axis);
    ClearSavedAxisRange(axis);
}

void CGraph::ClearSavedAxisRange(Axis axis) {
    if (auto* saved = SavedRange(axis)) saved->reset();
}

bool CGraph::bHasFixedXMinimum() const {
    // This reads the working settings while the setters above write the stored ones, so a new
    // bound does not count here until the working settings hold it.
    return working.axes.xMinimumFixed || BoundsTimeAxis(*this, working.timeMinimum);
}
bool CGraph::bHasFixedXMaximum() const {
    return working.axes.xMaximumFixed || BoundsTimeAxis(*this, working.timeMaximum);
}

void CGraph::SetAxisStep(Axis axis, double step) {
    if (!IsKnownAxis(axis)) return Refuse(Status::OutOfRange);
    const AxisFields fields = FieldsOf(axis);
    CAxesRecord& record = stored.*fields.record;
    // The automatic step is kept as a flag with a step of 0. Other steps lose their sign: -2.5 is
    // stored as 2.5 with the flag off.
    record.*fields.stepAutomatic = step == kAutomaticStep;
    record.*fields.step = step == kAutomaticStep ? 0 : std::abs(step);
}

bool CGraph::nGetStepOption(Axis axis) const {
    const AxisFields fields = FieldsOf(axis);
    const CAxesRecord& record = working.*fields.record;
    return record.*fields.step != kRestrictedStep && record.*fields.stepAutomatic;
}

SecondaryMode CGraph::nGetSecondaryAxisMode() const {
    using enum ChartType;
    if (!seriesList.Bounds().secondaryUsed) return SecondaryMode::None;
    const SecondaryMode chosen = working.chart.secondaryAxisMode;
    // The chosen mode is honoured for a two-sided bar chart alone. If None was chosen there, the
    // code goes on to the list below, which also has that type, and the answer is FarSide.
    if (Type() == TwoSidedBar && chosen != SecondaryMode::None) return chosen;
    const bool canShowIt =
        IsOneOf(Type(), GroupedBar, Line, Area, HorizontalBar, TwoSidedBar, Range) || bPointsBelongToSeries();
    return canShowIt ? SecondaryMode::FarSide : SecondaryMode::None;
}

bool CGraph::bHasTimeStep() const { return working.chart.timeStep > 0 && bIsTimeAxis(); }

}  // namespace qelmar
