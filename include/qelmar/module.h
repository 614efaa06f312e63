// The front door of qelmar64.dll: its exports, and the one export that it needs of its host.
//
// A host loads the library, reads the descriptor (descriptor.h), binds its value conversions, and starts the module
// with Execution(Command::Start). Until then nothing may be called that makes a string.
#pragma once

#include <cstddef>

#include "qelmar/interface.h"

namespace qelmar {

struct IApplication;
enum class ComponentCommand : int32_t;
enum class Selector : int32_t;

inline constexpr wchar_t kModuleName[] = L"ZORAD";
inline constexpr int32_t kHostVersion = 30;       // the version of the host that the module is made for
inline constexpr int32_t kModuleTag = 6;          // the module's number among the host's components
inline constexpr int32_t kConversionVersion = 2;  // both numbers of bInitZLConvFromVM

// Commands of Execution. The module passes over the data of those that it calls notices.
enum class Command : int32_t {
    GetService = 3053,         // to the host; data: a HostService
    Start = 3985,              // data: a CStartRecord. Counted
    Stop = 4875,               // undoes one start
    SetLocaleServices = 4878,  // data: the interface, which is taken as it is
    FirstNotice = 4879,
    CheckObjectFactory = 4963,  // 2 when a factory is bound to a module that has stopped, else 1
    Query = 5238,               // always 0
    SecondNotice = 5684,
    ThirdNotice = 5864,
};

// What the module asks of the host when it starts. It also asks for some numbers whose answers it does not use.
enum class HostService : intptr_t {
    Kind = 1,
    Flags = 4,
    Mode = 5,
    Application = 7,
    Level = 8,
    ObjectFactory = 9,
    LocaleServices = 12,
    Allocator = 13,
};

struct CStartRecord {
    uint64_t size = sizeof(CStartRecord);
    void* hostModule = nullptr;  // the HMODULE that exports "Execution"; null starts without any service
    uint32_t firstValue = 0;
    uint32_t secondValue = 0;
    IApplication* application = nullptr;  // null: the module asks for it
};
static_assert(sizeof(CStartRecord) == 32 && offsetof(CStartRecord, application) == 24);

// What pQueryProxy makes.
enum class Proxy : int32_t {
    Services = 42,   // through which a chart control reaches the charts
    Component = 60,  // an IComponent (component.h)
};

// The name and the signature of an exported function.
template <class Signature>
struct Export {
    using Function = Signature*;
    const char* name;
};

namespace exports {

inline constexpr Export<int32_t()> CheckVersion{"CheckVersion"};
inline constexpr Export<Bool(intptr_t argument)> bExternalInitLibrary{"bExternalInitLibrary"};
inline constexpr Export<void()> ExternalTermLibrary{"ExternalTermLibrary"};
// Exported by the module and by the host alike.
inline constexpr Export<intptr_t(Command, intptr_t data)> Execution{"Execution"};
inline constexpr Export<int64_t(Selector, int32_t index)> InfoComposante{"InfoComposante"};
inline constexpr Export<Interface*(Proxy)> pQueryProxy{"pQueryProxy"};
inline constexpr Export<intptr_t(ComponentCommand, intptr_t data)> CommandeComposante{"CommandeComposante"};
inline constexpr Export<Bool(void* hostModule, int32_t version, int32_t level)> bInitZLConvFromVM{"bInitZLConvFromVM"};

// Optional, and exported by the host's object module.
inline constexpr Export<Interface*()> pclGetExchangeRate{"OBJ_pclGetTauxDeChange"};

}  // namespace exports

}  // namespace qelmar
