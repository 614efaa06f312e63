#include "render3d/direct3d/charts/area_graph.h"

#include <map>

#include "render3d/direct3d/scene/solids.h"

namespace qelmar {
namespace {

constexpr double kRibbonDepth = 3;
constexpr double kRibbonGap = 0.3f;
constexpr float kFrontRowZ = 0.05f;
constexpr int32_t kDefaultLineWidth = 10;
constexpr float kThicknessPerPixel = 0.002f;

constexpr int32_t kWalls = 3;

// How far behind the front row's a row starts.
double RowStart(size_t row) { return static_cast<double>(row) * (kRibbonDepth + kRibbonGap); }

}  // namespace

C3DAreaGraph::C3DAreaGraph(Form form) : form_(form) {
    constexpr int32_t kEverySeries = 0;
    seriesList.bSetSeriesLineWidth(SeriesDefaults(), kEverySeries, kDefaultLineWidth);
}

// Every series runs to its end. Each series that there is has its row: a far series number leaves no room for the
// numbers before it.
Scene C3DAreaGraph::BuildScene(const SceneFinish& finish) {
    const std::vector<int32_t> held = HeldSeries(*this);
    const SceneSpace space = ComputeAreaLayout(held);
    Site site(*this, space, PlanWalls(space, held), finish);
    const std::vector<int32_t> ranks = KeptRanks(held);
    for (size_t at = 1; at < ranks.size(); ++at) {
        AddRibbons(site,
                   {.rank = ranks[at],
                    .previous = ranks[at - 1],
                    .beforePrevious = at >= 2 ? ranks[at - 2] : -1,
                    .next = at + 1 < ranks.size() ? ranks[at + 1] : -1},
                   held);
    }
    return std::move(site.scene);
}

// When a ribbon between each two neighbouring categories would be more than a scene holds, the categories are cut
// into buckets, and of each bucket those are kept where a series is lowest and highest, so that no peak is lost. A
// stacked series is lowest and highest where its top is.
std::vector<int32_t> C3DAreaGraph::KeptRanks(const std::vector<int32_t>& held) const {
    const int64_t count = nGetVisibleCategoryCount();
    const int64_t series = std::max<int64_t>(std::ssize(held), 1);
    const int64_t room = Scene::kMaxDrawables - kWalls;
    std::vector<int32_t> ranks;
    if (count < 2) return ranks;
    if ((count - 1) * series <= room) {
        for (int32_t rank = 0; rank < count; ++rank) ranks.push_back(rank);
        return ranks;
    }
    // The two ends, and at most two for each series in each bucket.
    const int64_t kept = room / series + 1;
    const int64_t buckets = std::max<int64_t>(1, (kept - 2) / (2 * series));
    const int64_t inner = count - 2;
    const int32_t first = nGetFirstVisibleCategory();
    ranks.push_back(0);
    for (int64_t bucket = 0; bucket < buckets; ++bucket) {
        const auto from = static_cast<int32_t>(1 + bucket * inner / buckets);
        const auto to = static_cast<int32_t>(1 + (bucket + 1) * inner / buckets);
        std::vector<std::pair<double, int32_t>> lowest, highest;  // by series
        std::map<int32_t, double> tops;                           // by rank, of the series so far
        const int32_t last = first + to - 1;
        for (const int32_t number : held) {
            auto& low = lowest.emplace_back(INFINITY, -1);
            auto& high = highest.emplace_back(-INFINITY, -1);
            // Only the points that hold a value: a series may stand far from the others, or have a few points only.
            for (int32_t category = nNextPointWithValue(number, first + from, last); category <= last;
                 category = nNextPointWithValue(number, category + 1, last)) {
                if (const auto value = bGetPointValue(number, category)) {
                    const int32_t rank = category - first;
                    const double height = form_ == Form::Stacked ? tops[rank] += *value : *value;
                    if (height < low.first) low = {height, rank};
                    if (height > high.first) high = {height, rank};
                }
                if (category == last) break;
            }
        }
        const size_t start = ranks.size();
        for (const auto& extremes : {lowest, highest}) {
            for (const auto& [height, rank] : extremes) {
                if (rank >= 0) ranks.push_back(rank);
            }
        }
        std::sort(ranks.begin() + static_cast<ptrdiff_t>(start), ranks.end());
        ranks.erase(std::unique(ranks.begin() + static_cast<ptrdiff_t>(start), ranks.end()), ranks.end());
    }
    ranks.push_back(static_cast<int32_t>(count - 1));
    return ranks;
}

SceneSpace C3DAreaGraph::ComputeAreaLayout(const std::vector<int32_t>& held) {
    const double rows = form_ == Form::DepthRows ? static_cast<double>(held.size()) : 1;
    const Range reach = form_ == Form::Stacked ? StackReach(*this, held, Piling::InTurn) : ReachFromZero(*this);
    return {.values = GetNiceAxisRange(*this, reach, Axis::Value),
            .xExtent = std::max(nGetVisibleCategoryCount() - 1, 1) * kBarWidth,
            .depthExtent = rows * kRibbonDepth + (rows - 1) * kRibbonGap};
}

WallPlan C3DAreaGraph::PlanWalls(const SceneSpace& space, const std::vector<int32_t>& held) const {
    const auto lineAt = [&](double rank) { return 1 - space.X((rank - 1) * kBarWidth - kRibbonGap / 2); };
    // The rows have the walls' margin before and behind them, as the bars have.
    WallPlan plan = {.margin = kWallMargin,
                     .backZ = kFrontRowZ - space.Z(space.depthExtent - kRibbonDepth) - kWallMargin,
                     .marks = CategoryMarks(*this, CategoryLabels::OnLines, lineAt)};
    // A line behind each row.
    if (form_ == Form::DepthRows) {
        for (size_t row = 0; row < held.size(); ++row) {
            plan.rowsZ.push_back(kFrontRowZ - space.Z(RowStart(row) + kRibbonGap / 2));
        }
    }
    return plan;
}

void C3DAreaGraph::AddRibbons(Site& site, const RibbonStep& step, const std::vector<int32_t>& held) const {
    const SceneSpace& space = site.space;
    const int32_t first = nGetFirstVisibleCategory();
    Vector3f position = {1 - space.X(step.rank * kBarWidth), space.Y(0), kFrontRowZ};
    float previousBase = position.y;
    for (size_t row = 0; row < held.size(); ++row) {
        const int32_t series = held[row];
        if (form_ == Form::DepthRows) position.z = kFrontRowZ - space.Z(RowStart(row));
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
