// The host's chart control: it holds one chart, lends it a canvas to paint on, and passes the user's input on.
//
//     PlacedControl control(host, {640, 480});
//     control->Show(L"sales");
//     control->Hover({120, 80});
//     ... control->tooltipText, control->Picture(), control->Chart() ...
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "devhost/ledger.h"
#include "devhost/painter/gdi.h"
#include "qelmar/host_control.h"
#include "qelmar/manager.h"
#include "qelmar/menu.h"

namespace qelmar::devhost {

class ControlWindow;
class Host;

// The manager of the running program's charts.
HostRef<IManager> ManagerOf(Host& host);

class ChartControl : public IHostControl,
                     public IRangeListener,
                     public ITooltipOwner,
                     public CountedObject<ChartControl> {
public:
    static constexpr int32_t kStripThickness = 8;

    ChartControl(Host& host, Size size);
    ~ChartControl();

    // A control that stands in a window from the start makes its own chart.
    void Create(const std::wstring& name, ChartType type);
    // Takes in a chart that the program has made, and paints it. False when there is none of that name.
    bool Show(const std::wstring& name);
    // Lets the chart go. The two hold each other, so neither goes before this.
    void Close();
    // Closes it for good: a copy of its chart may still hold it, and must not be taken in.
    void End();
    IChart* Chart() const { return chart_ ? chart_.Get() : attached_.Get(); }

    // Without a window the control is a bitmap, on which Direct3D cannot draw. Open it before the chart comes in.
    void OpenWindow(const std::wstring& title);
    HWND Window() const;
    void CloseWindow();
    // For a person at its window, before the chart comes in: real tooltips, and both zooms on.
    void PrepareForUser();

    // The program's code runs inside a paint or a message, and may let the control go: they hold it until they end.
    void Paint();
    void Resize(Size size);
    const Canvas& GetCanvas() const { return *canvas_; }
    Image Picture() const { return canvas_->Snapshot(); }

    // A window message for the chart. Answers whether the chart consumed it.
    bool Relay(uint32_t message, uintptr_t wParam, intptr_t lParam);
    void Hover(Point pixel);
    void Drag(Point from, Point to);
    void Click(Point pixel) { Drag(pixel, pixel); }
    void PressKey(uint32_t key);
    // Runs a command of the context menu. Answers whether the chart knew it.
    bool Choose(MenuId command);

    // While a zoom is on, a drag over a chart with axes zooms into its box, and a double click undoes that.
    std::optional<Point> ZoomStart() const { return zoomStart_; }
    Point Mouse() const { return mouse_; }
    bool HasCrosshair() const { return options[static_cast<size_t>(ControlOption::Crosshair)]; }

    // The chart asks for its 2D animation; each step paints the next frame, and the last answers false. A window
    // takes the steps by itself, while its messages are handled.
    bool IsAnimating() const { return animationStep_.has_value(); }
    bool StepAnimation();

    // How it answers the chart.
    bool ready = true;
    bool animates = false;
    bool ownsTooltips = true;  // else the chart makes a tooltip window
    bool tooltipLabelMode = false;
    bool drawsCellShapes = false;
    bool allowsDepthClip = true;
    bool allowsScrollStrips = false;
    double scale = 1;  // of its content
    int32_t zoomMode = 0;
    std::array<bool, 3> options = {};  // by ControlOption
    std::wstring persistenceBase;

    // The program's own code, run when the chart is about to be drawn, when it has been, and when it scrolls.
    std::function<void()> beforePaint;
    std::function<void()> afterPaint;
    std::function<void()> onScroll;

    // What the chart has told it.
    struct Zoom {
        bool enabled = false;
        std::optional<std::pair<double, double>> range;
    };
    Zoom horizontalZoom;
    Zoom verticalZoom;
    std::wstring tooltipText;
    int32_t paintCount = 0;

private:
    static const Slot* ControlOperations();
    static const Slot* ZoomOperations();

    void Bind();
    void Attach(IChart* chart);
    void FollowMouse(uint32_t message, Point pixel);
    void ZoomInto(Point from, Point to);
    void Refresh(Redraw redraw);
    void BeginDraw();
    IPainter* NewPainter() const;
    void StartAnimation();
    void EnableZoom(Zoom& zoom, int32_t CParamRecord::*strip, bool on);
    void ResetZoom();

    Host& host_;
    HostRef<IManager> manager_;
    HostRef<IChart> chart_;     // from the manager
    HostRef<IChart> attached_;  // from the chart, when a program has it drawn here
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<ControlWindow> window_;
    std::optional<int32_t> animationStep_;
    Point mouse_ = {-1, -1};
    std::optional<Point> zoomStart_;
    bool painting_ = false;
    bool ended_ = false;
};

// A control for the length of a scope.
class PlacedControl {
public:
    PlacedControl(Host& host, Size size) : control_(MakeCounted<ChartControl>(host, size)) {}
    PlacedControl(const PlacedControl&) = delete;
    PlacedControl& operator=(const PlacedControl&) = delete;
    ~PlacedControl() { control_->End(); }

    ChartControl* operator->() const { return control_; }
    ChartControl& operator*() const { return *control_; }

private:
    HostRef<ChartControl> control_;
};

}  // namespace qelmar::devhost
