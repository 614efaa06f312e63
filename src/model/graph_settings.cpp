/*
 * Checks and records the chart-wide settings, and turns them into the colours and pixel lengths
 * that drawing needs. Setters write to `stored`, while getters read `working`, so the two colour
 * setters answer from `working` and not from the field they have just written. Bad input is either
 * refused with a status, ignored, clamped or replaced by a default, depending on the setter. Pixel
 * settings pass through SettingScale, which applies the zoom only in one of the control's zoom
 * modes; ScaleX and ScaleY apply it in each mode.
 */
#include "drawing/log_font.h"
#include "model/graph.h"
#include "model/graph_links.h"
#include "runtime/text/locale_text.h"

namespace qelmar {
namespace {

constexpr int32_t kLargestPointSize = 20;
constexpr int32_t kDefaultSpacing = 10;
// The initial values of a fresh record are the fallbacks that setters below restore.
constexpr CParamRecord kDefaults;

// In the order of Margin.
constexpr int32_t kNormalMargins[] = {10, 10, 10, 10, 5, 2, 10, 5, 5};
constexpr int32_t kCompactMargins[] = {4, 4, 4, 4, 3, 2, 4, 3, 3};

// The slot of `kind`; null when a program has passed a number that is none.
template <class Slots, class Kind>
auto* SlotOf(Slots& slots, Kind kind) {
    // A negative number turns into a huge index here, so the single comparison below rejects both
    // ends of the range.
    const auto index = static_cast<size_t>(kind);
    return index < std::size(slots) ? &slots[index] : nullptr;
}

// The factors of the pixel settings, which follow the control's zoom only when it asks for that.
struct SettingScale {
    // Without a host control, or in another zoom mode, both factors stay 1 and lengths come out
    // unzoomed. With a horizontal zoom of 1.5, 10 pixels become 15.
    explicit SettingScale(const CGraph& graph) {
        IHostControl* host = graph.pGetHostControl();
        if (!host || control::nGetZoomMode(host) != control::kZoomPixelSettings) return;
        horizontal = graph.working.zoomX;
        vertical = graph.working.zoomY;
    }

    int32_t X(int32_t pixels) const { return TruncatePixel(pixels * horizontal); }
    int32_t Y(int32_t pixels) const { return TruncatePixel(pixels * vertical); }
    Rect Of(const FloatingRect& rect) const { return {X(rect.left), Y(rect.top), X(rect.right), Y(rect.bottom)}; }

