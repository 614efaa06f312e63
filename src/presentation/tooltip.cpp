/*
 * Gives a graph a tooltip in one of two ways: through a common-controls window created here, or
 * through an owner object that receives the texts. EnableTooltip picks the way and keeps the
 * result in the graph. Each new text passes through vSetText to whichever of the two there is. The
 * window gets short texts at once; for others it gets a callback marker, asks when it needs the
 * text, and nFillTipText answers.
 */
#include "presentation/tooltip.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "model/graph.h"
#include "qelmar/find_export.h"
#include "runtime/host_services.h"

namespace qelmar {
namespace {

constexpr Export<BOOL(const INITCOMMONCONTROLSEX*)> kInitCommonControlsEx{"InitCommonControlsEx"};
constexpr Export<void()> kInitCommonControls{"InitCommonControls"};

constexpr size_t kMaxDirectTextLength = 80;
constexpr LPARAM kMaxTipWidth = 300;

// Only a desktop host leaves this to the module. The library stays loaded, because its window classes are in use.
void vInitTooltipControls() {
    static constinit bool done = false;
    // The host is tested first, so a call under another kind of host leaves `done` unset. The flag
    // is set before loading, so a failed load is not tried again.
    if (Host().kind != host_kind::kDesktop || std::exchange(done, true)) return;
    const HMODULE library = LoadLibraryW(L"Comctl32.dll");
    if (!library) return;
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    if (const auto initClasses = FindExport(library, kInitCommonControlsEx)) {
        initClasses(&classes);
    } else if (const auto initAll = FindExport(library, kInitCommonControls)) {
        initAll();
    }
}

HWND vCreateTooltipWindow(HWND owner) {
    vInitTooltipControls();
    return CreateWindowExW(0, TOOLTIPS_CLASSW, L"", WS_POPUP | WS_CLIPSIBLINGS | WS_BORDER | TTS_NOPREFIX,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, nullptr,
                           nullptr);
}

}  // namespace

CTooltip::CTooltip(HWND ownerWindow) : window_(vCreateTooltipWindow(ownerWindow)), ownerWindow_(ownerWindow) {
    // Common controls before version 6 refuse the record with its last field.
    for (const size_t size : {sizeof(TTTOOLINFOW), size_t{TTTOOLINFOW_V2_SIZE}}) {
        // The size that the window accepts stays in the member, because later messages must
        // describe the tool with the same record.
        toolRecordSize_ = Saturate<uint32_t>(size);
        if (SendToolMessage(TTM_ADDTOOLW)) break;
    }
    if (window_) SendMessageW(window_, TTM_ACTIVATE, TRUE, 0);
}

CTooltip::CTooltip(ITooltipOwner* owner) : owner_(Share(owner)) { vSetText({}); }

CTooltip::~CTooltip() {
    // Windows destroys an owned popup along with its owner, so the handle may be dead by now. It
    // is null when an owner object shows the texts.
    if (IsWindow(window_)) DestroyWindow(window_);
}

void CTooltip::vSetText(std::wstring text) {
    text_ = std::move(text);
    if (owner_) {
        tooltip_owner::SetText(owner_, text_.c_str());
    } else {
        SendToolMessage(TTM_UPDATETIPTEXTW);
    }
}

void CTooltip::nFillTipText(NMTTDISPINFOW& request) {
    request.hinst = nullptr;
    request.szText[0] = L'\0';
    // Only a tooltip with a maximum width breaks its lines.
    SendMessageW(window_, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
    // The window receives a pointer into `text_`, not limited by the size of `szText`.
    request.lpszText = text_.data();
}

bool CTooltip::SendToolMessage(uint32_t message) {
    TTTOOLINFOW tool{.cbSize = toolRecordSize_,
                     .uFlags = TTF_IDISHWND,
                     .hwnd = ownerWindow_,
                     .uId = reinterpret_cast<UINT_PTR>(ownerWindow_),
                     .lpszText = pPrepareTipText()};
    // Without a window the result is false. It tells success for TTM_ADDTOOLW only, since
    // TTM_UPDATETIPTEXTW returns nothing.
    return window_ && SendMessageW(window_, message, 0, reinterpret_cast<LPARAM>(&tool));
}

wchar_t* CTooltip::pPrepareTipText() {
    const bool fetched = text_.size() > kMaxDirectTextLength || text_.find(L'\n') != text_.npos;
    return fetched ? LPSTR_TEXTCALLBACKW : text_.data();
}

void EnableTooltip(CGraph& graph, IHostControl* host, bool on) {
    std::shared_ptr<CTooltip>& tooltip = graph.display.tooltip;
    if (!on) tooltip.reset();
    // An existing tooltip is kept, even if `host` is not the one it was made for.
    if (!on || tooltip) return;
    if (const HostRef<ITooltipOwner> owner = Adopt(control::pGetTooltipOwner(host))) {
        tooltip = std::make_shared<CTooltip>(owner.Get());
    } else if (const HWND window = control::GetWindow(host)) {
        tooltip = std::make_shared<CTooltip>(window);
    }
}

}  // namespace qelmar
