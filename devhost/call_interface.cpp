/*
 * Plays the running program towards the engine: a table of operations reads the public fields that
 * say how to answer, and stores what the engine hands over. Results pass through ResultValue and
 * warnings through Report::Of before they are kept. Elements, the settings store and the format
 * object go out with a reference of their own, and what needs windows falls back to null or false
 * when there are none.
 */
#include "devhost/call_interface.h"

#include "devhost/allocator.h"
#include "devhost/host_image.h"
#include "devhost/utf8.h"
#include "devhost/window_engine.h"
#include "qelmar/module.h"
#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

struct WarningReceiver : IWarningReceiver, CountedObject<WarningReceiver> {
    // It does nothing but count its references, and each request makes a new one.
    WarningReceiver() : CountedObject("warning receiver") {
        static const auto kTable = Table<WarningReceiver, 2>().AddCounting<IWarningReceiver>();
        table = kTable.Slots();
    }
};

template <class T>
T At(const void* address) {
    return *static_cast<const T*>(address);
}

// The address is that of the variable, not of its contents: for a text it leads to the pointer.
// Any Boolean but zero counts as true.
Value ResultValue(const void* value, TypeCode type) {
    using namespace type_code;
    switch (type) {
        case kBoolean: return At<Bool>(value) != 0;
        case kInteger: return At<int32_t>(value);
        case kReal: return At<double>(value);
        case kHostString: return HostString::ViewOf(At<const wchar_t*>(value));
        case kHostString8: return FromUtf8(HostString8::ViewOf(At<const char*>(value)));
        case kDynamic: return Value(*static_cast<const DynamicValueRecord*>(value));
        // The reference that came with the object is taken over here and given up at the end of
        // the statement.
        case kObject: return Value::Of(ValueType::Object, Adopt(At<ICountedObject*>(value)).Get());
        default: TheLedger().Complain("a result of the unknown type " + std::to_string(type)); return {};
    }
}

}  // namespace

Report Report::Of(const ErrorRecord& error) {
    // Without a level there is no error, whatever the other fields hold. A null message becomes an
    // empty one.
    if (error.level == ErrorLevel::None) return {};
    return {static_cast<Status>(error.id), error.level, error.message ? error.message : L""};
}

CallInterface::CallInterface() : CountedObject("call interface") {
    using Self = CallInterface;
    // One table serves all instances, since each operation gets its object as self.
    static const auto kTable =
        Table<Self, call::kOperationCount>()
            .AddCounting<ICallInterface>()
            .Add(call::bIsRunning, [](Self& self) { return self.running; })
            .Add(call::bAcceptsChart, [](Self& self) { return self.acceptsCharts; })
            .Add(call::bAcceptsWarnings, [](Self& self) { return self.acceptsWarnings; })
            .Add(call::SendWarning, Method<&Self::TakeWarning>)
            .Add(call::pGetWarningReceiver, [](Self&) { return MakeCounted<WarningReceiver>().Detach(); })
            .Add(call::SendChartWarning,
                 [](Self& self, Interface* warning, IWarningReceiver*) { self.TakeWarning(warning); })
            .Add(call::pGetFormatObject, [](Self& self) { return HostRef(self.format).Detach(); })
            .Add(call::pszGetArgument, Method<&Self::pszGetArgument>)
            .Add(call::SetResult,
                 [](Self& self, uint32_t slot, const void* value, TypeCode type) {
                     // SetPropertyResult leaves the slot alone, so after it resultSlot is still
                     // that of an earlier SetResult, or 0.
                     self.resultSlot = slot;
                     self.TakeResult(value, type);
                 })
            .Add(call::SetPropertyResult, Method<&Self::TakeResult>)
            .Add(call::pCreateObject, Method<&Self::pCreateObject>)
            .Add(call::pGetPictureContext, [](Self& self) { return &self; })
            .Add(call::pGetElement, Method<&Self::pGetElement>)
            .Add(call::pOpenSettingsStore,
                 [](Self& self, std::wstring_view name) {
                     // HostRef copies the reference and Detach gives the copy away, so
                     // settingsStore keeps its own.
                     return name == settings_store::kName && !TheLedger().Fails() ? HostRef(self.settingsStore).Detach()
                                                                                  : nullptr;
                 })
            .Add(call::pFindWindowElement,
                 [](Self& self, auto name, auto) { return self.windows ? self.windows->pFindElement(name) : nullptr; })
            .Add(call::PrepareStatement,
                 [](Self& self, const DynamicValueRecord* statement, Interface*) {
                     // Without windows the statement is dropped.
                     if (self.windows) self.windows->Prepare(*statement);
                 })
            .Add(call::GiveElement,
                 [](Self& self, Interface* element, Interface*) {
                     if (self.windows) self.windows->element = element;
                 })
            .Add(call::bRunStatement, [](Self& self, int32_t, int32_t, int32_t, WindowKind kind,
                                         auto...) { return self.windows && self.windows->Run(kind); })
            .Add(call::bAcceptsSource, [](Self& self, auto...) { return self.data.acceptsSources; })
            .Add(call::bAcceptsFetch, [](Self& self) { return self.data.acceptsSources; })
            .Add(call::pFindNamedElement, [](Self& self, auto name) { return self.data.pFindNamedElement(name); })
            .Add(call::pFindArray, [](Self& self, auto name) { return self.data.pFindArray(name); })
            .Add(call::pFindControl, [](Self& self, auto name) { return self.data.pFindControl(name); })
            .Add(call::pMakeDataEngine, [](Self& self, ErrorRecord*) { return self.data.pShareEngine(); })
            .Add(call::pGetComponentInstance,
                 [](Self& self, int32_t tag, const wchar_t*) { return tag == kModuleTag ? self.instance : nullptr; });
    table = kTable.Slots();
    // Each instance starts out able to make images; an entry put under the same name replaces this
    // one.
    objectMakers[kImageTypeName] = []() -> IImageObject* { return MakeCounted<ImageObject>().Detach(); };
}

const wchar_t* CallInterface::pszGetArgument(int32_t position, uint32_t type) const {
    // Positions count from 1: with three texts, 1 reads the first, while 0 and 4 give null.
    // cmp_greater compares the signed position with the unsigned size by value.
    if (type != type_code::kPlainText || position < 1 || std::cmp_greater(position, argumentTexts.size()))
        return nullptr;
    // The pointer holds only while argumentTexts is unchanged.
    return argumentTexts[position - 1].c_str();
}

void CallInterface::TakeResult(const void* value, TypeCode type) {
    resultType = type;
    result = ResultValue(value, type);
}

void CallInterface::TakeWarning(Interface* warning) {
    // The report is stored before the program's code runs, so that onWarning finds it at the end
    // of the list.
    warnings.push_back(Report::Of(*static_cast<ErrorRecord*>(warning)));
    if (onWarning) onWarning();
}

Interface* CallInterface::pCreateObject(const wchar_t* typeName, int32_t) {
    const auto found = objectMakers.find(typeName);
    // A name without a maker and a failure asked for by the ledger look the same to the engine:
    // null.
    return found == objectMakers.end() || TheLedger().Fails() ? nullptr : found->second();
}

ICallInterface* CallInterface::pGetElement(const wchar_t* name) {
    const auto found = elements.find(name);
    // Unlike pCreateObject, this does not ask the ledger, so a known element is not refused.
    return found == elements.end() ? nullptr : HostRef(found->second).Detach();
}

}  // namespace qelmar::devhost
