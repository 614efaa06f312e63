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
    // Steps the control's animation on a timer, until that ends.
    void StartFrames();
    // As a host does when its control is resized: the window's client area takes the control's size.
    void SetClientSize(Size clientSize);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    ChartControl& control_;
    HWND handle_ = nullptr;
};

// Handles the messages of this thread until its last control window is closed.
void RunWindows();
bool AnyWindowIsOpen();

}  // namespace qelmar::devhost
