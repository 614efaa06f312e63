/*
 * Draws the series as polygons over a web of spokes and rings, and finds the point under the
 * cursor. The base class's Paint lays out the web and calls the drawing methods here, with the
 * series after the web if one is translucent and before it if not. Drawing a series also records
 * its corners, and the hit test reads that record instead of working out the positions again.
 */
#include "charts2d/radial/radar_graph.h"

#include "charts2d/whole/label_block.h"
#include "drawing/colours.h"
#include "presentation/shapes.h"
#include "presentation/text.h"

namespace qelmar {

void CRadarGraph::Paint() {
    // The base class's Paint can return before a series is drawn. Corners left from the last time
    // would then still answer the hit test.
    corners_.clear();
    CRadialGraph::Paint();
}

// ---- The series

void CRadarGraph::DrawAllSeries() {
    const ChartFont font = pSelectFont(*this, FontRole::Values);
    const CNumberFormat format(*this, TextKind::ValueMask);
    TextsWritten written;
    // A number without a series has nothing to draw: its corners would all stand at the centre, and a series
    // numbered far away would draw every number before it so.
    for (const int32_t series : CSeriesIterator(*this)) {
        if (!ShowsSampleSeries() && !seriesList.bHasSeries(series)) continue;
        // `valuesWritten` outlives this call: the scale labels, drawn after the series, are left
        // out where they would overlap it.
        DrawSeries(series, {.font = font, .format = format, .written = &written, .noted = &valuesWritten});
    }
}

void CRadarGraph::DrawSeries(int32_t series, const ValueLabelStyle& labels) {
    std::vector<Point> polygon;
    for (const int32_t category : Web().Categories()) {
        // A point without a value gets the scale's minimum, which is the centre, so the polygon
        // keeps a corner for each spoke.
        const double value = ValueOrMinimum(series, category);
        polygon.push_back(TruncatePoint(Web().At(Web().SpokeOf(category), Web().dRadarValueToRadius(value))));
        corners_.push_back({{series, category, polygon.back()}, value});
    }

    const Colour colour = nGetCategoryColour(series);
    const CPenRecord pen = ChartPen(*this, colour, nGetSeriesLineWidth(series), nGetSeriesLineStyle(series));
    if (const uint8_t alpha = nGetSeriesAlpha(series)) {
        FillPolygon(Painter(), SolidBrush(vLighterColor(colour), alpha), pen, polygon);
    } else {
        DrawPolygonOutline(Painter(), pen, polygon);
    }
    // The corners come after the fill, which would cover them. The span is taken only now, since
    // adding to the vector can move its contents.
    for (const CRadarElement& corner : std::span(corners_).last(polygon.size())) DrawCorner(corner, labels);
}

void CRadarGraph::DrawCorner(const CRadarElement& corner, const ValueLabelStyle& labels) const {
    const Colour colour = nGetPointColour(corner.at.series, corner.at.point);
    const Colour edge = seriesList.nGetPointColour2(corner.at.series, corner.at.point);
    const MarkerInk ink{ChartPen(*this, edge == kColourNotSet ? colour : edge), SolidBrush(vLighterColor(colour))};
    DrawPointValueLabel(*this, corner.at, ink, corner.value, labels);
}

// ---- The web

void CRadarGraph::DrawSpokesAndLabels() const {
    const Point centre = Web().centre;
    const CPenRecord pen = ChartPen(*this, nGetColourKind(ColourKind::AxisLine));
    const ChartFont font = pSelectFont(*this, FontRole::Labels);
    PlacedLabels placed;
    for (const int32_t category : Web().Categories()) {
        const PointF end = Web().At(Web().SpokeOf(category), Web().radius);
        DrawLine(Painter(), pen, centre, TruncatePoint(end));

        const std::wstring label = ShowsCategoryLabels() ? pszGetCategoryLabel(category) : L"";
        if (label.empty()) continue;
        const Size size = font.Measure(label);
        // The label lies outward from the spoke's end: with the centre at x 100, an end at 40 and
        // a label 30 wide, it starts at 10. An end at the centre's own x has the label start
        // there.
        const Point corner = TruncatePoint(
            {end.x < centre.x ? end.x - size.width : end.x, end.y < centre.y ? end.y - size.height : end.y});
        if (placed.Claim({corner.x, corner.y, size.width, size.height})) DrawTextInRect(*this, font, label, corner);
    }
}

// Clear of the label of the upward spoke.
int32_t CRadarGraph::TopScaleLabelDrop() const {
    if (!ShowsCategoryLabels()) return 0;
    // Scale labels are centred on their ring. With both texts 14 high and the rim at 50, the
    // spoke's label takes 36 to 50, and a drop of 7 moves the top of the outermost number from 43
    // to 50.
    return pSelectFont(*this, FontRole::Labels).Measure(pszGetCategoryLabel(Web().firstCategory)).height / 2;
}

// A corner's marker is centred on the corner, and a pen stands half its width outside the marker. Only the series
// that are drawn have corners.
int32_t CRadarGraph::RimMarkReach(const RadialLayout& web) const {
    int32_t reach = 0;
    for (const int32_t series : CSeriesIterator(*this)) {
        // This test must agree with the one in DrawAllSeries, or a marker that is drawn could lack
        // its room at the rim.
        if (!ShowsSampleSeries() && !seriesList.bHasSeries(series)) continue;
        // The layout is still being worked out when Paint gets here, so the categories come from
        // `web`; Web() is empty until then.
        for (const int32_t category : web.Categories()) {
            reach = std::max(reach, MarkerHalfSize(*this, series, category).value_or(0) + 1);
        }
    }
    return reach;
}

void CRadarGraph::DrawGrid() const {
    const CPenRecord pen = GridPen(working.axes.yGridStyle);
    for (const int32_t ring : Web().scale.Rings()) {
        std::vector<Point> polygon;
        for (const int32_t category : Web().Categories()) {
            polygon.push_back(TruncatePoint(Web().At(Web().SpokeOf(category), Web().RadiusOfRing(ring))));
        }
        DrawPolygonOutline(Painter(), pen, polygon);
    }
}

void CRadarGraph::DrawTickMarks() const {
    const CPenRecord pen = ChartPen(*this, nGetColourKind(ColourKind::AxisLine));
    for (const int32_t category : Web().Categories()) {
        const SpokeAngle spoke = Web().SpokeOf(category);
        for (const int32_t ring : Web().scale.Rings()) {
            const PointF foot = Web().At(spoke, Web().RadiusOfRing(ring));
            const PointF tip = PointOnCircle(foot, TickLength(), ToArcAngle(spoke) + 90);
            DrawLine(Painter(), pen, TruncatePoint(foot), TruncatePoint(tip));
        }
    }
}

// ---- Queries

CPointInfo CRadarGraph::HitTest(Point pixel, int32_t) {
    const int64_t tolerance = nGetPointSize(kAnySeries, kNoPoint);
    const auto isNear = [&](int64_t corner, int32_t cursor) {
        // With a tolerance of 4, a corner at 100 answers to cursors from 95 to 104. The difference
        // is taken in 64 bits and cannot overflow.
        return corner - cursor >= -tolerance && corner - cursor <= tolerance + 1;
    };
    // The first match in the order of drawing wins, so where corners coincide the series drawn
    // earlier is reported.
    for (const auto& [at, value] : corners_) {
        if (!isNear(at.pixel.x, pixel.x) || !isNear(at.pixel.y, pixel.y)) continue;
        CPointInfo hit{.series = at.series, .point = at.point};
        hit.values[0] = value;
        return hit;
    }
    return {};
}

std::optional<Point> CRadarGraph::PixelOfPoint(int32_t series, int32_t point) const {
    // The drawing puts a missing value at the centre; here it has no pixel at all.
    const auto value = bGetPointValue(series, point);
    if (!value) return std::nullopt;
    return TruncatePoint(Web().At(ToArcAngle(Web().SpokeOf(point)), Web().dRadarValueToRadius(*value)));
}

std::optional<int32_t> CRadarGraph::bGetPointPixelX(bool, int32_t series, int32_t point, CXError*) {
    const auto pixel = PixelOfPoint(series, point);
    return pixel ? std::optional(pixel->x) : std::nullopt;
}

std::optional<int32_t> CRadarGraph::bGetPointPixelY(bool, int32_t series, int32_t point, CXError*) {
    const auto pixel = PixelOfPoint(series, point);
    return pixel ? std::optional(pixel->y) : std::nullopt;
}

}  // namespace qelmar
