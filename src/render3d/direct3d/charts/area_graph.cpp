#include "render3d/direct3d/charts/area_graph.h"

#include "render3d/direct3d/scene/solids.h"

namespace qelmar {
namespace {

constexpr double kRibbonDepth = 3;
constexpr double kRibbonGap = 0.3f;
constexpr float kFrontRowZ = 0.05f;
constexpr int32_t kDefaultLineWidth = 10;
constexpr float kThicknessPerPixel = 0.002f;

constexpr int32_t kWalls = 3;

}  // namespace

C3DAreaGraph::C3DAreaGraph(Form form) : form_(form) {
    constexpr int32_t kEverySeries = 0;
    seriesList.bSetSeriesLineWidth(SeriesDefaults(), kEverySeries, kDefaultLineWidth);
}

// Every series runs to its end. When its ribbons would be more than a scene holds, each spans several categories,
// and those between are passed over.
Scene C3DAreaGraph::BuildScene(const SceneFinish& finish) {
    const SceneSpace space = ComputeAreaLayout();
    Site site(*this, space, PlanWalls(space), finish);
    const int64_t last = nGetVisibleCategoryCount() - 1;
    const int64_t ribbons = last * nGetSeriesCountOfType(ChartType::Any);
    const int64_t room = Scene::kMaxDrawables - kWalls;
    const int32_t stride = Saturate<int32_t>(std::max<int64_t>(1, (ribbons + room - 1) / room));
    std::vector<int32_t> ranks;
    for (int64_t rank = 0; rank < last; rank += stride) ranks.push_back(static_cast<int32_t>(rank));
    if (last > 0) ranks.push_back(static_cast<int32_t>(last));
    for (size_t at = 1; at < ranks.size(); ++at) {
        AddRibbons(site, {.rank = ranks[at],
                          .previous = ranks[at - 1],
                          .beforePrevious = at >= 2 ? ranks[at - 2] : -1,
                          .next = at + 1 < ranks.size() ? ranks[at + 1] : -1});
    }
    return std::move(site.scene);
}

SceneSpace C3DAreaGraph::ComputeAreaLayout() {
    const double rows = form_ == Form::DepthRows ? nGetSeriesCountOfType(ChartType::Any) : 1;
    const Range reach = form_ == Form::Stacked ? StackReach(*this, Piling::InTurn) : ReachFromZero(*this);
    return {.values = GetNiceAxisRange(*this, reach, Axis::Value),
            .xExtent = std::max(nGetVisibleCategoryCount() - 1, 1) * kBarWidth,
            .depthExtent = rows * kRibbonDepth + (rows - 1) * kRibbonGap};
}

WallPlan C3DAreaGraph::PlanWalls(const SceneSpace& space) const {
    const auto lineAt = [&](double rank) { return 1 - space.X((rank - 1) * kBarWidth - kRibbonGap / 2); };
    // The rows have the walls' margin before and behind them, as the bars have.
    WallPlan plan = {.margin = kWallMargin,
                     .backZ = kFrontRowZ - space.Z(space.depthExtent - kRibbonDepth) - kWallMargin,
                     .marks = CategoryMarks(*this, CategoryLabels::OnLines, lineAt)};
    // A line behind each row.
    if (form_ == Form::DepthRows) {
        for (const int32_t series : CSeriesIterator(*this)) {
            plan.rowsZ.push_back(kFrontRowZ - space.Z((series - 1) * (kRibbonDepth + kRibbonGap) + kRibbonGap / 2));
        }
    }
    return plan;
}

void C3DAreaGraph::AddRibbons(Site& site, const RibbonStep& step) const {
    const SceneSpace& space = site.space;
    const int32_t first = nGetFirstVisibleCategory();
    Vector3f position = {1 - space.X(step.rank * kBarWidth), space.Y(0), kFrontRowZ};
    float previousBase = position.y;
    for (const int32_t series : CSeriesIterator(*this)) {
        const auto value = bGetPointValue(series, first + step.rank);
        const auto previous = bGetPointValue(series, first + step.previous);
        if (value && previous && !site.scene.IsFull()) {
            auto& ribbon = AddSolid<CRibbonDrawable>(site, series, *value, position);
            ribbon.width = space.X((step.rank - step.previous) * kBarWidth);
            ribbon.depth = space.X(kRibbonDepth);
            ribbon.height = space.Height(*value);
            ribbon.rightBase = previousBase;
            ribbon.rightHeight = space.Height(*previous);
            ribbon.hasRightEnd = !HasValue(series, step.beforePrevious);
            ribbon.hasLeftEnd = !HasValue(series, step.next);
            ribbon.outlined = site.finish.outlines;
            if (form_ == Form::Lines) ThinToLine(ribbon, series);
            if (form_ == Form::Stacked) {
                position.y += ribbon.height;
                previousBase += ribbon.rightHeight;
            }
        }
        if (form_ == Form::DepthRows) position.z -= space.Z(kRibbonDepth + kRibbonGap);
    }
}

bool C3DAreaGraph::HasValue(int32_t series, int32_t rank) const {
    return rank >= 0 && rank < nGetVisibleCategoryCount() && bGetPointValue(series, nGetFirstVisibleCategory() + rank);
}

// A slab just under the values; for a line of one pixel, a band at their height.
void C3DAreaGraph::ThinToLine(CRibbonDrawable& ribbon, int32_t series) const {
    const int32_t width = nGetSeriesLineWidth(series);
    if (width == 1 || width < 0) {
        ribbon.hasSides = false;
        return;
    }
    const float thickness = kThicknessPerPixel * static_cast<float>(width == 0 ? kDefaultLineWidth : width);
    ribbon.position.y += ribbon.height - thickness;
    ribbon.rightBase += ribbon.rightHeight - thickness;
    ribbon.height = ribbon.rightHeight = thickness;
    ribbon.hasBottom = true;
}

}  // namespace qelmar
