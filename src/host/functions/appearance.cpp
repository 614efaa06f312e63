/*
 * Carries out the language functions that set or read a chart's look. Setters write the chart's
 * stored settings or call its own setters, while GetElementText reads the working ones, so a new
 * setting need not show there at once. Functions that report a refused argument through the call
 * take it as their first parameter. Fonts come either from the manager's numbered list or from a
 * host record, and both ways end in ApplyFont.
 */
#include "host/functions/appearance.h"

#include <cstdlib>

#include "drawing/gdi.h"
#include "host/graph_manager.h"
#include "presentation/end_user/context_menu.h"
#include "runtime/text/text_helpers.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar::functions {
namespace {

// Elements that SetElementText handles before it looks for an ordinary text; this one is a switch,
// not a text.
constexpr int32_t kTooltipSwitch = 0;
constexpr int32_t kExtraText = 18;
constexpr int32_t kPointsPerInch = 72;

// Widened to 64 bits first, because the magnitude of the lowest int32_t does not fit in 32:
// -2147483648 becomes 2147483648, which Saturate brings down to 2147483647.
int32_t Magnitude(int32_t value) { return Saturate(std::abs(int64_t{value})); }

// Whether the kind is one of the first `count`; reports it otherwise.
template <class Kind>
bool RequireKind(Call& call, Kind kind, size_t count) {
    // As unsigned, a negative number becomes huge, so one comparison refuses both ends: -1 turns
    // into 4294967295. With a count of 3, the kinds 0, 1 and 2 pass.
    if (static_cast<uint32_t>(kind) < count) return true;
    call.Report(Status::UnknownKind, {static_cast<int32_t>(kind)});
    return false;
}

// The call to itself goes one level deep, since the second role is Values and not Labels.
void ApplyFont(CGraph& chart, FontRole role, const CFontDesc& font) {
    chart.SetFontFromHost(font, role);
    chart.stored.Font(role).colour = font.AppliedColour();
    // Only a bubble chart's values have a font of their own.
    if (role == FontRole::Labels && chart.Type() != ChartType::Bubble) ApplyFont(chart, FontRole::Values, font);
}

CFontDesc Describe(std::wstring_view face, uint32_t style, double points, Colour colour) {
    CFontDesc font;
    font.vSetFaceName(face);
    font.style = style;
    font.size = points;
    font.colour = colour;
    return font;
}

}  // namespace

// Any number but -1 goes on unchecked; judging it is left to the chart's setter.
void TitlePosition(CGraph& chart, int32_t position) {
    if (position != kKeepPosition) chart.SetTitlePosition(static_cast<Position>(position));
}

void ChartTitle(CGraph& chart, std::wstring_view text, int32_t position) {
    // A refused position leaves the title as it was.
    const auto given = static_cast<Position>(position);
    const bool known = given == Position::None || given == Position::Top || given == Position::Bottom;
    // The bad position is still passed on, so that the chart's setter deals with it, and the
    // return comes before the text is touched.
    if (position != kKeepPosition && !known) return TitlePosition(chart, position);
    chart.SetTitle(text);
    TitlePosition(chart, position);
}

void LegendPosition(CGraph& chart, Position position) { chart.SetLegendPosition(position); }

void Spacing(CGraph& chart, int32_t spacing) { chart.stored.chart.spacing = spacing; }

// The sign is dropped: -5 gives a depth of 5.
void ReliefDepth(CGraph& chart, int32_t depth) { chart.stored.chart.reliefDepth = Magnitude(depth); }

void PointSize(CGraph& chart, int32_t size) { chart.SetDefaultPointSize(size); }

// Only the low 16 bits count.
void StartAngle(CGraph& chart, int32_t degrees) { chart.stored.nSetStartAngle(static_cast<int16_t>(degrees)); }

void Gradient(CGraph& chart, bool on) { chart.stored.chart.gradient = on; }

void ContextMenu(CGraph& chart, int32_t on) { bSetContextMenuEnabled(chart, on); }

void MenuItemText(CGraph& chart, int32_t command, std::wstring_view text) { SetMenuItemText(chart, command, text); }

void DefineFont(Call& call, int32_t number, int32_t pixels, uint32_t style, std::wstring_view face, Colour colour) {
    // The old definition goes first, so nothing of it is left under the number.
    call.manager.RemoveFontNumber(number);
    // Converts pixels to points at the screen's vertical resolution: at 96 dots per inch, 16
    // pixels give 16 * 72 / 96 = 12 points. MulDiv rounds to the nearest, so 15 pixels (11.25)
    // give 11. A negative size counts by its magnitude.
    const int32_t points = MulDiv(Magnitude(pixels), kPointsPerInch, GetDeviceCaps(GetScreenDC().get(), LOGPIXELSY));
    call.manager.SetFontNumber(number, Describe(face, style, points, colour));
}

// An unknown number is reported and the chart keeps the font it has.
void ApplyNumberedFont(Call& call, CGraph& chart, FontRole role, int32_t number) {
    const CFontDesc* font = call.manager.pGetFontNumber(number);
    font ? ApplyFont(chart, role, *font) : call.Report(Status::UnknownFont, {number});
}

