// What an axis chart asks of its chart type, and the answers that most types share.
//
// A new type derives from CSeriesRenderer (numbers along both axes), CXYRenderer (categories along one) or
// CBarRendererBase (each category is a slot), and needs only nGetChartType, Draw and HitTest to begin with. A renderer
// keeps no graph: each operation is given it. It takes `const CAxisGraph&` where the host may ask between paints.
#pragma once

#include <optional>
#include <string>

#include "charts2d/axis/axis_graph.h"

namespace qelmar {

class CNumberFormat;

struct TickSteps {
    double category = 0;
    double value = 0;
    double secondary = 0;
};

// The ticks of an axis, and its range moved to whole steps.
struct TickRange {
    IndexRange ticks;
    Range range;
};

// The pixel of a hit test, and what the axes read there.
struct AxisCursor {
    Point pixel;  // of the screen: compare with GetPointPixel
    Point along;  // along X and Y: compare with nValueToPixelX and nValueToPixelY
    double x = 0;
    double value = 0;
    double secondaryValue = 0;

    double Value(Axis axis) const { return axis == Axis::Secondary ? secondaryValue : value; }
};

// What the position of a point is wanted for.
enum class PixelQuery {
    Upright,  // either coordinate, but only while the categories are horizontal
    X,        // the point may do without a value
    Y,
};

class CSeriesRenderer {
public:
    CSeriesRenderer() = default;
    CSeriesRenderer(const CSeriesRenderer&) = delete;
    CSeriesRenderer& operator=(const CSeriesRenderer&) = delete;
    virtual ~CSeriesRenderer() = default;

    // ---- What it is

    virtual ChartType nGetChartType() const = 0;
    // How many consecutive internal series make one series of the program.
    virtual int32_t nGetSeriesPerPoint(const CAxisGraph&, int32_t /*series*/) const { return 1; }
    // A renderer of one type answers nGetSeriesPerPoint alike for every series.
    virtual bool bIsEverySeriesOneWide(const CAxisGraph& graph) const {
        return nGetSeriesPerPoint(graph, kAnySeries) == 1;
    }
    // Each series has its own chart type.
    virtual bool bPointsBelongToSeries() const { return false; }
    // Each category is a slot, with its number in the middle.
    virtual bool bIsBarFamily() const { return false; }
    // In units of the category axis, which runs on for half of it beyond each end of its range.
    virtual double CategorySlotWidth(const CAxisGraph&) const { return bIsBarFamily() ? 1 : 0; }
    virtual bool bTicksOnCategories(Axis) const { return false; }
    // The X axis shows values, times or numbers, and not the categories' labels.
    virtual bool bUsesTimeAxis(const CAxisGraph&) const { return true; }
    // The value range depends on how the category axis is mapped, so the layout maps that first.
    virtual bool bIsGrouped(const CAxisGraph&) const { return false; }
    // How many bars it stands side by side in a category, and whether it shares that slot with others of its like.
    virtual int32_t nGetBarSlotCount(const CAxisGraph&) const { return 0; }
    virtual bool bSharesBarSlot() const { return false; }
    // Where among its slots those of a part of it begin.
    virtual int32_t FirstBarSlotOf(const CAxisGraph&, const CSeriesRenderer& /*part*/) const { return 0; }
    // How far the category grid lies before the points, in categories.
    virtual double dGetBarOffset() const { return 0; }
    virtual bool bDrawsZeroValueLabel() const { return true; }
    virtual bool bRedrawAxesOverSeries(const CAxisGraph& graph) const { return graph.nGetReliefDepth() == 0; }

    // ---- The layout, in the order in which it asks

