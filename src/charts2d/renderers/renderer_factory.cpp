#include "charts2d/renderers/bars/min_max_renderer.h"
#include "charts2d/renderers/bars/stacked_bar_renderer.h"
#include "charts2d/renderers/bars/waterfall_renderer.h"
#include "charts2d/renderers/line_renderer.h"
#include "charts2d/renderers/mixed_renderer.h"

namespace qelmar {

std::unique_ptr<CSeriesRenderer> pCreateSeriesRenderer(ChartType type) {
    switch (type) {
        case ChartType::GroupedBar: return std::make_unique<CBarRenderer>();
        case ChartType::Line: return std::make_unique<CLineRenderer>(CLineRenderer::Form::Line);
        case ChartType::MinMax: return std::make_unique<CMinMaxRenderer>();
        case ChartType::StackedBar: return std::make_unique<CStackedBarRenderer>();
        case ChartType::Area: return std::make_unique<CLineRenderer>(CLineRenderer::Form::Area);
        case ChartType::Waterfall: return std::make_unique<CWaterfallRenderer>();
        default: return nullptr;
    }
}

}  // namespace qelmar
