// The two host objects behind every language call: the application, and the running program that makes the call.
//
// An `error` argument is an error object in which the host may describe its failure; it may be null.
#pragma once

#include <cstddef>

#include "qelmar/interface.h"

namespace qelmar {

// The host application. It outlives the module, so nobody counts references to it.
struct IApplication : Interface {};

// How a service is asked for: the host goes by the two numbers and the name together.
struct ServiceName {
    int32_t family;
    int32_t number;
    const wchar_t* name;
};

namespace application {

template <size_t N, class Signature>
using Op = Operation<IApplication, N, Signature>;

// The named service with a reference added, or null.
inline constexpr Op<6, Interface*(int32_t family, int32_t number, const wchar_t* name, Interface* error)> pGetService;
// A new instance of another component of the host, or null.
inline constexpr Op<9, Interface*(int32_t hostVersion, int32_t language, int32_t proxy, int32_t count,
                                  const wchar_t* name, int32_t moduleTag, Interface* error)>
    pGetComponent;
// The module (an HMODULE) that may export the exchange-rate object.
inline constexpr Op<10, void*()> hGetObjectModule;

inline constexpr size_t kOperationCount = 16;

inline constexpr ServiceName kPaintingService{47, 61, L"MainPnt"};
inline constexpr ServiceName kObjectGate{18, 1, L"ObjGate"};
inline constexpr ServiceName kPageGate{19, 31, L"PageGate"};
inline constexpr ServiceName kXmlService{10, 4, L"GestionnaireXML"};

}  // namespace application

// The service as the interface that its name promises, with a reference added; or null.
template <class Face>
Face* pGetService(IApplication* host, const ServiceName& service, Interface* error = nullptr) {
    return static_cast<Face*>(application::pGetService(host, service.family, service.number, service.name, error));
}

// The running program, or one of its windows: it passes arguments, takes results and warnings, and owns what the
// program has named.
struct ICallInterface : CountedInterface<101, 51> {};

struct IComponent;
struct IFormatObject;

// Where the program wants the warnings of its charts to go. The engine only hands it back.
struct IWarningReceiver : CountedInterface<0, 1> {};

namespace call {

template <size_t N, class Signature>
using Op = Operation<ICallInterface, N, Signature>;

// What the image loader needs to find a picture by name; null when pictures cannot be found that way.
inline constexpr Op<23, void*()> pGetPictureContext;
// The instance of the component with that module tag on which this object's code runs, or null.
inline constexpr Op<73, IComponent*(int32_t moduleTag, const wchar_t* name)> pGetComponentInstance;
// Whether the object is running: only then can it be a window context, or have its windows closed.
inline constexpr Op<79, Bool()> bIsRunning;
inline constexpr Op<121, Bool()> bAcceptsChart;
// An argument of the call under way as a text of `type`; null past the last one. The first has position 1.
inline constexpr Op<129, const wchar_t*(int32_t position, uint32_t type)> pszGetArgument;
// The host copies the value, or takes a reference of its own to a string; an object's reference passes to the host.
inline constexpr Op<133, void(uint32_t slot, const void* value, uint32_t type)> SetResult;
// The host copies what it wants to keep of the error object.
inline constexpr Op<175, void(Interface* warning)> SendWarning;
inline constexpr Op<181, void(const void* value, uint32_t type)> SetPropertyResult;
inline constexpr Op<198, Bool()> bAcceptsWarnings;
// A new object of the named host type with one reference, or null.
inline constexpr Op<212, Interface*(const wchar_t* typeName, int32_t reserved)> pCreateObject;
// Each of these two is null, or comes with a reference. A chart's warnings take 198, 311 and 312 in turn: it sends
// them only while 198 answers true, and then only when there is a receiver. 175 receives the one warning that a
// language function raises itself.
inline constexpr Op<310, IFormatObject*()> pGetFormatObject;                             // ours
inline constexpr Op<311, IWarningReceiver*()> pGetWarningReceiver;                       // ours
inline constexpr Op<312, void(Interface* warning, IWarningReceiver*)> SendChartWarning;  // ours
// The window or other part of the program with that name, with a reference added; or null.
inline constexpr Op<320, ICallInterface*(const wchar_t* name)> pGetElement;

inline constexpr size_t kOperationCount = 321;

}  // namespace call

// The host's record of one call. A property getter receives one too, and may only read its first field.
struct CCallRecord {
    ICallInterface* callInterface = nullptr;
    uint32_t reserved = 0;
    uint32_t firstWord = 0;
    uint32_t secondWord = 0;
    uint32_t resultSlot = 0;
};
static_assert(sizeof(CCallRecord) == 24 && offsetof(CCallRecord, firstWord) == 12 &&
              offsetof(CCallRecord, resultSlot) == 20);

}  // namespace qelmar
