/*
 * Works out what each sector's label says, where it stands and whether it is drawn.
 * DrawLabelsAndPictures runs a RingLabeller over the centre node and then the drawn nodes: text,
 * style, fit, position, collision, drawing. A drawn label hands its lower left corner to the
 * shared RingPictures, which draws only after the last label, once the common picture size is
 * settled. dGetOutsideLabelMargin needs no layout, only the tree, so the radius of the rings can
 * depend on its result.
 */
#include "charts2d/pie/rings/ring_labels.h"

#include "charts2d/pie/rings/label_collisions.h"
#include "charts2d/pie/rings/label_drawing.h"
#include "charts2d/pie/rings/ring_drawing.h"
#include "drawing/painting.h"
#include "model/graph.h"
#include "presentation/chart_frame.h"

namespace qelmar {
namespace {

// Degrees. A wider sector keeps its inside label at mid-ring.
constexpr double kWideSweep = 90;
// Of the ring's thickness: a narrow slice has more room further out.
constexpr double kNarrowSlicePlace = 0.625;
// The flat pies always label a slice that is wider than this.
constexpr double kAlwaysLabelledSweep = 45;
constexpr double kNearNineOClock = 0.15;  // radians

// None when each label runs the way that suits its sector.
std::optional<RingLabelStyle> CommonStyle(const CGraph& graph, const CRingTree& tree, ChartType type) {
    using enum RingLabelStyle;
    if (type != ChartType::MultiLevelPie) {
        // Of several rings, a label outside its own would stand on the next.
        return graph.working.chart.classicPie && tree.nGetLevelCount() == 1 ? Outside : Inside;
    }
    const MultiLevelSettings& settings = graph.working.multiLevel;
    // Tested before `radialLabels`, so with a single ring shown the labels stay upright even if
    // that is set.
    if (settings.ringsShown == 1) return Inside;
    return settings.radialLabels ? std::optional(AlongRadius) : std::nullopt;
}

// Turned labels grow with the chart, but do not shrink with it.
double dGetLabelScale(CGraph& graph) {
    const Size reference = graph.GetReferenceSize();
    // Keeps the divisions below from a zero or negative divisor.
    if (reference.width <= 0 || reference.height <= 0) return 1;
    const Rect drawing = GetDrawingRect(graph, FrameInset::Without);
    if (drawing.left < 0 || drawing.top < 0) return 1;
    // The tighter of the two directions counts. With a reference of 400 x 300, a drawing of 800 x
    // 450 gives min(2, 1.5) = 1.5, and one of 200 x 150 gives 0.5, which is raised to 1.
    return std::max(1.0, std::min(1.0 * drawing.Width() / reference.width, 1.0 * drawing.Height() / reference.height));
}

// In NamesThenShares mode the first level loses its percentage and the second its name, while
// deeper levels keep both. Levels count from the root, so a drill-down does not change which part
// a node loses. What is left may be empty, and DrawNodeLabel handles that.
LabelBlock NodeText(const CGraph& graph, const LabelWriter& writer, const CRingNode& node, double percent) {
    LabelBlock text = writer.Build(node.name, node.value, percent);
    if (graph.working.multiLevel.labelMode == RingLabelMode::NamesThenShares) {
        if (node.level == 1) text.percent.clear();
        if (node.level == 2) text.name.clear();
    }
    return text;
}

// Half a turn more where the text would stand on its head.
double TurnOf(const RingSector& sector, RingLabelStyle style) {
    const double middle = dNormaliseAngle(ToRadians(sector.Middle().degrees));
    // Text along the arc is a quarter turn from the radius, and the side is chosen to keep it
    // upright. At 6 o'clock the middle is 90 degrees and the turn 90 - 90 = 0; at 12 o'clock it is
    // 270 + 90 = 360.
    if (style == RingLabelStyle::AlongArc) return middle + (middle < kPi ? -kPi : kPi) / 2;
    return middle > kPi / 2 && middle < 3 * kPi / 2 ? middle + kPi : middle;
}

class RingLabeller {
public:
    // Without a common style any label may turn out to be turned, so the scale is applied to the
    // whole writer in that case too.
    RingLabeller(CGraph& graph, const CRingTree& tree, const RingLayout& rings, RingPictures& pictures)
        : graph_(graph),
          tree_(tree),
          rings_(rings),
          pictures_(pictures),
          commonStyle_(CommonStyle(graph, tree, rings.Plan().type)),
          writer_(graph, !commonStyle_ || IsTurned(*commonStyle_) ? dGetLabelScale(graph) : 1),
          fitter_({writer_.nameFont, writer_.numberFont}),
          collisions_(tree, rings) {}

