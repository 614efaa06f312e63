// Language functions on how a chart looks, and on what its end user may do with it.
#pragma once

#include "host/functions/call.h"
#include "qelmar/host_font.h"

namespace qelmar::functions {

// Given to HeatMapColour in place of a value.
inline constexpr wchar_t kEmptyCellsKey[] = L"__grHMCouleurValeursVide__";
// As the position of a title.
inline constexpr int32_t kKeepPosition = -1;

// The position is a plain number, not a Position, so that kKeepPosition can be given too.
void TitlePosition(CGraph&, int32_t position);
void ChartTitle(CGraph&, std::wstring_view text, int32_t position);
void LegendPosition(CGraph&, Position);
void Spacing(CGraph&, int32_t spacing);
void ReliefDepth(CGraph&, int32_t depth);
void PointSize(CGraph&, int32_t size);
// The angle wraps at 16 bits: 65626 counts as 90, and 40000 as -25536.
void StartAngle(CGraph&, int32_t degrees);
void Gradient(CGraph&, bool on);
void ContextMenu(CGraph&, int32_t on);
void MenuItemText(CGraph&, int32_t command, std::wstring_view text);

// Font numbers belong to the call's manager and not to a chart, so one definition can serve
// several charts.
void DefineFont(Call&, int32_t number, int32_t pixels, uint32_t style, std::wstring_view face, Colour);
void ApplyNumberedFont(Call&, CGraph&, FontRole, int32_t number);
void ApplyHostFont(Call&, CGraph&, FontRole, const HostFontRecord*);

// With the role as a template argument, each role has a function of its own whose parameters are
// just the chart and the font number.
template <FontRole kRole>
void NumberedFont(Call& call, CGraph& chart, int32_t number) {
    ApplyNumberedFont(call, chart, kRole, number);
}

// A null font is allowed: it is reported as unknown, and the chart is left alone.
template <FontRole kRole>
void HostFont(Call& call, CGraph& chart, const HostFontRecord* font) {
    ApplyHostFont(call, chart, kRole, font);
}

void LabelMask(CGraph&, int32_t kind, std::wstring_view mask);
// Element 0 takes its value as a Boolean, the others as text.
void SetElementText(Call&, CGraph&, int32_t element, const CDynamicValue& value);
CDynamicValue GetElementText(Call&, const CGraph&, int32_t element);

// Answers kNoColour when the kind is refused.
Colour ChartColour(Call&, CGraph&, ColourKind, Colour);
void WaterfallColour(Call&, CGraph&, WaterfallStep, Colour);
void AddColourStop(CGraph&, double value, Colour);
void RemoveColourStops(CGraph&);
void RemoveColourStop(CGraph&, double value);
// A number given as value is a place on the same colour scale that AddColourStop fills.
void HeatMapColour(CGraph&, const CDynamicValue& value, Colour);

void DonutHolePercent(CGraph&, int32_t percent);
void RingLevelOption(CGraph&, RingDirection);
void PercentOption(CGraph&, double whole);
void WaffleGrid(CGraph&, int32_t columns, int32_t rows);
void SetWaffleLayout(CGraph&, WaffleLayout);
void SetBarShape(CGraph&, BarShape);
void SurfaceMesh(CGraph&, bool on, Colour);
// Both answer the root as it was last drawn.
CHostString GetDrillDownRoot(const CGraph&);
CHostString SetDrillDownRoot(CGraph&, std::wstring_view root);
// The opacity runs from 0 to 100, both included.
void FillImage(Call&, CGraph&, IHostImage*, int32_t opacityPercent);

}  // namespace qelmar::functions
