#pragma once

#include <functional>
#include <map>
#include <string>

#include "qelmar/host_objects.h"
#include "qelmar/host_ref.h"

namespace qelmar::devhost {

// The host application: a directory of named services and components.
class Application : public IApplication {
public:
    // Answers the object with a reference for the engine, or null.
    using Provider = std::function<Interface*()>;

    Application();

    // Each replaces what was offered under the name.
    void Offer(const ServiceName& service, Provider provider) {
        services_[service.name] = {service, std::move(provider)};
    }
    void OfferComponent(const wchar_t* name, Provider provider) { components_[name] = std::move(provider); }
    void Withdraw(const ServiceName& service) { services_.erase(service.name); }

    // One object that every request shares: Offer<IPaintingService>(kPaintingService, MakeCounted<...>()).
    template <class Face>
    void Offer(const ServiceName& service, HostRef<Face> object) {
        Offer(service, [object]() -> Interface* { return HostRef(object).Detach(); });
    }

private:
    struct Offered {
        ServiceName name;
        Provider provider;
    };

    Interface* pGetService(int32_t family, int32_t number, const wchar_t* name, Interface* error);
    Interface* pGetComponent(const wchar_t* name);

    std::map<std::wstring, Offered> services_;
    std::map<std::wstring, Provider> components_;
};

}  // namespace qelmar::devhost
