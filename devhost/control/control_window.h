#pragma once

#include <windows.h>

#include <string>

#include "qelmar/geometry.h"

namespace qelmar::devhost {

class ChartControl;

// A top-level window that shows a control's canvas and feeds the control its messages.
class ControlWindow {
public:
    ControlWindow(ChartControl& control, const std::wstring& title, Size clientSize);
    ControlWindow(const ControlWindow&) = delete;
    ControlWindow& operator=(const ControlWindow&) = delete;
    ~ControlWindow();

    // Null once the user has closed it.
    HWND Handle() const { return handle_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // False leaves the message to Windows.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void ShowCanvas();

    ChartControl& control_;
    HWND handle_ = nullptr;
};

}  // namespace qelmar::devhost
