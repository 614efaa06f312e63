#pragma once

#include <string>

#include "qelmar/host_control.h"
#include "qelmar/host_ref.h"

struct tagNMTTDISPINFOW;

namespace qelmar {

class CGraph;

// A chart's tooltip: a window of its own, or the texts handed to a control that shows them itself.
class CTooltip {
public:
    // Both are ready for use, with an empty text.
    explicit CTooltip(HWND__* ownerWindow);
    explicit CTooltip(ITooltipOwner* owner);
    CTooltip(const CTooltip&) = delete;
    CTooltip& operator=(const CTooltip&) = delete;
    ~CTooltip();

    HWND__* Window() const { return window_; }
    const std::wstring& Text() const { return text_; }
    void vSetText(std::wstring text);
    // Answers the window's TTN_GETDISPINFOW, by which it fetches long texts and those of several lines.
    void nFillTipText(tagNMTTDISPINFOW& request);

private:
    bool SendToolMessage(uint32_t message);
    wchar_t* pPrepareTipText();

    HWND__* window_ = nullptr;
    HWND__* ownerWindow_ = nullptr;
    HostRef<ITooltipOwner> owner_;
    std::wstring text_;
    uint32_t toolRecordSize_ = 0;
};

// Makes the graph's tooltip for the control, if it has none yet, or deletes it.
void EnableTooltip(CGraph& graph, IHostControl* host, bool on);

}  // namespace qelmar
