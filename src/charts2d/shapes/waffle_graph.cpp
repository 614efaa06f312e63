#include "charts2d/shapes/waffle_graph.h"

#include "charts2d/whole/slice_text.h"
#include "drawing/colours.h"
#include "model/number_format.h"
#include "presentation/chart_frame.h"
#include "presentation/shapes.h"
#include "runtime/text/placeholders.h"

namespace qelmar {
namespace {

constexpr int32_t kCornerRadius = 10;
constexpr double kLeastOutlinedCell = 3;
// The cells that no category takes are a faint copy of this one's.
constexpr int32_t kFreeCellsCategory = 1;
constexpr double kFreeCellsOpacity = 0.2;

Rect RoundedEdges(const RectF& box) {
    return {RoundPixel(box.x), RoundPixel(box.y), RoundPixel(box.x + box.width), RoundPixel(box.y + box.height)};
}

}  // namespace

void CWaffleGraph::Paint() {
    grid_ = {};
    shares_ = {};
    if (!BeginChartFrame(*this)) return;
    grid_ = ComputeCells(layout.plot, working.chart, nGetSpacing());
    shares_ = ShareOutCells(ViewCategories(*this), grid_.CellCount());
    DrawCells();
    DrawFloatingTitleAndLegend(*this);
}

void CWaffleGraph::DrawCells() {
    for (const CellRun& run : shares_.runs) DrawCategoryCells(run, 1);
    const CellRun free{.category = kFreeCellsCategory, .first = shares_.firstFree, .end = grid_.CellCount()};
    if (free.end - free.first > 1) DrawCategoryCells(free, kFreeCellsOpacity);
}

void CWaffleGraph::DrawCategoryCells(const CellRun& run, double opacity) {
    const WaffleLayout shape = working.chart.waffleLayout;
    const bool rounded = shape == WaffleLayout::RoundedSquares || shape == WaffleLayout::RoundedStretched;
    const Colour colour = nGetCategoryColour(run.category);
    // A cell of a pixel or two would be all outline, and not of the legend's colour.
    const bool outlined = std::min(grid_.pitch.width, grid_.pitch.height) - grid_.gap >= kLeastOutlinedCell;
    const BarStyle style{.fill = colour,
                         .outline = outlined ? OutlineColour(*this, nLightenColour(colour)) : colour,
                         .alpha = Truncate<uint8_t>(nGetSeriesAlpha(run.category) * opacity),
                         .cornerRadius = rounded && outlined ? ScaleX(kCornerRadius) : 0.0};
    if (!outlined && grid_.gap == 0) {
        DrawTouchingCells(run, style);
        return;
    }
    // A plot far larger than the drawing may hold billions of cells, of which only those that the drawing shows are
    // drawn.
    const auto [columns, rows] = grid_.CellsMeeting(GetDrawingRect(*this, FrameInset::Without));
    const int64_t perRow = grid_.columns;
    for (int64_t row = std::max(rows.first, run.first / perRow); row <= std::min(rows.last, run.end / perRow); ++row) {
        const int64_t end = std::min(run.end, row * perRow + columns.last + 1);
        for (int64_t number = std::max(run.first, row * perRow + columns.first); number < end; ++number) {
            const RectF cell = grid_.Cell(number);
            if (shape == WaffleLayout::Discs) {
                const double radius = cell.width / 2;
                DrawCellShape(*this, {cell.x + radius, cell.y + radius}, radius, colour, style.alpha);
            } else {
                DrawBar(RoundedEdges(cell), style);
            }
        }
    }
}

// Cells this small leave no room between them, nor for a shade or a rounded corner: a run of them looks like the few
// bands it covers, one for each of its partial rows and one for its full rows, and costs what those cost.
void CWaffleGraph::DrawTouchingCells(const CellRun& run, const BarStyle& style) {
    const auto span = [&](int64_t from, int64_t to) {
        const RectF a = grid_.Cell(from), b = grid_.Cell(to);
        const double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
        const RectF band{left, top, std::max(a.x + a.width, b.x + b.width) - left,
                         std::max(a.y + a.height, b.y + b.height) - top};
        CPenRecord pen = ChartPen(*this, style.fill);
        pen.alpha = style.alpha;
        DrawFrameRect(*this, pen, SolidBrush(style.fill, style.alpha), RoundedEdges(band));
    };
    const int64_t columns = grid_.columns;
    for (int64_t from = run.first; from < run.end;) {
        const int64_t rowEnd = (from / columns + 1) * columns;
        // From the start of a row, as many full rows as the run holds go at once.
        const int64_t to =
            from % columns == 0 && run.end >= rowEnd ? run.end / columns * columns : std::min(rowEnd, run.end);
        span(from, to - 1);
        from = to;
    }
}

CPointInfo CWaffleGraph::HitTest(Point pixel, int32_t) {
    const std::optional<int64_t> cell = grid_.CellAt(pixel);
    if (!cell) return {};
    const auto run = std::ranges::upper_bound(shares_.runs, *cell, {}, &CellRun::end);
    return run == shares_.runs.end() ? CPointInfo() : CategoryHit(run->category, run->value);
}

// The text is given anew each time, also while the cursor stays on one category.
std::optional<std::wstring> CWaffleGraph::GetTooltipText() {
    hover.tooltipSeries = kAnySeries;
    return CWholeGraph::GetTooltipText();
}

std::wstring CWaffleGraph::BuildTooltip(const CPointInfo& element) const {
    const std::optional<double> value = bGetPointValue(element.series, element.point);
    if (!value || shares_.total == 0) return {};
    const std::wstring label = pszGetCategoryLabel(element.point);
    const CNumberFormat format(*this, TextKind::ValueMask);
    return FillPlaceholders(ShareTooltipMask(*this, element, TextKind::WaffleTooltip, !label.empty()),
                            {{placeholder::kCategory, label},
                             {placeholder::kValue, format.Format(*value)},
                             {placeholder::kPercent, format.Format(*value / shares_.total * 100)}});
}

}  // namespace qelmar
