#pragma once

#include <array>
#include <string>
#include <vector>

#include "devhost/ledger.h"
#include "devhost/value.h"
#include "qelmar/data_sources.h"

namespace qelmar::devhost {

// Hands a list of values to one series or category list. Make it with MakeCounted. An owner that has not been
// detached stays in the ledger.
class ItemProvider : public IItemProvider, public CountedObject<ItemProvider> {
public:
    explicit ItemProvider(std::vector<Value> items);

    std::vector<Value> items;

    // What it has been told.
    IDataHandle* owner = nullptr;
    std::array<std::wstring, 3> texts;
    int32_t series = 0;

private:
    void Attach(IDataHandle* newOwner);
    void Detach(IDataHandle* oldOwner);
    void GetItem(ICallInterface* host, IDataHandle* asker, int32_t item, DynamicValueRecord* out) const;
    IItemProvider* pClone(IDataHandle* newOwner) const;
};

}  // namespace qelmar::devhost
