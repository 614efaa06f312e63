#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "drawing/font_desc.h"
#include "model/graph_slot.h"
#include "model/host_context.h"
#include "qelmar/component.h"
#include "runtime/errors/error.h"

namespace qelmar {

class CManagerInterface;

// The component instance: the charts, the numbered fonts and the last error of one running program.
// Every call holds it, and calls do not overlap, so its count is a plain one.
class CGraphManager final : public IComponent, public CContextOwner, public Counted<CGraphManager, uint32_t> {
public:
    // The host owns the instance and ends it with component::Destroy. Null when memory is short.
    // A call that is under way then holds what is left of it until it returns.
    static IComponent* Create() noexcept;
    static CGraphManager& Of(IComponent& instance) { return static_cast<CGraphManager&>(instance); }

    CGraphManager();
    CGraphManager(const CGraphManager&) = delete;
    CGraphManager& operator=(const CGraphManager&) = delete;
    ~CGraphManager();

    const std::shared_ptr<CHostContext>& HostContext() const { return context_; }
    const HostRef<CManagerInterface>& ManagerInterface() const { return managerInterface_; }

    // Answers the previous record.
    CCallRecord* pSwapCallRecord(CCallRecord* record) { return std::exchange(callRecord_, record); }
    ICallInterface* pGetCurrentCall() const override { return callRecord_ ? callRecord_->callInterface : nullptr; }

    // A report replaces the one before. Only the host clears the holder.
    CXError& ErrorHolder() const { return *error_; }
    void nReportError(Status status, Inserts inserts = {}) { error_->vSetError(status, inserts); }

    // Names are compared as the host compares them, usually without case and accents.
    // The graph is registered under its own name. A chart that had the name lives on only while an interface holds it.
    CGraphSlot& RegisterGraph(std::unique_ptr<CGraph> graph);
    CGraph* pFindGraphByName(std::wstring_view name) const override;
    // `name` may be the chart's own.
    bool bDeleteGraphByName(std::wstring_view name);

    void SetFontNumber(int32_t number, CFontDesc font) { fonts_.insert_or_assign(number, std::move(font)); }
    void RemoveFontNumber(int32_t number) { fonts_.erase(number); }
    const CFontDesc* pGetFontNumber(int32_t number) const;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::wstring_view name) const;
    };
    struct SameName {
        using is_transparent = void;
        bool operator()(std::wstring_view a, std::wstring_view b) const;
    };

    static const Slot* Operations();
    void ShutDown();

    CCallRecord* callRecord_ = nullptr;
    HostRef<CXError> error_;
    std::shared_ptr<CHostContext> context_;
    HostRef<CManagerInterface> managerInterface_;
    std::unordered_map<std::wstring, HostRef<CGraphSlot>, NameHash, SameName> charts_;
    std::map<int32_t, CFontDesc> fonts_;
};

}  // namespace qelmar
