// From the ranges and the plot to the pixels of the three axes.
#include "charts2d/axis/axis_graph.h"
#include "charts2d/renderers/renderer.h"
#include "model/series/category_list.h"
#include "presentation/fonts.h"

namespace qelmar {
namespace {

// The pixels at which an axis has its minimum and its maximum.
struct PixelSpan {
    int32_t start;
    int32_t end;

    PixelSpan Reversed() const { return {end, start}; }
    double Length() const { return end - start; }
};

// The reserve is at the top and at the right, like the ends of the axis lines, whichever way the axes run.
PixelSpan SpanIn(const CAxisGraph& graph, const Rect& panel, Axis axis) {
    const bool isCategory = axis == Axis::Category;
    const int32_t reserve = graph.axisLayout.endReserve;
    const PixelSpan forward = isCategory == graph.CategoriesHorizontal() ? PixelSpan{panel.left, panel.right - reserve}
                                                                         : PixelSpan{panel.bottom, panel.top + reserve};
    return (isCategory ? graph.CategoriesRunForward() : graph.ValuesRunForward()) ? forward : forward.Reversed();
}

double CategoryPixelScale(const Range& range, PixelSpan span, double slot) {
    const double extent = std::max(range.Span(), 0.0) + slot;
    return extent > 0 ? span.Length() / extent : span.Length();
}

double ValuePixelScale(const CAxisGraph& graph, const Range& range, PixelSpan span) {
    const double extent = graph.Linearised(range.maximum) - graph.Linearised(range.minimum);
    return range.Span() > 0 && extent != 0 ? span.Length() / extent : span.Length();
}

void EqualiseUnits(CAxisGraph& graph) {
    const EqualUnits option = graph.working.chart.equalUnits;
    if (option != EqualUnits::CategoryAndValue && option != EqualUnits::AllAxes) return;
    constexpr Axis kAxes[] = {Axis::Category, Axis::Value, Axis::Secondary};
    const std::span axes(kAxes, option == EqualUnits::AllAxes && graph.HasSecondaryAxis() ? 3 : 2);

    double unit = HUGE_VAL;
    for (const Axis axis : axes) unit = std::min(unit, std::abs(graph.Scale(axis).pixelScale));
    for (const Axis axis : axes) graph.Scale(axis).pixelScale = std::copysign(unit, graph.Scale(axis).pixelScale);
}

}  // namespace

void CAxisGraph::ComputeAxisMapping() {
    const Rect panel = GetPanelRect(Axis::Value);
    const Rect secondaryPanel = GetPanelRect(Axis::Secondary);
    const PixelSpan categorySpan = SpanIn(*this, panel, Axis::Category);
    const PixelSpan valueSpan = SpanIn(*this, panel, Axis::Value);
    PixelSpan secondarySpan = SpanIn(*this, secondaryPanel, Axis::Secondary);
    if (IsTwoSided()) {
        secondarySpan = secondarySpan.Reversed();
        axisLayout.primaryInnerEdge = panel.left;
        axisLayout.secondaryInnerEdge = secondaryPanel.right;
    }

    const double slot = CategorySlot();
    CAxisScale& categories = Scale(Axis::Category);
    CAxisScale& values = Scale(Axis::Value);
    CAxisScale& secondary = Scale(Axis::Secondary);
    categories.pixelScale = CategoryPixelScale(categories.range, categorySpan, slot);
    values.pixelScale = ValuePixelScale(*this, values.range, valueSpan);
    if (HasSecondaryAxis()) secondary.pixelScale = ValuePixelScale(*this, secondary.range, secondarySpan);
    EqualiseUnits(*this);

    categories.pixelOffset = categorySpan.start - categories.pixelScale * categories.range.minimum;
    categories.pixelOffset += categories.pixelScale * slot / 2;
    values.pixelOffset = valueSpan.start - values.pixelScale * Linearised(values.range.minimum);
    if (HasSecondaryAxis()) {
        secondary.pixelOffset = secondarySpan.start - secondary.pixelScale * Linearised(secondary.range.minimum);
    }
    PlaceOrigins(slot);
}

double CAxisGraph::CategorySlot() const {
    const double slot = renderer_->CategorySlotWidth(*this);
    // Mapped without room, the one point would stand on the value axis, half hidden behind it.
    return slot == 0 && Scale(Axis::Category).range.Span() == 0 && !bIsTimeAxis() ? 1 : slot;
}

// An axis that crosses the other beyond the range shown stands at the plot's edge, not outside the chart.
Point CAxisGraph::OriginInPlot(Point origin) const {
    const Rect& plot = layout.plot;
    if (plot.IsEmpty()) return origin;
    return {std::clamp(origin.x, plot.left, plot.right), std::clamp(origin.y, plot.top, plot.bottom)};
}

void CAxisGraph::PlaceOrigins(double slot) {
    // Beside bars a value axis stands on the outer edge of its slot.
    const double toEdge = slot / 2;
    const double baseline = Scale(Axis::Category).crossing;
    axisLayout.valueOrigin = OriginInPlot(GetPointPixel(Scale(Axis::Value).crossing - toEdge, baseline));
    if (!HasSecondaryAxis()) return;

    const double crossing = Scale(Axis::Secondary).crossing;
    axisLayout.secondaryOrigin = OriginInPlot(IsTwoSided() ? GetPointPixel(crossing - toEdge, baseline, Axis::Secondary)
                                                           : GetPointPixel(crossing + toEdge, baseline));
}

// The first mapping of a pass splits the plot in the middle. Later ones keep to where it put the panels, so that the
// column of labels between them stays as wide while the plot shrinks. The panel's edge, not its axis line: with
// negative values the zero line stands inside the panel, and the negative range lies between it and the middle.
// A column wider than a small plot leaves the panels no width, rather than turning them inside out beyond its edges.
Rect CAxisGraph::GetPanelRect(Axis valueAxis) {
    Rect panel = layout.plot;
    if (!IsTwoSided()) return panel;

    const bool isLeft = valueAxis == Axis::Secondary;
    int32_t innerEdge = isLeft ? axisLayout.secondaryInnerEdge : axisLayout.primaryInnerEdge;
    if (innerEdge == 0 || !ValuesRunForward() || innerEdge <= panel.left || innerEdge >= panel.right) {
        const int64_t halfColumn =
            GetSecondaryMode() == SecondaryMode::AroundLabels ? (WidestCategoryLabel() + axisLayout.rowsColumn) / 2 : 0;
        const int64_t split = int64_t{panel.left} + panel.Width() / 2 + (isLeft ? -halfColumn : halfColumn);
        innerEdge = ClampPixel(std::max<int64_t>(panel.left, std::min<int64_t>(split, panel.right)));
    }
    (isLeft ? panel.right : panel.left) = innerEdge;
    return panel;
}

int32_t CAxisGraph::nGetCategoryLabelExtent(int32_t minimum) {
    const LabelOrientation orientation = working.axes.categoryLabelOrientation;
    if (orientation == LabelOrientation::Automatic || orientation == LabelOrientation::Turned) return minimum;
    if (bRendererUsesTimeAxis() && !bIsTimeAxis()) return minimum;
    return std::max(minimum, WidestCategoryLabel());
}

int32_t CAxisGraph::WidestCategoryLabel() {
    int32_t& widest = axisLayout.widestLabel;
    if (widest > 0) return widest;

    const ChartFont font = pSelectFont(*this, FontRole::Labels);
    const int32_t padding = 2 * nGetScaledLabelPadding();
    // The numbers that hold no category all measure as an empty label.
    const auto [first, last] = VisibleCategories();
    const CCategoryList& categories = seriesList.Categories();
    bool hasBlank = false;
    for (int64_t category = first; category <= last; ++category) {
        const int32_t next = categories.nNextCategory(Saturate(category), last);
        hasBlank = hasBlank || next > category;
        if (next > last) break;
        widest = std::max(widest, font.Measure(categories.pszGetLabel(next)).width + padding);
        category = next;
    }
    if (hasBlank) widest = std::max(widest, font.Measure(L"").width + padding);
    return widest;
}

}  // namespace qelmar
