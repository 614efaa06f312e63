/*
 * Maps a parameter code to a pair of functions, one that sets and one that gets, through a table
 * built at compile time. Small templates make the entries for plain fields, and parameters with
 * side effects or other sources have functions of their own. Most setters write the stored
 * settings while getters read the working ones, so a new value may not be read back until the
 * chart has been drawn. Codes without a suitable entry go on to the 3D view functions.
 */
#include "host/functions/parameters.h"

#include <algorithm>

#include "host/functions/appearance.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar::functions {
namespace {

using Value = CDynamicValue;
using Settings = CGraphParameters;
using Code = ParameterCode;

// No parameter has its value converted: a switch takes booleans and 32-bit integers, a number also the narrower
// integers, and any other type counts as the default.
Bool SwitchOf(const Value& value, Bool otherwise = 0) { return value.AsInteger().value_or(otherwise); }
int32_t NumberOf(const Value& value) { return value.nGetInt32().value_or(0); }

// Plain function pointers, which lambdas without captures convert to, keep the whole table
// constant. Each entry needs a getter, because GetChartParameter calls it without a test.
struct ChartParameter {
    Code code;
    void (*set)(CGraph&, const Value&);  // null when it can only be read
    Value (*get)(const CGraph&);
};

// Follows members down to a field.
template <auto kStep, auto... kRest>
auto& Reach(auto& object) {
    if constexpr (sizeof...(kRest) > 0) {
        return Reach<kRest...>(Reach<kStep>(object));
    } else {
        return object.*kStep;
    }
}

// The usual parameters: a field that is written in the stored settings and read in the working ones.
template <auto... kPath>
constexpr ChartParameter Switch(Code code) {
    return {code, [](CGraph& chart, const Value& value) { Reach<kPath...>(chart.stored) = SwitchOf(value); },
            [](const CGraph& chart) { return Value::FromBool(Reach<kPath...>(chart.working)); }};
}

// The field's own type is worked out from the path, so one template serves integer and enumeration
// fields, and the getter turns either back into a 32-bit integer.
template <auto... kPath>
constexpr ChartParameter Number(Code code) {
    return {
        code,
        [](CGraph& chart, const Value& value) {
            auto& field = Reach<kPath...>(chart.stored);
            field = static_cast<std::remove_reference_t<decltype(field)>>(NumberOf(value));
        },
        [](const CGraph& chart) { return Value::FromInteger(static_cast<int32_t>(Reach<kPath...>(chart.working))); }};
}

// A value that is not taken as a real number sets the field to 0.
template <auto... kPath>
constexpr ChartParameter Real(Code code) {
    return {code, [](CGraph& chart, const Value& value) { Reach<kPath...>(chart.stored) = value.AsReal().value_or(0); },
            [](const CGraph& chart) { return Value::FromReal(Reach<kPath...>(chart.working)); }};
}

// The same, with a getter of its own.
constexpr ChartParameter ReadBy(ChartParameter parameter, Value (*get)(const CGraph&)) {
    return {parameter.code, parameter.set, get};
}

// Here a value of the wrong type counts as true, unlike in the other switches. The getter does not
// read the switch back: it answers true when the working step is 0.
template <Bool CAxesRecord::*kAutomatic, double CAxesRecord::*kStep>
constexpr ChartParameter AutomaticStep(Code code) {
    return {code, [](CGraph& chart, const Value& value) { chart.stored.axes.*kAutomatic = SwitchOf(value, true); },
            [](const CGraph& chart) { return Value::FromBool(chart.working.axes.*kStep == 0); }};
}

// The setter only places a request for one direction. The getter judges by the strip on the chart,
// so it answers true once that strip has a size above 0. A horizontal strip is measured by its
// height and a vertical one by its width.
template <std::optional<bool> CGraph::ZoomRequest::*kDirection, int32_t (CGraph::*kStripSize)() const>
constexpr ChartParameter Zoom(Code code) {
    return {code, [](CGraph& chart, const Value& value) { chart.RequestZoom(kDirection, SwitchOf(value)); },
            [](const CGraph& chart) { return Value::FromBool((chart.*kStripSize)() > 0); }};
}

void SetPalette(CGraph& chart, const Value& value) {
    // Both copies are written at once, so the palette does not wait for a draw to reach the
    // working settings.
    chart.stored.chart.paletteNumber = chart.working.chart.paletteNumber = NumberOf(value);
}

// The field has the opposite sense, hence the negation here and in the getter. A value of the
// wrong type counts as off and so turns smoothing along Y on.
void SmoothAlongX(CGraph& chart, const Value& value) { chart.stored.chart.smoothsAlongY = !SwitchOf(value); }

// The value is ignored, since setting the parameter is itself the command. The shared slot keeps
// the way back to the graph open while the listener runs, and the bounds are then reset on the
// graph found afterwards.
void ResetZoom(CGraph& chart, const Value&) {
    const auto slot = Share(chart.slot);
    // The control may redraw at once, and a redraw can replace the graph.
    if (chart.rangeListener) range_listener::ResetZoom(chart.rangeListener);
    CGraph* current = slot->Graph();
    if (!current) return;
    current->ResetAxisBounds(Axis::Category);
    current->ResetAxisBounds(Axis::Value);
    current->ClearSavedZoomRanges();
}

void DockLegend(CGraph& chart, const Value& value) {
    // The number may be outside the enumeration. It is compared before the placement changes,
    // while SetLegendPosition gets it in any case and deals with a bad one.
    const auto position = static_cast<Position>(NumberOf(value));
    // A position that is refused leaves a floating legend afloat.
    if (position >= Position::None && position <= Position::Bottom) chart.stored.chart.freePlacement = false;
    chart.SetLegendPosition(position);
}

// Animation belongs to the host control and not to the chart's settings, so without a control the
// call does nothing and the getter answers false.
void SetAnimation(CGraph& chart, const Value& value) {
    if (IHostControl* host = chart.pGetHostControl()) control::SetAnimation(host, SwitchOf(value));
}

Value GetAnimation(const CGraph& chart) {
    IHostControl* host = chart.pGetHostControl();
    return Value::FromBool(host && control::bGetAnimation(host));
}

void SetCrosshair(CGraph& chart, const Value& value) {
    if (IHostControl* host = chart.pGetHostControl())
        control::SetOption(host, ControlOption::Crosshair, SwitchOf(value));
}

Value GetCrosshair(const CGraph& chart) {
    IHostControl* host = chart.pGetHostControl();
    return Value::FromBool(host && control::bGetOption(host, ControlOption::Crosshair));
}

// First steps of the paths in the table below, each leading to one record within the settings.
constexpr auto kChart = &Settings::chart;
constexpr auto kAxes = &Settings::axes;
constexpr auto kMeshPie = &Settings::meshPie;
constexpr auto kMultiLevel = &Settings::multiLevel;

// The order of entries does not matter as long as each code appears once, since the search returns
// the first match. A null setter marks a parameter that can only be read. Where an entry needs
// only the getter of Number, it makes one with a blank code and takes its `get`, so that code is
// never searched for.
constexpr ChartParameter kParameters[] = {
    AutomaticStep<&CAxesRecord::xStepAutomatic, &CAxesRecord::xStep>(Code::AutomaticXStep),
    AutomaticStep<&CAxesRecord::yStepAutomatic, &CAxesRecord::yStep>(Code::AutomaticYStep),
    Switch<kChart, &CParamRecord::antialiasing>(Code::Antialiasing),
    Switch<kChart, &CParamRecord::coloursByRank>(Code::ColoursByRank),
    Number<kChart, &CParamRecord::pieBevelPercent>(Code::PieBevel),
    Number<kAxes, &CAxesRecord::categoryLabelOrientation>(Code::CategoryLabelOrientation),
    Number<kAxes, &CAxesRecord::valueLabelOrientation>(Code::ValueLabelOrientation),
    Real<kMeshPie, &MeshPieSettings::shininess>(Code::PieShininess),
    Real<kMeshPie, &MeshPieSettings::highlightStrength>(Code::PieHighlight),
    Real<kMeshPie, &MeshPieSettings::diffuseStrength>(Code::PieDiffuse),
    Real<kMeshPie, &MeshPieSettings::ambient>(Code::PieAmbient),
    Real<kMeshPie, &MeshPieSettings::lightX>(Code::PieLightX),
    Real<kMeshPie, &MeshPieSettings::lightY>(Code::PieLightY),
    Real<kMeshPie, &MeshPieSettings::lightZ>(Code::PieLightZ),
    {Code::Palette, SetPalette,
     [](const CGraph& chart) { return Value::FromInteger(chart.stored.chart.paletteNumber); }},
    Number<kChart, &CParamRecord::defaultWidthPercent>(Code::DefaultWidth),
    Switch<kMeshPie, &MeshPieSettings::roomForLabels>(Code::PieRoomForLabels),
    Number<kChart, &CParamRecord::funnelMode>(Code::FunnelMode),
    {Code::SmoothAlongX, SmoothAlongX,
     [](const CGraph& chart) { return Value::FromBool(!chart.nGetSeriesLineOption(kAnySeries)); }},
    {Code::HasNoXStep, nullptr,
     [](const CGraph& chart) { return Value::FromReal(chart.dGetStep(Axis::Category) == 0); }},
    Switch<kMultiLevel, &MultiLevelSettings::drillDown>(Code::DrillDown),
    Switch<kMultiLevel, &MultiLevelSettings::radialLabels>(Code::RadialLabels),
    Number<kMultiLevel, &MultiLevelSettings::ringsShown>(Code::RingsShown),
    Number<&Settings::colourScale, &CColorScale::mode>(Code::ColourScaleMode),
    Switch<kChart, &CParamRecord::firstControlSwitch>(Code::FirstControlSwitch),
    Switch<kChart, &CParamRecord::secondControlSwitch>(Code::SecondControlSwitch),
    Number<kMultiLevel, &MultiLevelSettings::labelMode>(Code::RingLabelMode),
    Number<kChart, &CParamRecord::projectionLines>(Code::ProjectionLines),
    Switch<kAxes, &CAxesRecord::yGrid>(Code::HorizontalGrid),
    Switch<kAxes, &CAxesRecord::xGrid>(Code::VerticalGrid),
    Zoom<&CGraph::ZoomRequest::horizontal, &CGraph::nGetStripHeight>(Code::HorizontalZoom),
    Zoom<&CGraph::ZoomRequest::vertical, &CGraph::nGetStripWidth>(Code::VerticalZoom),
    {Code::ResetZoom, ResetZoom, [](const CGraph&) { return Value(); }},
    {Code::LegendPosition, DockLegend, Number<kChart, &CParamRecord::legendPosition>({}).get},
    {Code::Animation, SetAnimation, GetAnimation},
    ReadBy(Switch<kChart, &CParamRecord::gradient>(Code::Gradient),
           [](const CGraph& chart) { return Value::FromBool(chart.UsesGradient()); }),
    ReadBy(Switch<kChart, &CParamRecord::smoothing>(Code::Smoothing),
           [](const CGraph& chart) { return Value::FromBool(chart.bGetSeriesSmoothing(kAnySeries)); }),
    {Code::Crosshair, SetCrosshair, GetCrosshair},
    Switch<kChart, &CParamRecord::categoriesHorizontal>(Code::CategoriesHorizontal),
    Number<kChart, &CParamRecord::barGrouping>(Code::BarGrouping),
    {Code::ContextMenu, [](CGraph& chart, const Value& value) { ContextMenu(chart, NumberOf(value)); },
     Number<kChart, &CParamRecord::contextMenu>({}).get},
    {Code::HasMixedTypes, nullptr, [](const CGraph& chart) { return Value::FromBool(chart.bHasMixedSeriesTypes()); }},
    Switch<&Settings::reduceDenseSeries>(Code::ReduceDenseSeries),
    {Code::StretchPictures, [](CGraph& chart, const Value& value) { chart.stretchPictures = SwitchOf(value); },
     [](const CGraph& chart) { return Value::FromBool(chart.stretchPictures); }},
};

// Null means that the code is not in the table, which callers take as the sign to try the view.
const ChartParameter* FindParameter(Code code) {
    const auto* found = std::ranges::find(kParameters, code, &ChartParameter::code);
    return found == std::end(kParameters) ? nullptr : found;
}

}  // namespace

void SetChartParameter(Call& call, CGraph& chart, Code code, const Value& value) {
    const ChartParameter* parameter = FindParameter(code);
    // A parameter that can only be read, such as HasNoXStep, goes to the view function like an
    // unlisted code.
    parameter && parameter->set ? parameter->set(chart, value)
                                : SetView3D(call, chart, static_cast<ViewCode>(code), value);
}

Value GetChartParameter(Call& call, CGraph& chart, Code code) {
    const ChartParameter* parameter = FindParameter(code);
    // A code in the table hides a view code of the same number, so the two sets of codes must not
    // overlap.
    return parameter ? parameter->get(chart) : GetView3D(call, chart, static_cast<ViewCode>(code));
}

}  // namespace qelmar::functions
