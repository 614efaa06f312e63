/*
 * Sorts chart types into groups and maps them between flat and 3D forms. Both mappings search a
 * table of pairs with the same helper, so a new type needs a row in a table to be converted.
 */
#include "model/type_groups.h"

#include <algorithm>
#include <span>

namespace qelmar {
namespace {

using enum ChartType;

struct Counterpart {
    ChartType type;
    ChartType other;
};

// Relief and flat types share a 3D form, so a round trip can change the type: ReliefBar becomes
// GroupedBar3D and comes back as GroupedBar.
constexpr Counterpart k3DForms[] = {
    {Pie, Pie3D},        {GroupedBar, GroupedBar3D}, {Line, Line3D},
    {ReliefPie, Pie3D},  {ReliefBar, GroupedBar3D},  {Scatter, Scatter3D},
    {MinMax, MinMax3D},  {StackedBar, StackedBar3D}, {Donut, MeshDonut},
    {Area, DepthArea3D}, {HalfPie, MeshHalfPie},     {MeshPie, Pie3D},
};

// Cylinders and depth bars fall back to the flat bar of their grouping; going to 3D again gives
// GroupedBar3D or StackedBar3D.
constexpr Counterpart k2DForms[] = {
    {GroupedBar3D, GroupedBar},
    {DepthBar3D, GroupedBar},
    {GroupedCylinder3D, GroupedBar},
    {DepthCylinder3D, GroupedBar},
    {StackedBar3D, StackedBar},
    {StackedCylinder3D, StackedBar},
    {Pie3D, Pie},
    {StackedArea3D, Area},
    {DepthArea3D, Area},
    {Line3D, Line},
    {MinMax3D, MinMax},
    {Scatter3D, Scatter},
    {MeshDonut, Donut},
    {MeshHalfPie, HalfPie},
};

// The first row with the type wins, so a second row for it would have no effect.
ChartType CounterpartOf(ChartType type, std::span<const Counterpart> forms) {
    const auto found = std::ranges::find(forms, type, &Counterpart::type);
    return found == forms.end() ? type : found->other;
}

}  // namespace

bool bIsAxisChartType(ChartType type) {
    return IsOneOf(type, GroupedBar, Line, ReliefBar, Scatter, Candlestick, StockBar, MinMax, StackedBar, Area,
                   HorizontalBar, StackedHorizontalBar, Bubble, Waterfall, TwoSidedBar, Range);
}

bool bIsLineLikeType(ChartType type) { return IsOneOf(type, Line, Scatter, Area, Range); }

ChartType nTypeTo3D(ChartType type) { return CounterpartOf(type, k3DForms); }
ChartType nTypeTo2D(ChartType type) { return CounterpartOf(type, k2DForms); }

}  // namespace qelmar