    void DrawAllLabels() {
        // The centre goes first and so claims its place before the sectors' labels. It has a label
        // only when the chart is drilled into a node, since the root has none.
        const NodeId centre = rings_.CentreNode();
        if (centre != kRootNode && tree_[centre].value != 0) DrawNodeLabel(centre, RingLabelStyle::Inside);
        for (const NodeId id : rings_.DrawnNodes()) DrawNodeLabel(id, commonStyle_);
    }

private:
    bool IsCentre(NodeId id) const { return id == rings_.CentreNode(); }
    bool IsMultiLevel() const { return rings_.Plan().type == ChartType::MultiLevelPie; }

    void DrawNodeLabel(NodeId id, std::optional<RingLabelStyle> given) {
        // Below a node that was drilled into, percentages count from it; its own stays its share of the whole.
        const double percent = PercentOfNode(graph_, tree_, id, IsCentre(id) ? kRootNode : rings_.CentreNode());
        const LabelBlock text = NodeText(graph_, writer_, tree_[id], percent);
        // Only a node without text gets its picture with no label to hang from. One whose label
        // does not fit, or collides, leaves further down and has no picture drawn either.
        if (text.IsEmpty()) return pictures_.MeasurePicture(id, std::nullopt);

        const Size room = rings_[id].LabelRoom();
        const RingLabelStyle style = given ? *given : ChooseOrientation(writer_.Measure(text), room);
        std::optional<FittedLabel> label = fitter_.bFitLabel(text, style, room);
        if (!label) return;
        const PointF centre = LabelCentre(id, style, label->size);
        // Asked after the fit, because it needs the fitted size and a label that was dropped must
        // not take up a place.
        if (MayCollide(id, style) && !collisions_.bPlaceLabel(id, centre, label->size)) return;

        if (NeedsContrast(id, style)) {
            const Colour ground = tree_[id].colour;
            label->fonts = {ReadableOn(ground, label->fonts.name), ReadableOn(ground, label->fonts.numbers)};
        }
        Draw(id, *label, style, centre);
    }

    PointF LabelCentre(NodeId id, RingLabelStyle style, Size size) const {
        const RingSector& sector = rings_[id];
        // The centre node's sector is a ring at the hole's edge, so its radii are no use here: the
        // label goes to the middle of the hole.
        if (IsCentre(id)) return sector.centre;
        double distance = sector.MiddleRadius();
        if (style == RingLabelStyle::Outside) {
            // Half the longer side clears the rim in whichever direction the label lies. With a
            // rim at 130, a margin of 8 and a label of 60 x 20, the distance is 130 + 8 + 30 =
            // 168.
            distance = sector.outer + graph_.ScaledMargin(Margin::Rim) + std::max(size.width, size.height) / 2.0;
        } else if (style == RingLabelStyle::Inside && std::abs(sector.sweep) <= kWideSweep) {
            // From 50 to 130 this gives 50 + 80 * 0.625 = 100, where mid-ring is 90.
            distance = std::lerp(sector.inner, sector.outer, kNarrowSlicePlace);
        }
        // A negative distance would put the label on the opposite side of the centre.
        return PointOnCircle(sector.centre, std::max(distance, 0.0), sector.Middle());
    }

    bool MayCollide(NodeId id, RingLabelStyle style) const {
        if (IsTurned(style) || graph_.working.chart.keepOverlappingLabels) return false;
        // Sweeps may be negative in a progress ring, hence the absolute value.
        return IsMultiLevel() || std::abs(rings_[id].sweep) <= kAlwaysLabelledSweep;
    }

    bool NeedsContrast(NodeId id, RingLabelStyle style) const {
        if (!graph_.working.chart.contrastingLabels || IsCentre(id)) return false;
        return IsTurned(style) || (style == RingLabelStyle::Inside && !IsMultiLevel());
    }

    void Draw(NodeId id, const FittedLabel& label, RingLabelStyle style, PointF centre) {
        const RingSector& sector = rings_[id];
        const auto alignment = tree_[id].picture ? HorizontalAlignment::Left : HorizontalAlignment::Centre;
        // Set around the centre without any turn. For a turned label these lines are not drawn,
        // and serve only to place the picture below.
        std::vector<LabelLine> lines = SetLines(label, centre);
        if (IsTurned(style)) {
            const CPath path = sector.Path();
            const LabelTurn turn = {centre, TurnOf(sector, style), path, tree_[id].colour};
            if (!DrawTurnedLabel(graph_, label, turn, alignment)) return;
            // The label's ground may have covered some of the outline.
            StrokePath(graph_.Painter(), SectorPen(graph_), path);
        } else {
            // The shift near 9 o'clock comes before KeepWithin, so that the frame has the last
            // word on where the block stands.
            for (LabelLine& line : lines) line.box.x = dAdjustLineX(sector, line.box);
            if (!KeepWithin(lines, graph_.layout.frame)) return;
            DrawLabelLines(graph_.Painter(), lines, alignment);
        }
        // Read after the moves above, so the picture follows the label to where it was really
        // drawn.
        const RectF& last = lines.back().box;
        pictures_.MeasurePicture(id, PointF{last.x, last.y + last.height});
    }

