/*
 * Builds the scenes of bar charts, with series stacked, side by side or in rows of depth, and of
 * charts whose bars span a low and a high value. Both first divide the categories into columns,
 * since the axis range, the walls and the bars depend on how many there are. The space computed
 * from them then turns chart units into scene coordinates, and the bars are added column by column
 * until the scene is full. Positions along x are subtracted from 1, so later columns have smaller
 * x.
 */
#include "render3d/direct3d/charts/bar_graph.h"

#include "render3d/direct3d/scene/solids.h"

namespace qelmar {
namespace {

constexpr double kSeriesGap = 0.1;

constexpr int64_t kWalls = 3;
// A stack also carries its totals, one at each end.
constexpr int64_t kTotals = 2;

// The data's reach, 0 included, over the columns.
Range ColumnReach(const std::vector<int32_t>& held, const BarColumns& columns, bool stacked) {
    Range reach;
    for (int32_t rank = 0; rank < columns.Count(); ++rank) {
        double piles[2] = {};  // down and up
        for (const int32_t series : held) {
            const double value = columns.Value(series, rank).value_or(0);
            // Index 0 gathers negative values and index 1 the others. Stacked values 3, -2 and 4
            // make piles of 3, -2 and 7, so the reach covers -2 to 7. Unstacked, each value stands
            // alone. A missing value counts as 0.
            double& pile = piles[value >= 0];
            pile = stacked ? pile + value : value;
            reach = {std::min(reach.minimum, pile), std::max(reach.maximum, pile)};
        }
    }
    return reach;
}

}  // namespace

C3DBarGraph::C3DBarGraph(Layout layout, Body body) : layout_(layout), body_(body) {
    if (layout != Layout::DepthRows) return;
    // From above and from the side, so that the rows do not hide each other.
    stored.view.rotation = -0.63629508018494;
    stored.view.elevation = -0.69451850652695;
    stored.view.distance = 2.45f;
}

// Each series that there is has its place in a column, or its row: a far series number leaves no room for the numbers
// before it.
Scene C3DBarGraph::BuildScene(const SceneFinish& finish) {
    const std::vector<int32_t> held = HeldSeries(*this);
    const auto series = std::ssize(held);
    // The totals must be counted here, or the columns would be planned without room for their
    // carriers.
    const BarColumns columns(*this, series + (layout_ == Layout::Stacked ? kTotals : 0), Scene::kMaxDrawables - kWalls);
    const SceneSpace space = ComputeBarLayout(held, columns);
    Site site(*this, space, PlanWalls(space, held, columns), finish);
    for (int32_t rank = 0; rank < columns.Count() && !site.scene.IsFull(); ++rank) {
        AddColumn(site, held, columns, rank, 1 - space.X(rank * CategoryPitch(series) + kBarWidth));
    }
    // The scene is a member of a local object, so it would not be moved without being told to.
    return std::move(site.scene);
}

SceneSpace C3DBarGraph::ComputeBarLayout(const std::vector<int32_t>& held, const BarColumns& columns) {
    const double categories = columns.Count();
    const auto series = static_cast<double>(held.size());
    const bool stacked = layout_ == Layout::Stacked;
    // Grouped columns may hold sums beyond any single point, so their reach is taken from the
    // columns and not from the points.
    const Range reach = columns.IsGrouped() ? ColumnReach(held, columns, stacked)
                        : stacked           ? StackReach(*this, held, Piling::BySign)
                                            : ReachFromZero(*this);
    // Three bars in line take three widths and two gaps.
    const auto inLine = [](double bars) { return bars * kBarWidth + (bars - 1) * kBarGap; };
    return {.values = GetNiceAxisRange(*this, reach, Axis::Value),
            .xExtent = layout_ == Layout::SideBySide
                           ? categories * series * kBarWidth + (categories - 1) * (kBarGap + kSeriesGap)
                           : inLine(categories),
            .depthExtent = inLine(layout_ == Layout::DepthRows ? series : 1)};
}

double C3DBarGraph::CategoryPitch(int64_t series) const {
    if (layout_ != Layout::SideBySide) return kBarWidth + kBarGap;
    // Must agree with AddColumn, which moves on by a bar and a series gap after each series. The
    // bar gap then separates the columns.
    return static_cast<double>(series) * (kBarWidth + kSeriesGap) + kBarGap;
}

WallPlan C3DBarGraph::PlanWalls(const SceneSpace& space, const std::vector<int32_t>& held,
                                const BarColumns& columns) const {
    // The depth less one bar is where the last row stands, and the wall lies a margin behind it.
    WallPlan plan = {.margin = kWallMargin, .backZ = -kWallMargin - space.Z(space.depthExtent - kBarWidth)};
    plan.marks = CategoryMarks(
        *this, CategoryLabels::BetweenLines,
        [&](double rank) { return 1 - space.X(rank * CategoryPitch(std::ssize(held)) - kBarGap / 2); }, columns.Count(),
        [&](int32_t rank) { return columns.Run(rank - 1).category; });
    // A line behind each row; a single row needs none.
    if (layout_ == Layout::DepthRows) {
        for (size_t row = 0; row < held.size(); ++row) {
            plan.rowsZ.push_back(-space.Z(static_cast<double>(row) * (kBarWidth + kBarGap) + kBarGap / 2));
        }
    }
    return plan;
}

void C3DBarGraph::AddColumn(Site& site, const std::vector<int32_t>& held, const BarColumns& columns, int32_t rank,
                            float x) const {
    const bool stacked = layout_ == Layout::Stacked;
    Vector3f position = {x, site.space.Y(0), 0};
    double down = 0;
    double up = 0;
    CD3DSolid* top = nullptr;
    for (const int32_t series : held) {
        const auto value = columns.Value(series, rank);
        // A reference, so that the addition below lands in the pile chosen here. Negative values
        // stack downwards from 0 and the others upwards, independently of each other.
        double& pile = value.value_or(0) < 0 ? down : up;
        // The bar starts where its pile ends so far, so the pile may grow only after the bar is
        // added. With 3 and then 4, the second bar starts at 3 and the pile ends at 7.
        if (stacked) position.y = site.space.Y(pile);
        if (CD3DSolid* bar = value ? AddBody(site, series, *value, position) : nullptr; bar && stacked) {
            bar->labelInside = true;
            bar->bevel = false;
            // The last bar at or above 0 ends up as the uppermost, and is the only one to get the
            // bevels below.
            if (*value >= 0) top = bar;
        }
        pile += value.value_or(0);
        // Moves on even when the series has no value here, so that each series keeps its place in
        // every column.
        if (layout_ == Layout::SideBySide) position.x -= site.space.X(kBarWidth + kSeriesGap);
        if (layout_ == Layout::DepthRows) position.z -= site.space.Z(kBarWidth + kBarGap);
    }
    // The totals borrow the last series, so there must be one.
    if (!stacked || held.empty()) return;
    if (top) top->bevel = site.finish.bevels;
    // A pile's total is the label of a bar that is not drawn. A stack without negative values has one, even of 0.
    std::vector<double> totals;
    if (down < 0) totals.push_back(down);
    if (up > 0 || down == 0) totals.push_back(up);
    for (const double total : totals) {
        if (site.scene.IsFull()) return;
        position.y = site.space.Y(total);
        auto& carrier = AddSolid<CD3DBox>(site, held.back(), total, position);
        carrier.width = site.space.X(kBarWidth);
        carrier.reachesDown = total < 0;
        carrier.hidden = true;
    }
}

CD3DSolid* C3DBarGraph::AddBody(Site& site, int32_t series, double value, Vector3f position) const {
    if (body_ == Body::Cylinder) return pAddBar<CD3DCylinder>(site, series, value, position);
    return pAddBar<CD3DBox>(site, series, value, position);
}

Scene C3DMinMaxGraph::BuildScene(const SceneFinish& finish) {
    constexpr double kPitch = kBarWidth + kBarGap;
    const BarColumns columns(*this, 1, Scene::kMaxDrawables - kWalls);
    Range reach = {dGetDataMinimum(), dGetDataMaximum()};
    // Starts the wrong way round so that the first range found sets both ends. With data from 0 to
    // 10 it starts as 10 and 0, and a range from 3 to 7 makes it 3 and 7.
    if (columns.IsGrouped()) {
        // A group's bar reaches over its categories' whole ranges, which lie within the data.
        reach = {reach.maximum, reach.minimum};
        for (int32_t rank = 0; rank < columns.Count(); ++rank) {
            if (const auto range = columns.MinMaxRange(rank)) {
                reach = {std::min(reach.minimum, range->minimum), std::max(reach.maximum, range->maximum)};
            }
        }
        // Still the wrong way round when no column has a whole range; the data's own reach then
        // serves.
        if (reach.minimum > reach.maximum) reach = {dGetDataMinimum(), dGetDataMaximum()};
    }
    const SceneSpace space = {.values = GetNiceAxisRange(*this, reach, Axis::Value),
                              .xExtent = columns.Count() * kPitch,
                              .depthExtent = kBarWidth};
    const auto lineAt = [&](double rank) { return 1 - space.X(rank * kPitch); };
    Site site(*this, space,
              {.marks = CategoryMarks(*this, CategoryLabels::BetweenLines, lineAt, columns.Count(),
                                      [&](int32_t rank) { return columns.Run(rank - 1).category; })},
              finish);
    for (int32_t rank = 0; rank < columns.Count() && !site.scene.IsFull(); ++rank) {
        if (const auto range = columns.MinMaxRange(rank)) {
            // The line after the column, moved back by half a gap, which leaves the bar centred
            // between its two lines.
            const float x = lineAt(rank + 1) + space.X(kBarGap / 2);
            // A range from 3 to 7 becomes a bar of value 4 that starts at the height of 3.
            pAddBar<CD3DBox>(site, 1, range->Span(), {x, space.Y(range->minimum), 0});
        }
    }
    return std::move(site.scene);
}

}  // namespace qelmar
