/*
 * Shows a control's canvas in a top-level window and turns the window's messages into calls on the
 * control. Procedure finds the ControlWindow through the window's user data and passes the message
 * to OnMessage; what that declines goes to DefWindowProcW. A paint that the chart does not consume
 * goes from the canvas through a copy, where the overlay is added, to the screen. The constructor,
 * the destructor and Procedure share one count of open windows, and RunWindows handles messages
 * until it reaches zero.
 */
#include "devhost/control/control_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <stdexcept>

#include "devhost/control/chart_control.h"
#include "devhost/control/menu.h"
#include "devhost/control/overlay.h"
#include "devhost/control/zoom.h"
#include "qelmar/barrier.h"

namespace qelmar::devhost {
namespace {

constexpr wchar_t kClassName[] = L"QelmarChartControl";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
constexpr UINT_PTR kFrameTimer = 1;
constexpr UINT kFrameMilliseconds = 40;

// Goes down once for a window: in the destructor, or at WM_NCDESTROY when the window goes first.
// The latter clears handle_, so that the destructor then returns early and does not count again.
int openWindows = 0;

// Through a copy, so that the overlay neither flickers nor stays on the canvas.
void ShowCanvas(ChartControl& control, HWND window) {
    const auto [width, height] = control.GetCanvas().GetSize();
    const Canvas shown({width, height});
    BitBlt(shown.Context(), 0, 0, width, height, control.GetCanvas().Context(), 0, 0, SRCCOPY);
    DrawOverlay(shown.Context(), control);
    PAINTSTRUCT paint;
    // BeginPaint also marks the window as painted; without it, Windows would go on sending
    // WM_PAINT.
    BitBlt(BeginPaint(window, &paint), 0, 0, width, height, shown.Context(), 0, 0, SRCCOPY);
    EndPaint(window, &paint);
}

void ShowMenu(ChartControl& control, HWND window, POINT onScreen) {
    // The menu key gives no position.
    if (onScreen.x == -1 && onScreen.y == -1) ClientToScreen(window, &onScreen);
    // Track waits for the user. The temporary ContextMenu ends with this statement, so the chart
    // has its menu back before Choose runs the command.
    const MenuId command = ContextMenu(control.Chart()).Track(window, {onScreen.x, onScreen.y});
    if (command != MenuId::None) control.Choose(command);
}

// False leaves the message to Windows.
bool OnMessage(ChartControl& control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            if (!control.Relay(message, wParam, lParam)) ShowCanvas(control, window);
            return true;
        // The client size comes packed: 640 by 480 arrives as 0x01E00280. A minimized window
        // reports 0 by 0, and Resize gets that too.
        case WM_SIZE: control.Resize({LOWORD(lParam), HIWORD(lParam)}); return true;
        case WM_GETMINMAXINFO:
            // A host's control may be as small as it likes: a window that kept its usual least width would make the
            // canvas wider than the chart that was asked for.
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {1, 1};
            return true;
        // The capture keeps moves and the button's release coming while a drag is outside the
        // window.
        case WM_LBUTTONDOWN: SetCapture(window); return control.Relay(message, wParam, lParam);
        case WM_LBUTTONUP: ReleaseCapture(); return control.Relay(message, wParam, lParam);
        // Because of CS_DBLCLKS, this comes in place of the second WM_LBUTTONDOWN. The call back
        // into OnMessage sets the capture as well, which a plain relay would not.
        case WM_LBUTTONDBLCLK:
            // To a chart, the second click is one like any other.
            return HasAxes(control.Chart()) ? control.Relay(message, wParam, lParam)
                                            : OnMessage(control, window, WM_LBUTTONDOWN, wParam, lParam);
        // These macros keep the sign, which LOWORD would lose: on a monitor left of the main one,
        // x may be -100, and the menu key's -1 must stay -1.
        case WM_CONTEXTMENU: ShowMenu(control, window, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return true;
        case WM_TIMER:
            // A timer with another id is not the control's own, so the chart gets it.
            if (wParam != kFrameTimer) return control.Relay(message, wParam, lParam);
            if (!control.StepAnimation()) KillTimer(window, kFrameTimer);
            return true;
        case WM_MOUSEMOVE:
        case WM_SETCURSOR:
        case WM_KEYDOWN:
        case WM_KEYUP: return control.Relay(message, wParam, lParam);
        case WM_NOTIFY: {
            auto* notification = reinterpret_cast<NMHDR*>(lParam);
            if (notification->code != TTN_GETDISPINFOW || !control.Chart()) return false;
            chart::nOnTooltipText(control.Chart(), notification);
            return true;
        }
        default: return false;
    }
}

}  // namespace

ControlWindow::ControlWindow(ChartControl& control, const std::wstring& title, Size clientSize) : control_(control) {
    const WNDCLASSW windowClass = {.style = CS_DBLCLKS,
                                   .lpfnWndProc = Procedure,
                                   .hInstance = GetModuleHandleW(nullptr),
                                   .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                   .lpszClassName = kClassName};
    // A static is initialised once, so the class is registered with the first window; registering
    // the same name again would fail.
    [[maybe_unused]] static const ATOM registered = RegisterClassW(&windowClass);

    // Grows the client area by border and caption. Left and top become negative, hence the
    // differences below.
    RECT frame = {0, 0, clientSize.width, clientSize.height};
    AdjustWindowRect(&frame, kStyle, FALSE);
    handle_ = CreateWindowExW(0, kClassName, title.c_str(), kStyle | WS_VISIBLE, 0, 0, frame.right - frame.left,
                              frame.bottom - frame.top, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!handle_) throw std::runtime_error("cannot open a window");
    // Messages sent during CreateWindowExW still find no user data and go to DefWindowProcW, so
    // the control is not resized while its window is being made. The count follows last, so a
    // failed creation leaves it alone.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ++openWindows;
}

ControlWindow::~ControlWindow() {
    if (!handle_) return;
    // The control may be going too, and must get no more messages.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    // This sends WM_NCDESTROY at once, but Procedure finds no user data any more, so the count is
    // lowered here.
    DestroyWindow(handle_);
    --openWindows;
}

void ControlWindow::SetClientSize(Size clientSize) {
    RECT client = {};
    if (!handle_ || !GetClientRect(handle_, &client)) return;
    // SetWindowPos below sends WM_SIZE, which calls the control's Resize. Should that lead back
    // here, the sizes agree and the round ends.
    if (client.right == clientSize.width && client.bottom == clientSize.height) return;  // the window was resized
    RECT frame = {0, 0, clientSize.width, clientSize.height};
    AdjustWindowRect(&frame, static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE)), FALSE);
    SetWindowPos(handle_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ControlWindow::StartFrames() {
    // Setting a timer with the same id replaces it, so a second call does not double the steps.
    if (handle_) SetTimer(handle_, kFrameTimer, kFrameMilliseconds, nullptr);
}

LRESULT ControlWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<ControlWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && message == WM_NCDESTROY) {
        self->handle_ = nullptr;
        --openWindows;
    } else if (self) {
        // The program may close this window while the message is handled, so only the control is used, and held.
        const auto control = Share(&self->control_);
        // After this call self may be gone and must not be touched; the local reference keeps the
        // control until the return.
        if (Guarded([&] { return OnMessage(*control, window, message, wParam, lParam); })) return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void RunWindows() {
    // The count is tested before the wait, since GetMessageW would block once the last window is
    // gone. It answers 0 for WM_QUIT and -1 for an error, and both end the loop.
    for (MSG message; openWindows > 0 && GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool AnyWindowIsOpen() { return openWindows > 0; }

}  // namespace qelmar::devhost
