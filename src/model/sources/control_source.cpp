/*
 * Copies the items of a list control or table column into the sequence that owns the source. At
 * set-up bCheck records only the control's name; bDeliver looks the control up again at each
 * fetch, after the base class has emptied the owner. It then picks the gate and the count property
 * by the control's nature, and ControlReader turns each item's properties into a value and a type.
 * A control that can't be found leaves the sequence empty and still counts as success.
 */
#include "model/graph.h"
#include "model/host_context.h"
#include "model/series/category_label.h"
#include "model/sources/program_source.h"
#include "model/sources/source_kinds.h"
#include "model/sources/timestamp_text.h"
#include "runtime/errors/error.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

constexpr size_t kDateLength = 8;

// Reads the items of one control through its gate.
struct ControlReader {
    CDynamicValue Property(int32_t item, ControlProperty property) const {
        CDynamicValue value;
        // A failed call yields a fresh value, so nothing half-written gets through and callers
        // need only their value_or defaults.
        return gate::bGetProperty(gate, control, item, property, &value) ? value : CDynamicValue();
    }

    // Index 0 asks about the control itself, as items start at 1. A count that can't be read
    // becomes 0, and the fetch then adds nothing.
    int32_t nGetCount() const {
        const auto property = inWindow ? ControlProperty::WindowItemCount : ControlProperty::PageItemCount;
        return Property(0, property).ToInteger().value_or(0);
    }

    ValueType DisplayedType(int32_t item) const {
        switch (static_cast<DisplayType>(Property(item, ControlProperty::DisplayType).ToInteger().value_or(0))) {
            case DisplayType::Date: return ValueType::Date;
            case DisplayType::Time: return ValueType::Time;
            case DisplayType::Duration: return ValueType::Duration;
        }
        return ValueType::None;
    }

    bool bAddItem(int32_t item, CDataSequence& owner, const CLabelFormat& format) const {
        CDynamicValue value = Property(item, ControlProperty::Value);
        // Taken from the raw value, because the parse below replaces it.
        const bool isNull = IsNull(value);
        ValueType type = value.Type();
        if (IsDateType(type) || IsTimeType(type)) value = ParseDateOrTime(value.ToText().value_or(L""), type);
        if (type != ValueType::None) return owner.bAddTypedValue(value, isNull, type, format);

        type = DisplayedType(item);
        // A window's control shows a date-time as a date, and gives it away only by the length of its text.
        if (type == ValueType::Date && inWindow) {
            const std::wstring text = Property(item, ControlProperty::ItemText).ToText().value_or(L"");
            // With a limit of 8, "20240305" stays a date, while the 10 characters of "2024-03-05"
            // make it a date-time.
            if (text.size() > kDateLength) type = ValueType::DateTime;
            if (!text.empty()) value.SetDateTime(ParseTimestamp(text));
        }
        // Null is tested again, since SetDateTime may have filled the value by now. One that still
        // has no type goes in as null.
        return owner.bAddTypedValue(value, IsNull(value), type, format);
    }

    // Both pointers are borrowed from the handles in bDeliver, which must outlive the reader.
    IGate* gate;
    IItemControl* control;
    bool inWindow;
};

// A list, or a column of a table, in a window or on a page.
class CGateItemSource final : public CCopiedSource<CGateItemSource, CProgramSource> {
public:
    explicit CGateItemSource(SourceKind kind) : CCopiedSource(kind) {}

private:
    bool bCheck(ICallInterface* program, const CDataSourceDesc& desc, Status& status) override {
        if (program && !ApplicationOf(desc.chart->HostContext())) return Refuse(status, Status::DataUnavailable);
        KeepTexts(desc, 1);
        return program || desc.texts[0];
    }

    HostRef<IItemControl> FindControl(ICallInterface* program) const {
        const std::wstring& name = Text(0);
        auto control = Adopt(call::pFindControl(program, name.c_str()));
        const size_t dot = name.find(L'.');
        // The full name has to be found first. For a page control, "grid.price" then gives the
        // control named "grid" if there is one, and otherwise the one found under the full name.
        if (!control || nGetKind() != SourceKind::PageControl || dot == name.npos) return control;
        auto container = Adopt(call::pFindControl(program, name.substr(0, dot).c_str()));
        return container ? container : control;
    }

    bool bDeliver(ICallInterface* program, const CFetch& fetch) override {
        const auto control = FindControl(program);
        if (!control) return true;

        const ControlNature nature = item_control::nGetNature(control);
        const bool inWindow = nature == ControlNature::Window;
        IApplication* application = ApplicationOf(fetch.graph.HostContext());
        if (!application || (!inWindow && nature != ControlNature::Page)) return false;
        CXError error;
        const auto gate = Adopt(
            pGetService<IGate>(application, inWindow ? application::kObjectGate : application::kPageGate, &error));
        if (!gate) return false;

        const ControlReader reader{gate, control, inWindow};
        const CLabelFormat format = CLabelFormat::Of(fetch.graph);
        const int32_t count = reader.nGetCount();
        fetch.owner.Reserve(count);
        for (int32_t item = 1; item <= count; ++item) {
            if (!reader.bAddItem(item, fetch.owner, format)) return false;
        }
        return true;
    }
};

}  // namespace

std::shared_ptr<CDataSource> MakeControlSource(SourceKind kind) { return std::make_shared<CGateItemSource>(kind); }

}  // namespace qelmar
