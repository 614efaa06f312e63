/*
 * Routes each operation on a dynamic value to the class of its type. Every value carries the same
 * table, whose entries look the class up by the type code at the moment of the call, so changing
 * that code changes the behaviour without touching the table. The small templates below adapt the
 * virtual methods to the table's signatures and turn an absent result into a status.
 * InstallValueClass must have run on a value before its table can be used. The ValueClass defaults
 * at the end call back into the table or into other virtual methods, so a class overrides only
 * what differs.
 */
#include "runtime/values/value_class.h"

#include "qelmar/table.h"
#include "runtime/numeric.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

using Value = CValueImpl;
using Bytes = ValueClass::Bytes;

// Stands in for the class of a type that no family knows, so callers of ClassOf need no null
// check. CopyTo recognises it by its address.
constexpr ValueClass kNoPayload;

const ValueClass* FindClass(ValueType type) {
    for (auto find : {FindPlainClass, FindTextClass, FindObjectClass}) {
        if (const ValueClass* found = find(type)) return found;
    }
    return nullptr;
}

const ValueClass& ClassOf(const Value& value) {
    const ValueClass* found = FindClass(value.Type());
    return found ? *found : kNoPayload;
}

// An empty form counts as present and gives Ok; only a missing one asks the class for its answer.
ERuntimeStatus StatusOf(const Value& self, Bytes bytes) {
    return bytes ? ERuntimeStatus::Ok : ClassOf(self).NoSuchForm();
}

ERuntimeStatus CopyOut(const Value& self, Bytes bytes, void* out) {
    // Nothing is written for a missing or empty form. `out` must have room for the whole form, as
    // no size is passed in.
    if (bytes && bytes->size > 0) std::memcpy(out, bytes->data, bytes->size);
    return StatusOf(self, bytes);
}

// `Form` is a pointer to a virtual method, so the call still reaches the override of the value's
// class. The size is written in every case, 0 for a missing form, and is capped at the largest
// uint32_t.
template <auto Form>
constexpr auto SizeOf = [](Value& self, uint32_t* size) {
    const Bytes bytes = (ClassOf(self).*Form)(self);
    *size = bytes ? Saturate<uint32_t>(bytes->size) : 0;
    return StatusOf(self, bytes);
};

// Unlike SizeOf, leaves the caller's variable untouched when the form is missing. The address
// points at the value's own data and is good only until the value changes.
template <auto Form>
constexpr auto AddressOf = [](Value& self, const void** address) {
    const Bytes bytes = (ClassOf(self).*Form)(self);
    if (bytes) *address = bytes->data;
    return StatusOf(self, bytes);
};

template <auto Form>
constexpr auto CopyOf = [](Value& self, void* out) { return CopyOut(self, (ClassOf(self).*Form)(self), out); };

// A missing width sets the pointer to null and answers WrongType, not the class's NoSuchForm.
template <auto View>
constexpr auto TextOf = [](Value& self, auto* out) {
    const auto text = (ClassOf(self).*View)(self);
    *out = text ? text->data() : nullptr;
    return text ? ERuntimeStatus::Ok : ERuntimeStatus::WrongType;
};

// Works for methods with a single signature. SetFromText and SetFromCText are overloaded, so their
// address is ambiguous here, and they get the lambdas further down.
template <auto Member>
constexpr auto Forward = [](Value& self, auto... args) { return (ClassOf(self).*Member)(self, args...); };

// Answers 1 for an overflow and 0 for none; a type that does not count answers the WrongType code
// through the same integer.
template <int Delta>
constexpr auto StepBy = [](Value& self) -> uint32_t {
    const std::optional<bool> overflow = ClassOf(self).Step(self, Delta);
    return overflow ? *overflow : static_cast<uint32_t>(ERuntimeStatus::WrongType);
};

// No page is passed, which leaves the choice to the class: the Western one, or one worked out from
// the text.
constexpr auto FromText = [](Value& self, auto... args) { ClassOf(self).SetFromText(self, std::nullopt, args...); };
constexpr auto FromCText = [](Value& self, auto text) { ClassOf(self).SetFromCText(self, std::nullopt, text); };
// The first argument becomes the page. Even a page of 0 counts as given, because the optional then
// holds a value.
constexpr auto FromTextCp = [](Value& self, auto... args) { ClassOf(self).SetFromText(self, args...); };
constexpr auto FromCTextCp = [](Value& self, auto... args) { ClassOf(self).SetFromCText(self, args...); };

// Counts units without the terminator, in the width that the class holds. A value without text
// gets length 0 and WrongType.
constexpr auto TextLength = [](Value& self, uint32_t* length) {
    const auto narrow = ClassOf(self).TextA(self);
    const auto wide = ClassOf(self).TextW(self);
    *length = Saturate<uint32_t>(narrow ? narrow->size() : wide.value_or(L"").size());
    return narrow || wide ? ERuntimeStatus::Ok : ERuntimeStatus::WrongType;
};

