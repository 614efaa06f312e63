// The paint of an axis chart: the order in which it is laid out and drawn.
#include <algorithm>
#include <array>
#include <functional>

#include "charts2d/axis/axis_drawing.h"
#include "charts2d/axis/axis_ranges.h"
#include "charts2d/axis/log_ticks.h"
#include "charts2d/axis/tick_labels.h"
#include "charts2d/axis/time_labels.h"
#include "charts2d/renderers/renderer.h"
#include "drawing/painting.h"
#include "presentation/chart_frame.h"
#include "presentation/fonts.h"
#include "runtime/scope_exit.h"

namespace qelmar {
namespace {

void ForgetLastLayout(CAxisGraph& graph) {
    for (const Axis axis : {Axis::Category, Axis::Value, Axis::Secondary}) graph.Scale(axis).rows.assign(1, {});
    graph.axisLayout.valueOrigin = graph.axisLayout.secondaryOrigin = {};
    graph.axisLayout.primaryInnerEdge = graph.axisLayout.secondaryInnerEdge = 0;
    graph.axisLayout.rowsColumn = 0;
    graph.axisLayout.widestLabel = graph.axisLayout.longestTurnedLabel = 0;
    graph.axisLayout.valueLabelsPastFoot = 0;
    graph.axisLayout.farSideNames = graph.axisLayout.cutFarSideNames = false;
    graph.axisLayout.seriesDrawn = false;
    graph.axisLayout.valueLabels = {};
    graph.axisLayout.longestValueLabel = {};
    graph.axisLayout.longestBarLabel = 0;
    graph.axisLayout.longestBarLabelWritten = {};
}

void ReserveScrollStrips(CAxisGraph& graph) {
    constexpr int32_t kGap = 4;
    if (!graph.bReservesScrollStrips()) return;
    Rect& plot = graph.layout.plot;
    if (const int32_t width = graph.nGetStripWidth(); width > 0) {
        graph.stripsOnLeft ? plot.left += width + kGap : plot.right -= width + kGap;
    }
    if (const int32_t height = graph.nGetStripHeight(); height > 0) plot.bottom -= height + kGap;
}

void MapAxes(CAxisGraph& graph) {
    graph.ComputeAxisMapping();
    graph.Renderer().PrepareBars(graph);
}

Rect WithRelief(const CAxisGraph& graph, const Rect& rect) {
    const int32_t depth = graph.nGetReliefDepth();
    return PixelRect(rect.left, rect.top - depth, rect.right + depth, rect.bottom);
}

// How far the labels stuck out of each side of the room at the last fit, and by how much the plot shrank there.
struct LabelFit {
    std::array<int64_t, 4> overflow{};
    std::array<int64_t, 4> shrink{};

