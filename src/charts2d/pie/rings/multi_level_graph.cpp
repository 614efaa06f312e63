/*
 * Turns the visible categories into a tree of nodes and paints it as rings around a centre node.
 * Paint rebuilds the tree, colours it, lets a running drill-down move the focus, computes the plan
 * and then draws. Tree, focus and rings stay behind for the mouse and for look-ups by name, which
 * build a tree themselves if there is none.
 */
#include "charts2d/pie/rings/multi_level_graph.h"

#include "charts2d/pie/rings/ring_drawing.h"
#include "charts2d/pie/rings/ring_labels.h"
#include "charts2d/whole/pie_options.h"
#include "presentation/chart_frame.h"

namespace qelmar {
namespace {

constexpr double kQuarterTurnDegrees = kFullTurnDegrees / 4;

}  // namespace

void CMultiLevelPieGraph::Paint() {
    ReportLabelOptions(*this);
    // Cleared before anything can return, so that a paint which gives up leaves no old rings for
    // the mouse to hit.
    hoverNode_.reset();
    rings_.reset();
    tree_.reset();

    const LegendUse legend = nChartType_ == ChartType::MultiLevelPie ? LegendUse::Never : LegendUse::Shown;
    if (!BeginChartFrame(*this, legend) || !bRebuildTree()) return;
    tree_->FillInColours(pGetPalette(PaletteKind::Chart));

    const double progress = dEaseOut(animation.step, animation.stepCount);
    // This comes before ComputeLayout, which measures for focus_.centre: the animation replaces
    // focus_ and changes the tree.
    if (animation.IsRunning() && !IsSettled()) AnimateDrillDown(progress);
    std::optional<RingPlan> plan = ComputeLayout();
    if (!plan) return;
    // With no drill-down to show, an animation sweeps the rings out from their start.
    if (IsSettled()) plan->sweep *= progress;
    rings_.emplace(*tree_, focus_, *plan);

    DrawSectors(*this, *tree_, *rings_);
    if (animation.step == Animation::kIdle) DrawLabelsAndPictures(*this, *tree_, *rings_);
    DrawFloatingTitleAndLegend(*this, legend);
}

// ---- The tree

std::optional<std::vector<NodeContent>> CMultiLevelPieGraph::ReadCategories() {
    std::vector<NodeContent> contents;
    for (CategoryItem& item : ViewCategoriesWithValue(*this)) {
        // At design time a negative value is merely skipped; otherwise it is reported and costs
        // the whole chart, since bRebuildTree is then left without a tree.
        if (item.value < 0) {
            if (IsDesignTime()) continue;
            ReportError(Status::NegativeValue);
            return std::nullopt;
        }
        const bool shadedByTree = nChartType_ == ChartType::MultiLevelPie;
        const Colour colour = shadedByTree ? nGetPointOwnColour(kShownSeries, item.category) : item.colour;
        contents.push_back({std::move(item.label), *item.value, colour, item.category, item.offset});
    }
    return contents;
}

std::optional<CRingTree> CMultiLevelPieGraph::bBuildRingTree() {
    auto contents = ReadCategories();
    if (!contents) return std::nullopt;
    CRingTree tree;
    for (NodeContent& content : *contents) {
        // A category without a name has no path and becomes a top node, even in a multi-level pie.
        // Pictures are read for top nodes alone.
        if (nChartType_ == ChartType::MultiLevelPie && !content.name.empty()) {
            tree.AddPathNode(std::move(content));
        } else {
            content.picture = pGetCategoryValue(content.category);
            tree.AddTopNode(std::move(content));
        }
    }
    tree.SumValues();
    return tree;
}

bool CMultiLevelPieGraph::bRebuildTree() {
    tree_ = nGetVisibleCategoryCount() >= 1 ? bBuildRingTree() : std::nullopt;
    if (!tree_) return false;
    // A root path that matches no node falls back to the whole tree. The assignment also clears
    // the zoom left by an earlier animation frame.
    focus_ = {.centre = tree_->pFindPath(working.multiLevel.root.Text()).value_or(kRootNode)};
    return true;
}

const CRingNode* CMultiLevelPieGraph::FindNode(std::wstring_view path) {
    // The pointer leads into tree_ and is good until the tree is rebuilt or a paint resets it.
    if (!tree_ && !bRebuildTree()) return nullptr;
    const std::optional<NodeId> id = tree_->pFindPath(path);
    return id ? &(*tree_)[*id] : nullptr;
}

std::optional<double> CMultiLevelPieGraph::bGetValueByCategoryName(std::wstring_view label, int32_t series) {
    // Zero counts as no answer here, so a label that is the path of an inner node can still yield
    // that node's sum.
    if (const auto own = CGraph::bGetValueByCategoryName(label, series); own && *own != 0) return own;
    const CRingNode* node = FindNode(label);
    return node ? std::optional(node->value) : std::nullopt;
}

std::optional<Colour> CMultiLevelPieGraph::bGetColourByCategoryName(std::wstring_view label, int32_t series) {
    if (const auto own = CGraph::bGetColourByCategoryName(label, series); own && *own != kColourNotSet) return own;
    const CRingNode* node = FindNode(label);
    return node ? std::optional(node->colour) : std::nullopt;
}

Colour CMultiLevelPieGraph::nGetCategoryColour(int32_t category) const {
    if (nChartType_ != ChartType::MultiLevelPie) return CWholeGraph::nGetCategoryColour(category);
    return seriesList.nGetSeriesColour(pGetPalette(PaletteKind::Chart), category, category);
}

// ---- The layout

double CMultiLevelPieGraph::dGetFullSweep() const {
    return nChartType_ == ChartType::HalfPie ? kFullTurnDegrees / 2 : kFullTurnDegrees;
}

ArcAngle CMultiLevelPieGraph::dGetRingStartDegrees() const {
    const ArcAngle start = ToArcAngle(ClockAngle{dGetStartAngle()});
    // A half pie starts a quarter turn early, so that its 180 degrees lie evenly around the start
    // angle, 90 on each side.
    return nChartType_ == ChartType::HalfPie ? start - kQuarterTurnDegrees : start;
}

int32_t CMultiLevelPieGraph::nGetHolePercent() const {
    return IsOneOf(nChartType_, ChartType::Pie, ChartType::HalfPie) ? 0 : HolePercentOf(working.chart);
}

std::optional<RingPlan> CMultiLevelPieGraph::ComputeLayout() {
    Rect& plot = layout.plot;
    if (working.chart.automaticOutline) {
        const int32_t outline = nGetSeriesLineWidth(kShownSeries);
        plot = Inset(plot, outline, outline);
    }
    // A plot of 400 by 300 with an offset reach of 10 and a label margin of 30 leaves 150 - 10 -
    // 30 = 110. At zero or less Paint stops, before the floating title and legend as well.
    const double radius = std::min(plot.Width(), plot.Height()) / 2 - nGetOffsetReach(*tree_, focus_.centre) -
                          dGetOutsideLabelMargin(*this, *tree_, focus_.centre, nChartType_);
    if (radius <= 0) return std::nullopt;

    PointF centre = {(plot.left + plot.right) / 2.0, (plot.top + plot.bottom) / 2.0};
    // With any other start angle a half pie is centred in the plot like a full one.
    const bool standsOnItsEdge = nChartType_ == ChartType::HalfPie && dGetStartAngle() == 0;
    if (standsOnItsEdge) centre.y = plot.bottom - ScaledMargin(Margin::Rim);
    return RingPlan{.type = nChartType_,
                    .centre = centre,
                    .outerRadius = radius,
                    .holePercent = nGetHolePercent(),
                    .ringsShown = working.multiLevel.ringsShown,
                    .start = dGetRingStartDegrees(),
                    .sweep = dGetFullSweep()};
}

}  // namespace qelmar
