/*
 * Links charts to the host: it tells them which call interface to use, and creates the print
 * component on demand and shares it. A context starts in design time, where no print component is
 * given out, until bSetUp binds it to an application. Charts may keep it after its owner has gone,
 * so Orphan clears the owner pointer first.
 */
#include "model/host_context.h"

#include "qelmar/module.h"
#include "qelmar/printing.h"
#include "runtime/errors/error.h"
#include "runtime/host_services.h"

namespace qelmar {

CHostContext::CHostContext(IApplication* application, CContextOwner* owner)
    : application_(application), owner_(owner) {}

CHostContext::~CHostContext() { ReleasePrintComponent(); }

bool CHostContext::bSetUp(IApplication* application, void* externalInitArgument) {
    application_ = application;
    externalInitArgument_ = externalInitArgument;
    designTime_ = false;
    return application != nullptr;
}

void CHostContext::Orphan() {
    owner_ = nullptr;
    heldObject_.Reset();
}

ICallInterface* CHostContext::pGetHostWindowContext() const {
    if (ICallInterface* current = owner_ ? owner_->pGetCurrentCall() : nullptr) return current;
    // A held object that is not running counts as none.
    return heldObject_ && call::bIsRunning(heldObject_) ? heldObject_.Get() : nullptr;
}

void CHostContext::SetHeldObject(ICallInterface* object) { heldObject_ = Share(object); }

std::shared_ptr<IPrintComponent> CHostContext::pGetPrintComponent() {
    if (designTime_ || printFailed_ || !application_) return nullptr;
    if (printComponent_) return printComponent_;

    // Errors go no further than this local; the caller learns of a failed creation from the null
    // result.
    CXError dropped;
    auto* component = static_cast<IPrintComponent*>(application::pGetComponent(
        application_, kHostVersion, language::kEnglish, static_cast<int32_t>(Proxy::Services), 1,
        printing::kComponentName, kModuleTag, &dropped));
    printFailed_ = !component;
    if (!component) return nullptr;
    // Ownership is taken before Initialise, so the component is destroyed even if that call
    // throws.
    printComponent_.reset(component, printing::Destroy);
    printing::Initialise(component, externalInitArgument_, application_, &dropped);
    return printComponent_;
}

void CHostContext::ReleasePrintComponent() { printComponent_.reset(); }

bool bUseSimplifiedMode(const CHostContext* context, ISharedObject* target) {
    const HostServices& host = Host();
    if (host.HasAnyFlag(host_flag::kAlwaysSimplified)) return true;
    // A missing context rules simplified mode out here, whereas a missing target does not.
    return host.HasAnyFlag(host_flag::kMaySimplify) && host.mode == host_kind::kSimplified && context &&
           context->IsDesignTime() && (!target || shared_object::nGetKind(target) != SurfaceKind::FullDisplay);
}

}  // namespace qelmar