    // A label that moves with the plot comes in as far as the plot shrinks; one that lies between the plot's edges,
    // such as a two-sided chart's between its panels, only part of that way. The last fit tells which part: the next
    // shrinks by as much more, so that the labels come inside in a few fits, not by halves.
    int64_t Shrink(size_t side, int64_t now) {
        constexpr int64_t kMostGain = 4;
        int64_t by = now;
        if (const int64_t came = overflow[side] - now; now > 0 && came > 0 && came < shrink[side]) {
            by = std::min((now * shrink[side] + came - 1) / came, now * kMostGain);
        }
        overflow[side] = now;
        shrink[side] = by;
        return by;
    }
};

// Lays all labels out with nothing showing, and shrinks the plot by as much as they stick out of the room. False when
// none does.
bool FitLabels(CAxisGraph& graph, const Rect& room, LabelFit& fit) {
    Rect& plot = graph.layout.plot;
    Rect& extent = graph.layout.labelExtent;
    extent = WithRelief(graph, plot);
    {
        const PainterGroup hidden(graph.Painter(), {0, 0, 1, 1});
        graph.layout.measuringLabels = true;
        const ScopeExit shown([&] { graph.layout.measuringLabels = false; });
        // A number beyond a lying negative bar at the plot's edge moves the category labels out of its way: it is laid
        // out first, so that they stand where they will be drawn.
        graph.Renderer().DrawValueLabels(graph);
        MeasureTickLabels(graph);
    }
    // With relief, each rule and mark is a strip that recedes as far as the plot's back wall does.
    for (const Rect& marks : {LabelRowRules(graph), TickMarkExtent(graph)}) {
        if (!marks.IsEmpty()) extent = Union(extent, WithRelief(graph, marks));
    }
    // The chart's right and bottom edges lie outside it. A text's box ends before them, but an axis line covers the
    // pixel that it stands on.
    const CAxesRecord& axes = graph.working.axes;
    const bool lines = axes.categoryAxisDisplay == AxisDisplay::Full || axes.valueAxisDisplay == AxisDisplay::Full;
    const Rect last = lines ? GetDrawingRect(graph) : room;
    const Rect before = plot;
    const auto beyond = [](int64_t a, int64_t b) { return std::max<int64_t>(a - b, 0); };
    plot = PixelRect(
        plot.left + fit.Shrink(0, beyond(room.left, extent.left)),
        plot.top + fit.Shrink(1, beyond(room.top, extent.top)),
        std::min<int64_t>(plot.right - fit.Shrink(2, beyond(extent.right, room.right)), int64_t{last.right} - lines),
        std::min<int64_t>(plot.bottom - fit.Shrink(3, beyond(extent.bottom, room.bottom)),
                          int64_t{last.bottom} - lines));
    // A two-sided chart's panels keep the middle column where the first mapping put it, and its labels stand there:
    // the column moves with the plot's middle, so that the labels beside it come in too, half as far as the plot.
    if (AxisLayout& axes = graph.axisLayout; graph.IsTwoSided() && axes.primaryInnerEdge != 0) {
        const int32_t moved = Saturate((int64_t{plot.left} + plot.right - before.left - before.right) / 2);
        axes.primaryInnerEdge += moved;
        axes.secondaryInnerEdge += moved;
    }
    return plot != before;
}

// Labels that leave a panel of a two-sided chart no width have not found their room: its bars would not show.
bool SqueezesAPanel(CAxisGraph& graph) {
    if (!graph.IsTwoSided()) return false;
    return graph.GetPanelRect(Axis::Value).Width() <= 0 || graph.GetPanelRect(Axis::Secondary).Width() <= 0;
}

// Shrinks the plot until the labels are inside the room. False when no plot is left.
bool FitAllLabels(CAxisGraph& graph, const Rect& room) {
    LabelFit fit;
    FitLabels(graph, room, fit);
    if (graph.layout.plot.IsEmpty()) return false;

    MapAxes(graph);
    // A value label moves with its bar or point, and the rows of a time axis with the axis where it crosses inside the
    // plot: each only part of the way that the plot shrank, so that it may take a few passes to come inside.
    constexpr int32_t kRefits = 8;
    graph.axisLayout.labelsSettled = false;
    for (int32_t refit = 0; refit < kRefits; ++refit) {
        if (!FitLabels(graph, room, fit)) {
            graph.axisLayout.labelsSettled = !SqueezesAPanel(graph);
            break;
        }
        if (graph.layout.plot.IsEmpty()) return false;
        MapAxes(graph);
    }
    return true;
}

// From the whole room. False when no plot is left.
bool FitAllLabelsAfresh(CAxisGraph& graph, const Rect& room) {
    graph.layout.plot = room;
    MapAxes(graph);
    return FitAllLabels(graph, room);
}

// False when no room is left for the plot.
bool FitAllLabelsOrCutNames(CAxisGraph& graph, const Rect& room) {
    if (FitAllLabels(graph, room)) return true;
    // A name across the axis from its negative bars moves with the axis, and may find no room however far the plot
    // shrinks: cut at the chart's edge, it leaves the chart a plot.
    AxisLayout& axes = graph.axisLayout;
    if (!axes.farSideNames || axes.cutFarSideNames) return false;
    axes.cutFarSideNames = true;
    return FitAllLabelsAfresh(graph, room);
}

// Numbers on bars in a large font may leave the plot no room however far it shrinks, or keep it shrinking with some
// still past the chart's edge: the longest are left out, a length at a time, until the labels that are left come to
// rest inside, and where a few tries find no such plot, all are. The bars and their axes are drawn smaller rather than
// not at all. `fitted` tells whether the first layout left a plot; where it did, and leaving numbers out finds none,
// it stands.
bool FitWithoutLongBarLabels(CAxisGraph& graph, const Rect& room, bool fitted) {
    AxisLayout& axes = graph.axisLayout;
    if (fitted && (axes.labelsSettled || axes.longestBarLabel == 0)) return true;
    constexpr int32_t kTries = 4;
    for (int32_t tried = 0; tried < kTries && axes.longestBarLabel > 0; ++tried) {
        axes.longestBarLabelWritten = axes.longestBarLabel - 1;
        axes.longestBarLabel = 0;
        if (FitAllLabelsAfresh(graph, room) && axes.labelsSettled) return true;
    }
    axes.longestBarLabelWritten = 0;
    if (const bool left = FitAllLabelsAfresh(graph, room); left || !fitted) return left;
    axes.longestBarLabelWritten = {};
    return FitAllLabelsAfresh(graph, room);
}

// Turns the numbers of the lying logarithmic axes marked in `axes` that lie along them, and keeps the mark on those
// alone; false where none was turned. They were laid so for a decade of the whole room, before the names of the
// categories took their share of it: the plot left may give two of them too little room side by side, where turned
// they need only their height between them.
bool TurnLaidNumbers(CAxisGraph& graph, std::array<bool, 2>& axes) {
    if (graph.CategoriesHorizontal() || graph.working.axes.valueLabelOrientation == LabelOrientation::Horizontal) {
        return false;
    }
    bool turned = false;
    for (const auto& [at, axis] : {std::pair{0, Axis::Value}, std::pair{1, Axis::Secondary}}) {
        CAxisScale& scale = graph.Scale(axis);
        axes[at] = axes[at] && IsLogAxis(graph, axis) && scale.horizontalLabels;
        if (axes[at]) scale.horizontalLabels = false;
        turned = turned || axes[at];
    }
    return turned;
}

// A value axis that writes fewer than two of its numbers may have made the plot give up room for the others: the
// plot shrank for a long number at its end, and then had too little room left for it beside its neighbour. The
// longest numbers are then left out, a length at a time, until the axis writes two, and the plot keeps the room they
// took. A logarithmic axis then has a tick at every decade, so that the shorter numbers have ticks to stand on. Two
// numbers that cost the plot more than half its width or height are not worth it: the next length is tried. Where no
// length writes two, only the numbers longer than those written are left out, on the axis' own ticks; and where that
// writes fewer still, the first layout stands.
bool FitWithoutLongNumbers(CAxisGraph& graph, const Rect& room) {
    AxisLayout& axes = graph.axisLayout;
    const auto counted = axes.valueLabels;
    constexpr int32_t kFewestWritten = 2;
    constexpr std::array kAxes{Axis::Value, Axis::Secondary};
    std::array<bool, 2> few{};
    for (size_t axis = 0; axis < counted.size(); ++axis) {
        few[axis] = counted[axis].written < kFewestWritten && counted[axis].laidOut > counted[axis].written;
    }
    if (std::ranges::none_of(few, std::identity{})) return true;

    const bool cut = axes.cutFarSideNames;
    const Rect first = graph.layout.plot;
    const auto fitAfresh = [&] {
        axes.cutFarSideNames = cut;
        return FitAllLabelsAfresh(graph, room);
    };
    const auto writesTwo = [&] {
        const Rect& plot = graph.layout.plot;
        if (2 * int64_t{plot.Width()} < first.Width() || 2 * int64_t{plot.Height()} < first.Height()) return false;
        return std::ranges::all_of(std::array{0, 1}, [&](size_t axis) {
            return !few[axis] || axes.valueLabels[axis].written >= kFewestWritten;
        });
    };

    std::array<LogTicks, 2> ownTicks{};
    bool reticked = false;
    for (size_t axis = 0; axis < kAxes.size(); ++axis) {
        LogTicks& ticks = graph.Scale(kAxes[axis]).logTicks;
        ownTicks[axis] = ticks;
        if (!few[axis] || !IsLogAxis(graph, kAxes[axis]) || ticks.kind != LogTicks::Kind::Decades) continue;
        reticked = reticked || ticks.step != 1;
        ticks.step = 1;
    }
    if (reticked) RetickValueAxes(graph);
    if (std::array<bool, 2> turned = few; TurnLaidNumbers(graph, turned)) {
        if (fitAfresh() && writesTwo()) return true;
        for (size_t axis = 0; axis < kAxes.size(); ++axis) {
            if (turned[axis]) graph.Scale(kAxes[axis]).horizontalLabels = true;
        }
    }
    // Each try leaves out at least one more length; a logarithmic axis has a length for each decade or two.
    constexpr int32_t kTries = 24;
    std::array<int32_t, 2> longest{counted[0].longestLaidOut, counted[1].longestLaidOut};
    for (int32_t tried = 0; tried < kTries; ++tried) {
        bool shorter = false;
        for (size_t axis = 0; axis < counted.size(); ++axis) {
            if (!few[axis] || longest[axis] <= counted[axis].longestWritten) continue;
            axes.longestValueLabel[axis] = longest[axis] - 1;
            shorter = true;
        }
        if (!shorter) break;
        if (fitAfresh() && writesTwo()) return true;
        for (size_t axis = 0; axis < counted.size(); ++axis) {
            longest[axis] = std::min(longest[axis] - 1, axes.valueLabels[axis].longestLaidOut);
        }
    }

    if (reticked) {
        for (size_t axis = 0; axis < kAxes.size(); ++axis) graph.Scale(kAxes[axis]).logTicks = ownTicks[axis];
        RetickValueAxes(graph);
    }
    for (size_t axis = 0; axis < counted.size(); ++axis) {
        axes.longestValueLabel[axis] = few[axis] ? std::optional(counted[axis].longestWritten) : std::nullopt;
    }
    if (fitAfresh() && std::ranges::all_of(std::array{0, 1}, [&](size_t axis) {
            return !few[axis] || axes.valueLabels[axis].written >= counted[axis].written;
        })) {
        return true;
    }
    axes.longestValueLabel = {};
    return fitAfresh();
}

// Across the vertical axis a further row of a time axis' labels takes the room of a short word written along it.
int32_t LabelRowWidth(CAxisGraph& graph) {
    return ClampPixel(int64_t{pSelectFont(graph, FontRole::Labels).Measure(L"XXX").width} +
                      2 * graph.nGetScaledLabelPadding());
}

// Whether the rows of a time axis' labels stand in a two-sided chart's middle column, beside the categories' own.
// Where the categories' labels stand right of the plot, the rows stand beyond them there.
bool RowsStandBetweenPanels(const CAxisGraph& graph) {
    return graph.GetSecondaryMode() == SecondaryMode::AroundLabels && !graph.axisLayout.labelsRight;
}

// Beside a two-sided chart's vertical axis the further rows of a time axis' labels stand side by side, each longer
// unit further out. A few milliseconds in a large font have a row for each unit up to the year, wider than the chart:
// the plot had to give way to them until its panels had no room, and were split outside it. Together with the
// categories' own labels they may take no more than half the plot; the outermost give way.
void LeaveOutRowsBeyondRoom(CAxisGraph& graph) {
    std::vector<LabelRow>& rows = graph.Scale(Axis::Category).rows;
    if (!graph.IsTwoSided() || rows.size() < 2) return;
    const AxisLayout& axes = graph.axisLayout;
    const bool aroundLabels = graph.GetSecondaryMode() == SecondaryMode::AroundLabels;
    const int64_t column = aroundLabels ? std::abs(int64_t{axes.primaryInnerEdge} - axes.secondaryInnerEdge) : 0;
    const int64_t room = std::max<int64_t>(graph.layout.plot.Width() / 2 - column, 0);
    const size_t kept = static_cast<size_t>(room / std::max(LabelRowWidth(graph), 1));
    if (kept + 1 < rows.size()) rows.resize(kept + 1);
}

// Between the panels of a two-sided chart the rows of a time axis' labels stand side by side, beyond the categories'
// own labels: the column is split afresh, as wide as all of them, so that none runs over a panel. True when the column
// was widened.
bool WidenColumnForRows(CAxisGraph& graph) {
    std::vector<LabelRow>& rows = graph.Scale(Axis::Category).rows;
    if (!RowsStandBetweenPanels(graph) || rows.size() < 2) return false;
    const int32_t height = LabelRowWidth(graph);
    const int64_t beside = int64_t{height} * static_cast<int64_t>(rows.size() - 1);
    AxisLayout& axes = graph.axisLayout;
    for (LabelRow& row : rows) row.height = height;
    axes.rowsColumn = ClampPixel(beside);
    axes.primaryInnerEdge = axes.secondaryInnerEdge = 0;
    return true;
}

// The rows of a time axis' labels hang from the category axis. Where it crosses at the plot's far edge from them, or
// inside the plot, they move only part of the way that the plot shrinks, or not at all: a large font may leave them
// past the chart's edge however far the plot gives way. The outermost, of the longest units, are then left out one at
// a time, until the rest come to rest inside.
bool FitWithFewerRows(CAxisGraph& graph, const Rect& room, bool fitted) {
    std::vector<LabelRow>& rows = graph.Scale(Axis::Category).rows;
    while ((!fitted || !graph.axisLayout.labelsSettled) && rows.size() > 1) {
        rows.pop_back();
        fitted = FitAllLabelsAfresh(graph, room);
    }
    return fitted;
}

// False when no room is left for the plot.
bool LayOutAxes(CAxisGraph& graph) {
    SettleAxes(graph);
    ReserveAxisTitleSpace(graph);
    if (graph.layout.plot.IsEmpty()) return false;

    MapAxes(graph);
    ComputeAutomaticSteps(graph);
    if (graph.bIsTimeAxis()) {
        vAddTimeLabelRows(graph);
        LeaveOutRowsBeyondRoom(graph);
    }
    if (WidenColumnForRows(graph)) MapAxes(graph);
    const Rect room = graph.layout.plot;
    const bool fitted = FitWithFewerRows(graph, room, FitAllLabelsOrCutNames(graph, room));
    return FitWithoutLongBarLabels(graph, room, fitted) && FitWithoutLongNumbers(graph, room);
}

void DrawGrids(CAxisGraph& graph) {
    bool acrossCategories = graph.working.axes.xGrid;
    bool acrossValues = graph.working.axes.yGrid;
    // The settings of a two-sided chart name the lines as they stand on the screen.
    if (graph.Type() == ChartType::TwoSidedBar) std::swap(acrossCategories, acrossValues);

    if (acrossCategories || acrossValues) DrawPlotWalls(graph);
    if (acrossCategories) DrawXGrid(graph);
    if (acrossValues) DrawYGrid(graph);
}

bool ClipsSeries(const CAxisGraph& graph) {
    IHostControl* host = graph.pGetHostControl();
    if (graph.Type() == ChartType::HeatMap) return false;
    return !host || graph.nGetReliefDepth() == 0 || control::bAllowsDepthClip(host);
}

void DrawSeries(CAxisGraph& graph) {
    const PainterGroup group(graph.Painter());
    const ScopeExit dropPictures([&] { graph.axisLayout.barPictures.clear(); });
    if (const auto room = SeriesClip(graph)) ClipToRect(graph.Painter(), *room);
    graph.Renderer().Draw(graph);
    graph.axisLayout.seriesDrawn = true;
}

// All but a floating title and legend. False when there was no room for it.
bool DrawChart(CAxisGraph& graph) {
    const PainterGroup group(graph.Painter());
    graph.axisLayout.drawing = GetDrawingRect(graph, FrameInset::Without);
    if (!BeginChartFrame(graph)) return false;
    ReserveScrollStrips(graph);
    const Rect titleBand = graph.layout.plot;
    if (titleBand.IsEmpty() || !LayOutAxes(graph)) return false;

    DrawAxisTitles(graph, titleBand);
    DrawGrids(graph);
    DrawAxisLines(graph);
    if (graph.bHasDataToDraw()) DrawSeries(graph);
    graph.Renderer().DrawValueLabels(graph);
    DrawTickLabels(graph);
    return true;
}

}  // namespace

std::optional<Rect> SeriesClip(const CAxisGraph& graph) {
    if (!ClipsSeries(graph)) return std::nullopt;
    Rect room = WithRelief(graph, graph.layout.plot);
    // Where the values run down, the room kept for the markers at the top lies beyond the value axis' start: an area
    // from a base below that start stops at the category axis there, as it does at the plot's foot where they run up,
    // and does not run on under the labels above that axis.
    if (graph.CategoriesHorizontal() && !graph.ValuesRunForward()) {
        room.top = std::min(room.top + graph.axisLayout.endReserve, room.bottom);
    }
    // So too where the categories run leftwards: the room at the right lies beyond the value axis, and a marker at the
    // first category is cut there, as at the plot's left edge where they run rightwards, not drawn over its numbers.
    if (graph.CategoriesHorizontal() && !graph.CategoriesRunForward()) {
        room.right = std::max(room.right - graph.axisLayout.endReserve, room.left);
    }
    return Rect{room.left, room.top, room.right + 1, room.bottom + 1};
}

void CAxisGraph::Paint() {
    ForgetLastLayout(*this);
    renderer_->Regroup(*this);
    if (nGetReliefDepth() != 0) ReportError(Status::ReliefOn);
    if (!Painter() || !DrawChart(*this)) return;

    DrawFloatingTitleAndLegend(*this);
    if (renderer_->bRedrawAxesOverSeries(*this)) DrawAxisLines(*this);
}

}  // namespace qelmar
