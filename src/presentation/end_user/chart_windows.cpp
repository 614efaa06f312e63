/*
 * Opens, finds and closes a chart's two windows by having the host run a statement with the
 * window's name and position. The names kept in `graph.display` are the only link to an open
 * window, so finding and closing start from them. Opening and closing can run a window's own code,
 * so what is needed during or after such a call is copied beforehand.
 */
#include "presentation/end_user/chart_windows.h"

#include <windows.h>

#include "model/graph.h"
#include "model/graph_slot.h"
#include "presentation/chart_frame.h"
#include "presentation/end_user/window_session.h"
#include "runtime/errors/error.h"
#include "runtime/host_services.h"
#include "runtime/text/number_text.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

HostRef<ICallInterface> WindowHost(const CGraph& graph) {
    return Share(Host().HasEndUser() ? graph.HostObject() : nullptr);
}

// A comma, an equals sign or a quote would end the name early in the text that Open builds. "Sales
// 2" passes and "A,B" does not.
bool FitsInStatement(std::wstring_view name) {
    const auto isControl = [](wchar_t unit) { return unit < L' ' || (unit >= 0x7F && unit <= 0x9F); };
    return name.find_first_of(L",=\"'") == name.npos && std::ranges::none_of(name, isControl);
}

HostRef<IWindowElement> Find(const CGraph& graph, const std::wstring& name, const Point* position = nullptr) {
    const auto host = WindowHost(graph);
    return Adopt(host ? call::pFindWindowElement(host, name.c_str(), position) : nullptr);
}

HostRef<IWindowElement> FindChartImage(const CGraph& graph) {
    // The automatic window counts as open only when the chart's image is found in it.
    return Find(graph, graph.display.autoWindowName + kChartImageSuffix);
}

bool MayCloseWindows(const CGraph& graph) {
    const auto host = WindowHost(graph);
    return host && call::bIsRunning(host);
}

struct Opening {
    WindowKind kind;
    std::wstring name;
    HWND parent;
    Point position;
    Interface* element = nullptr;
};

// The steps have an order: the session and its parent window first, then the statement, then the
// element for a parameter window, and the run last. Errors on the way are dropped, and the result
// is that of the run.
bool Open(ICallInterface* host, const Opening& window) {
    OpenModuleSessionOnce();
    if (IsWindow(window.parent)) nSessionSetParent(window.parent);

    const bool automatic = window.kind == WindowKind::Automatic;
    // The vertical position comes first: a window at x 10 and y 20 gets "20,10" after its kind.
    const std::wstring text = window.name + L" = " + (automatic ? kAutoWindow : kParameterWindow) + L',' +
                              IntegerText(window.position.y) + L',' + IntegerText(window.position.x);
    const auto statement = CDynamicValue::FromText(text, ValueType::HeapText);
    CXError dropped;
    call::PrepareStatement(host, &statement, &dropped);
    if (!automatic) call::GiveElement(host, window.element, &dropped);
    return call::bRunStatement(host, 1, 11, 0, window.kind, 3, &dropped);
}

void Place(const std::wstring& window, const Rect& rect) {
    using enum WindowPropertyId;
    const std::pair<WindowPropertyId, int32_t> properties[] = {
        {Left, rect.left}, {Top, rect.top}, {Width, rect.Width()}, {Height, rect.Height()}};
    for (const auto& [property, value] : properties) {
        // The property takes 16 bits, so a width of 40000 is written as 32767 instead of wrapping
        // to a negative number.
        SessionWriteElementProperty(window, property, Saturate<int16_t>(value));
    }
}

}  // namespace

bool bOpenAutoWindow(CGraph& graph) {
    const auto host = WindowHost(graph);
    if (!host || !FitsInStatement(graph.name)) return false;
    // Copies, because the window's own code runs from here on and may delete the chart.
    const std::wstring name = graph.display.autoWindowName = kAutoWindow + graph.name;
    const DisplayTarget target = graph.working.display;
    const Rect rect = GetStoredDrawingRect(graph);
    // The flag `autoWindowOpen` is not set on this path, so CloseAutoWindow leaves alone a window
    // that this graph did not open.
    if (FindChartImage(graph)) {
        nSessionWriteElementValue(name, target.windowTitle);
        return true;
    }

    // Set before the window opens, because the graph may be gone afterwards. If opening fails the
    // flag does no harm, as CloseAutoWindow looks for the image before it closes anything.
    graph.display.autoWindowOpen = true;
    const bool opened = Open(host, {WindowKind::Automatic, name, target.parentWindow, {rect.left, rect.top}});
    // From here on only the copies are used, not `graph`.
    nSessionWriteElementValue(name, target.windowTitle);
    Place(name, rect);
    return opened;
}

HostRef<IHostControl> AutoWindowControl(const CGraph& graph) {
    const auto element = FindChartImage(graph);
    IWindowImage* image = element ? window_element::pGetImage(element, /*create=*/true) : nullptr;
    return Adopt(image ? window_image::pGetControl(image) : nullptr);
}

void CloseAutoWindow(CGraph& graph) {
    if (!graph.display.autoWindowOpen || !MayCloseWindows(graph)) return;
    // Cleared before the window's code runs, so a nested close returns at once.
    graph.display.autoWindowOpen = false;
    // The name is passed as a copy, which outlives the graph if the call deletes it.
    if (FindChartImage(graph)) nSessionPushAndCall(std::wstring(graph.display.autoWindowName));
}

bool bOpenParameterWindow(CGraph& graph, Interface* element, Point position) {
    if (bParameterWindowOpen(graph, &position)) return true;
    const auto host = WindowHost(graph);
    if (!host || !graph.slot->pGetOwnerInterface() || !FitsInStatement(graph.name)) return false;
    std::wstring& name = graph.display.parameterWindowName;
    // Made once and then kept, so an open window is still found after the chart is renamed. The
    // automatic window's name is made anew at each opening.
    if (name.empty()) name = kParameterWindow + graph.name;
    return Open(host, {WindowKind::Parameters, name, graph.working.display.parentWindow, position, element});
}

bool bParameterWindowOpen(const CGraph& graph, const Point* position) {
    const std::wstring& name = graph.display.parameterWindowName;
    // An empty name means that no opening was tried yet, and the host is not asked.
    return !name.empty() && Find(graph, name, position);
}

void nCloseParameterWindow(CGraph& graph) {
    if (!bParameterWindowOpen(graph) || !MayCloseWindows(graph)) return;
    nSessionPushAndCall(std::wstring(graph.display.parameterWindowName));
}

}  // namespace qelmar
