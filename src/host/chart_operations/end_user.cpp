// The user's input, as the control relays it.

#include <windows.h>

#include <commctrl.h>

#include "host/chart_operations/operations.h"
#include "presentation/end_user/chart_windows.h"
#include "presentation/end_user/context_menu.h"
#include "presentation/hover.h"
#include "presentation/tooltip.h"
#include "runtime/scope_exit.h"

namespace qelmar {
namespace {

HWND TooltipWindow(const CGraph& graph) { return graph.display.tooltip ? graph.display.tooltip->Window() : nullptr; }

intptr_t OnTooltipText(CGraph& graph, void* notification) {
    auto* request = static_cast<NMTTDISPINFOW*>(notification);
    const HWND tooltip = TooltipWindow(graph);
    // The control may relay notifications from other windows too, so only a request that comes
    // from the chart's own tooltip is filled. The text goes back inside the request, and the
    // return value is 0 in every case.
    if (request && tooltip && request->hdr.hwndFrom == tooltip) graph.display.tooltip->nFillTipText(*request);
    return 0;
}

void RelayToTooltip(CGraph& graph, HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    // TTM_RELAYEVENT wants a pointer to a whole MSG, so one is put together here. The cursor
    // position is not given and stays zero. A local is enough, because SendMessageW returns only
    // after the tooltip has handled the message.
    MSG event = {window, message, wParam, lParam, GetTickCount()};
    if (HWND tooltip = TooltipWindow(graph)) SendMessageW(tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&event));
}

intptr_t OnWindowMessage(CGraph& graph, HWND window, uint32_t id, uintptr_t wParam, intptr_t lParam, Bool* handled) {
    // A caller may pass null when it does not care whether the message was handled. The local then
    // takes the answer, so the graph has a valid place to write to.
    Bool unwanted = false;
    return graph.OnWindowMessage({window, id, wParam, lParam}, handled ? handled : &unwanted);
}

bool SetMenuEnabled(CGraph& graph, Bool on) { return bSetContextMenuEnabled(graph, on != 0); }

void SetItemText(CGraph& graph, MenuId id, const wchar_t* text) {
    SetMenuItemText(graph, static_cast<int32_t>(id), TextOrEmpty(text));
}

// The command may come from the automatic window, which must not close under it.
bool RunMenuCommand(CGraphSlot& slot, HWND owner, MenuId command) {
    // The flag is cleared as the guard is built, before the command runs, and put back on every
    // way out. The graph is fetched again then, since the command may have replaced or removed it.
    // The |= keeps a flag that the command itself has set: if it was false before and the command
    // opened the window, it stays true.
    const ScopeExit restore([&, wasOpen = std::exchange(slot.Graph()->display.autoWindowOpen, false)] {
        if (CGraph* graph = slot.Graph()) graph->display.autoWindowOpen |= wasOpen;
    });
    return bExecuteMenuCommand(slot, owner, command);
}

bool OpenParameterWindow(CGraph& graph, Interface* element, const Point* position) {
    // Without a position the window gets a default Point.
    return bOpenParameterWindow(graph, element, position ? *position : Point());
}

}  // namespace

void AddEndUserOperations(ChartTable& table) {
    // The handler needs only the position, so the first of the two message values is ignored.
    // Closing a menu, further down, is added without OnGraph and so works with no chart present.
    table.Add(chart::OnMouseMove, OnGraph([](CGraph& graph, uintptr_t, intptr_t at) { OnMouseMove(graph, at); }))
        .Add(chart::nOnTooltipText, OnGraph(Function<&OnTooltipText>))
        .Add(chart::RelayToTooltip, OnGraph(Function<&RelayToTooltip>))
        .Add(chart::OnWindowMessage, OnGraph(Function<&OnWindowMessage>))
        .Add(chart::nGetSceneState, Forward<&CGraph::nGetSceneState>)
        .Add(chart::bIsMenuEnabled,
             OnGraph([](CGraph& graph) { return static_cast<Bool>(graph.working.chart.contextMenu); }))
        .Add(chart::bSetMenuEnabled, OnGraph(Function<&SetMenuEnabled>))
        .Add(chart::SetMenuItemText, OnGraph(Function<&SetItemText>))
        .Add(chart::pBuildContextMenu, OnGraph(Function<&pPrepareContextMenu>))
        // A menu may outlive its chart.
        .Add(chart::DestroyContextMenu, [](CGraphInterface&, HMENU menu) { DestroyContextMenu(menu); })
        .Add(chart::bRunMenuCommand, OnSlot(Function<&RunMenuCommand>))
        .Add(chart::bOpenParameterWindow, OnGraph(Function<&OpenParameterWindow>))
        .Add(chart::bParameterWindowOpen, OnGraph([](CGraph& graph) { return bParameterWindowOpen(graph); }))
        .Add(chart::CloseParameterWindow, OnGraph(Function<&nCloseParameterWindow>))
        .Add(chart::bGetUserChanged, Read<&CGraph::userChanged>)
        .Add(chart::SetUserChanged, Write<&CGraph::userChanged>);
}

}  // namespace qelmar
