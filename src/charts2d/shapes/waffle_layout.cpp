#include "charts2d/shapes/waffle_layout.h"

#include "runtime/numeric.h"

namespace qelmar {
namespace {

constexpr int32_t kDefaultCellsPerSide = 10;
constexpr int32_t kUsualGap = 10;
constexpr double kLeastTotalOfLoneCategory = 100;

int32_t CellsPerSide(int32_t setting) { return setting > 0 ? setting : kDefaultCellsPerSide; }

// The usual gap gives way to small cells, and any gap that would leave nothing of them. A gap below none would make
// each cell reach over its neighbours, as far as the number goes: the cells then touch.
int32_t GapFor(int32_t spacing, double pitch) {
    if (spacing < 0) return 0;
    const bool tooWide = spacing >= pitch || (spacing == kUsualGap && pitch < 2 * kUsualGap);
    return tooWide ? Truncate(pitch) / 4 : spacing;
}

double PositiveValue(const CategoryItem& item) { return item.value > 0 ? *item.value : 0; }

}  // namespace

RectF WaffleGrid::Cell(int64_t number) const {
    const auto column = static_cast<double>(number % columns);
    const auto row = static_cast<double>(number / columns);
    const double height = pitch.height - gap;
    return {origin.x + column * pitch.width, origin.y - row * pitch.height - height, pitch.width - gap, height};
}

std::optional<int64_t> WaffleGrid::CellAt(Point pixel) const {
    if (CellCount() == 0) return std::nullopt;
    // By the pixel's centre, which lies in the cell that covers the pixel: cells of a pixel are then found too.
    const double column = (pixel.x + 0.5 - origin.x) / pitch.width;
    const double row = (origin.y - pixel.y - 0.5) / pitch.height;
    if (column < 0 || column >= columns || row < 0 || row >= rows) return std::nullopt;
    return Truncate<int64_t>(row) * columns + Truncate(column);
}

std::pair<WaffleGrid::Span, WaffleGrid::Span> WaffleGrid::CellsMeeting(const Rect& area) const {
    const auto span = [](double from, double to, int64_t count) {
        return Span{std::max<int64_t>(0, Truncate<int64_t>(std::floor(from)) - 1),
                    std::min(count - 1, Truncate<int64_t>(std::ceil(to)) + 1)};
    };
    if (CellCount() == 0) return {{0, -1}, {0, -1}};
    return {span((area.left - origin.x) / pitch.width, (area.right - origin.x) / pitch.width, columns),
            span((origin.y - area.bottom) / pitch.height, (origin.y - area.top) / pitch.height, rows)};
}

WaffleGrid ComputeCells(const Rect& plot, const CParamRecord& chart, int32_t spacing) {
    int32_t columns = CellsPerSide(chart.waffleColumns);
    int32_t rows = CellsPerSide(chart.waffleRows);
    SizeF stretched{1.0 * plot.Width() / columns, 1.0 * plot.Height() / rows};
    double side = std::min(stretched.width, stretched.height);
    // Cells under a pixel would show none of the shares: the grid is coarsened in both directions alike until each
    // cell takes a pixel at least.
    if (side < 1) {
        columns = std::max(1, Truncate(columns * side));
        rows = std::max(1, Truncate(rows * side));
        stretched = {1.0 * plot.Width() / columns, 1.0 * plot.Height() / rows};
        side = std::min(stretched.width, stretched.height);
    }
    if (side < 1) return {};

    WaffleGrid grid{columns, rows, {1.0 * plot.left, 1.0 * plot.bottom}, stretched, GapFor(spacing, side)};
    if (chart.waffleLayout != WaffleLayout::Stretched && chart.waffleLayout != WaffleLayout::RoundedStretched) {
        grid.pitch = {side, side};
        grid.origin.x += (plot.Width() - Truncate(columns * side)) / 2;
        grid.origin.y -= (plot.Height() - Truncate(rows * side)) / 2;
    }
    return grid;
}

WaffleShares ShareOutCells(std::span<const CategoryItem> items, int64_t cellCount) {
    WaffleShares shares;
    for (const CategoryItem& item : items) shares.total += PositiveValue(item);
    if (items.size() == 1) shares.total = std::max(shares.total, kLeastTotalOfLoneCategory);

    for (const CategoryItem& item : items) {
        const double value = PositiveValue(item);
        if (value == 0) continue;
        const double percent = value / shares.total * 100;
        const int64_t rounded = Round<int64_t>(static_cast<double>(cellCount) * percent / 100);
        // The last of several categories makes up for the rounding, and no category leaves a lone cell free.
        const bool takesTheRest =
            (items.size() > 1 && &item == &items.back()) || rounded >= cellCount - shares.firstFree - 1;
        const int64_t end = takesTheRest ? cellCount : shares.firstFree + rounded;
        shares.runs.push_back({item.category, value, shares.firstFree, end});
        shares.firstFree = end;
    }
    return shares;
}

}  // namespace qelmar
