// What the scatter chart, the bubble chart and the heat map share.
#pragma once

#include "charts2d/renderers/renderer.h"
#include "model/number_format.h"
#include "presentation/fonts.h"

namespace qelmar {

// Which of a series' internal series holds what.
enum class Component { X, Y, Z };

// Each point brings its own place on two numeric axes. Its category only numbers it, and may name it.
class CCoordinateRenderer : public CSeriesRenderer {
public:
    Range GetValueRange(CAxisGraph& graph, Axis axis) override;
    Range GetDataRange(Axis axis) const override;
    // On the screen. `rank` counts the series of the program, not the internal ones.
    std::optional<Point> bGetCategoryPixel(CAxisGraph& graph, PixelQuery query, int32_t rank, int32_t point,
                                           CXError* error) const override;

protected:
    // Over the visible points of all series, or of those on one value axis.
    CValueRange Extent(const CAxisGraph& graph, Component component, std::optional<Axis> valueAxis = {}) const;
    // The extent of what lies along the axis, which GetDataRange then answers with 0 included.
    CValueRange MeasureAxis(const CAxisGraph& graph, Axis axis);

private:
    Range xData_;
    Range yData_;
};

inline constexpr std::wstring_view kTripleTooltip = L"([%X%];[%Y%]): [%Z%]";

// The chart's mask of that kind with the names filled in. Without one: `coordinates`, then each name on its own line.
std::wstring CoordinateTooltipMask(const CGraph& graph, const CPointInfo& element, TextKind kind,
                                   std::wstring_view coordinates);

// The texts in the middle of the bubbles or the cells of one series: the category's label above the value.
class PointCaptions {
public:
    PointCaptions(const CGraph& graph, int32_t series);

    // Neither text is drawn unless both fit into `room`.
    void Draw(int32_t point, double value, Point centre, Size room = {INT32_MAX, INT32_MAX}) const;

private:
    const CGraph& graph_;
    bool showsValue_;
    bool showsLabel_;
    ChartFont font_;
    CNumberFormat format_;
};

}  // namespace qelmar
