/*
 * Holds what the kinds of source share: starting a descriptor, emptying the owner for a fetch,
 * keeping texts, choosing the maker and adding items until they run out.
 */
#include "model/sources/data_source.h"

#include "model/graph.h"
#include "model/series/category_label.h"
#include "model/sources/source_desc.h"
#include "model/sources/source_kinds.h"
#include "runtime/text/text_helpers.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {

CDataSourceDesc DescribeSource(CGraph& graph, SourceKind kind) {
    return {.kind = kind, .chart = &graph, .designTime = graph.IsDesignTime()};
}

void CDataSource::BeginFetch(CDataSequence& owner) {
    pending = false;
    owner.Reset(CDataSequence::ResetMode::ForFetch);
}

// `count` may not exceed kTextCount. Texts from `count` on keep what they held.
void CDataSource::KeepTexts(const CDataSourceDesc& desc, size_t count) {
    for (size_t i = 0; i < count; ++i) texts_[i] = TextOrEmpty(desc.texts[i]);
}

std::shared_ptr<CDataSource> MakeDataSource(SourceKind kind) {
    switch (kind) {
        case SourceKind::ValueList: return MakeValueListSource();
        case SourceKind::NamedValue: return MakeNamedValueSource();
        case SourceKind::DataFile: return MakeDataFileSource();
        case SourceKind::HostArray: return MakeHostArraySource();
        case SourceKind::Control:
        case SourceKind::PageControl: return MakeControlSource(kind);
        case SourceKind::ItemProvider: return MakeItemProviderSource();
        case SourceKind::Computed: return MakeComputedSource();
    }
    return nullptr;
}

bool IsNull(const CDynamicValue& value) {
    // Any one of the flag bits is enough, even when the value has a type.
    return value.Type() == ValueType::None || (value.impl.typeWord & kValueFlags) != 0;
}

bool bAddItems(const CFetch& fetch, const std::function<void(int32_t item, CDynamicValue& out)>& getItem) {
    const CLabelFormat format = CLabelFormat::Of(fetch.graph);
    for (int32_t item = 1;; ++item) {
        CDynamicValue value;
        getItem(item, value);
        // Relies on the order of ValueType: whatever is not above Boolean ends the list. Given 4,
        // 7 and then a value with no type, two items are added and the result is true. There is no
        // other limit on the count.
        if (value.Type() <= ValueType::Boolean) return true;
        if (!fetch.owner.bAddTypedValue(value, false, value.Type(), format)) return false;
    }
}

}  // namespace qelmar
