#pragma once

#include <memory>

#include "host/graph_interface.h"
#include "qelmar/manager.h"

namespace qelmar {

class CGraphManager;
class CHostContext;

// Makes and finds charts for the host's controls: in the registry of a component instance or, standing alone, in none.
class CManagerInterface final : public IManager, public ICounting, public Counted<CManagerInterface> {
public:
    explicit CManagerInterface(CGraphManager& instance);
    explicit CManagerInterface(IApplication* standaloneHost);

    // The instance is going.
    void Detach() { instance_ = nullptr; }
    bool bIsAttached() const { return instance_ || standaloneContext_; }

    HostRef<CGraphInterface> pCreateChart(std::wstring_view name, ChartType type, uint32_t creationMode) const;
    HostRef<IChart> pGetChartByName(const wchar_t* name) const;
    void ReleaseChart(HostRef<CGraphInterface> chart) const;

private:
    void BindTables();

    CGraphManager* instance_ = nullptr;
    std::shared_ptr<CHostContext> standaloneContext_;
};

}  // namespace qelmar