void ApplyHostFont(Call& call, CGraph& chart, FontRole role, const HostFontRecord* font) {
    if (!font) return call.Report(Status::UnknownFont, {0});
    // The name sits in an array of fixed length and may fill it without a terminator, so the
    // search for its end is bounded by the array's size.
    const std::wstring_view face(font->faceName, nWcsLenBounded(font->faceName, std::size(font->faceName)));
    ApplyFont(chart, role, Describe(face, font->style, font->size, font->colour));
}

void LabelMask(CGraph& chart, int32_t kind, std::wstring_view mask) { chart.stored.vSetLabelMask(kind, mask); }

// The two special elements are tested first; any other number has to be one for which the chart
// has a text. A value that does not convert turns the tooltips off or leaves an empty text,
// without a report.
void SetElementText(Call& call, CGraph& chart, int32_t element, const CDynamicValue& value) {
    if (element == kTooltipSwitch) {
        chart.stored.chart.tooltips = value.ToBool().value_or(false);
    } else if (element == kExtraText) {
        chart.stored.extraText = value.ToText().value_or(L"");
    } else if (chart.stored.pszGetElementText(element)) {
        chart.stored.vSetElementText(element, value.ToText().value_or(L""));
    } else {
        call.Report(Status::ValueNotAllowed, {element});
    }
}

CDynamicValue GetElementText(Call& call, const CGraph& chart, int32_t element) {
    if (element == kTooltipSwitch) return CDynamicValue::FromBool(chart.working.chart.tooltips);
    if (const auto* text = chart.working.pszGetElementText(element))
        return CDynamicValue::FromText(*text, ValueType::HeapText);
    // An unknown element is reported, and the caller gets an empty value.
    call.Report(Status::ValueNotAllowed, {element});
    return {};
}

Colour ChartColour(Call& call, CGraph& chart, ColourKind kind, Colour colour) {
    if (!RequireKind(call, kind, kColourKindCount)) return kNoColour;
    // For the outline, kColourAutomatic turns the automatic colour on and any other colour turns
    // it off. kColourNotSet leaves that switch alone.
    if (kind == ColourKind::Outline && colour != kColourNotSet) {
        chart.stored.chart.automaticOutline = colour == kColourAutomatic;
    }
    return chart.SetColourKind(kind, colour);
}

void WaterfallColour(Call& call, CGraph& chart, WaterfallStep step, Colour colour) {
    if (RequireKind(call, step, kWaterfallStepCount)) chart.SetWaterfallColour(step, colour);
}

void AddColourStop(CGraph& chart, double value, Colour colour) { chart.stored.colourScale.vAddStop(value, colour); }

void RemoveColourStops(CGraph& chart) { chart.stored.colourScale.vClear(); }

void RemoveColourStop(CGraph& chart, double value) { chart.stored.colourScale.vRemoveStop(value); }

void HeatMapColour(CGraph& chart, const CDynamicValue& value, Colour colour) {
    // A value without a text compares unequal to the key, and so goes on to be tried as a number.
    if (value.ToText() == kEmptyCellsKey) {
        chart.stored.chart.emptyCellColour = colour;
    } else if (const auto stop = value.ToReal()) {
        // The automatic colour removes the stop at this value instead of adding one. A value that
        // is neither the key nor a number changes nothing.
        colour == kColourAutomatic ? RemoveColourStop(chart, *stop) : AddColourStop(chart, *stop, colour);
    }
}

void DonutHolePercent(CGraph& chart, int32_t percent) { chart.stored.chart.holePercent = percent; }

void RingLevelOption(CGraph& chart, RingDirection direction) { chart.stored.chart.ringDirection = direction; }

void PercentOption(CGraph& chart, double whole) { chart.SetPercentOption(whole); }

void WaffleGrid(CGraph& chart, int32_t columns, int32_t rows) { chart.SetGridCellCount(columns, rows); }

void SetWaffleLayout(CGraph& chart, WaffleLayout layout) { chart.SetGridLayoutMode(layout); }

void SetBarShape(CGraph& chart, BarShape shape) { chart.SetBarShapeOption(shape); }

void SurfaceMesh(CGraph& chart, bool on, Colour colour) {
    chart.stored.chart.surfaceLines = on;
    chart.stored.chart.surfaceLineColour = colour;
}

CHostString GetDrillDownRoot(const CGraph& chart) { return CHostString(chart.GetDrillDownRoot()); }

CHostString SetDrillDownRoot(CGraph& chart, std::wstring_view root) {
    // Read before the new root is stored, so that the answer cannot depend on the write.
    CHostString drawn = GetDrillDownRoot(chart);
    chart.stored.multiLevel.root = CHostString(root);
    return drawn;
}

void FillImage(Call& call, CGraph& chart, IHostImage* image, int32_t opacityPercent) {
    // Both ends are allowed. With 101 or -1 the percentage is reported, yet the image is still
    // set, with an opacity of 0.
    const bool inRange = opacityPercent >= 0 && opacityPercent <= 100;
    if (!inRange) call.Report(Status::PercentageTooLarge, {opacityPercent});
    chart.stored.imageFill.vSet(image, inRange ? opacityPercent : 0);
}

}  // namespace qelmar::functions
