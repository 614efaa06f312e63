#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "charts2d/axis/axis_scale.h"
#include "drawing/image_draw_job.h"
#include "model/graph.h"
#include "model/time_axis.h"

namespace qelmar {

class CSeriesRenderer;

// What the last paint worked out besides the scales.
struct AxisLayout {
    Point valueOrigin;  // the screen pixel at which the value axis meets the category axis
    Point secondaryOrigin;
    // Of the two panels of a two-sided chart, where the first mapping of a pass put them; 0 until then.
    int32_t primaryInnerEdge = 0;
    int32_t secondaryInnerEdge = 0;
    // Of the column between those panels, what the further rows of a time axis' labels take beside the categories'.
    int32_t rowsColumn = 0;
    bool labelsAbove = false;        // of the axis that is horizontal on the screen
    bool labelsRight = false;        // of the vertical one
    IndexRange drawn;                // the categories to draw
    Rect drawing;                    // what the display target shows, as this paint found it
    CValueRange visibleValues;       // of those categories; only with a time step
    int32_t endReserve = 0;          // pixels left free for the markers at the far ends of the axes
    int32_t widestLabel = 0;         // of the categories; 0 until it is measured
    int32_t longestTurnedLabel = 0;  // across a horizontal axis; 0 until labels are laid out
    // How far numbers beside the ends of lying negative bars reached past the plot's left edge, at the fits so far:
    // category labels that stand at that edge stand beyond them.
    mutable int32_t valueLabelsPastFoot = 0;
    // Names of categories whose bars are all negative stand across the axis from them. Where the fits found no room
    // for them whole, they are cut at the chart's edge.
    bool farSideNames = false;
    bool cutFarSideNames = false;
    // Of each value axis (the primary, then the secondary), as its labels were last laid out: how many there were, how
    // many of them are written, and how long the longest of each is.
    struct ValueLabelCount {
        int32_t laidOut = 0;
        int32_t written = 0;
        int32_t longestWritten = 0;
        int32_t longestLaidOut = 0;
    };
    std::array<ValueLabelCount, 2> valueLabels;
    // Of each value axis, how long its labels may be to be laid out at all; none where every one is.
    std::array<std::optional<int32_t>, 2> longestValueLabel;
    // Of the numbers written on bars: how long the longest was at the fits so far, and how long one may be to be
    // written at all; none where every one is. Where the fits found no room for them all, the longest are left out.
    mutable int32_t longestBarLabel = 0;
    std::optional<int32_t> longestBarLabelWritten;
    // Whether the last fit of the labels came to rest with them inside, rather than running out of tries.
    bool labelsSettled = true;
    std::map<int32_t, CImageDrawJob> barPictures;  // by series, while they are being drawn
    bool seriesDrawn = false;                      // by the last paint; a plot with no room for them draws none
};

// A chart with a category axis and one or two value axes. It owns the axes and their mapping to pixels, and leaves
// all that depends on the chart type to its renderer.
//
// X runs along the category axis and Y along a value axis, whichever way they lie on the screen.
class CAxisGraph final : public CGraph {
public:
    explicit CAxisGraph(std::unique_ptr<CSeriesRenderer> renderer);
    ~CAxisGraph() override;

    CTimeAxis timeAxis;
    AxisLayout axisLayout;

    CSeriesRenderer& Renderer() const { return *renderer_; }
    CAxisScale& Scale(Axis axis) { return scales_[ScaleIndex(axis)]; }
    const CAxisScale& Scale(Axis axis) const { return scales_[ScaleIndex(axis)]; }
    // Axis::Secondary only while the chart has that axis.
    Axis ValueAxisOf(int32_t series) const;
    SecondaryMode GetSecondaryMode() const;
    bool HasSecondaryAxis() const { return GetSecondaryMode() != SecondaryMode::None; }
    bool IsTwoSided() const { return GetSecondaryMode() >= SecondaryMode::BackToBack; }

    bool CategoriesHorizontal() const { return working.chart.categoriesHorizontal; }
    // To the right or upwards.
    bool CategoriesRunForward() const;
    bool ValuesRunForward() const;

    // ---- Values and pixels

    int32_t nValueToPixelX(double x) const override { return Scale(Axis::Category).ToPixel(x); }
    int32_t nValueToPixelY(double value) const override { return nValueToPixelY(value, Axis::Value); }
    int32_t nValueToPixelY(double value, Axis axis) const;
    double dPixelToValueX(int32_t pixel) const override { return Scale(Axis::Category).ToValue(pixel); }
    double dPixelToValueY(int32_t pixel) const override { return dPixelToValueY(pixel, Axis::Value); }
    double dPixelToValueY(int32_t pixel, Axis axis) const;
    int32_t ValueToPixel(Axis axis, double value) const;
    // What a value axis is linear in: the value itself, or its logarithm.
    double Linearised(double value) const;
    // Turns pixels along X and Y into a pixel of the screen, and back.
    Point Oriented(Point pixel) const { return CategoriesHorizontal() ? pixel : Point{pixel.y, pixel.x}; }
    // On the screen.
    Point GetPointPixel(double x, double value, Axis axis = Axis::Value) const;