constexpr auto CopyTo = [](Value& self, DynamicValueRecord* record) {
    // Retyping the target would otherwise retype the source before its payload is read.
    if (&record->impl == &self) return;
    const ValueClass& source = ClassOf(self);
    if (&source != &kNoPayload) {
        // The type has to come first, because CopyPayload goes through the target's table and
        // reaches the class of the type set here. The target's flags are then cleared so that only
        // the source's remain. A source without a class skips all this and just adds its flags to
        // the target.
        CDynamicValue::Of(*record).vSetType(source.CopyType(self));
        source.CopyPayload(self, record->impl);
        record->impl.typeWord &= ~kValueFlags;
    }
    if (source.CopiesFlags()) record->impl.typeWord |= self.typeWord & kValueFlags;
};

const Slot* ValueTable() {
    using namespace value_class;
    // Built at the first call and kept for the life of the program, so values may hold the bare
    // pointer to its slots.
    static const auto kTable =
        Table<Value, kOperationCount>()
            .Add(vDestroy, [](Value& self, uint32_t) { ClassOf(self).Destroy(self); })
            .Add(vCopyTo, CopyTo)
            .Add(nGetStoredSize, SizeOf<&ValueClass::Stored>)
            .Add(nGetStoredAddress, AddressOf<&ValueClass::Stored>)
            .Add(nReadStored, Forward<&ValueClass::ReadStored>)
            .Add(nGetDataSize, SizeOf<&ValueClass::Data>)
            .Add(nGetDataAddress, AddressOf<&ValueClass::Data>)
            .Add(nReadData, CopyOf<&ValueClass::Data>)
            .Add(vSetFromBytes, Forward<&ValueClass::SetFromBytes>)
            .Add(vSetFromValue, Forward<&ValueClass::SetFromValue>)
            .Add(nGetTextA, TextOf<&ValueClass::TextA>)
            .Add(nGetTextW, TextOf<&ValueClass::TextW>)
            .Add(nGetTextLength, TextLength)
            .Add(bIsNonNegative, Forward<&ValueClass::IsNonNegative>)
            .Add(nGetBareSize, SizeOf<&ValueClass::Bare>)
            .Add(nReadBare, CopyOf<&ValueClass::Bare>)
            .Add(bIncrement, StepBy<1>)
            .Add(bDecrement, StepBy<-1>)
            .Add(vSetFromTextA, FromText)
            .Add(vSetFromCTextA, FromCText)
            .Add(vSetFromTextW, FromText)
            .Add(vSetFromCTextW, FromCText)
            .Add(vSetFromTextACp, FromTextCp)
            .Add(vSetFromCTextACp, FromCTextCp)
            .Add(vSetFromTextWCp, FromTextCp)
            .Add(vSetFromCTextWCp, FromCTextCp)
            .Add(vSetFromTextFlags, Forward<&ValueClass::SetFromTextFlags>)
            .Add(vSetTextN, Forward<&ValueClass::SetOwnText>)
            .Add(vSetText, [](Value& self, const void* text) { ClassOf(self).SetOwnText(self, text, kToTerminator); })
            .Add(vFreeText, Forward<&ValueClass::FreeOwnText>);
    return kTable.Slots();
}

}  // namespace

// Hands over the address of the stored form. A class whose SetFromValue expects something else has
// to override this, as the heap texts do.
void ValueClass::CopyPayload(Value& self, Value& target) const { value_class::vSetFromValue(&target, self.payload); }

ERuntimeStatus ValueClass::ReadStored(const Value& self, void* out) const { return CopyOut(self, Stored(self), out); }

void ValueClass::SetFromText(Value& self, CodePage, const char* text, int32_t length) const {
    SetFromBytes(self, text, length);
}

void ValueClass::SetFromText(Value& self, CodePage, const wchar_t* text, int32_t bytes) const {
    SetFromBytes(self, text, bytes);
}

void ValueClass::SetFromTextFlags(Value& self, const void* text, int32_t length, uint32_t) const {
    SetFromBytes(self, text, length);
}

bool HasValueClass(ValueType type) { return FindClass(type) != nullptr; }

void InstallValueClass(CValueImpl& value, ValueType type) {
    // The system integer is kept as Int64, and that is the type the value reports from then on.
    if (type == ValueType::SystemInt) type = ValueType::Int64;
    // Assigning the whole record zeroes the payload and clears the flags, but releases nothing: a
    // value that owns a block or an array must be destroyed first.
    value = {.table = ValueTable(), .typeWord = static_cast<uint16_t>(HasValueClass(type) ? type : ValueType::None)};
    // Comes after the assignment, because ClassOf reads the new type and an Initialise that stores
    // a block takes over whatever pointer it finds in the payload.
    ClassOf(value).Initialise(value);
}

}  // namespace qelmar
