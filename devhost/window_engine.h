// The host's engine, as far as the module's two windows need it. It runs no library: it has the windows itself.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qelmar/window_session.h"

namespace qelmar::devhost {

class ChartControl;
class Host;
class PlacedControl;

// The exports of engine_exports speak to it, for as long as it lives. There is one at a time.
class WindowEngine {
public:
    explicit WindowEngine(Host& host);
    WindowEngine(const WindowEngine&) = delete;
    WindowEngine& operator=(const WindowEngine&) = delete;
    ~WindowEngine();

    // The control of the open window of that name, or null. That of a parameter window stays empty.
    ChartControl* Find(const std::wstring& window) const;
    void CloseAll();

    // ---- For the running program
    IWindowElement* pFindElement(std::wstring_view name) const;
    void Prepare(const DynamicValueRecord& statement);
    bool Run(WindowKind kind);

    // ---- For the module's session; each answers 0 for success
    int32_t Start(CModuleRecord* record, const CEngineStartBlock& block);
    void End(CModuleRecord* record);
    int32_t OpenLibrary(const CLibraryOpenBlock& block);
    int32_t Push(const void* value, uint32_t bytes);
    int32_t CloseNamedWindow();
    int32_t WriteProperty(const wchar_t* window, WindowPropertyId property);

    // How it answers.
    bool starts = true;
    bool opensLibraries = true;

    // What it has been told.
    int32_t startCount = 0;
    std::wstring statement;
    Interface* element = nullptr;
    HWND__* parent = nullptr;

private:
    Host& host_;
    CModuleRecord* session_ = nullptr;
    bool libraryOpen_ = false;
    intptr_t pushed_ = 0;
    std::map<std::wstring, std::unique_ptr<PlacedControl>, std::less<>> windows_;
};

}  // namespace qelmar::devhost
