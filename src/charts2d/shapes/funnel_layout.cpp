#include "charts2d/shapes/funnel_layout.h"

namespace qelmar {
namespace {

constexpr double kUsualReliefDepth = 10;
constexpr double kWidthsPerRimHeight = 15;
// Sums of shares that should meet the neck exactly may miss it by this many pixels.
constexpr double kRoundingError = 1e-6;

// The height of the ellipse that a circle of this width is seen as.
double RimHeight(double width, double reliefDepth = kUsualReliefDepth) {
    return width / kWidthsPerRimHeight * reliefDepth / kUsualReliefDepth;
}

int32_t PercentOf(int32_t length, int32_t percent) {
    return Saturate(int64_t{length} * std::clamp(percent, 0, 100) / 100);
}

bool HasTotal(std::span<const CategoryItem> stages) {
    double total = 0;
    for (const CategoryItem& stage : stages) total += stage.value.value_or(kValueOfEmptyStage);
    return total != 0 && std::isfinite(total) && std::isfinite(SizeOfStages(stages));
}

// In relief the opening's ellipse stands half above the body's top, and the neck's curved bottom half below its
// bottom: the body leaves room for both. Without relief, or a shallow one, the top keeps the usual room.
FunnelBody PlaceBody(const Rect& plot, const FunnelOptions& options) {
    const double depth = std::max(options.reliefDepth, 0);
    const double rim = RimHeight(plot.Width(), std::max(depth, kUsualReliefDepth)) / 2;
    const int32_t neckWidth = PercentOf(plot.Width(), options.neckWidthPercent);
    const double bottomRim = options.neckHeightPercent > 0 ? RimHeight(neckWidth, depth) / 2 : 0;
    FunnelBody body{
        .box = {plot.left, Truncate(plot.top + rim), plot.Width(), Truncate(plot.Height() - rim - bottomRim)}};
    body.neckHeight = PercentOf(body.box.height, options.neckHeightPercent);
    body.neckWidth = neckWidth;
    if (body.neckHeight == 0 || body.neckWidth == 0) body.neckHeight = body.neckWidth = 0;
    return body;
}

// For a body with a sloped part: the width that this loses with each pixel of depth.
double Taper(const FunnelBody& body) { return 1.0 * (body.box.width - body.neckWidth) / body.SlopeHeight(); }

// In relief a segment's foot curves down by half its rim, and its opening by as much below its top. Down the slope the
// rims narrow: where they narrow faster than the slope falls, the foot of a wide segment near the top would hang below
// the narrower ones under it, and below the funnel. Such a flat body is shown in a shallower relief, in which each
// rim's lowest point lies above the next one's, and the neck's lowest of all.
int32_t ReliefDepthFor(const FunnelBody& body, int32_t depth) {
    const int32_t narrowing = body.box.width - body.neckWidth;
    if (depth <= 0 || narrowing <= 0) return depth;
    const double deepest = 2 * kWidthsPerRimHeight * kUsualReliefDepth * body.SlopeHeight() / narrowing;
    return deepest < depth ? Truncate(deepest) : depth;
}

double SlopeWidthAt(const FunnelBody& body, double depth) {
    return std::max(body.box.width - Taper(body) * depth, 0.0);
}

// The depth above which lies that share of the body's area.
double DepthOfArea(const FunnelBody& body, double share) {
    const double width = body.box.width;
    const double slopeArea = (width + body.neckWidth) * body.SlopeHeight() / 2;
    const double area = share * (slopeArea + 1.0 * body.neckHeight * body.neckWidth);
    if (area >= slopeArea) return body.SlopeHeight() + (body.neckWidth > 0 ? (area - slopeArea) / body.neckWidth : 0);
    // A trapezium's height is its area over its mean width. This form also holds for a body without taper.
    const double bottomWidth = std::sqrt(std::max(width * width - 2 * Taper(body) * area, 0.0));
    return 2 * area / (width + bottomWidth);
}

double DepthOfShare(const FunnelBody& body, FunnelMode mode, double share) {
    const double depth = mode == FunnelMode::ByArea ? DepthOfArea(body, share) : share * body.box.height;
    return std::abs(depth - body.SlopeHeight()) < kRoundingError ? body.SlopeHeight() : depth;
}

// The gap moves the bend of the segment that enters the neck a little down the slope. The segments below it keep the
// width that it has there, so the neck stays straight.
void CutSegments(Funnel& funnel, double wholeSize, FunnelMode mode, int32_t fullGap) {
    const FunnelBody& body = funnel.body;
    const double neckStart = body.SlopeHeight();
    double neckWidth = body.neckWidth;
    double share = 0;
    double top = 0;
    double gap = fullGap;
    for (CFunnelSegment& segment : funnel.segments) {
        share += std::abs(StageValue(segment.stage)) / wholeSize;
        const double bottom = DepthOfShare(body, mode, share);
        // A segment thinner than the gap keeps no height, rather than reaching below its bottom upside down.
        gap = std::min<double>(fullGap, bottom - top);
        segment.top += top + gap;
        if (top >= neckStart) {
            segment.neckHeight = bottom - top - gap;
            segment.topWidth = segment.bottomWidth = neckWidth;
        } else {
            // A segment that enters the neck by less than the gap keeps no neck part, and ends at its bottom.
            segment.neckHeight = bottom > neckStart ? std::max(bottom - neckStart - gap, 0.0) : 0;
            segment.slopeHeight = bottom - top - gap - segment.neckHeight;
            segment.topWidth = SlopeWidthAt(body, top + gap);
            segment.bottomWidth = neckWidth = SlopeWidthAt(body, top + gap + segment.slopeHeight);
        }
        top = bottom;
    }
}

}  // namespace

Funnel LayOutFunnel(std::span<const CategoryItem> stages, const Rect& plot, const FunnelOptions& options) {
    Funnel funnel{PlaceBody(plot, options), options.reliefDepth, {}};
    if (funnel.body.box.height <= 0 || !HasTotal(stages)) return funnel;
    funnel.reliefDepth = ReliefDepthFor(funnel.body, options.reliefDepth);
    for (const CategoryItem& stage : stages) funnel.segments.push_back({stage, 1.0 * funnel.body.box.y});
    if (options.mode == FunnelMode::ByHeight || options.mode == FunnelMode::ByArea) {
        CutSegments(funnel, SizeOfStages(stages), options.mode, options.spacing / 2);
    }
    return funnel;
}

CPath Funnel::Outline(const CFunnelSegment& segment) const {
    const double topLeft = body.Axis() - segment.topWidth / 2;
    const double left = body.Axis() - segment.bottomWidth / 2;
    const double right = left + segment.bottomWidth;
    const double bend = segment.top + segment.slopeHeight;
    const double bottom = bend + segment.neckHeight;

    const PointF down[] = {
        {topLeft, segment.top}, {topLeft + segment.topWidth, segment.top}, {right, bend}, {right, bottom}};
    const PointF up[] = {{left, bottom}, {left, bend}, down[0]};
    CPath path;
    path.vAddPolyline(down);
    if (reliefDepth != 0) {
        const double rim = RimHeight(segment.neckHeight != 0 ? body.neckWidth : segment.bottomWidth, reliefDepth);
        path.vAddCurve({left, bottom - rim / 2, segment.bottomWidth, rim}, 0, kFullTurnDegrees / 2);
    }
    path.vAddPolyline(up).vCloseFigure();
    return path;
}

RectF Funnel::Opening(const CFunnelSegment& segment) const {
    const double rim = RimHeight(segment.topWidth, reliefDepth);
    const Point corner = TruncatePoint({body.Axis() - segment.topWidth / 2, segment.top - rim / 2});
    return ToRectF(CRectXYWH{corner.x, corner.y, TruncatePixel(segment.topWidth), TruncatePixel(rim)});
}

namespace {

double BelowOpening(const Funnel& funnel, const CFunnelSegment& segment) {
    const double width = segment.topWidth != 0 ? segment.topWidth : funnel.body.neckWidth;
    return funnel.reliefDepth != 0 ? RimHeight(width) / 2 : 0;
}

}  // namespace

Point Funnel::LabelCentre(const CFunnelSegment& segment) const {
    const double width = segment.topWidth != 0 ? segment.topWidth : body.neckWidth;
    const Point corner = TruncatePoint({body.Axis() - width / 2, segment.top + BelowOpening(*this, segment)});
    return pRectCentre({corner.x, corner.y, TruncatePixel(width), TruncatePixel(segment.Height())});
}

double Funnel::LabelHeight(const CFunnelSegment& segment) const {
    return segment.Height() - 2 * BelowOpening(*this, segment);
}

Rect Funnel::HitBox(const CFunnelSegment& segment) const {
    const double left = body.Axis() - segment.topWidth / 2;
    return {TruncatePixel(left), TruncatePixel(segment.top), TruncatePixel(left + segment.topWidth),
            TruncatePixel(segment.top + segment.Height())};
}

}  // namespace qelmar
