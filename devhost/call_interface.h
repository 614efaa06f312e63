#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "devhost/format_object.h"
#include "devhost/ledger.h"
#include "devhost/program_data.h"
#include "devhost/settings_store.h"
#include "devhost/value.h"
#include "qelmar/descriptor.h"
#include "qelmar/error_record.h"
#include "qelmar/status.h"

namespace qelmar::devhost {

class WindowEngine;

// What the host keeps of an error or a warning.
struct Report {
    Status status = Status::Ok;
    ErrorLevel level = ErrorLevel::None;
    std::wstring message;

    static Report Of(const ErrorRecord& error);
};

// The running program, or one of its windows, as the engine sees it. Make it with MakeCounted.
class CallInterface : public ICallInterface, public CountedObject<CallInterface> {
public:
    CallInterface();

    // How it answers.
    bool running = true;
    bool acceptsCharts = true;
    bool acceptsWarnings = true;
    HostRef<FormatObject> format = MakeCounted<FormatObject>();  // may be null
    ProgramData data;
    IComponent* instance = nullptr;
    HostRef<SettingsStore> settingsStore;  // may be null
    WindowEngine* windows = nullptr;       // may be null
    std::map<std::wstring, HostRef<CallInterface>> elements;
    // By type name; each answers an object with one reference.
    std::map<std::wstring, std::function<Interface*()>> objectMakers;
    // The arguments of a call that takes more than its signature names.
    std::vector<std::wstring> argumentTexts;

    // The program's own code, run on each warning.
    std::function<void()> onWarning;

    // What it has been handed.
    Value result;
    TypeCode resultType = type_code::kNone;
    uint32_t resultSlot = 0;
    std::vector<Report> warnings;

private:
    const wchar_t* pszGetArgument(int32_t position, uint32_t type) const;
    void TakeResult(const void* value, TypeCode type);
    void TakeWarning(Interface* warning);
    Interface* pCreateObject(const wchar_t* typeName, int32_t reserved);
    ICallInterface* pGetElement(const wchar_t* name);
};

}  // namespace qelmar::devhost
