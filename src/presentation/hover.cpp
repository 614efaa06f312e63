#include "presentation/hover.h"

#include "model/graph.h"
#include "presentation/tooltip.h"

namespace qelmar {

void OnMouseMove(CGraph& graph, intptr_t lParam) { OnHover(graph, MousePixel(lParam)); }

void OnHover(CGraph& graph, Point pixel) {
    // A Direct3D chart follows the mouse by itself.
    const std::shared_ptr<CTooltip> tooltip = graph.display.tooltip;
    if (!tooltip || graph.pGetDirect3DGraph()) return;

    graph.hover.pixel.reset();
    if (FindElementAt(graph, pixel).IsElement()) {
        if (auto text = graph.GetTooltipText()) tooltip->vSetText(std::move(*text));
        return;
    }
    graph.hover = {.pixel = pixel};
    if (!tooltip->Text().empty()) tooltip->vSetText({});
}

}  // namespace qelmar
