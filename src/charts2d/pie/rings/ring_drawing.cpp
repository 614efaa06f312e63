/*
 * Fills and outlines the sectors and places the pictures that go with them. DrawSectors paints
 * straight from the layout. RingPictures works in two passes: MeasurePicture notes places and
 * shrinks the one size_ that all pictures share, then DrawAllPictures draws them at the final
 * size, so all measuring has to be done first.
 */
#include "charts2d/pie/rings/ring_drawing.h"

#include <cmath>

#include "charts2d/whole/category_view.h"
#include "drawing/colours.h"
#include "drawing/painting.h"
#include "drawing/picture_desc.h"
#include "model/graph.h"
#include "presentation/shapes.h"

namespace qelmar {
namespace {

// Of its ring's thickness.
constexpr double kSmallestPicture = 0.3;

CFillDesc SectorFill(const RingSector& sector, Colour colour, uint8_t alpha, bool gradient) {
    CFillDesc fill(colour, alpha);
    if (gradient) {
        fill.vSetRadialGradient(sector.centre, 0, sector.centre, sector.outer + sector.shift)
            .vAddColorStop(0, nLightenColour(colour), alpha)
            .vAddColorStop(1, colour, alpha);
    }
    return fill;
}

}  // namespace

CPenRecord SectorPen(const CGraph& graph) {
    const CPenRecord pen = ChartPen(graph, OutlineColour(graph, kWhite));
    return graph.nGetColourKind(ColourKind::Outline) == kTransparent ? WithoutLine(pen) : pen;
}

void DrawSectors(const CGraph& graph, const CRingTree& tree, const RingLayout& rings) {
    const bool gradient = graph.UsesGradient() && rings.Plan().type != ChartType::MultiLevelPie;
    const uint8_t alpha = graph.nGetSeriesAlpha(kShownSeries);
    const CPenRecord pen = SectorPen(graph);
    // Each sector is filled and outlined before the next, so where two meet, the later fill lies
    // over the earlier outline.
    for (const NodeId id : rings.DrawnNodes()) {
        const RingSector& sector = rings[id];
        const CPath path = sector.Path();
        FillPath(graph.Painter(), SectorFill(sector, tree[id].colour, alpha, gradient), path);
        // The outline of a closed ring would show its seam, whichever way the ring runs.
        if (std::abs(sector.sweep) < kFullTurnDegrees) StrokePath(graph.Painter(), pen, path);
    }
}

void RingPictures::MeasurePicture(NodeId id, std::optional<PointF> underLabel) {
    if (!tree_[id].picture) return;
    const RingSector& sector = rings_[id];
    const auto shrinkTo = [this](int32_t side) { size_ = {std::min(size_.width, side), std::min(size_.height, side)}; };

    const double thickness = sector.outer - sector.inner;
    // This happens before the check below, so a thin ring limits the size of all pictures even if
    // it gets none itself.
    shrinkTo(TruncatePixel(thickness));
    const int32_t chord = sector.LabelRoom().width;
    const int32_t room = std::min(underLabel ? chord / 2 : chord, size_.height);
    // In a ring 50 thick, a chord of 40 under a label leaves 20, unless size_ is already smaller,
    // and that is enough against 50 * 0.3 = 15. A chord of 28 leaves 14, and the picture is left
    // out.
    if (room < thickness * kSmallestPicture) return;
    shrinkTo(room);
    places_.push_back({id, underLabel});
}

// Worked out only when drawing, as size_ may have shrunk since the place was noted. Under a label
// the point is the middle of the box's top edge; otherwise the box is centred in the sector.
RectF RingPictures::BoxOf(const Place& place) const {
    const double width = size_.width, height = size_.height;
    if (place.underLabel) return {place.underLabel->x - width / 2, place.underLabel->y, width, height};
    const RingSector& sector = rings_[place.node];
    const PointF middle = PointOnCircle(sector.centre, sector.MiddleRadius(), sector.Middle());
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

void RingPictures::DrawAllPictures(const CGraph& graph) const {
    for (const Place& place : places_) {
        CPictureDesc how(graph.stretchPictures ? PictureKind::Enlarged : PictureKind::Reduced, PictureMode::Stretch);
        const RectF box = BoxOf(place);
        painter::DrawPictureInBox(graph.Painter(), tree_[place.node].picture, &how, &box);
    }
}

}  // namespace qelmar
