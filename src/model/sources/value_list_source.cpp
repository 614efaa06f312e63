/*
 * Splits one text at ";" and feeds the pieces to the sequence that fetches it. A fetch filters the
 * pieces first and touches the sequence only if some are left.
 */
#include "model/sources/source_kinds.h"
#include "runtime/numeric.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {
namespace {

// Values separated by ";". With an empty text it is the source of everything that is filled by hand.
class CValueListSource final : public CCopiedSource<CValueListSource> {
public:
    CValueListSource() : CCopiedSource(SourceKind::ValueList) { refresh = 0; }

    bool bSetUp(CDataSequence&, const CDataSourceDesc& desc, Status&) override {
        KeepTexts(desc, 1);
        return true;
    }

    bool bHasWork() const override { return pending && !Text(0).empty(); }

    bool bFetch(const CFetch& fetch) override {
        CDataSequence& owner = fetch.owner;
        std::vector<std::wstring_view> pieces = SplitFields(Text(0), L";");
        // Counted before the filter, so it is an upper bound: "a;;b" reserves 3 and adds 2.
        const int32_t fieldCount = Saturate(pieces.size());
        std::erase_if(pieces, [&](std::wstring_view piece) { return piece.empty() || !owner.bAcceptsText(piece); });
        // Leaves before BeginFetch, so a text without a usable piece succeeds and changes nothing.
        if (pieces.empty()) return true;

        BeginFetch(owner);
        owner.Reserve(fieldCount);
        // Stops at the first piece that the owner fails to add.
        return std::ranges::all_of(pieces, [&](std::wstring_view piece) { return owner.bAddFromText(piece); });
    }
};

}  // namespace

std::shared_ptr<CDataSource> MakeValueListSource() { return std::make_shared<CValueListSource>(); }

}  // namespace qelmar
