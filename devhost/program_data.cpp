/*
 * Wraps the named data of a program in counted objects that the engine can read through operation
 * tables. A finder looks up a name and hands out a new object holding its own copy of the
 * procedure, array or control, so later changes to the maps do not reach objects already given
 * out. The data engine is the exception: it is shared. Gates read the items of the controls found
 * here, so the two classes depend on each other.
 */
#include "devhost/program_data.h"

#include <algorithm>

#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

class NamedElement : public INamedElement, public CountedObject<NamedElement> {
public:
    explicit NamedElement(Procedure procedure) : CountedObject("named element"), procedure_(std::move(procedure)) {
        static const auto kTable = Table<NamedElement, 3>().AddCounting<INamedElement>().Add(
            named_element::bCall, Method<&NamedElement::bCall>);
        table = kTable.Slots();
    }

private:
    // `out` is written only when the procedure answers; false tells the engine that the call
    // failed.
    bool bCall(int32_t series, int32_t point, DynamicValueRecord* out) const {
        const std::optional<Value> result = procedure_(series, point);
        if (result) result->CopyTo(out);
        return result.has_value();
    }

    Procedure procedure_;
};

// Rows may differ in length. Questions about types and columns are answered from the first row
// alone, while bRead looks at the row it is asked for.
class Array : public IHostArray, public CountedObject<Array> {
public:
    explicit Array(ArrayData data) : CountedObject("array"), data_(std::move(data)) {
        static const auto kTable =
            Table<Array, host_array::kOperationCount>()
                .AddCounting<IHostArray>()
                .Add(value_reader::bRead, Method<&Array::bRead>)
                .Add(host_array::nGetKind, [](Array& self) { return self.data_.kind; })
                .Add(host_array::bFindMember, Method<&Array::bFindMember>)
                .Add(host_array::bHasColumn,
                     [](Array& self, int32_t column) { return self.pFind(0, column) != nullptr; })
                .Add(host_array::nGetCount, [](Array& self) { return static_cast<int32_t>(self.data_.rows.size()); })
                .Add(host_array::nGetElementType, [](Array& self) { return self.TypeOf(0); });
        table = kTable.Slots();
    }

private:
    // Null for anything outside the data. A negative column turns into a huge size_t and so fails
    // the same test.
    const Value* pFind(size_t row, size_t column) const {
        return row < data_.rows.size() && column < data_.rows[row].size() ? &data_.rows[row][column] : nullptr;
    }

    // An array without rows, or with a short first row, has type None.
    uint32_t TypeOf(size_t column) const {
        const Value* first = pFind(0, column);
        return static_cast<uint32_t>(first ? first->Type() : ValueType::None);
    }

    // A member that is not found gives members.size(): with members A and B, asking for C gives 2.
    // The comparison is exact, including case.
    size_t ColumnOf(const wchar_t* member) const {
        return std::ranges::find(data_.members, member) - data_.members.begin();
    }

    // `type` is left untouched when the member is unknown.
    bool bFindMember(const wchar_t* member, uint32_t* type) const {
        if (ColumnOf(member) == data_.members.size()) return false;
        *type = TypeOf(ColumnOf(member));
        return true;
    }

    // Checks that the record suits the kind of array, finds the value, then converts it to the
    // type asked for.
    bool bRead(const CReaderRecord* where, uint32_t type, DynamicValueRecord* out) const {
        const bool wantsMember = data_.kind == ArrayKind::OfStructures;
        const bool wantsColumn = data_.kind == ArrayKind::TwoDimensional;
        // A member name must be there exactly when the array is of structures, and a column
        // exactly when it is two-dimensional.
        if (where->size != sizeof *where || (where->member != nullptr) != wantsMember ||
            (where->column != kNoColumn) != wantsColumn) {
            TheLedger().Complain("a reader record that does not suit the array");
            return false;
        }
        // A negative column is read as column 0, where the single value of a plain row lies.
        const Value* value = pFind(where->index, wantsMember ? ColumnOf(where->member) : std::max(where->column, 0));
        // A missing value is refused without a complaint, unlike an unsuitable record.
        if (!value || value->Type() == ValueType::None) return false;

        // Only these two types are converted: an integer 12 asked for as Real comes out as 12.0.
        // For any other type the value goes out as it is stored, whatever was asked.
        switch (static_cast<ValueType>(type)) {
            case ValueType::Real: Value(value->AsReal()).CopyTo(out); break;
            case ValueType::HeapText: Value(value->AsText(), ValueType::HeapText).CopyTo(out); break;
            default: value->CopyTo(out);
        }
        return true;
    }

