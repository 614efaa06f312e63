/*
 * Implements the host's own dynamic values: the slot table of operations that the engine calls on
 * them, and the Value class over the same functions. LayoutOf tells how a type holds its payload,
 * and Destroy, SetFromValue and ReadStored act on that. Rebuild empties a record and gives it the
 * host's table; Copy and Set then fill it through SetFromValue. The As methods convert the payload
 * through Converted and leave the value as it is.
 */
#include "devhost/value.h"

#include "devhost/allocator.h"
#include "devhost/conversions.h"
#include "devhost/value_layout.h"
#include "qelmar/host_ref.h"
#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

const Slot* HostValueTable();

void Rebuild(CValueImpl& value, ValueType type) {
    // The call goes through the value's own table, so the class that made the payload releases it.
    // The record must therefore be a built value already, not raw memory.
    value_class::vDestroy(&value, 1);
    value = {.table = HostValueTable(), .typeWord = static_cast<uint16_t>(type)};
}

void Destroy(CValueImpl& self) {
    switch (LayoutOf(self.Type()).holding) {
        case Holding::Counted:
        case Holding::OwnBlock: ReleaseStringBlock(self.Load<void*>()); break;
        // Adopt takes over the reference that the value holds, without adding one, and Reset gives
        // it up.
        case Holding::Object: Adopt(self.Load<ICountedObject*>()).Reset(); break;
        default: break;
    }
    // Leaves no stale pointer for a later Destroy to release again.
    std::memset(self.payload, 0, sizeof self.payload);
}

// Counts up to the terminator and leaves it out: L"North" has 10 bytes.
size_t TextBytes(const void* text, uint32_t unitBytes) {
    if (unitBytes == 1) return std::strlen(static_cast<const char*>(text));
    return std::wstring_view(static_cast<const wchar_t*>(text)).size() * unitBytes;
}

// What source points to depends on the holding: the data for Plain and Digits, a pointer to the
// block or object for Counted and Object, and the text itself for OwnBlock, where null leaves the
// payload empty.
void SetFromValue(CValueImpl& self, const void* source) {
    const ValueLayout& layout = LayoutOf(self.Type());
    // The new record is complete before the old payload is destroyed, so source may point into
    // self. Its payload starts as zeros, which fill up a digit text that is too short.
    CValueImpl next = {.table = self.table, .typeWord = self.typeWord};
    switch (layout.holding) {
        case Holding::Plain: std::memcpy(next.payload, source, layout.storedBytes); break;
        case Holding::Digits:
            std::memcpy(next.payload, source,
                        std::min<size_t>(TextBytes(source, layout.unitBytes), layout.storedBytes));
            break;
        case Holding::Counted: next.Store(ShareStringBlock(LoadFrom<void*>(source))); break;
        case Holding::OwnBlock:
            if (source) next.Store(NewStringBlock(source, TextBytes(source, layout.unitBytes)));
            break;
        case Holding::Object: next.Store(Share(LoadFrom<ICountedObject*>(source)).Detach()); break;
    }
    Destroy(self);
    self = next;
}

// What vSetFromValue takes for a value with this payload.
const void* SourceOf(ValueType type, const void* payload) {
    // An OwnBlock payload is a pointer to the text, and SetFromValue wants the text.
    return LayoutOf(type).holding == Holding::OwnBlock ? LoadFrom<const void*>(payload) : payload;
}

// Reads only the record, so it serves for the engine's values too.
void Copy(const CValueImpl& source, CValueImpl& target) {
    // Rebuild would release the very payload that is to be copied.
    if (&source == &target) return;
    Rebuild(target, source.Type());
    SetFromValue(target, SourceOf(source.Type(), source.payload));
    // Rebuild sets the type alone; this carries over whatever else the source's word holds.
    target.typeWord = source.typeWord;
}

ERuntimeStatus StoredStatus(const CValueImpl& self) {
    return LayoutOf(self.Type()).storedBytes > 0 ? ERuntimeStatus::Ok : ERuntimeStatus::NoConversion;
}

ERuntimeStatus ReadStored(CValueImpl& self, void* out) {
    const ValueLayout& layout = LayoutOf(self.Type());
    if (layout.holding == Holding::Counted) {
        // Sharing comes first in case out already holds this block, which a release could
        // otherwise free. What out holds is released, so it must not be uninitialised memory.
        ShareStringBlock(self.Load<void*>());
        ReleaseStringBlock(LoadFrom<void*>(out));
    }
    std::memcpy(out, self.payload, layout.storedBytes);
    return StoredStatus(self);
}

