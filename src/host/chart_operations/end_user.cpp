// The user's input, as the control relays it.

#include <windows.h>

#include <commctrl.h>

#include "host/chart_operations/operations.h"
#include "presentation/hover.h"
#include "presentation/tooltip.h"

namespace qelmar {
namespace {

HWND TooltipWindow(const CGraph& graph) { return graph.display.tooltip ? graph.display.tooltip->Window() : nullptr; }

intptr_t OnTooltipText(CGraph& graph, void* notification) {
    auto* request = static_cast<NMTTDISPINFOW*>(notification);
    const HWND tooltip = TooltipWindow(graph);
    if (request && tooltip && request->hdr.hwndFrom == tooltip) graph.display.tooltip->nFillTipText(*request);
    return 0;
}

void RelayToTooltip(CGraph& graph, HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    MSG event = {window, message, wParam, lParam, GetTickCount()};
    if (HWND tooltip = TooltipWindow(graph)) SendMessageW(tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&event));
}

intptr_t OnWindowMessage(CGraph& graph, HWND window, uint32_t id, uintptr_t wParam, intptr_t lParam, Bool* handled) {
    Bool unwanted = false;
    return graph.OnWindowMessage({window, id, wParam, lParam}, handled ? handled : &unwanted);
}

}  // namespace

void AddEndUserOperations(ChartTable& table) {
    table.Add(chart::OnMouseMove, OnGraph([](CGraph& graph, uintptr_t, intptr_t at) { OnMouseMove(graph, at); }))
        .Add(chart::nOnTooltipText, OnGraph(Function<&OnTooltipText>))
        .Add(chart::RelayToTooltip, OnGraph(Function<&RelayToTooltip>))
        .Add(chart::OnWindowMessage, OnGraph(Function<&OnWindowMessage>))
        .Add(chart::nGetSceneState, Forward<&CGraph::nGetSceneState>)
        .Add(chart::bIsMenuEnabled, OnGraph([](CGraph& graph) { return graph.working.chart.contextMenu != 0; }))
        .Add(chart::bGetUserChanged, Read<&CGraph::userChanged>)
        .Add(chart::SetUserChanged, Write<&CGraph::userChanged>);
}

}  // namespace qelmar
