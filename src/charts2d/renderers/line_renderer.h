#pragma once

#include "charts2d/renderers/renderer.h"
#include "drawing/point_list.h"
#include "presentation/markers.h"

namespace qelmar {

class LineInk;

// Each series as a line through its points, or as an area between that line and 0.
class CLineRenderer : public CXYRenderer {
public:
    enum class Form { Line, Area };
    explicit CLineRenderer(Form form) : form_(form) {}

    ChartType nGetChartType() const override { return IsArea() ? ChartType::Area : ChartType::Line; }
    bool bDrawsZeroValueLabel() const override { return false; }
    bool bRedrawAxesOverSeries(const CAxisGraph& graph) const override;

    IndexRange GetDrawnCategoryRange(const CAxisGraph& graph) const override;
    void Draw(CAxisGraph& graph) override;
    bool bDrawLegendSymbol(CAxisGraph& graph, int32_t series, const Rect& rect) const override;

    CPointInfo HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t seriesFilter) const override;
    std::optional<Point> bGetCategoryPixel(CAxisGraph& graph, PixelQuery query, int32_t series, int32_t point,
                                           CXError* error) const override;

protected:
    // The series' curve: under axes drawn over it, the dot of a lone point on the value axis reaches beyond its relief.
    CurveStyle CurveOf(const CAxisGraph& graph, CurveStyle curve) const;

private:
    bool IsArea() const { return form_ == Form::Area; }

    Form form_;
};

// What one series is drawn with.
class LineInk {
public:
    LineInk(CAxisGraph& graph, int32_t series, CLineRenderer::Form form);

    CPenRecord pen;
    CBrushRecord brush;
    CurveStyle curve;

    AreaFill Fill() const { return {brush, gradient_ ? &*gradient_ : nullptr}; }
    MarkerInk Marker(int32_t point) const;

private:
    const CAxisGraph& graph_;
    PointColours colours_;
    uint8_t markerAlpha_ = kOpaque;
    std::optional<CFillDesc> gradient_;
};

// A number without a series draws nothing, whatever its line mode: it has no points, missing or not.
bool bDrawsNothing(const CAxisGraph& graph, int32_t series);
// Where the series holds no value in first..last, its missing values are all that it would draw there: nothing, unless
// they lie at 0 and the series holds values elsewhere. A series that holds none at all draws nothing in any mode.
bool bDrawsNoValuesIn(const CAxisGraph& graph, int32_t series, LineMode mode, int32_t first, int32_t last);

// Where the category axis begins and ends; the plot may reach a little beyond. A point alone there, its neighbours
// beyond, shows as a dot.
Rect ShownCategories(const CAxisGraph& graph);

// The most points of the series that the panel can tell apart.
int32_t nGetPointBudget(CAxisGraph& graph, int32_t series);

}  // namespace qelmar
