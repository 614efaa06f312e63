/*
 * Answers the engine's questions to its host from one Services object. The constructor fills the
 * locale and the application and then publishes the object in current, which both exports read;
 * the destructor withdraws it. While there is no Services, the exports answer 0 or null.
 */
#include "devhost/services.h"

#include "devhost/allocator.h"
#include "devhost/object_factory.h"
#include "devhost/painter/painting_service.h"
#include "devhost/program_data.h"
#include "devhost/xml_service.h"
#include "qelmar/barrier.h"

namespace qelmar::devhost {
namespace {

Services* current = nullptr;

// The conversion to Interface* comes first because, in an object with several bases, that pointer
// can differ from the object's own address.
intptr_t AddressOf(Interface* object) { return reinterpret_cast<intptr_t>(object); }

}  // namespace

Services::Services(const HostSettings& settings) : settings(settings) {
    locale.version = settings.localeVersion;
    locale.language = settings.language;
    application.Offer(application::kPaintingService, MakePaintingService());
    application.Offer(application::kXmlService, MakeXmlService());
    // The gates are offered as functions, so neither is made here.
    application.Offer(application::kObjectGate, [] { return pNewGate(ControlNature::Window); });
    application.Offer(application::kPageGate, [] { return pNewGate(ControlNature::Page); });
    current = this;
}

Services::~Services() { current = nullptr; }

intptr_t Services::Answer(HostService service) {
    // Noted before the switch, so requests that are answered with 0 are recorded too.
    requests.push_back(service);
    switch (service) {
        case HostService::Kind: return settings.kind;
        case HostService::Mode: return settings.mode;
        case HostService::Flags: return static_cast<intptr_t>(settings.flags);
        case HostService::Level: return settings.level;
        case HostService::Application: return AddressOf(&application);
        case HostService::Allocator: return AddressOf(TheAllocator());
        case HostService::ObjectFactory: return AddressOf(TheObjectFactory());
        case HostService::LocaleServices: return settings.localeVersion > 0 ? AddressOf(&locale) : 0;
        default: return 0;
    }
}

extern "C" __declspec(dllexport) intptr_t Execution(Command command, intptr_t data) noexcept {
    if (command != Command::GetService || !current) return 0;
    return Guarded([&] { return current->Answer(static_cast<HostService>(data)); });
}

extern "C" __declspec(dllexport) Interface* OBJ_pclGetTauxDeChange() noexcept {
    // The object stays a member of the Services, so the pointer is valid no longer than that.
    return current ? &current->exchangeRate : nullptr;
}

}  // namespace qelmar::devhost