    virtual void Regroup(CAxisGraph&) {}
    virtual Range GetValueRange(CAxisGraph& graph, Axis axis) = 0;
    // The layout keeps a step that gives too many ticks from being drawn.
    virtual TickSteps ComputeTickSteps(CAxisGraph& graph) const;
    virtual TickRange GetTickRange(const CAxisGraph& graph, Axis axis, Range range) const;
    // The value of the other axis at which this one stands.
    virtual double dGetAxisCrossing(const CAxisGraph& graph, Axis axis) const;
    virtual IndexRange GetDrawnCategoryRange(const CAxisGraph& graph) const { return graph.VisibleCategories(); }
    // After each mapping of the axes.
    virtual void PrepareBars(CAxisGraph&) {}
    virtual std::wstring GetTickLabelText(const CAxisGraph& graph, Axis axis, int32_t tick, int32_t row,
                                          const CNumberFormat& format) const;
    // Off a time axis, a category tick is labelled with the name of the category it stands at, if any: a number that
    // holds no category has no label.
    virtual bool bNamesCategoryTicks() const { return false; }
    // The value at which the label of the tick at `value` stands.
    virtual double dGetCategoryX(const CAxisGraph&, Axis, double value, int32_t /*row*/) const { return value; }
    // The labels at the ends of a value axis are dropped when longer than this; 0 lets their neighbours decide.
    virtual int32_t nGetTickLabelChars() const { return 0; }

    // ---- Drawing

    // Clipped to the plot.
    virtual void Draw(CAxisGraph& graph) = 0;
    // Not clipped. It also runs once beforehand, with nothing showing, to make room for the labels.
    virtual void DrawValueLabels(CAxisGraph&) {}

    // ---- The legend: its walk's nNext(0) is its first entry, and -1 follows the last

    virtual int32_t nGetSeriesCount(const CAxisGraph& graph) const;
    virtual std::unique_ptr<CLegendWalk> NewLegendWalk(const CAxisGraph& graph) const;
    // One step of a new walk.
    int32_t nGetNextSeries(const CAxisGraph& graph, int32_t entry) const { return NewLegendWalk(graph)->nNext(entry); }
    virtual std::wstring GetLegendText(const CAxisGraph& graph, int32_t entry) const;
    // Entries that stand for series numbers without a series, in the order of the walk; `following` comes after
    // `entry` in it.
    virtual LegendRun GetBlankEntries(const CAxisGraph& graph, int32_t entry, int32_t following) const;
    virtual int32_t nGetLegendMode() const { return 0; }
    // False leaves it to the graph.
    virtual bool bDrawLegendSymbol(CAxisGraph&, int32_t /*entry*/, const Rect&) const { return false; }

    // ---- Queries

    // An empty CPointInfo when nothing is there. A filter above 0 names the only series of interest.
    virtual CPointInfo HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t seriesFilter) const = 0;
    // Of an element that HitTest found. The graph sees to it that a text is not built again while it is shown.
    virtual std::wstring GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const;
    // `error` may be null: see NoPosition.
    virtual std::optional<Point> bGetCategoryPixel(CAxisGraph& graph, PixelQuery query, int32_t series, int32_t point,
                                                   CXError* error) const;
    // -1 for none.
    virtual int32_t nGetCategoryAtPixel(const CAxisGraph&, const AxisCursor&) const { return kNoPoint; }
    virtual Range GetDataRange(Axis) const { return {}; }
    // False keeps the point at its final value throughout an animation.
    virtual bool bAnimatesValue(const CAxisGraph&, int32_t /*series*/, int32_t /*point*/) const { return true; }
    virtual Colour nGetSeriesColour(const CAxisGraph&, int32_t /*series*/, int32_t /*point*/) const {
        return kColourNotSet;
    }
    virtual Colour nGetCellColour(const CAxisGraph&, int32_t /*series*/, int32_t /*point*/) const {
        return kColourNotSet;
    }
    virtual double dGetCategoryTotal(const CAxisGraph&, int32_t /*point*/) const { return 0; }
    virtual std::wstring GetDefaultLabelMask() const { return {}; }
};

// Categories, or their times, along X; value axes that include 0.
class CXYRenderer : public CSeriesRenderer {
public:
    bool bTicksOnCategories(Axis axis) const override { return axis == Axis::Category; }
    bool bUsesTimeAxis(const CAxisGraph& graph) const override { return graph.bIsTimeAxis(); }