    double horizontal = 1;
    double vertical = 1;
};

}  // namespace

void CGraph::SetType(ChartType type) {
    if (!IsKnownType(type)) return Refuse(Status::OutOfRange);
    stored.chart.type = type;
    if (IsOneOf(type, ChartType::MeshDonut, ChartType::MeshHalfPie, ChartType::MeshPie)) stored.chart.convertedPie = 0;
    // The new type also overwrites the type of each existing series, apart from those marked as
    // clones.
    ApplySeriesAttribute(type, true);
}

void CGraph::SetTitle(std::wstring_view title) {
    stored.Text(TextKind::Title) = title;
    // A title without a place would not show, so it moves to the top. An empty title leaves the
    // position alone: a chart titled at the bottom keeps that place when its text is cleared and
    // set again.
    if (!title.empty() && stored.chart.titlePosition == Position::None) stored.chart.titlePosition = Position::Top;
}

void CGraph::SetTitlePosition(Position position) {
    if (position != Position::None && position != Position::Top && position != Position::Bottom) {
        return Refuse(Status::OutOfRange);
    }
    stored.chart.titlePosition = position;
}

void CGraph::SetLegendPosition(Position position) {
    ReleaseD3DResources();
    if (position < Position::None || position > Position::Bottom) return Refuse(Status::OutOfRange);
    stored.chart.legendPosition = position;
}

void CGraph::SetAxisOrientation(int32_t categoriesHorizontal, int32_t horizontalDirection, int32_t verticalDirection) {
    // The directions share one numbering, 1 to 4, so a vertical value passed as the horizontal one
    // is refused. Arguments 1, 2, 3 mean horizontal categories that run left, with values running
    // up. All three are checked before the first write, so a refusal never leaves a half-changed
    // orientation.
    enum { kRight = 1, kLeft, kUp, kDown };
    if ((categoriesHorizontal != 0 && categoriesHorizontal != 1) ||
        (horizontalDirection != kRight && horizontalDirection != kLeft) ||
        (verticalDirection != kUp && verticalDirection != kDown)) {
        return Refuse(Status::OutOfRange);
    }
    stored.chart.categoriesHorizontal = categoriesHorizontal;
    stored.chart.horizontalRunsRight = horizontalDirection == kRight;
    stored.chart.verticalRunsUp = verticalDirection == kUp;
}

void CGraph::SetFont(const LogFont& font, FontRole role) {
    CFontRecord* record = SlotOf(stored.fonts, role);
    if (!record) return Refuse(Status::UnknownKind);
    record->font = font;
    ReleaseD3DResources();
}

void CGraph::SetFontFromHost(const CFontDesc& font, FontRole role) {
    LogFont converted = vFontDescToLogFont(font);
    converted.characterSet = static_cast<uint8_t>(nGetLocaleId());
    SetFont(converted, role);
}

void CGraph::SetLinkedGraphName(std::wstring_view linkedName) { stored.linkedGraphName = linkedName; }

void CGraph::SetLabelOptionDefault(LabelPart part, Bool on) {
    // An unknown part is passed over without a status, unlike an unknown role in SetFont.
    if (Bool* option = SlotOf(stored.labelDefaults, part)) *option = on;
}

void CGraph::SetDefaultPointSize(int32_t size) {
    // Out-of-range sizes are clamped and not refused: 25 is stored as 20 and -3 as 0.
    stored.chart.defaultPointSize = std::clamp(size, 0, kLargestPointSize);
}
// Zero, negative numbers and NaN all fail the comparison and restore the default, so the stored
// value is above zero.
void CGraph::SetPercentOption(double value) { stored.chart.fullValue = value > 0 ? value : kDefaults.fullValue; }

void CGraph::SetGridCellCount(int32_t columns, int32_t rows) {
    // Each count falls back by itself: 0 columns and 5 rows store the default columns and 5 rows.
    stored.chart.waffleColumns = columns > 0 ? columns : kDefaults.waffleColumns;
    stored.chart.waffleRows = rows > 0 ? rows : kDefaults.waffleRows;
}

void CGraph::SetGridLayoutMode(WaffleLayout mode) {
    if (mode >= WaffleLayout::Squares && mode <= WaffleLayout::RoundedStretched) stored.chart.waffleLayout = mode;
}

void CGraph::SetBarShapeOption(BarShape shape) {
    if (shape == BarShape::Square || shape == BarShape::Rounded) stored.chart.barShape = shape;
}

void CGraph::SetAnimationStep(int32_t step) {
    animation.step = step;
    // Reaching `stepCount` ends the run: the step returns to idle, and then the values are
    // captured. Any other step is just recorded.
    if (step != animation.stepCount) return;
    animation.step = Animation::kIdle;
    SnapshotValues();
}

// ---- Colours

Colour CGraph::SetColourKind(ColourKind kind, Colour colour) {
    // The special colours are handled apart: kColourDefault restores the built-in colour,
    // kColourNotSet changes nothing, and kNoColour is accepted for the legend fill but ignored for
    // other kinds.
    Colour* setting = SlotOf(stored.chart.colours, kind);
    if (!setting) {
        Refuse(Status::UnknownKind);
    } else if (colour == kColourDefault) {
        *setting = *SlotOf(kDefaults.colours, kind);
    } else if (colour != kColourNotSet && (colour != kNoColour || kind == ColourKind::LegendFill)) {
        *setting = colour;
    }
    return nGetColourKind(kind);
}

Colour CGraph::nGetColourKind(ColourKind kind) const {
    using enum ColourKind;
    const Colour* setting = SlotOf(working.chart.colours, kind);
    if (!setting) return kColourNotSet;
    // White lines that suit a dark screen would vanish on paper.
    const bool isLine = kind == AxisLine || kind == Grid || kind == LegendFrame || kind == Outline;
    return display.printing && isLine && *setting == kWhite ? kBlack : *setting;
}

Colour CGraph::SetWaterfallColour(WaterfallStep step, Colour colour) {
    // Only kColourNotSet is special here; any other value, kColourDefault and kNoColour included,
    // is stored as given.
    Colour* setting = SlotOf(stored.chart.waterfallColours, step);
    if (!setting) {
        Refuse(Status::UnknownKind);
    } else if (colour != kColourNotSet) {
        *setting = colour;
    }
    return nGetWaterfallColour(step);
}

Colour CGraph::nGetWaterfallColour(WaterfallStep step) const {
    const Colour* setting = SlotOf(working.chart.waterfallColours, step);
    return setting ? *setting : kColourNotSet;
}

// ---- Lengths

int32_t CGraph::ScaleX(int32_t pixels) const { return TruncatePixel(pixels * working.zoomX); }
int32_t CGraph::ScaleY(int32_t pixels) const { return TruncatePixel(pixels * working.zoomY); }

// Unzoomed pixels. The index is not checked, so both tables need an entry for each Margin, in the
// same order.
int32_t CGraph::RawMargin(Margin margin) const {
    return (links_->compactMargins ? kCompactMargins : kNormalMargins)[static_cast<size_t>(margin)];
}

int32_t CGraph::nGetStripHeight() const { return ScaleY(working.chart.stripHeight); }
int32_t CGraph::nGetStripWidth() const { return ScaleX(working.chart.stripWidth); }

bool CGraph::bReservesScrollStrips() const {
    IHostControl* host = pGetHostControl();
    // Without a host control, the chart type alone decides.
    return (!host || control::bAllowsScrollStrips(host)) && bIsAxisChartType(Type());
}

Rect CGraph::GetFloatingLegendRect() const { return SettingScale(*this).Of(working.chart.legendRect); }
Rect CGraph::GetFloatingTitleRect() const { return SettingScale(*this).Of(working.chart.titleRect); }

Margins CGraph::GetMargins() const {
    const SettingScale scale(*this);
    const Margins& margins = working.chart.margins;
    return {scale.X(margins.left), scale.X(margins.right), scale.Y(margins.top), scale.Y(margins.bottom)};
}

Size CGraph::GetReferenceSize() const {
    const SettingScale scale(*this);
    return {scale.X(working.chart.referenceWidth), scale.Y(working.chart.referenceHeight)};
}

int32_t CGraph::nGetSpacing() const {
    const int32_t spacing = UnzoomedSpacing();
    // The marker for "not set" must go through unscaled, or callers could no longer recognise it.
    return spacing == kSpacingNotSet ? spacing : SettingScale(*this).X(spacing);
}

int32_t CGraph::UnzoomedSpacing() const {
    using enum ChartType;
    if (working.chart.spacing != kSpacingNotSet) return working.chart.spacing;
    // Bar charts work out a spacing of their own.
    if (IsOneOf(Type(), GroupedBar, StackedBar, HorizontalBar, StackedHorizontalBar, TwoSidedBar))
        return kSpacingNotSet;
    return kDefaultSpacing;
}

// A funnel's depth ignores the zoom. Other charts have one depth for both directions, so it takes
// the mean of the two factors: 12 at zooms 1.5 and 2 gives 21.
int32_t CGraph::nGetReliefDepth() const {
    // The language stores the magnitude, but a control may write either sign into the record.
    const double depth = std::abs(static_cast<double>(working.chart.reliefDepth));
    if (Type() == ChartType::Funnel) return TruncatePixel(depth);
    const SettingScale scale(*this);
    return TruncatePixel(depth * (scale.horizontal + scale.vertical) / 2);
}

int32_t CGraph::nGetSeriesLineWidth(int32_t series) const {
    // A pen of no width draws nothing, so zooming out stops at one pixel.
    const int32_t width = seriesList.nGetSeriesLineWidth(series);
    // A width of 1 at zoom 0.4 becomes 0 and is raised to 1 below. A width of zero stays zero, so
    // a line meant to be invisible remains so.
    const int32_t zoomed = SettingScale(*this).X(width);
    return width > 0 ? std::max(zoomed, 1) : zoomed;
}

}  // namespace qelmar
