#include "charts2d/radial/radial_graph.h"

#include <algorithm>

#include "charts2d/axis/nice_step.h"
#include "charts2d/whole/whole_graph.h"
#include "model/number_format.h"
#include "presentation/chart_frame.h"
#include "presentation/shapes.h"
#include "presentation/text.h"
#include "runtime/ticks.h"

namespace qelmar {
namespace {

constexpr int32_t kMaxSpokes = 360;
constexpr int32_t kLeastRingSpacing = 25;
constexpr double kTickLength = 5;

}  // namespace

void CRadialGraph::Paint() {
    web_ = {};
    valuesWritten = {};
    if (!BeginChartFrame(*this)) return;
    web_ = Layout().value_or(RadialLayout{});
    if (!web_.IsDrawn()) return;

    // The grid stays in sight: over opaque series, and under those that let it through.
    const bool translucent = HasTranslucentSeries();
    if (!translucent) DrawAllSeries();
    DrawSpokesAndLabels();
    if (working.axes.yGrid) {
        DrawGrid();
    } else {
        DrawTickMarks();
    }
    if (translucent) DrawAllSeries();
    DrawScaleLabels();
    DrawFloatingTitleAndLegend(*this);
}

std::optional<RadialLayout> CRadialGraph::Layout() const {
    RadialLayout web{.centre = pRectCentre(ToBox(layout.plot)),
                     .firstCategory = nGetFirstVisibleCategory(),
                     .spokeCount = nGetVisibleCategoryCount()};
    if (web.spokeCount < 1 || web.spokeCount > kMaxSpokes) return std::nullopt;
    web.radius = FitRadiusToLabels(web);
    const auto scale = web.radius > 0 ? ChooseScale(web.radius) : std::nullopt;
    if (!scale) return std::nullopt;
    web.scale = *scale;
    return web;
}

int32_t CRadialGraph::WholeRadius(const RadialLayout& web) const {
    return std::max(std::min(layout.plot.Width() / 2, layout.plot.Height() / 2) - RimMarkReach(web), 0);
}

int32_t CRadialGraph::FitRadiusToLabels(const RadialLayout& web) const {
    const Size half{layout.plot.Width() / 2, layout.plot.Height() / 2};
    int32_t radius = WholeRadius(web);
    if (!ShowsCategoryLabels()) return radius;

    const ChartFont font = pSelectFont(*this, FontRole::Labels);
    const double margin = ScaledMargin(Margin::OuterLabel);
    for (const int32_t category : web.Categories()) {
        const std::wstring label = pszGetCategoryLabel(category);
        if (label.empty()) continue;
        const Size size = font.Measure(label);
        const SizeF room{half.width - margin - size.width, half.height - margin - size.height};
        const ClockAngle angle = ToClockAngle(ToArcAngle(web.SpokeOf(category)));
        radius = std::min(radius, TruncatePixel(FitRadiusToLabel(room, angle)));
    }
    return radius;
}

// The scale reaches down to 0 at least. A fixed bound can widen it, but never cuts the data off.
std::optional<RadialScale> CRadialGraph::ChooseScale(int32_t radius) const {
    const CAxesRecord& axes = working.axes;
    Range range = GetScaleDataRange();
    range.minimum = std::min(range.minimum, 0.0);
    if (range.Span() == 0 && !axes.xMaximumFixed) return std::nullopt;
    if (bHasFixedXMinimum()) range.minimum = std::min(range.minimum, axes.xMinimum);
    if (bHasFixedXMaximum()) range.maximum = std::max(range.maximum, axes.xMaximum);
    if (!std::isfinite(range.Span()) || range.Span() <= 0) return std::nullopt;

    const StepRules rules{.whole = seriesList.Bounds().allInteger, .allowTen = nGetStepOption(Axis::Category)};
    const double step = IsUsableStep(axes.xStep, range.Span())
                            ? axes.xStep
                            : dGetAutoStep(range.Span(), ScaleX(kLeastRingSpacing), radius, rules);
    return MakeRadialScale(range.minimum, range.maximum, step);
}

bool CRadialGraph::HasTranslucentSeries() const {
    for (const int32_t series : CSeriesIterator(*this)) {
        if (nGetSeriesAlpha(series) != kOpaque) return true;
    }
    return false;
}

// As the ticks of an axis, by the digits that part a ring from the next: a value past the digits that a real holds
// exactly is written with an exponent.
std::wstring CRadialGraph::ScaleLabelText(const CNumberFormat& format, int32_t ring) const {
    return format.Format(web_.scale.ValueOfRing(ring), web_.scale.step);
}

void CRadialGraph::DrawScaleLabels() const {
    const CNumberFormat format(*this, TextKind::AxisMask);
    const ChartFont font = pSelectFont(*this, FontRole::Labels);
    for (const int32_t ring : web_.scale.Rings()) {
        const std::wstring text = ScaleLabelText(format, ring);
        const int32_t drop = ring == web_.scale.ringCount ? TopScaleLabelDrop() : 0;
        const Point at =
            TruncatePoint({web_.centre.x + ScaleLabelIndent(), web_.centre.y - web_.RadiusOfRing(ring) + drop});
        // In a chart narrower than its labels, a label ends with an ellipsis at the chart's edge. In one lower than
        // they are, the labels of the inner rings would hang below it, and are left out. A rim at the plot's top has
        // no room above it for the outermost value: that moves down under the rim, as it does for a spoke's label.
        const std::wstring shown = FittedText(font, text, std::max(layout.frame.right - at.x, 0));
        const int32_t height = font.Measure(shown).height;
        const int32_t top = std::max(at.y - height / 2, layout.plot.top);
        if (int64_t{top} + height > layout.frame.bottom) continue;
        if (valuesWritten.Overlaps(RectAt({at.x, top}, font.Measure(shown)))) continue;
        DrawTextInRect(*this, font, shown, {at.x, top});
    }
}

double CRadialGraph::ValueOrMinimum(int32_t series, int32_t category) const {
    return bGetPointValue(series, category).value_or(web_.scale.Minimum());
}

bool CRadialGraph::ShowsCategoryLabels() const { return nGetSeriesLabelOption(kAnySeries, LabelPart::Category); }
double CRadialGraph::TickLength() const { return kTickLength * working.zoomX; }

CPenRecord CRadialGraph::GridPen(PenStyle style) const {
    return ChartPen(*this, nGetColourKind(ColourKind::Grid), 1, style);
}

std::optional<std::wstring> CRadialGraph::GetTooltipText() {
    return TooltipIfChanged(hover, [this](const CPointInfo& element) { return PointTooltip(*this, element); });
}

// The scale's minimum is the centre; its maximum is all round the rim.
std::optional<int32_t> CRadialGraph::bGetAxisEndPixelX(int32_t end) {
    return end == kAtMinimum ? std::optional(web_.centre.x) : std::nullopt;
}

std::optional<int32_t> CRadialGraph::bGetAxisEndPixelY(int32_t end) {
    return end == kAtMinimum ? std::optional(web_.centre.y) : std::nullopt;
}

}  // namespace qelmar