    Range GetValueRange(CAxisGraph& graph, Axis axis) override;
    TickSteps ComputeTickSteps(CAxisGraph& graph) const override;
    TickRange GetTickRange(const CAxisGraph& graph, Axis axis, Range range) const override;
    IndexRange GetDrawnCategoryRange(const CAxisGraph& graph) const override;
    std::wstring GetTickLabelText(const CAxisGraph& graph, Axis axis, int32_t tick, int32_t row,
                                  const CNumberFormat& format) const override;
    bool bNamesCategoryTicks() const override { return true; }

    // Only x, along the category axis: a derived class adds y, along the value axis.
    std::optional<Point> bGetCategoryPixel(CAxisGraph& graph, PixelQuery query, int32_t series, int32_t point,
                                           CXError* error) const override;
    int32_t nGetCategoryAtPixel(const CAxisGraph& graph, const AxisCursor& cursor) const override;

protected:
    static TickRange CalendarTickRange(const CAxisGraph& graph);
};

class CBarRendererBase : public CXYRenderer {
public:
    bool bIsBarFamily() const override { return true; }
    TickRange GetTickRange(const CAxisGraph& graph, Axis axis, Range range) const override;
    double dGetAxisCrossing(const CAxisGraph& graph, Axis axis) const override;

private:
    // What it draws does not stand on 0, so the category axis runs along the lower end of the value axis.
    virtual bool Floats() const { return false; }
};

// ---- For the renderers' own use

// The answer of bGetCategoryPixel for a point that has none.
std::nullopt_t NoPosition(CXError* error, Status reason = Status::NoPointValue);

// The visible category under the cursor, among those drawn: a bound half way between two categories leaves room in the
// plot for one that is not drawn.
std::optional<int32_t> VisibleCategoryAt(const CAxisGraph& graph, const AxisCursor& cursor);

// How far beside an element the cursor still finds it: half a step, in what the axis is linear in (on a logarithmic
// axis, decades). Compare it with distances between Linear values.
double HitTolerance(const CAxisGraph& graph, Axis axis);
// A value of the axis as it is laid out along it.
double Linear(const CAxisGraph& graph, Axis axis, double value);
// Whether some of the span from `from` to `to` lies within the axis' bounds as last laid out: what lies wholly beyond
// them is clipped away and is not there to hover. The category axis is that of X, where X is a value.
bool IsWithinAxis(const CAxisGraph& graph, Axis axis, double from, double to);

// How far `at` lies outside the span between `a` and `b`.
inline double DistanceFromSpan(double at, double a, double b) {
    return std::max({std::min(a, b) - at, at - std::max(a, b), 0.0});
}

// From the chart's lowest value to its highest, for the types whose value axis need not hold 0.
Range RangeOfData(const CAxisGraph& graph);

// The smallest range that holds 0 and all of `values`, which may be empty.
Range RangeWithZero(const CValueRange& values);

// The step that the user has set for an axis, as it is or rounded to whole categories. None when the step is to be
// automatic, which it is too in place of one that gives too many ticks.
enum class StepUnit { Any, Whole };
std::optional<double> UserStep(const CAxisGraph& graph, Axis axis, StepUnit unit = StepUnit::Any);

// A nice step whose ticks are more than `spacing` pixels apart on an axis of `length` pixels. It warns the host when
// the user's step was turned down. An axis mask without decimals asks for whole steps, as `unit` may.
double AutomaticStep(CAxisGraph& graph, Axis axis, int32_t spacing, int32_t length, StepUnit unit = StepUnit::Any);

// Of a value of an element; empty for one that is missing.
std::wstring NumberText(const CNumberFormat& format, double value);

// The point's own tooltip mask, else the chart's of that kind. It may be empty.
std::wstring OwnTooltipMask(const CGraph& graph, const CPointInfo& element, TextKind kind);

// The tooltip of an element whose values are the low, the high, the open and the close. A name replaces the label of
// its category.
std::wstring BuildMultiValueText(CAxisGraph& graph, const CPointInfo& element,
                                 std::optional<std::wstring> name = std::nullopt);

}  // namespace qelmar