template <class Unit>
ERuntimeStatus GetText(CValueImpl& self, const Unit** out) {
    // A value lends its text just in its own unit size, so a wide reader gets null from an 8-bit
    // text. The pointer is not a copy and must not be used after the value changes.
    const bool offered = LayoutOf(self.Type()).unitBytes == sizeof(Unit);
    *out = offered ? static_cast<const Unit*>(TextAddress(self.Type(), self.payload)) : nullptr;
    return offered ? ERuntimeStatus::Ok : ERuntimeStatus::WrongType;
}

// The operations that the engine calls on a host's value. The other readers say that they are not offered.
const Slot* HostValueTable() {
    using namespace value_class;
    using Self = CValueImpl;
    constexpr auto kNoSuchForm = Answer<ERuntimeStatus::NoConversion>;
    static const auto kTable =
        Table<Self, kOperationCount>()
            .Add(vDestroy, [](Self& self, uint32_t) { Destroy(self); })
            .Add(vCopyTo, [](Self& self, DynamicValueRecord* target) { Copy(self, target->impl); })
            .Add(nGetStoredSize,
                 [](Self& self, uint32_t* bytes) {
                     *bytes = LayoutOf(self.Type()).storedBytes;
                     return StoredStatus(self);
                 })
            .Add(nGetStoredAddress,
                 [](Self& self, const void** address) {
                     *address = self.payload;
                     return StoredStatus(self);
                 })
            .Add(nReadStored, [](Self& self, void* out) { return ReadStored(self, out); })
            .Add(vSetFromValue, [](Self& self, const void* source) { SetFromValue(self, source); })
            .Add(nGetTextA, [](Self& self, const char** out) { return GetText(self, out); })
            .Add(nGetTextW, [](Self& self, const wchar_t** out) { return GetText(self, out); })
            .Add(nGetTextLength, Answer<ERuntimeStatus::WrongType>)
            .Add(nGetDataSize, kNoSuchForm)
            .Add(nGetDataAddress, kNoSuchForm)
            .Add(nReadData, kNoSuchForm)
            .Add(nGetBareSize, kNoSuchForm)
            .Add(nReadBare, kNoSuchForm);
    return kTable.Slots();
}

template <class T>
T Converted(const CValueImpl& value, ValueType target) {
    ConversionResult result;
    return ConvertPayload(value.payload, value.Type(), result, target) ? LoadFrom<T>(result.bytes) : T();
}

}  // namespace

// The other constructors build on this one, because Rebuild needs a table through which to call
// vDestroy.
Value::Value() { impl.table = HostValueTable(); }
// Of copies from the address of its argument, so the payload has to be a Bool and not a C++ bool.
Value::Value(bool value) : Value(Of<Bool>(ValueType::Boolean, value)) {}
Value::Value(int32_t value) : Value(Of(ValueType::Int32, value)) {}
Value::Value(double value) : Value(Of(ValueType::Real, value)) {}
Value::Value(CXDateTime moment) : Value(Of(ValueType::DateTime, moment)) {}
Value::Value(const DynamicValueRecord& other) : Value() { Copy(other.impl, impl); }
Value::~Value() { value_class::vDestroy(&impl, 1); }

Value::Value(std::wstring_view text, ValueType type) : Value() {
    const ValueLayout& layout = LayoutOf(type);
    // A view need not end in a zero, but SetFromValue looks for one to find the end of the digits.
    const std::wstring wide(text);
    const std::string narrow = Narrowed(text);
    const void* units = layout.unitBytes == 1 ? static_cast<const void*>(narrow.c_str()) : wide.c_str();
    Rebuild(impl, type);
    if (layout.holding == Holding::Digits) {
        SetFromValue(impl, units);
    } else {
        // The length comes from the view, so a zero inside the text does not cut it short. The
        // value takes over the new block without sharing it again.
        impl.Store(NewStringBlock(units, text.size() * layout.unitBytes));
    }
}

Value& Value::operator=(const Value& other) {
    Copy(other.impl, impl);
    return *this;
}

void Value::Set(ValueType type, const void* payload) {
    Rebuild(impl, type);
    SetFromValue(impl, SourceOf(type, payload));
}

bool Value::AsBool() const { return Converted<Bool>(impl, ValueType::Boolean); }
int32_t Value::AsInteger() const { return Converted<int32_t>(impl, ValueType::Int32); }
double Value::AsReal() const { return Converted<double>(impl, ValueType::Real); }
CXDateTime Value::AsDateTime() const { return Converted<CXDateTime>(impl, ValueType::DateTime); }
int64_t Value::AsDuration() const { return Converted<int64_t>(impl, ValueType::Duration); }

std::wstring Value::AsText() const {
    // Owns the converted block and releases it once the returned string has been copied from it.
    HostString text;
    *text.Holder() = Converted<wchar_t*>(impl, ValueType::Text);
    return std::wstring(text.Text());
}

}  // namespace qelmar::devhost
