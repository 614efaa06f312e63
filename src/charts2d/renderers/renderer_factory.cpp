/*
 * Turns a chart type into a new renderer that the caller owns. Each call makes its own object, so
 * no state is shared between charts through this function.
 */
#include "charts2d/renderers/bars/min_max_renderer.h"
#include "charts2d/renderers/bars/stacked_bar_renderer.h"
#include "charts2d/renderers/bars/waterfall_renderer.h"
#include "charts2d/renderers/coordinates/bubble_renderer.h"
#include "charts2d/renderers/coordinates/scatter_renderer.h"
#include "charts2d/renderers/line_renderer.h"
#include "charts2d/renderers/mixed_renderer.h"
#include "charts2d/renderers/range_renderer.h"
#include "charts2d/renderers/stock_renderer.h"

namespace qelmar {

std::unique_ptr<CSeriesRenderer> pCreateSeriesRenderer(ChartType type) {
    switch (type) {
        case ChartType::GroupedBar: return std::make_unique<CBarRenderer>();
        // Line and area charts share one class. The form given here, and again at the area case,
        // is all that tells the two apart at creation.
        case ChartType::Line: return std::make_unique<CLineRenderer>(CLineRenderer::Form::Line);
        case ChartType::Scatter: return std::make_unique<CScatterRenderer>();
        case ChartType::Candlestick: return std::make_unique<CCandlestickRenderer>();
        case ChartType::StockBar: return std::make_unique<CStockBarRenderer>();
        case ChartType::MinMax: return std::make_unique<CMinMaxRenderer>();
        case ChartType::StackedBar: return std::make_unique<CStackedBarRenderer>();
        case ChartType::Area: return std::make_unique<CLineRenderer>(CLineRenderer::Form::Area);
        case ChartType::Bubble: return std::make_unique<CBubbleRenderer>();
        case ChartType::Waterfall: return std::make_unique<CWaterfallRenderer>();
        case ChartType::Range: return std::make_unique<CRangeRenderer>();
        // A type without a case of its own ends here, so the result can be null and has to be
        // tested before use.
        default: return nullptr;
    }
}

}  // namespace qelmar
