#pragma once

#include "charts2d/renderers/bars/bar_renderer.h"

namespace qelmar {

struct CWaterfallStep {
    double low = 0;
    double high = 0;
    double number = 0;  // what its label and its tooltip say
    WaterfallStep kind = WaterfallStep::Plain;
    double before = 0;  // the running level before it and after it
    double after = 0;
    bool operator==(const CWaterfallStep&) const = default;
};

// The steps of the categories from `first` up to the first of the next run.
struct CWaterfallRun {
    int32_t first = 0;
    CWaterfallStep step;
};

// The values of the first series of its type as steps, each from where the one before it ended. A category that is
// marked as a total shows the level reached, and a subtotal the change since the last of either.
class CWaterfallRenderer final : public CFloatingBarRenderer {
public:
    ChartType nGetChartType() const override { return ChartType::Waterfall; }

    void Draw(CAxisGraph& graph) override;
    void DrawValueLabels(CAxisGraph& graph) override;

    std::optional<Point> bGetCategoryPixel(CAxisGraph& graph, PixelQuery query, int32_t series, int32_t point,
                                           CXError* error) const override;
    // The point's own, else that of its kind of step.
    Colour nGetSeriesColour(const CAxisGraph& graph, int32_t series, int32_t point) const override;
    // A box for each kind of step, in the colour that its bars take.
    bool bDrawLegendSymbol(CAxisGraph& graph, int32_t series, const Rect& rect) const override;

private:
    Bars BarsOf(const CAxisGraph& graph, const BarColumn& column, const SeriesInSlots& series) const override;
    // A total stands where no value is.
    bool HasBarsOnlyAtValues() const override { return false; }
    // Builds the steps too.
    Range MeasureValues(CAxisGraph& graph, Axis axis) override;
    IndexRange LikeColumns(const CAxisGraph& graph, int32_t category) const override;
    const CWaterfallRun* RunOf(int32_t category) const;
    const CWaterfallStep* StepOf(int32_t category) const;
    // On a time axis the step of a period: its categories' changes together, or the total or subtotal that ends it.
    std::optional<CWaterfallStep> StepOf(const CAxisGraph& graph, const CategoryRun& run) const;
    bool FillsPeriodsOfTime() const override { return true; }

    // Of the visible categories, as last laid out. The categories between two values stand level, one step like the
    // other, and share a run, however many they are.
    std::vector<CWaterfallRun> steps_;
    IndexRange categories_;
};

}  // namespace qelmar
