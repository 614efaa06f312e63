/*
 * Gives the host a small object through which it reaches manager interfaces: that of a given
 * component instance, that of the instance behind a named element, or a new standalone one.
 */
#include "host/service_proxy.h"

#include <memory>

#include "host/graph_manager.h"
#include "host/manager_interface.h"
#include "qelmar/module.h"
#include "qelmar/table.h"

namespace qelmar {
namespace {

struct CServiceProxy : IServiceProxy {};

IManager* GetManager(CServiceProxy&, IComponent* instance) {
    // Copying the HostRef takes a reference of its own for the caller; the instance keeps the one
    // it has.
    return instance ? HostRef(CGraphManager::Of(*instance).ManagerInterface()).Detach() : nullptr;
}

IManager* GetManagerOfElement(CServiceProxy& self, ICallInterface* program, const wchar_t* name, Bool hold) {
    // Adopt takes over the element's reference and drops it on return. A missing program, element
    // or instance ends in a null result from GetManager.
    const auto element = Adopt(program ? call::pGetElement(program, name) : nullptr);
    IComponent* instance = element ? call::pGetComponentInstance(element, kModuleTag, name) : nullptr;
    if (instance && hold) CGraphManager::Of(*instance).HostContext()->SetHeldObject(element);
    return GetManager(self, instance);
}

// The default argument lets the same body serve the form without a host.
constexpr auto kNewStandalone = [](CServiceProxy&, IApplication* application = nullptr) {
    return MakeCounted<CManagerInterface>(application).Detach();
};

}  // namespace

IServiceProxy* NewServiceProxy() {
    using namespace service_proxy;
    static const auto table =
        Table<CServiceProxy, kOperationCount>()
            .Add(nGetKind, Answer<1>)
            .Add(nGetVersion, Answer<1>)
            .Add(nGetModuleTag, Answer<kModuleTag>)
            .Add(Destroy, [](CServiceProxy& self) { std::default_delete<CServiceProxy>()(&self); })
            .Add(pGetManagerInterface, Function<&GetManager>)
            .Add(pGetManagerInterfaceOfElement, Function<&GetManagerOfElement>)
            .Add(pNewStandaloneInterfaceNoHost, kNewStandalone)
            .Add(pNewStandaloneInterface, kNewStandalone);
    auto proxy = std::make_unique<CServiceProxy>();
    proxy->table = table.Slots();
    // The caller now owns the proxy and gives it back through Destroy, which deletes it.
    return proxy.release();
}

}  // namespace qelmar
