/*
 * Looks up the host's exported entry point and asks it for one service after another, storing the
 * answers that this module uses in Host(). The requests that are only announced are mixed in
 * between, so the sequence as a whole has to be kept.
 */
#include "host/service_binding.h"

#include <algorithm>
#include <initializer_list>

#include "host/locale_adapter.h"
#include "qelmar/find_export.h"

namespace qelmar {
namespace {

class ServiceRequests {
public:
    explicit ServiceRequests(decltype(exports::Execution)::Function entry) : entry_(entry) {}

    // The one integer answer is a pointer for some services and a plain number for others; AskFor
    // does the cast for the pointers.
    intptr_t Ask(HostService service) const { return entry_(Command::GetService, static_cast<intptr_t>(service)); }

    template <class Face>
    Face* AskFor(HostService service) const {
        return reinterpret_cast<Face*>(Ask(service));
    }

    // A host expects these requests of every module, each at its place. This one has no use for the answers.
    void Announce(std::initializer_list<intptr_t> services) const {
        for (const intptr_t service : services) Ask(static_cast<HostService>(service));
    }

private:
    decltype(exports::Execution)::Function entry_;
};

}  // namespace

bool bBindHostServices(ModuleHandle hostModule, IApplication* application) {
    const auto entry = FindExport(hostModule, exports::Execution);
    // Returns before anything in Host() is touched, so a failed binding leaves the earlier
    // services as they were.
    if (!entry) return false;
    const ServiceRequests requests(entry);
    HostServices& host = Host();

    host.hostModule = hostModule;
    requests.Announce({22});
    host.objectFactory = requests.AskFor<IObjectFactory>(HostService::ObjectFactory);
    requests.Announce({10});
    host.locale = pAdaptLocaleServices(requests.AskFor<ILocaleServices>(HostService::LocaleServices));
    host.allocator = requests.AskFor<IAllocator>(HostService::Allocator);
    requests.Announce({21, 15, 20, 14, 17});
    // The host is asked only when the caller gave no application.
    host.application = application ? application : requests.AskFor<IApplication>(HostService::Application);
    host.kind = static_cast<uint32_t>(requests.Ask(HostService::Kind));
    host.mode = static_cast<uint32_t>(requests.Ask(HostService::Mode));
    requests.Announce({3});
    host.flags = static_cast<uint64_t>(requests.Ask(HostService::Flags));
    // The level can rise but not fall: with 5 held, an answer of 3 leaves 5.
    host.level = std::max(host.level, static_cast<int32_t>(requests.Ask(HostService::Level)));
    requests.Announce({23});
    return true;
}

}  // namespace qelmar
