// Where bars stand. A column is what one category, or one group of categories, shows: a gap, then a slot for each bar
// that stands beside another. Pixels are those along the axes, whichever way these lie on the screen.
#pragma once

#include <memory>
#include <optional>

#include "charts2d/axis/axis_graph.h"
#include "presentation/shapes.h"

namespace qelmar {

// The width and the gap are negative where the category axis runs towards smaller pixels.
struct BarSlots {
    int32_t count = 0;
    double width = 0;
    int32_t gap = 0;
    int32_t first = 0;      // in a mixed chart those before it belong to another kind of bars
    bool byPeriod = false;  // a column fills a period between two ticks of a time axis; `width` is then a typical one
};

struct BarColumn {
    const CCategoryIterator& at;
    double start;  // the pixel at which slot 0 begins
    double slotWidth;
    int32_t firstSlot;
};

struct Bar {
    int32_t series = kAnySeries;
    int32_t category = kNoPoint;
    double value = 0;  // the number that it stands for
    Axis axis = Axis::Value;
    double from = 0;  // the values at its two ends
    double to = 0;
    double start = 0;  // pixels along the category axis
    double width = 0;

    int32_t Centre() const { return RoundPixel(start + width / 2); }
    double Middle() const { return from / 2 + to / 2; }
    bool Covers(int32_t pixel) const;
    // Where a value of it is drawn: on a two-sided chart, kept to its panel's range.
    double Kept(const CAxisGraph& graph, double value) const;
    BarSpan Span(const CAxisGraph& graph) const;
    // False for a bar of a two-sided chart that lies wholly beyond its axis' range.
    bool IsShown(const CAxisGraph& graph) const;
};

// A two-sided chart cannot clip its bars to the plot: that holds the other panel and the labels between them. Each
// panel keeps the bars of its axis to that axis' range instead. No range for other charts.
std::optional<Range> PanelRange(const CAxisGraph& graph, Axis axis);

// A bar of no length yet. `slot` counts from the column's `firstSlot`.
Bar BarIn(const BarColumn& column, int32_t slot, int32_t series, double value);

// Slots within one category. They are too narrow when they leave no room for a gap.
BarSlots CategorySlots(const CAxisGraph& graph);
bool HasNarrowSlots(const CAxisGraph& graph);

// How much of the category axis a column takes where one unit of it will not do: on a time axis, and for groups.
double dGetGroupedCategoryWidth(const CAxisGraph& graph);
BarSlots GroupSlots(const CAxisGraph& graph, double columnWidth);

// On a time axis, the period between two ticks that holds the value: a year under the label of a year.
Range TimePeriodAt(const CAxisGraph& graph, double value);
// The categories of each period, those without a time going with the one before them.
std::shared_ptr<const RunList> PeriodRuns(const CAxisGraph& graph, Grouping grouping, IndexRange categories);
// Of the column's first category that has a time; none when it has none.
std::optional<Range> ColumnPeriod(const CAxisGraph& graph, const CCategoryIterator& at);

// The first is in units of the category axis. Both answer none for categories that have no place on a time axis.
std::optional<double> ColumnStart(const CAxisGraph& graph, const CCategoryIterator& at);
std::optional<BarColumn> ColumnAt(const CAxisGraph& graph, const BarSlots& slots, const CCategoryIterator& at);

}  // namespace qelmar
