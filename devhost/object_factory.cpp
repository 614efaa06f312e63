/*
 * Makes reference-counted objects for the engine from one template, and offers them through a
 * single static factory.
 */
#include "devhost/object_factory.h"

#include "devhost/ledger.h"
#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

// The stand-in has no language behind its objects: they count references, and answer 0 to everything else.
template <class Face, size_t OperationCount>
class PlainObject : public Face, public CountedObject<PlainObject<Face, OperationCount>> {
public:
    explicit PlainObject(const char* kind) : CountedObject<PlainObject>(kind) {
        // One table for each combination of Face and OperationCount, so companions and value
        // objects do not share theirs.
        static const auto kTable = Table<PlainObject, OperationCount>().template AddCounting<Face>();
        this->table = kTable.Slots();
    }

    static Face* Make(const char* kind) {
        // Fails is asked before anything is made, so a refusal leaves no ledger entry. Otherwise
        // Detach hands the only reference to the caller.
        return TheLedger().Fails() ? nullptr : MakeCounted<PlainObject>(kind).Detach();
    }
};

using Companion = PlainObject<ICompanion, 7>;
using ValueObject = PlainObject<IValueObject, 4>;

}  // namespace

IObjectFactory* TheObjectFactory() {
    static const auto kTable =
        Table<IObjectFactory, 14>()
            .Add(object_factory::pMakeCompanion, [](auto&, auto...) { return Companion::Make("companion"); })
            .Add(object_factory::pMakeValueObject, [](auto&) { return ValueObject::Make("value object"); });
    // Holds nothing but its table pointer; it is neither counted nor entered in the ledger.
    static IObjectFactory factory{{kTable.Slots()}};
    return &factory;
}

}  // namespace qelmar::devhost
