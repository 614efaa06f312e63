#pragma once

#include <functional>
#include <span>
#include <vector>

#include "charts2d/renderers/bars/bar_geometry.h"
#include "charts2d/renderers/renderer.h"

namespace qelmar {

// A bar for each series, side by side in each category.
//
// The other kinds of bars derive from it. Each says in BarsOf what stands in a column; its drawing, its labels, its
// hit test and its positions all read that.
class CBarRenderer : public CBarRendererBase {
public:
    ChartType nGetChartType() const override { return ChartType::GroupedBar; }
    bool bIsGrouped(const CAxisGraph& graph) const override { return nGetGroupingMode(graph) != Grouping::None; }
    int32_t nGetBarSlotCount(const CAxisGraph& graph) const override;
    double dGetBarOffset() const override { return 0.5; }

    Range GetValueRange(CAxisGraph& graph, Axis axis) final;
    TickRange GetTickRange(const CAxisGraph& graph, Axis axis, Range range) const override;
    void PrepareBars(CAxisGraph& graph) override;
    double dGetCategoryX(const CAxisGraph& graph, Axis axis, double value, int32_t row) const override;
    std::wstring GetTickLabelText(const CAxisGraph& graph, Axis axis, int32_t tick, int32_t row,
                                  const CNumberFormat& format) const override;

    void Draw(CAxisGraph& graph) override;
    void DrawValueLabels(CAxisGraph& graph) override;

    std::unique_ptr<CLegendWalk> NewLegendWalk(const CAxisGraph& graph) const override;
    bool bDrawLegendSymbol(CAxisGraph& graph, int32_t series, const Rect& rect) const override;

    CPointInfo HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t seriesFilter) const override;
    std::wstring GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const override;
    std::optional<Point> bGetCategoryPixel(CAxisGraph& graph, PixelQuery query, int32_t series, int32_t point,
                                           CXError* error) const override;

protected:
    using Bars = std::vector<Bar>;
    using SeriesNumbers = std::span<const int32_t>;
    // The places of the renderer's type in a column: the series there, each with its slot, and the number of the
    // first place, which may hold no series. A number without a series has a slot, but no bar.
    struct SeriesInSlots {
        int32_t first = kAnySeries;
        std::vector<int32_t> numbers;
        std::vector<int32_t> slots;
    };

    // `series` has at least one place. A point without a value has no bar.
    virtual Bars BarsOf(const CAxisGraph& graph, const BarColumn& column, const SeriesInSlots& series) const;
    // The range of a value axis.
    virtual Range MeasureValues(CAxisGraph& graph, Axis axis);
    // Whether a column without a value of any of its series is empty, so that a walk may pass over it.
    virtual bool HasBarsOnlyAtValues() const { return true; }
    // Whether bars of 0 show nothing, so that a walk over groups may pass over those that hold no value.
    virtual bool ShowsNothingAtZero(const CAxisGraph&) const { return false; }
    // The categories around `category` whose bars are those of `category` but for their place.
    virtual IndexRange LikeColumns(const CAxisGraph&, int32_t category) const { return {category, category}; }
    // Whether categories that are too close together may share a column.
    virtual bool MergesCategories() const { return true; }
    // Whether a column on a time axis fills a period between two ticks, with all the categories that fall in it.
    virtual bool FillsPeriodsOfTime() const { return MergesCategories(); }
    // Whether a bar counts as being under the cursor, however far along the value axis that is.
    virtual bool IsInReach(const Bar& bar, const AxisCursor& cursor) const { return bar.Covers(cursor.along.x); }

    const BarSlots& Slots() const { return slots_; }
    // The bars of each drawn column, from left to right or from the bottom up.
    void ForEachColumn(const CAxisGraph& graph, const std::function<void(const Bars&)>& visit) const;
    // The range that the finished bars of these axes take, with 0. Without grouping, zooming does not change it.
    Range MeasureBars(CAxisGraph& graph, std::initializer_list<Axis> axes) const;
    // The nearest within half a step of its value axis.
    std::optional<Bar> BarAt(const CAxisGraph& graph, const AxisCursor& cursor) const;
    bool HasLabelledSeries(const CAxisGraph& graph) const;
    // The categories of the column that fills a period of a time axis and holds the point.
    std::optional<CategoryRun> PeriodOf(const CAxisGraph& graph, int32_t point) const;
    // Of a column that holds several categories of a time axis: the period that it fills.
    std::optional<std::wstring> PeriodName(const CAxisGraph& graph, int32_t point) const;

private:
    static Grouping nGetGroupingMode(const CAxisGraph& graph);
    // On a time axis each column fills the period between two ticks, and holds the categories that fall within it.
    bool FillsPeriods(const CAxisGraph& graph) const;
    TickRange PeriodTickRange(const CAxisGraph& graph, Range range) const;
    SeriesInSlots OwnSeries(const CAxisGraph& graph) const;
    bool HasGroups() const { return columnWidth_ && MergesCategories(); }
    CCategoryIterator Columns(const CAxisGraph& graph, IndexRange categories) const;
    // Those of `categories`; with `seen`, only those of them that lie beside the drawing.
    enum class Reach { All, Seen };
    void WalkColumns(const CAxisGraph& graph, IndexRange categories, const std::function<void(const Bars&)>& visit,
                     Reach reach = Reach::All) const;
    // The groups of `categories` that lie too far from the drawing for it to show them, and hold values.
    void WalkFarGroups(CAxisGraph& graph, IndexRange categories, const std::function<void(const Bars&)>& visit) const;
    int32_t LeastGroupWidth() const;
    Bars BarsAt(const CAxisGraph& graph, const CCategoryIterator& at, const SeriesInSlots& series) const;
    // Where a walk goes after the column `at` with these bars: past the like columns beyond it that start on the same
    // pixel, which would only draw over it again.
    void vNextApart(const CAxisGraph& graph, CCategoryIterator& at, const Bars& bars,
                    const SeriesInSlots& series) const;
    Bars BarsUnder(const CAxisGraph& graph, const AxisCursor& cursor) const;

    BarSlots slots_;
    IndexRange drawn_{1, 0};
    // In units of the category axis; none while a column is one category wide. It is settled with the value range, so
    // that the groups that are drawn are those that were measured.
    std::optional<double> columnWidth_;
    // The periods of the last walk since the layout: hit tests and tooltips ask for them at every move of the mouse.
    struct PeriodKey {
        IndexRange categories;
        double minimum = 0, step = 0;
        bool operator==(const PeriodKey&) const = default;
    };
    mutable struct {
        PeriodKey key;
        std::shared_ptr<const RunList> runs;
    } periods_;
};

// The kinds whose series together take one slot.
class COneSlotRenderer : public CBarRenderer {
public:
    int32_t nGetBarSlotCount(const CAxisGraph&) const override { return 1; }
    bool bSharesBarSlot() const override { return true; }
};

// The kinds with one bar for each category, which need not touch the category axis.
class CFloatingBarRenderer : public COneSlotRenderer {
public:
    bool bDrawLegendSymbol(CAxisGraph& graph, int32_t series, const Rect& rect) const override;

protected:
    bool Floats() const override { return true; }
    bool MergesCategories() const override { return false; }
    bool IsInReach(const Bar&, const AxisCursor&) const override { return true; }
};

}  // namespace qelmar
