/*
 * Answers requests for services and components by looking their names up in two maps, which the
 * Offer functions fill with providers. The table of operations is built once and shared by all
 * instances.
 */
#include "devhost/application.h"

#include <windows.h>

#include "devhost/ledger.h"
#include "qelmar/table.h"

namespace qelmar::devhost {

Application::Application() {
    static const auto kTable =
        Table<Application, application::kOperationCount>()
            .Add(application::pGetService, Method<&Application::pGetService>)
            .Add(application::pGetComponent,
                 [](Application& self, int32_t, int32_t, int32_t, int32_t, const wchar_t* name, int32_t, Interface*) {
                     return self.pGetComponent(name);
                 })
            .Add(application::hGetObjectModule, [](Application&) { return GetModuleHandleW(nullptr); });
    table = kTable.Slots();
}

Interface* Application::pGetService(int32_t family, int32_t number, const wchar_t* name, Interface*) {
    const auto found = services_.find(name);
    // The ledger is asked only once the name is known.
    if (found == services_.end() || TheLedger().Fails()) return nullptr;
    const auto& [service, provider] = found->second;
    // The name alone is not enough: a request with another family or number gets null, and the
    // provider does not run.
    return family == service.family && number == service.number ? provider() : nullptr;
}

Interface* Application::pGetComponent(const wchar_t* name) {
    const auto found = components_.find(name);
    return found == components_.end() || TheLedger().Fails() ? nullptr : found->second();
}

}  // namespace qelmar::devhost
