#include "model/sources/program_source.h"
#include "model/sources/source_kinds.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

// A procedure of the program, called with the series and the point number.
class CNamedValueSource final : public CProgramSource {
public:
    CNamedValueSource() : CProgramSource(SourceKind::NamedValue) {}

    // The clone may serve another program, so it finds the element for itself.
    std::shared_ptr<CDataSource> Clone(CDataSequence&) const override {
        auto clone = std::make_shared<CNamedValueSource>(*this);
        clone->element_.Reset();
        return clone;
    }

private:
    bool bCheck(ICallInterface* program, const CDataSourceDesc& desc, Status& status) override {
        if (program) {
            if (desc.texts[0]) element_ = Adopt(call::pFindNamedElement(program, desc.texts[0]));
            if (!element_) return Refuse(status, Status::UnknownSourceElement);
        }
        KeepTexts(desc, 1);
        return desc.texts[0] != nullptr;
    }

    bool bDeliver(ICallInterface* program, const CFetch& fetch) override {
        if (!element_ && !Text(0).empty()) element_ = Adopt(call::pFindNamedElement(program, Text(0).c_str()));
        return element_ && bAddItems(fetch, [&](int32_t point, CDynamicValue& value) {
                   if (!named_element::bCall(element_, fetch.series, point, &value)) value.vSetType(ValueType::None);
               });
    }

    HostRef<INamedElement> element_;
};

}  // namespace

std::shared_ptr<CDataSource> MakeNamedValueSource() { return std::make_shared<CNamedValueSource>(); }

}  // namespace qelmar
