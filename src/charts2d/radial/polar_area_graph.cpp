#include "charts2d/radial/polar_area_graph.h"

#include "charts2d/whole/label_block.h"
#include "charts2d/whole/whole_graph.h"
#include "drawing/colours.h"
#include "presentation/shapes.h"

namespace qelmar {
namespace {

// Between a ring's two ends and the label in its gap.
constexpr double kRingGapMargin = 2.5;
constexpr double kCentreLineTolerance = 0.2;

// Along one axis, where a label of that length starts so as to lie outside its anchor.
int32_t LabelStart(double anchor, int32_t centre, int32_t length) {
    if (std::abs(anchor - centre) < kCentreLineTolerance) return centre - length / 2;
    return TruncatePixel(anchor < centre ? anchor - length : anchor);
}

}  // namespace

Colour CPolarAreaGraph::nGetCategoryColour(int32_t category) const { return nGetSliceCategoryColour(*this, category); }

void CPolarAreaGraph::DrawLegendSymbol(int32_t rank, const Rect& rect) {
    CGraph::DrawLegendSymbol(CategoryOfRank(*this, rank), rect);
}

Range CPolarAreaGraph::GetScaleDataRange() const {
    return {seriesList.dGetSeriesMin(kShownSeries), seriesList.dGetSeriesMax(kShownSeries)};
}

// A wedge's label stands outside the rim at the wedge's middle, and takes its room as a pie's label does. A label too
// large for that keeps the area from shrinking below half its whole radius, and is cut short instead.
int32_t CPolarAreaGraph::FitRadiusToLabels(const RadialLayout& web) const {
    const int32_t whole = WholeRadius(web);
    if (!ShowsCategoryLabels()) return whole;

    const LabelWriter labels(*this);
    const SizeF half{layout.plot.Width() / 2.0, layout.plot.Height() / 2.0};
    const double margin = ScaledMargin(Margin::OuterLabel);
    double radius = whole;
    for (const int32_t category : web.Categories()) {
        const LabelBlock block = labels.Build(pszGetCategoryLabel(category), LabelledValue(category));
        if (block.IsEmpty()) continue;
        const Size size = labels.Measure(block);
        const SizeF room{half.width - margin - size.width, half.height - margin - size.height};
        radius = std::min(radius, DistanceWithin(room, WedgeMiddle(web, category)));
    }
    return std::max(TruncatePixel(radius), whole / 2);
}

ClockAngle CPolarAreaGraph::WedgeMiddle(const RadialLayout& web, int32_t category) {
    return ToClockAngle(ToArcAngle(web.SpokeOf(category)) + web.AngleStep() / 2);
}

// Before the scale is known, a point without a value is labelled as 0, where the scale starts most often.
double CPolarAreaGraph::LabelledValue(int32_t category) const {
    return Web().IsDrawn() ? ValueOrMinimum(kShownSeries, category)
                           : bGetPointValue(kShownSeries, category).value_or(0.0);
}

void CPolarAreaGraph::DrawAllSeries() {
    for (const int32_t category : Web().Categories()) DrawWedge(category);
}

void CPolarAreaGraph::DrawWedge(int32_t category) const {
    const PointF centre = ToPointF(Web().centre);
    const double radius = Web().dRadarValueToRadius(ValueOrMinimum(kShownSeries, category));
    if (!(radius > 0 && radius < kPixelLimit)) return;

    const ArcAngle start = ToArcAngle(Web().SpokeOf(category));
    CPath wedge;
    wedge.vAddLine(centre, Web().At(start, radius))
        .vAddCurve(SquareAround(centre, radius), start.degrees, Web().AngleStep())
        .vAddLine(Web().At(start + Web().AngleStep(), radius), centre)
        .vCloseFigure();

    const Colour colour = nGetCategoryColour(category);
    const uint8_t alpha = nGetSeriesAlpha(category);
    CFillDesc fill(colour, alpha);
    if (UsesGradient()) {
        fill.vSetRadialGradient(centre, 0, centre, radius)
            .vAddColorStop(0, vLighterColor(colour), alpha)
            .vAddColorStop(1, colour, alpha);
    }
    FillPath(Painter(), fill, wedge);
    if (working.chart.automaticOutline) return;

    CPenRecord pen = ChartPen(*this, nGetColourKind(ColourKind::Outline), nGetSeriesLineWidth(kShownSeries));
    pen.join = LineJoin::Miter;
    pen.cap = LineCap::Round;
    pen.alpha = nGetSeriesAlpha(kShownSeries);
    StrokePath(Painter(), pen, wedge);
}

void CPolarAreaGraph::DrawSpokesAndLabels() const {
    if (working.axes.xGrid) DrawSpokes();
    if (ShowsCategoryLabels()) DrawWedgeLabels();
}

void CPolarAreaGraph::DrawSpokes() const {
    const CPenRecord pen = GridPen(working.axes.xGridStyle);
    for (const int32_t category : Web().Categories()) {
        const ArcAngle wedgeEnd = ToArcAngle(Web().SpokeOf(category + 1));
        DrawLine(Painter(), pen, Web().centre, TruncatePoint(Web().At(wedgeEnd, Web().radius)));
    }
}

// A label wider than the room beside its anchor is cut short with an ellipsis; one too high is moved in, and one higher
// than the plot is left out.
void CPolarAreaGraph::DrawWedgeLabels() const {
    const LabelWriter labels(*this);
    const Rect& plot = layout.plot;
    const Point centre = Web().centre;
    PlacedLabels placed;
    for (const int32_t category : Web().Categories()) {
        LabelBlock block = labels.Build(pszGetCategoryLabel(category), LabelledValue(category));
        if (block.IsEmpty()) continue;
        const PointF anchor = Web().At(ToArcAngle(WedgeMiddle(Web(), category)), Web().radius);
        const bool centred = std::abs(anchor.x - centre.x) < kCentreLineTolerance;
        const double room = centred ? plot.Width() : anchor.x < centre.x ? anchor.x - plot.left : plot.right - anchor.x;
        block = labels.Fitted(block, std::max(TruncatePixel(room), 0));
        const Size size = labels.Measure(block);
        if (size.height > plot.Height()) continue;
        const int32_t top = LabelStart(anchor.y, centre.y, size.height);
        const Point corner{LabelStart(anchor.x, centre.x, size.width),
                           std::max(std::min(top, plot.bottom - size.height), plot.top)};
        if (placed.Claim({corner.x, corner.y, size.width, size.height})) labels.Draw(block, corner);
    }
}

// Each ring is open at the top, where its value stands.
void CPolarAreaGraph::DrawGrid() const {
    const CNumberFormat format(*this, TextKind::AxisMask);
    const ChartFont font = pSelectFont(*this, FontRole::Labels);
    const CPenRecord pen = GridPen(working.axes.yGridStyle);
    const Point centre = Web().centre;
    const int32_t margin = TruncatePixel(kRingGapMargin * working.zoomX);
    for (const int32_t ring : Web().scale.Rings()) {
        const int32_t radius = TruncatePixel(Web().RadiusOfRing(ring));
        const int32_t labelWidth = font.Measure(ScaleLabelText(format, ring)).width;
        const CRectXYWH square{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
        const Point from{centre.x - margin, square.y};
        const Point to{centre.x + TruncatePixel(ScaleLabelIndent() + labelWidth) + margin, square.y};
        painter::DrawArc(Painter(), &pen, &square, &from, &to);
    }
}

CPointInfo CPolarAreaGraph::HitTest(Point pixel, int32_t) {
    if (!Web().IsDrawn()) return {};
    const auto [angle, distance] = GetPolarPosition(ToPointF(Web().centre), pixel);
    const int32_t wedge = std::min(Truncate(angle.radians / ToRadians(Web().AngleStep())), Web().spokeCount - 1);
    const int32_t category = Web().firstCategory + wedge;
    const double value = ValueOrMinimum(kShownSeries, category);
    return distance <= Web().dRadarValueToRadius(value) ? CategoryHit(category, value) : CPointInfo{};
}

}  // namespace qelmar
