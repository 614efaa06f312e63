#include "devhost/control/control_window.h"

#include <commctrl.h>

#include <stdexcept>

#include "devhost/control/chart_control.h"

namespace qelmar::devhost {
namespace {

constexpr wchar_t kClassName[] = L"QelmarChartControl";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;

}  // namespace

ControlWindow::ControlWindow(ChartControl& control, const std::wstring& title, Size clientSize) : control_(control) {
    const WNDCLASSW windowClass = {.lpfnWndProc = Procedure,
                                   .hInstance = GetModuleHandleW(nullptr),
                                   .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                   .lpszClassName = kClassName};
    [[maybe_unused]] static const ATOM registered = RegisterClassW(&windowClass);

    RECT frame = {0, 0, clientSize.width, clientSize.height};
    AdjustWindowRect(&frame, kStyle, FALSE);
    handle_ = CreateWindowExW(0, kClassName, title.c_str(), kStyle | WS_VISIBLE, 0, 0, frame.right - frame.left,
                              frame.bottom - frame.top, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!handle_) throw std::runtime_error("cannot open a window");
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

ControlWindow::~ControlWindow() {
    if (handle_) DestroyWindow(handle_);
}

LRESULT ControlWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<ControlWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && self->OnMessage(message, wParam, lParam)) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

bool ControlWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            if (!control_.Relay(message, wParam, lParam)) ShowCanvas();
            return true;
        case WM_SIZE: control_.Resize({LOWORD(lParam), HIWORD(lParam)}); return true;
        case WM_LBUTTONDOWN: SetCapture(handle_); return control_.Relay(message, wParam, lParam);
        case WM_LBUTTONUP: ReleaseCapture(); return control_.Relay(message, wParam, lParam);
        case WM_MOUSEMOVE:
        case WM_SETCURSOR:
        case WM_KEYDOWN:
        case WM_KEYUP: return control_.Relay(message, wParam, lParam);
        case WM_NOTIFY: {
            auto* notification = reinterpret_cast<NMHDR*>(lParam);
            if (notification->code != TTN_GETDISPINFOW || !control_.Chart()) return false;
            chart::nOnTooltipText(control_.Chart(), notification);
            return true;
        }
        case WM_NCDESTROY: handle_ = nullptr; return false;
        default: return false;
    }
}

void ControlWindow::ShowCanvas() {
    const Canvas& canvas = control_.GetCanvas();
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(handle_, &paint);
    BitBlt(screen, 0, 0, canvas.GetSize().width, canvas.GetSize().height, canvas.Context(), 0, 0, SRCCOPY);
    EndPaint(handle_, &paint);
}

}  // namespace qelmar::devhost
