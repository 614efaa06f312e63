#pragma once

#include <cstdint>

#include "qelmar/geometry.h"

namespace qelmar {

class CGraph;

// The pixel in a mouse message. It may lie left of the window or above it.
constexpr Point MousePixel(intptr_t lParam) {
    return {static_cast<int16_t>(lParam), static_cast<int16_t>(lParam >> 16)};
}

// Both do nothing for a chart without a tooltip.
void OnMouseMove(CGraph& graph, intptr_t lParam);
// Finds the element at the pixel and shows the graph's text for it. Over no element the tooltip is emptied, and
// CGraph::GetTooltipText is not asked. A Direct3D chart has no element under the mouse: its tooltip stays empty.
void OnHover(CGraph& graph, Point pixel);

}  // namespace qelmar