    // Its number, or on a time axis its time; none when it has no time.
    std::optional<double> CategoryX(int32_t category) const;
    // The first category from `from` on, in the direction, that has a place on the axis; past the end of `within`
    // when none has. Off a time axis that is `from` itself. On a time axis only a category with a time has one: the
    // numbers where no category was made are passed over at once, so that a walk costs the categories that are there.
    int64_t NextPlacedCategory(int64_t from, IndexRange within, Direction direction = Direction::Forward) const;
    // The nearest, visible or not. On a time axis it must lie within an eighth of a step, else the answer is none.
    std::optional<int32_t> nCategoryAtX(double x) const;
    IndexRange VisibleCategories() const { return {nGetFirstVisibleCategory(), nGetLastVisibleCategory()}; }
    // The first and the last tick of a numeric axis are its ends, which need not be multiples of the step.
    double TickValue(Axis axis, int32_t tick) const;
    // The same, with the last tick where the step puts it.
    double RegularTickValue(Axis axis, int32_t tick) const;

    // ---- Layout

    // Both are the plot unless the chart is two-sided.
    Rect GetPanelRect(Axis valueAxis = Axis::Value);
    // The room that a category label needs along its axis; at least `minimum`.
    int32_t nGetCategoryLabelExtent(int32_t minimum);
    // The gap that a tick label keeps from its axis and from its neighbours.
    int32_t nGetScaledLabelPadding() const { return ScaleX(4); }
    // Maps the ranges as they stand onto the plot as it stands.
    void ComputeAxisMapping();
    // The room of one category along its axis, in its values, as the renderer's slot; a lone category of a line has
    // the room of one, in whose middle it stands.
    double CategorySlot() const;

    // ---- CGraph

    void Paint() override;
    CPointInfo HitTest(Point pixel, int32_t seriesFilter) override;
    std::optional<std::wstring> GetTooltipText() override;
    void SnapshotValues() override;
    CAxisGraph* pGetAxisGraph() override { return this; }
    CTimeAxis* pGetTimeAxis() override { return &timeAxis; }
    bool bIsWholeChart() const override { return false; }
    bool bPointsBelongToSeries() const override;
    bool bRendererUsesTimeAxis() const override;
    int32_t nGetValuesPerPoint(int32_t series = kAnySeries) const override;
    bool bIsEverySeriesOneWide() const override;

    std::optional<double> bGetSeriesValue(int32_t series, int32_t point) const override;
    double dGetAnimatedValue(int32_t series, int32_t point, double value) const override;
    Colour nGetSeriesColourOverride(int32_t series, int32_t point) const override;
    Colour nGetCellColour(int32_t series, int32_t point) const override;
    double dGetCategoryTotal(int32_t point) const override;
    std::wstring GetDefaultLabelMask() const override;
    CGraph* pGetLinkedGraph() const override;

    int32_t nGetLegendEntryCount() const override;
    int32_t nGetNextCategory(int32_t entry) const override;
    std::unique_ptr<CLegendWalk> NewLegendWalk() const override;
    std::wstring GetVisibleCategoryLabel(int32_t entry) const override;
    LegendRun GetBlankEntries(int32_t entry, int32_t following) const override;
    int32_t nGetLegendMode() const override;

    std::optional<Range> GetAxisRange(Axis axis) const override;
    std::optional<Range> GetSavedZoomRange(Axis axis) const override;
    void SaveZoomRanges() override;
    void ClearSavedZoomRanges() override;
    ZoomRanges GetZoomRangesToKeep() const override;
    void KeepZoomRanges(const ZoomRanges& saved) override;
    Range GetDataRange(Axis axis) override;
    double dGetStep(Axis axis) const override { return Scale(axis).step; }
    int32_t nGetCategoryAtPixel(Point pixel) override;
    std::optional<double> dGetSpecialCoordinate(Point pixel, int32_t code) override;
    void GetPointPositions(int32_t series, int32_t first, std::span<PointPosition> out) override;
    std::optional<int32_t> bGetPointPixelX(bool secondary, int32_t series, int32_t point, CXError* error) override;
    std::optional<int32_t> bGetPointPixelY(bool secondary, int32_t series, int32_t point, CXError* error) override;
    std::optional<int32_t> bGetAxisEndPixelX(int32_t end) override;
    std::optional<int32_t> bGetAxisEndPixelY(int32_t end) override;
    std::optional<int32_t> bGetSeriesMinPixel(int32_t series) override;
    std::optional<int32_t> bGetSeriesMaxPixel(int32_t series) override;

    void DrawLegendSymbol(int32_t entry, const Rect& rect) override;
    // With a relief depth, the bar has a top and a side.
    void DrawBar(const Rect& rect, const BarStyle& style) override;

private:
    static size_t ScaleIndex(Axis axis) {
        return static_cast<size_t>(axis == Axis::Value || axis == Axis::Secondary ? axis : Axis::Category);
    }
    bool TicksOnCategories(Axis axis) const;
    int32_t WidestCategoryLabel();
    void PlaceOrigins(double slot);
    Point OriginInPlot(Point origin) const;
    std::optional<int32_t> AxisEndPixel(Axis axis, int32_t end) const;

    std::array<CAxisScale, 3> scales_;
    std::unique_ptr<CSeriesRenderer> renderer_;
};

// While it lives, the graph answers its values as they will be at the end of the animation.
class [[nodiscard]] FinalValues {
public:
    explicit FinalValues(CGraph& graph) : graph_(graph), step_(std::exchange(graph.animation.step, Animation::kIdle)) {}
    FinalValues(const FinalValues&) = delete;
    FinalValues& operator=(const FinalValues&) = delete;
    ~FinalValues() { graph_.animation.step = step_; }

private:
    CGraph& graph_;
    int32_t step_;
};

}  // namespace qelmar
