/*
 * Runs the component instance that the host creates, calls through a slot table and destroys.
 * Charts live in a map under their names, each in a counted slot, so one can outlast its entry
 * while an interface holds it. The manager interface and the host context can likewise outlast the
 * instance, which is why ShutDown cuts their links back to it.
 */
#include "host/graph_manager.h"

#include "host/manager_interface.h"
#include "host/module.h"
#include "model/graph.h"
#include "qelmar/table.h"
#include "runtime/host_services.h"
#include "runtime/text/locale_text.h"

namespace qelmar {
namespace {

// How the instance describes itself to the host.
constexpr int32_t kInstanceKind = 8;
constexpr int32_t kInstanceVersion = 2;

}  // namespace

IComponent* CGraphManager::Create() noexcept {
    // Detach hands the first reference to the host; the destroy operation below takes it back with
    // Adopt.
    return Guarded([] { return MakeCounted<CGraphManager>().Detach(); });
}

CGraphManager::CGraphManager()
    : error_(CXError::Make()),
      context_(std::make_shared<CHostContext>(Host().application, this)),
      managerInterface_(MakeCounted<CManagerInterface>(*this)) {
    table = Operations();
}

CGraphManager::~CGraphManager() { ShutDown(); }

// Runs from the destroy operation and again from the destructor, so each step has to bear
// repetition.
void CGraphManager::ShutDown() {
    // Comes first, so that the manager interface can add no chart while the loop below empties the
    // map.
    managerInterface_->Detach();
    // A dying chart calls the host, which may come back for another chart.
    while (!charts_.empty()) charts_.extract(charts_.begin()).mapped()->Delete();
    context_->Orphan();
}

const Slot* CGraphManager::Operations() {
    using namespace component;
    using Self = CGraphManager;
    constexpr auto open = [](Self& self) { return self.context_->bSetUp(Host().application, ExternalInitArgument()); };
    constexpr auto close = [](Self& self) { self.context_->ReleasePrintComponent(); };
    constexpr auto destroy = [](Self& self, auto...) {
        Adopt(&self)->ShutDown();
        return 0;
    };

    // Nothing here depends on the calling thread, so the creator's is accepted and not kept.
    static const auto kTable =
        Table<Self, kOperationCount>()
            .Add(nGetKind, Answer<kInstanceKind>)
            .Add(nGetVersion, Answer<kInstanceVersion>)
            .Add(nGetModuleTag, Answer<kModuleTag>)
            .Add(Destroy, destroy)
            .Add(Delete, destroy)
            .Add(pGetErrorHolder, [](Self& self) { return self.error_.Get(); })
            .Add(bOpen, open)
            .Add(bSetUpHostContext, open)
            .Add(Close, close)
            .Add(ReleasePrintComponent, close)
            .Add(bSetValue, [](Self&, int32_t setting, uint32_t) { return setting == kCreatorThreadSetting; })
            .Add(component::pSwapCallRecord, Method<&Self::pSwapCallRecord>)
            .Add(bDispatchChecked, [](Self& self, CCallRecord*) { return !self.error_->bIsSet(); });
    return kTable.Slots();
}

CGraphSlot& CGraphManager::RegisterGraph(std::unique_ptr<CGraph> graph) {
    // Refers into the graph object, which stays in place when its pointer moves into the slot, so
    // the name can still be read below.
    const std::wstring& name = graph->name;
    const auto slot = MakeCounted<CGraphSlot>(std::move(graph));
    // A name already present keeps its old spelling as key: after "Sales", registering "SALES"
    // puts the new slot under "Sales".
    charts_.insert_or_assign(name, slot);
    return *slot;
}

CGraph* CGraphManager::pFindGraphByName(std::wstring_view name) const {
    const auto found = charts_.find(name);
    return found == charts_.end() ? nullptr : found->second->Graph();
}

bool CGraphManager::bDeleteGraphByName(std::wstring_view name) {
    const auto found = charts_.find(name);
    if (found == charts_.end()) return false;
    // The entry leaves the map before Delete runs, so a call back from the host no longer finds
    // this chart. The extracted node holds the slot until the statement ends.
    charts_.extract(found).mapped()->Delete();
    return true;
}

const CFontDesc* CGraphManager::pGetFontNumber(int32_t number) const {
    const auto found = fonts_.find(number);
    return found == fonts_.end() ? nullptr : &found->second;
}

// Must agree with SameName: names that compare equal need equal hashes, or lookups would miss
// them.
size_t CGraphManager::NameHash::operator()(std::wstring_view name) const { return nHashStringNoCase3(name); }

bool CGraphManager::SameName::operator()(std::wstring_view a, std::wstring_view b) const { return bEqualsNoCase(a, b); }

}  // namespace qelmar
