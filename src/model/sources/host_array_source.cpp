#include "model/series/category_label.h"
#include "model/sources/program_source.h"
#include "model/sources/source_kinds.h"
#include "runtime/text/number_text.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {
namespace {

// The part of each element that is read.
struct Selection {
    Status status = Status::Ok;
    CReaderRecord where;
    uint32_t type = 0;
};

// `selector` is a member's name or a column's number, as the kind of array has it; the answer may point at it.
Selection Select(IHostArray* array, const std::wstring& selector) {
    Selection selection{.type = host_array::nGetElementType(array)};
    switch (host_array::nGetKind(array)) {
        case ArrayKind::Plain: return selection;
        case ArrayKind::OfStructures:
            if (selector.empty() || !host_array::bFindMember(array, selector.c_str(), &selection.type)) {
                return {Status::UnknownArrayMember};
            }
            selection.where.member = selector.c_str();
            return selection;
        case ArrayKind::TwoDimensional: {
            const int32_t column = selector.empty() ? 1 : ParseInteger(selector);
            if (column < 1) return {Status::InvalidArrayColumn};
            if (!host_array::bHasColumn(array, column - 1)) return {Status::UnknownArrayMember};
            selection.where.column = column - 1;
            return selection;
        }
    }
    return {Status::UnknownArray};
}

// An array of the program: plain, of structures, or of two dimensions.
class CHostObjectSource final : public CCopiedSource<CHostObjectSource, CProgramSource> {
public:
    CHostObjectSource() : CCopiedSource(SourceKind::HostArray) {}

private:
    bool bCheck(ICallInterface* program, const CDataSourceDesc& desc, Status& status) override {
        if (!desc.texts[0]) return Refuse(status, Status::UnknownSourceElement);

        // The name of an array that does not exist yet is kept, so that a later refresh can find it.
        const auto array = Adopt(program ? call::pFindArray(program, desc.texts[0]) : nullptr);
        if (array) {
            const Status fault = Select(array, std::wstring(TextOrEmpty(desc.texts[1]))).status;
            if (fault != Status::Ok) return Refuse(status, fault);
        }
        KeepTexts(desc, 2);
        return array || !program || Refuse(status, Status::UnknownArray);
    }

    bool bDeliver(ICallInterface* program, const CFetch& fetch) override {
        const auto array = Adopt(call::pFindArray(program, Text(0).c_str()));
        if (!array) return true;
        auto [status, where, type] = Select(array, Text(1));
        if (status != Status::Ok) return true;

        const CLabelFormat format = CLabelFormat::Of(fetch.graph);
        const int32_t count = host_array::nGetCount(array);
        fetch.owner.Reserve(count);
        for (; where.index < count; ++where.index) {
            if (!fetch.owner.bAddHostValue(array, where, static_cast<ValueType>(type), format)) return false;
        }
        return true;
    }
};

}  // namespace

std::shared_ptr<CDataSource> MakeHostArraySource() { return std::make_shared<CHostObjectSource>(); }

}  // namespace qelmar
