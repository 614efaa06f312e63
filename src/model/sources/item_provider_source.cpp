/*
 * Fills a sequence by asking a host object for items, and keeps that object attached to the
 * sequence's handle. Set-up attaches it, a clone gets a provider and handle of its own, and Unbind
 * detaches it.
 */
#include "model/graph.h"
#include "model/sources/source_kinds.h"
#include "qelmar/data_sources.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

// A host object that hands out items one by one.
class CHostCollectionSource final : public CDataSource {
public:
    CHostCollectionSource() : CDataSource(SourceKind::ItemProvider) {}

    bool bSetUp(CDataSequence& owner, const CDataSourceDesc& desc, Status&) override {
        KeepTexts(desc, kTextCount);
        provider_ = Share(desc.itemProvider);
        // Set-up succeeds without a provider, but every fetch then fails.
        if (!provider_) return true;
        attachedTo_ = owner.Handle();
        item_provider::SetUp(provider_, attachedTo_, Text(0).c_str(), Text(1).c_str(), Text(2).c_str());
        return true;
    }

    bool bFetch(const CFetch& fetch) override {
        // Asked before BeginFetch, so a provider that refuses leaves the old values and the
        // pending flag as they were.
        if (!provider_ || !item_provider::bBegin(provider_, &fetch.graph, fetch.series)) return false;
        BeginFetch(fetch.owner);
        return bAddItems(fetch, [&](int32_t item, CDynamicValue& value) {
            if (attachedTo_) item_provider::GetItem(provider_, fetch.graph.HostObject(), attachedTo_, item, &value);
        });
    }

    std::shared_ptr<CDataSource> Clone(CDataSequence& newOwner) const override {
        // The copy starts with the original's provider and handle. Both are replaced below, or the
        // clone would detach the original's sequence.
        auto clone = std::make_shared<CHostCollectionSource>(*this);
        clone->provider_ = Adopt(provider_ ? item_provider::pClone(provider_, newOwner.Handle()) : nullptr);
        clone->attachedTo_ = clone->provider_ ? newOwner.Handle() : nullptr;
        return clone;
    }

    void Unbind() override {
        // The handle is cleared before Detach runs, so a second or nested Unbind does nothing.
        if (attachedTo_) item_provider::Detach(provider_, std::exchange(attachedTo_, nullptr));
    }

private:
    HostRef<IItemProvider> provider_;
    IDataHandle* attachedTo_ = nullptr;
};

}  // namespace

std::shared_ptr<CDataSource> MakeItemProviderSource() { return std::make_shared<CHostCollectionSource>(); }

}  // namespace qelmar
