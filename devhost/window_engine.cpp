/*
 * Acts as the window engine behind a set of exported C functions, which forward to the one current
 * WindowEngine. A session runs from Start through OpenLibrary to End, and Run opens the window
 * described by the prepared statement only while a library is open. Closing a window or writing a
 * property takes its argument from the preceding Push. Requests that go through Ask answer failure
 * when there is no engine, when the ledger fails them or when they throw.
 */
#include "devhost/window_engine.h"

#include <cstring>

#include "devhost/control/chart_control.h"
#include "devhost/host.h"
#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

constexpr int32_t kSuccess = 0;
constexpr int32_t kFailure = 1;
constexpr Size kFirstSize = {320, 240};

WindowEngine* current = nullptr;

// One object has both faces: the image that pGetImage answers is the element itself, with no
// reference added in that operation.
struct WindowElement : IWindowElement, IWindowImage, CountedObject<WindowElement> {
    explicit WindowElement(ChartControl* control) : CountedObject("window element"), control(Share(control)) {
        static const auto kElement = Table<WindowElement, 36>().AddCounting<IWindowElement>().Add(
            window_element::pGetImage, [](WindowElement& self, Bool) { return &self; });
        // Copies the reference before detaching it, so the element keeps its own and the caller
        // receives another.
        static const auto kImage = Table<WindowElement, 31>().Add(
            window_image::pGetControl, [](WindowElement& self) { return HostRef(self.control).Detach(); });
        IWindowElement::table = kElement.Slots();
        IWindowImage::table = kImage.Slots();
    }

    HostRef<ChartControl> control;
};

// The position is the frame's, the size that of the chart.
void Place(HWND window, WindowPropertyId property, int16_t value) {
    RECT frame, client;
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    using enum WindowPropertyId;
    // MoveWindow sets all four numbers, so the other three repeat the present frame. A size is
    // given for the client area and the borders are added: a frame 336 wide around a client area
    // of 320 becomes 336 + 400 - 320 = 416 for a value of 400.
    MoveWindow(window, property == Left ? value : frame.left, property == Top ? value : frame.top,
               frame.right - frame.left + (property == Width ? value - client.right : 0),
               frame.bottom - frame.top + (property == Height ? value - client.bottom : 0), TRUE);
}

int32_t Ask(auto request) {
    return Guarded([&] { return current && !TheLedger().Fails() ? request(*current) : kFailure; },
                   [] { return kFailure; });
}

}  // namespace

WindowEngine::WindowEngine(Host& host) : host_(host) { current = this; }

WindowEngine::~WindowEngine() {
    if (session_) TheLedger().Complain("a session of the engine was never ended");
    // The windows are destroyed after this body, so an export called while they close finds no
    // engine.
    current = nullptr;
}

ChartControl* WindowEngine::Find(const std::wstring& window) const {
    const auto found = windows_.find(window);
    // An entry whose control has no window counts as not open.
    return found != windows_.end() && (*found->second)->Window() ? &**found->second : nullptr;
}

// A control that closes calls its chart, which may ask for windows.
void WindowEngine::CloseAll() { std::exchange(windows_, {}).clear(); }

IWindowElement* WindowEngine::pFindElement(std::wstring_view name) const {
    const std::wstring_view image = kChartImageSuffix;
    // An automatic window's chart image is asked for by the window's name plus a suffix; without
    // the suffix it leads to the same control.
    if (name.starts_with(kAutoWindow) && name.ends_with(image)) name.remove_suffix(image.size());
    ChartControl* control = Find(std::wstring(name));
    return control && !TheLedger().Fails() ? MakeCounted<WindowElement>(control).Detach() : nullptr;
}

void WindowEngine::Prepare(const DynamicValueRecord& given) { statement = Value(given).AsText(); }

