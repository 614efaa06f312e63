/*
 * Serves a fixed list of values to the owner that SetUp attaches, and to nobody else. An
 * attachment puts an entry in the ledger and Detach takes it out, so owner must change only
 * together with that entry. A clone holds the same values for another owner and has an entry of
 * its own.
 */
#include "devhost/item_provider.h"

#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

constexpr char kAttachment[] = "owner of an item provider";

}  // namespace

ItemProvider::ItemProvider(std::vector<Value> items) : CountedObject("item provider"), items(std::move(items)) {
    using Self = ItemProvider;
    static const auto kTable = Table<Self, item_provider::kOperationCount>()
                                   .AddCounting<IItemProvider>()
                                   .Add(item_provider::SetUp,
                                        [](Self& self, IDataHandle* newOwner, auto... given) {
                                            self.Attach(newOwner);
                                            self.texts = {given...};
                                        })
                                   .Add(item_provider::bBegin,
                                        [](Self& self, CGraph*, int32_t number) {
                                            // Recorded even when the answer below is a refusal.
                                            self.series = number;
                                            return !TheLedger().Fails();
                                        })
                                   .Add(item_provider::GetItem, Method<&Self::GetItem>)
                                   .Add(item_provider::Detach, Method<&Self::Detach>)
                                   .Add(item_provider::pClone, Method<&Self::pClone>);
    table = kTable.Slots();
}

void ItemProvider::Attach(IDataHandle* newOwner) {
    owner = newOwner;
    TheLedger().Add(kAttachment);
}

void ItemProvider::Detach(IDataHandle* oldOwner) {
    // Returns before anything changes, so the true owner stays attached and in the ledger.
    if (oldOwner != owner) return TheLedger().Complain("an item provider detached from a stranger");
    owner = nullptr;
    TheLedger().Remove(kAttachment);
}

void ItemProvider::GetItem(ICallInterface*, IDataHandle* asker, int32_t item, DynamicValueRecord* out) const {
    // Items count from 1: of three, item 1 is items[0] and item 3 is items[2], while 0 and 4 leave
    // out untouched.
    if (asker == owner && item >= 1 && item <= std::ssize(items)) items[item - 1].CopyTo(out);
}

IItemProvider* ItemProvider::pClone(IDataHandle* newOwner) const {
    if (TheLedger().Fails()) return nullptr;
    auto clone = MakeCounted<ItemProvider>(items);
    clone->texts = texts;
    clone->Attach(newOwner);
    // This Detach is the reference's, not the provider's: it passes the clone to the caller, still
    // attached to newOwner. Its series starts at 0 again.
    return clone.Detach();
}

}  // namespace qelmar::devhost
