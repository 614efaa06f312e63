#pragma once

#include <memory>
#include <string_view>

#include "qelmar/host_control.h"
#include "qelmar/host_objects.h"
#include "qelmar/host_ref.h"

namespace qelmar {

class CGraph;
struct IPrintComponent;

// What a chart needs of the component instance that holds it.
class CContextOwner {
public:
    virtual CGraph* pFindGraphByName(std::wstring_view name) const = 0;
    // The host's interface of the language call under way; null between calls.
    virtual ICallInterface* pGetCurrentCall() const = 0;

protected:
    ~CContextOwner() = default;
};

// The host as charts see it. They share its ownership, because they can outlive whoever made them.
class CHostContext {
public:
    CHostContext(IApplication* application, CContextOwner* owner);
    CHostContext(const CHostContext&) = delete;
    CHostContext& operator=(const CHostContext&) = delete;
    ~CHostContext();

    // Until it is set up, the context is not bound to a running program, and empty charts show sample data.
    bool IsDesignTime() const { return designTime_; }
    bool bSetUp(IApplication* application, void* externalInitArgument);

    IApplication* Application() const { return application_; }
    CContextOwner* Owner() const { return owner_; }
    // The owner is going: forgets it and lets the held object go.
    void Orphan();

    // The call under way, else the held object when it can stand in for one; may be null.
    ICallInterface* pGetHostWindowContext() const;
    void SetHeldObject(ICallInterface* object);

    // Asked of the host on first use, and not again once that has failed. A job under way outlasts the release.
    std::shared_ptr<IPrintComponent> pGetPrintComponent();
    void ReleasePrintComponent();

private:
    bool designTime_ = true;
    IApplication* application_;
    CContextOwner* owner_;
    HostRef<ICallInterface> heldObject_;
    std::shared_ptr<IPrintComponent> printComponent_;
    void* externalInitArgument_ = nullptr;
    bool printFailed_ = false;
};

inline IApplication* ApplicationOf(const CHostContext* context) { return context ? context->Application() : nullptr; }

// Whether the host shows charts without menu and tooltips, in compact margins. Either argument may be null.
bool bUseSimplifiedMode(const CHostContext* context, ISharedObject* target);

}  // namespace qelmar