bool WindowEngine::Run(WindowKind kind) {
    const std::wstring opening =
        std::wstring(L" = ") + (kind == WindowKind::Automatic ? kAutoWindow : kParameterWindow);
    const size_t nameEnd = statement.find(opening);
    int top = 0, left = 0;
    // After the opening come top and then left: ",40,60" puts the window 40 down and 60 across.
    // The search result is tested before the scan, which would otherwise start outside the
    // statement.
    if (!libraryOpen_ || TheLedger().Fails() || nameEnd == statement.npos ||
        std::swscanf(statement.c_str() + nameEnd + opening.size(), L",%d,%d", &top, &left) != 2) {
        return false;
    }
    const std::wstring name = statement.substr(0, nameEnd);
    auto placed = std::make_unique<PlacedControl>(host_, kFirstSize);
    (*placed)->OpenWindow(name);
    (*placed)->PrepareForUser();
    SetWindowPos((*placed)->Window(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The new control takes the name before an earlier one of that name is destroyed on return, so
    // a lookup during that closing finds the new one.
    std::swap(windows_[name], placed);
    return true;
}

int32_t WindowEngine::Start(CModuleRecord* record, const CEngineStartBlock& block) {
    // Counts refused starts too, but not those that Ask turns away before they get here.
    ++startCount;
    if (session_) TheLedger().Complain("the engine was started twice");
    if (!starts || block.size != sizeof block || !record->firstBuffer || !record->secondBuffer) return kFailure;
    session_ = record;
    return kSuccess;
}

void WindowEngine::End(CModuleRecord* record) {
    // A wrong record is only reported; the session is cleared and the windows close all the same.
    if (record != std::exchange(session_, nullptr)) TheLedger().Complain("the end of a session that is none");
    libraryOpen_ = false;
    CloseAll();
}

int32_t WindowEngine::OpenLibrary(const CLibraryOpenBlock& block) {
    // Only checks that the module has the resource; nothing is loaded. A failed attempt also
    // closes a library opened before.
    libraryOpen_ =
        session_ && opensLibraries &&
        FindResourceW(static_cast<HMODULE>(block.module), MAKEINTRESOURCEW(block.resource), kLibraryResourceType);
    return libraryOpen_ ? kSuccess : kFailure;
}

int32_t WindowEngine::Push(const void* value, uint32_t bytes) {
    if (bytes > sizeof pushed_) return kFailure;
    // Clearing first leaves the upper bytes zero when a shorter value is copied, so a 2-byte 300
    // reads back as 300.
    pushed_ = 0;
    std::memcpy(&pushed_, value, bytes);
    return kSuccess;
}

int32_t WindowEngine::CloseNamedWindow() {
    // What was pushed is the address of the name, so the caller's text must still exist now. The
    // entry leaves the map before its control is destroyed.
    return windows_.extract(reinterpret_cast<const wchar_t*>(pushed_)) ? kSuccess : kFailure;
}

int32_t WindowEngine::WriteProperty(const wchar_t* window, WindowPropertyId property) {
    const ChartControl* control = Find(window);
    if (!control) return kFailure;
    if (property == WindowPropertyId::Title) {
        SetWindowTextW(control->Window(), reinterpret_cast<const wchar_t*>(pushed_));
    } else {
        // Only the low 16 bits count, with their sign: 0xFFF6 becomes -10.
        Place(control->Window(), property, static_cast<int16_t>(pushed_));
    }
    return kSuccess;
}

extern "C" {

__declspec(dllexport) int32_t
    nZLEInitEx(CModuleRecord* record, const CEngineStartBlock* block, CModuleRecord*) noexcept {
    return Ask([&](WindowEngine& engine) { return engine.Start(record, *block); });
}

__declspec(dllexport) void ZLETerm(CModuleRecord* record) noexcept {
    // Does not go through Ask, so a failure ordered by the ledger cannot keep a session from
    // ending.
    if (current) Guarded([&] { current->End(record); });
}

__declspec(dllexport) int32_t nZLEOuvreKVLEx(CModuleRecord*, const CLibraryOpenBlock* block) noexcept {
    return Ask([&](WindowEngine& engine) { return engine.OpenLibrary(*block); });
}

__declspec(dllexport) int32_t nZLESetParent(CModuleRecord*, HWND window) noexcept {
    if (current) current->parent = window;
    return kSuccess;
}

__declspec(dllexport) int32_t nZLEEmpile(CModuleRecord*, const void* value, uint32_t bytes) noexcept {
    return Ask([&](WindowEngine& engine) { return engine.Push(value, bytes); });
}

// The four numbers are ignored: any call closes the window whose name was pushed.
__declspec(dllexport) int32_t nZLEAppelle(CModuleRecord*, int32_t, int32_t, int32_t, int32_t) noexcept {
    return Ask([](WindowEngine& engine) { return engine.CloseNamedWindow(); });
}

__declspec(dllexport) int32_t
    nZLEEcritPropElem(CModuleRecord*, const wchar_t* window, WindowPropertyId property) noexcept {
    return Ask([&](WindowEngine& engine) { return engine.WriteProperty(window, property); });
}

}  // extern "C"

}  // namespace qelmar::devhost