    // A label beside a slice near the chart's edge, in a large font, would reach past it: the block moves in until it
    // is whole. One larger than the chart is not drawn.
    static bool KeepWithin(std::vector<LabelLine>& lines, const Rect& frame) {
        double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        for (const auto& [text, font, box] : lines) {
            left = std::min(left, box.x), top = std::min(top, box.y);
            right = std::max(right, box.x + box.width), bottom = std::max(bottom, box.y + box.height);
        }
        // Must come before the clamps: for a block larger than the frame their upper bound would
        // lie below the lower one, which std::clamp does not allow.
        if (right - left > frame.Width() || bottom - top > frame.Height()) return false;
        // The block moves as a whole, so its lines keep their arrangement. In a frame from 0 to
        // 300, a block from 260 to 340 is clamped to 300 - 80 = 220, and dx is -40.
        const double dx = std::clamp(left, 1.0 * frame.left, frame.right - (right - left)) - left;
        const double dy = std::clamp(top, 1.0 * frame.top, frame.bottom - (bottom - top)) - top;
        for (LabelLine& line : lines) line.box.x += dx, line.box.y += dy;
        return true;
    }

    // Near 9 o'clock, a line that would begin left of the rim moves inside it, if the ring is wide enough.
    double dAdjustLineX(const RingSector& sector, const RectF& line) const {
        if (std::abs(ToRadians(sector.Middle().degrees) - kPi) >= kNearNineOClock) return line.x;
        const double rim = PointOnCircle(sector.centre, sector.outer, sector.Middle()).x;
        const double hole = PointOnCircle(sector.centre, sector.inner, sector.Middle()).x;
        const double inside = rim + graph_.ScaledMargin(Margin::InnerLabel);
        // Each line is judged by itself. With the rim at 20, a margin of 4 and the hole at 90, a
        // line at 15 that is 50 wide ends at 74 and moves to 24; one 70 wide would end at 94 and
        // stays at 15.
        return line.x < rim && inside + line.width < hole ? inside : line.x;
    }

    CGraph& graph_;
    const CRingTree& tree_;
    const RingLayout& rings_;
    RingPictures& pictures_;
    // Declared ahead of `writer_` and `fitter_`: members are initialised in the order of
    // declaration, and each of these reads the one before.
    std::optional<RingLabelStyle> commonStyle_;
    LabelWriter writer_;
    LabelFitter fitter_;
    LabelCollisions collisions_;
};

}  // namespace

double PercentOfNode(const CGraph& graph, const CRingTree& tree, NodeId id, NodeId whole) {
    const RingLabelMode mode = graph.working.multiLevel.labelMode;
    // These two modes ignore `whole`. For a value of 20 under a parent of 80 in a whole of 200,
    // they give 25 and the others 10.
    const bool ofParent = mode == RingLabelMode::NamesThenShares || mode == RingLabelMode::ShareOfParent;
    return 100 * ShareOf(tree[id].value, tree[ofParent ? tree[id].parent : whole].value);
}

double dGetOutsideLabelMargin(const CGraph& graph, const CRingTree& tree, NodeId centre, ChartType type) {
    if (CommonStyle(graph, tree, type) != RingLabelStyle::Outside || !LabelOptions::Of(graph).Any()) return 0;
    const LabelWriter writer(graph);
    // Radians here, unlike the degrees of RingPlan and RingSector.
    const double fullSweep = type == ChartType::HalfPie ? kPi : kFullTurn;
    const int32_t gap = graph.ScaledMargin(Margin::OuterLabel);

    double margin = 0;
    double start = 0;
    for (const NodeId id : tree[centre].children) {
        const double share = ShareOf(tree[id].value, tree[centre].value);
        const Size size = writer.Measure(NodeText(graph, writer, tree[id], 100 * share));
        const ClockAngle middle{start + share * fullSweep / 2};
        const PointF direction = PointOnCircle({}, 1, middle);
        // Only the part of the label's reach that points this way counts: 60 wide with a gap of
        // 10, at a direction whose x is 0.5, it asks for 35.
        if (LeadsSideways(middle)) margin = std::max(margin, std::abs(direction.x) * (gap + size.width));
        if (LeadsUpOrDown(middle)) margin = std::max(margin, std::abs(direction.y) * (gap + size.height));
        start += share * fullSweep;
    }
    return margin;
}

void DrawLabelsAndPictures(CGraph& graph, const CRingTree& tree, const RingLayout& rings) {
    // The frame is the upper limit from which the common picture size comes down.
    RingPictures pictures(tree, rings, {graph.layout.frame.Width(), graph.layout.frame.Height()});
    RingLabeller(graph, tree, rings, pictures).DrawAllLabels();
    pictures.DrawAllPictures(graph);
}

}  // namespace qelmar
