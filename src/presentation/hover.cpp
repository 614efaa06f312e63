#include "presentation/hover.h"

#include "model/graph.h"
#include "presentation/tooltip.h"

namespace qelmar {

void OnMouseMove(CGraph& graph, intptr_t lParam) { OnHover(graph, MousePixel(lParam)); }

void OnHover(CGraph& graph, Point pixel) {
    const std::shared_ptr<CTooltip> tooltip = graph.display.tooltip;
    if (!tooltip) return;
    // A Direct3D chart follows the mouse by itself and names nothing under it: a text left by the chart's earlier type
    // would show a point that this chart does not draw.
    if (graph.pGetDirect3DGraph()) {
        if (!tooltip->Text().empty()) tooltip->vSetText({});
        return;
    }

    graph.hover.pixel.reset();
    if (FindElementAt(graph, pixel).IsElement()) {
        if (auto text = graph.GetTooltipText()) tooltip->vSetText(std::move(*text));
        return;
    }
    graph.hover = {.pixel = pixel};
    if (!tooltip->Text().empty()) tooltip->vSetText({});
}

}  // namespace qelmar
