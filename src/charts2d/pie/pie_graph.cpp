#include "charts2d/pie/pie_graph.h"

#include "charts2d/pie/gdi_pies.h"
#include "charts2d/pie/pie_labels.h"
#include "charts2d/pie/slice_drawing.h"
#include "charts2d/whole/pie_options.h"
#include "charts2d/whole/slice_text.h"
#include "presentation/chart_frame.h"
#include "runtime/host_services.h"

namespace qelmar {
namespace {

// The plain drawing takes about nine lines for each pixel of the radius, and a metafile can be of any size.
constexpr int32_t kLargestPlainRadius = 1 << 14;

// Null for a pie that GDI must not draw. A metafile may be played larger, so the pie is also held to the drawing.
HDC__* ContextForPie(CGraph& graph, const PieGeometry& pie) {
    const Rect drawing = GetDrawingRect(graph, FrameInset::Without);
    const int32_t largest = std::min(kLargestPlainRadius, std::max(drawing.Width(), drawing.Height()));
    return pie.circle.radius <= largest ? graph.TargetDC() : nullptr;
}

}  // namespace

void CPieGraph::Paint() {
    pie_ = {};
    if (nGetReliefDepth() != 0) ReportError(Status::ReliefOn);
    ReportLabelOptions(*this);
    if (!BeginChartFrame(*this)) return;

    PieGeometry pie = CutPie(ViewCategoriesWithValue(*this), {dGetStartAngle()}, IsHalf());
    if (pie.slices.empty()) return;
    MakeRoomForReliefAndOutline();
    FitCircle(pie);
    if (pie.circle.radius <= 0) return;
    if (pie.circle.holeRadius == 0) pie.reliefDepth = nGetReliefDepth();
    if (bIsAnimating()) pie.unfolded = ProgressOf(animation);

    PieGeometry drawn = DrawSlices(pie);
    DrawFloatingTitleAndLegend(*this);
    if (!bIsAnimating()) DrawSliceLabels(*this, pie);
    pie_ = std::move(drawn);
}

void CPieGraph::MakeRoomForReliefAndOutline() {
    Rect& plot = layout.plot;
    const int64_t depth = form_ == Form::Donut ? 0 : nGetReliefDepth();
    const int32_t outline = working.chart.automaticOutline ? nGetSeriesLineWidth(kShownSeries) : 0;
    plot = Inset(PixelRect(plot.left, plot.top + depth, plot.right - depth, plot.bottom), outline, outline);
}

void CPieGraph::FitCircle(PieGeometry& pie) const {
    PieCircle& circle = pie.circle;
    circle = ComputeCircle(layout.plot, FlatSideOf(pie));
    circle.holeRadius = ComputeHoleRadius(circle.radius);
    // Below a third of its room the pie stops giving way to its labels, and they give way to it instead. A slice
    // pushed out has no label to give way: the whole pie shrinks to keep it in the plot, or is left out.
    const int32_t pushed = FitRadiusToPushes(*this, pie);
    const int32_t least = std::min(circle.radius / 3, pushed);
    circle.radius = std::min(FitRadiusToLabels(*this, pie), pushed);
    pie.labelsGiveWay = circle.radius < least;
    if (pie.labelsGiveWay) circle.radius = least;
    if (circle.centre.y + circle.radius <= layout.plot.bottom) --circle.radius;
    // The labels take their room from the ring alone, as long as they leave some of it.
    if (circle.holeRadius >= circle.radius) circle.holeRadius = ComputeHoleRadius(circle.radius);
}

int32_t CPieGraph::ComputeHoleRadius(int32_t radius) const {
    return form_ == Form::Donut ? TruncatePixel(HolePercentOf(working.chart) / 100.0 * radius) : 0;
}

bool CPieGraph::bIsAnimating() const { return animation.IsRunning() && nGetReliefDepth() == 0; }

// The plain drawing knows only full discs. Laid out as a half, one would leave the plot and part from its labels.
bool CPieGraph::IsHalf() const { return form_ == Form::Half && !DrawsPlainly(); }

bool CPieGraph::DrawsPlainly() const {
    if (!IsSimplifiedMode() || Host().HasAnyFlag(host_flag::kMultiLevelPies | host_flag::kFontHook)) return false;
    if (!SharedObject()) return true;
    const SurfaceKind surface = shared_object::nGetKind(SharedObject());
    return surface != SurfaceKind::Page && surface != SurfaceKind::Report;
}

PieGeometry CPieGraph::DrawSlices(const PieGeometry& pie) {
    HDC__* dc = DrawsPlainly() ? ContextForPie(*this, pie) : nullptr;
    dc ? DrawSlicesPlain(dc, pie) : DrawSlicesWithPainter(*this, pie);
    return pie;
}

PieGeometry CPieVariantGraph::DrawSlices(const PieGeometry& pie) {
    HDC__* dc = ContextForPie(*this, pie);
    if (!dc) {
        DrawSlicesWithPainter(*this, pie);
        return pie;
    }
    return pie.reliefDepth != 0 ? DrawGdiReliefPie(dc, pie) : DrawGdiPie(dc, pie);
}

CPointInfo CPieGraph::HitTest(Point pixel, int32_t) {
    const PieSlice* slice = pie_.SliceAt(pixel);
    return slice ? CategoryHit(slice->item.category, *slice->item.value) : CPointInfo{};
}

std::wstring CPieGraph::BuildTooltip(const CPointInfo& element) const {
    return BuildSliceText(*this, element.point, element.values[0], pie_.PercentOf(element.values[0]));
}

// Labels and hits take the angles of the disc that is drawn.
double CPieGraph::dGetStartAngle() const {
    if (DrawsPlainly()) return 0;
    return working.chart.startAngle + (IsHalf() ? 3 * kPi / 2 : 0);
}
int32_t CPieGraph::nGetSeriesWidthPercent(int32_t category) const { return nGetSliceOffset(*this, category); }
int32_t CPieGraph::nGetNextCategory(int32_t rank) const { return NextRankWithValue(*this, rank); }

}  // namespace qelmar