    ArrayData data_;
};

class Control : public IItemControl, public CountedObject<Control> {
public:
    explicit Control(ControlData data) : CountedObject("item control"), data(std::move(data)) {
        static const auto kTable = Table<Control, 3>().AddCounting<IItemControl>().Add(
            item_control::nGetNature, [](Control& self) { return self.data.nature; });
        table = kTable.Slots();
    }

    // Public because Gate reads it directly, and const because it is a copy that nobody should
    // expect to follow the program's own data.
    const ControlData data;
};

class Gate : public IGate, public CountedObject<Gate> {
public:
    explicit Gate(ControlNature nature) : CountedObject("gate"), nature_(nature) {
        static const auto kTable = Table<Gate, gate::kOperationCount>().AddCounting<IGate>().Add(
            gate::bGetProperty,
            [](Gate& self, IItemControl* control, int32_t item, ControlProperty property, DynamicValueRecord* out) {
                // The cast is unchecked: the control must be a Control from pFindControl, as no
                // other implementation of IItemControl has this data.
                const auto value = self.Property(static_cast<Control*>(control)->data, item, property);
                if (value) value->CopyTo(out);
                return value.has_value();
            });
        table = kTable.Slots();
    }

private:
    // Answers nothing for a control of the other nature, an item out of range or a property that
    // the nature lacks.
    std::optional<Value> Property(const ControlData& control, int32_t item, ControlProperty property) const {
        const bool inWindow = nature_ == ControlNature::Window;
        const auto count = static_cast<int32_t>(control.items.size());
        if (control.nature != nature_) return std::nullopt;
        // Comes before the range check, since the count belongs to no item and must also work for
        // an empty control.
        if (property == (inWindow ? ControlProperty::WindowItemCount : ControlProperty::PageItemCount)) return count;
        // Items count from 1: of three items, 3 is items[2], and 0 and 4 are refused.
        if (item < 1 || item > count) return std::nullopt;

        const ControlItem& found = control.items[item - 1];
        if (property == ControlProperty::Value) return found.value;
        if (property == ControlProperty::DisplayType) return static_cast<int32_t>(found.displayType);
        if (property == ControlProperty::ItemText && inWindow) return found.text;
        return std::nullopt;
    }

    ControlNature nature_;
};

// Null when the name is unknown or the ledger calls for a failure; the ledger is asked only once
// the name is found. Detach passes the one reference to the caller, who must release it.
template <class Object, class Data>
Object* pFindIn(const std::map<std::wstring, Data>& named, const wchar_t* name) {
    const auto found = named.find(name);
    return found == named.end() || TheLedger().Fails() ? nullptr : MakeCounted<Object>(found->second).Detach();
}

}  // namespace

INamedElement* ProgramData::pFindNamedElement(const wchar_t* name) const {
    return pFindIn<NamedElement>(procedures, name);
}

IHostArray* ProgramData::pFindArray(const wchar_t* name) const { return pFindIn<Array>(arrays, name); }

IItemControl* ProgramData::pFindControl(const wchar_t* name) const { return pFindIn<Control>(controls, name); }

// The temporary HostRef takes a further reference and Detach gives it away, so the program keeps
// its own.
IDataEngine* ProgramData::pShareEngine() const { return TheLedger().Fails() ? nullptr : HostRef(engine).Detach(); }

IGate* pNewGate(ControlNature nature) { return MakeCounted<Gate>(nature).Detach(); }

}  // namespace qelmar::devhost
