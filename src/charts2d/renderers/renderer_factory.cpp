#include "charts2d/renderers/line_renderer.h"
#include "charts2d/renderers/mixed_renderer.h"

namespace qelmar {

std::unique_ptr<CSeriesRenderer> pCreateSeriesRenderer(ChartType type) {
    switch (type) {
        case ChartType::Line: return std::make_unique<CLineRenderer>(CLineRenderer::Form::Line);
        case ChartType::Area: return std::make_unique<CLineRenderer>(CLineRenderer::Form::Area);
        default: return nullptr;
    }
}

}  // namespace qelmar
