/*
 * Holds one typed payload in a record laid out for the host, and leaves storing, copying, reading
 * and destroying to the value class installed in that record. The setters meet in Set, which
 * installs the class before it hands over the payload. The As readers accept a value only in the
 * types they know, while the To readers convert a copy when the type differs. Conversions use two
 * host functions kept in shared state, so BindConversions must have succeeded before a value can
 * change type by conversion.
 */
#include "runtime/values/dynamic_value.h"

#include <memory>

#include "qelmar/find_export.h"
#include "runtime/scope_exit.h"
#include "runtime/text/locale_text.h"
#include "runtime/text/text_helpers.h"
#include "runtime/values/date_text.h"
#include "runtime/values/value_class.h"

namespace qelmar {
namespace {

// Either both are set or both are null, so a test of `convert` also covers `end`.
struct Conversions {
    ConvertFunction* convert = nullptr;
    EndConversionFunction* end = nullptr;
};
constinit Conversions conversions;

// Not a static object: its destructor would run when the process ends, whatever has become of the host.
constinit CDynamicValue* overflowPlaceholder = nullptr;

ERuntimeStatus Convert(const void* payload, ValueType source, ConversionResult& result, ValueType target,
                       bool inPlace) {
    if (!conversions.convert) return ERuntimeStatus::NoConversion;
    return conversions.convert(payload, static_cast<uint32_t>(source), &result, static_cast<uint32_t>(target), inPlace,
                               0);
}

// False for a value that has no such form. Want of memory must not pass for that: the caller would store a default.
bool ConvertOrThrow(CDynamicValue& value, ValueType target) {
    // Any status other than NoMemory is an ordinary answer here and leaves the value as it was.
    const ERuntimeStatus status = value.nConvert(target);
    if (status == ERuntimeStatus::NoMemory) throw std::bad_alloc();
    return Succeeded(status);
}

bool IsHeapText(ValueType type) { return type == ValueType::HeapText || type == ValueType::HeapTextA; }

bool IsHostString(ValueType type) {
    return type == ValueType::Text || type == ValueType::Text148 || type == ValueType::Text149;
}

// The result is raw bytes, so the pointer is copied out instead of being read through a cast.
template <class Pointer>
Pointer PointerIn(const ConversionResult& result) {
    Pointer pointer;
    std::memcpy(&pointer, result.bytes, sizeof pointer);
    return pointer;
}

// The class reads its own number of bytes from the address, so T must be the stored form of the
// type. That is why FromBool asks for Bool and not bool.
template <class T>
CDynamicValue Made(ValueType type, T payload) {
    CDynamicValue value;
    value.Set(type, &payload);
    return value;
}

}  // namespace

// A class is installed from the start, because assignment and the destructor both work through it.
CDynamicValue::CDynamicValue() { InstallValueClass(impl, ValueType::None); }

// Once the delegated constructor has finished, the destructor runs even if the assignment throws.
CDynamicValue::CDynamicValue(const CDynamicValue& other) : CDynamicValue() { *this = other; }

CDynamicValue& CDynamicValue::operator=(const CDynamicValue& other) {
    // Without this test a flagged value assigned to itself would be destroyed by vSetType before
    // it could be copied.
    if (this == &other) return *this;
    vSetType(other.Type());
    value_class::vCopyTo(other.Impl(), this);
    // A class has no way to say that it was refused memory.
    if (Type() == ValueType::HeapText && TextView() != other.TextView()) throw std::bad_alloc();
    return *this;
}

CDynamicValue::~CDynamicValue() { value_class::vDestroy(&impl, 1); }

CDynamicValue CDynamicValue::FromBool(bool value) { return Made<Bool>(ValueType::Boolean, value); }
CDynamicValue CDynamicValue::FromInteger(int32_t value) { return Made(ValueType::Int32, value); }
CDynamicValue CDynamicValue::FromReal(double value) { return Made(ValueType::Real, value); }
CDynamicValue CDynamicValue::FromDateTime(CXDateTime moment) { return Made(ValueType::DateTime, moment); }
CDynamicValue CDynamicValue::FromDuration(int64_t milliseconds) { return Made(ValueType::Duration, milliseconds); }

CDynamicValue CDynamicValue::FromText(std::wstring_view text, ValueType type) {
    CDynamicValue value;
    value.SetText(text, type);
    return value;
}

void CDynamicValue::vSetType(ValueType type) {
    if (impl.typeWord == static_cast<uint16_t>(type)) return;
    // The old class must release its payload before it is replaced, as the new one would not know
    // what it holds.
    value_class::vDestroy(&impl, 1);
    InstallValueClass(impl, type);
}

// The payload must not point into this value when the type changes or a flag is set, because
// vSetType destroys the old contents first.
void CDynamicValue::Set(ValueType type, const void* payload) {
    vSetType(type);
    value_class::vSetFromValue(&impl, payload);
    impl.typeWord &= ~kValueFlags;
}

void CDynamicValue::SetBool(bool value) {
    const Bool payload = value;
    Set(ValueType::Boolean, &payload);
}

void CDynamicValue::SetInteger(int32_t value) { Set(ValueType::Int32, &value); }
void CDynamicValue::SetReal(double value) { Set(ValueType::Real, &value); }
void CDynamicValue::SetDateTime(CXDateTime moment) { Set(ValueType::DateTime, &moment); }
void CDynamicValue::SetDuration(int64_t milliseconds) { Set(ValueType::Duration, &milliseconds); }

void CDynamicValue::SetText(std::wstring_view text, ValueType type) {
    if (IsHostString(type)) {
        // A host string class is given the address of the string object, the other text classes
        // the address of the characters.
        const CHostString holder(text);
        return Set(type, &holder);
    }
    // A view need not end in a terminator, which the class relies on. The text therefore ends at
    // its first null character.
    const std::wstring terminated(text);
    Set(type, terminated.c_str());
    // A text that was not empty but reads back as empty is taken as a refusal of memory.
    if (terminated[0] != L'\0' && TextView() == L"") throw std::bad_alloc();
}

const void* CDynamicValue::Payload() const {
    const void* address = nullptr;
    // For a reference this is the address of the value it refers to. When the class gives none,
    // the value's own bytes are used.
    if (IsReference() && Succeeded(value_class::nGetStoredAddress(Impl(), &address)) && address) return address;
    return impl.payload;
}

std::optional<std::wstring_view> CDynamicValue::TextView() const {
    const wchar_t* text = nullptr;
    // Nothing means that the class has no text form, which nGetText takes as the sign to ask the
    // host.
    if (Failed(value_class::nGetTextW(Impl(), &text))) return {};
    // A character is not followed by a terminator.
    if (Type() == ValueType::Char && text) return std::wstring_view(text, *text != L'\0');
    return TextOrEmpty(text);
}

template <class T>
std::optional<T> CDynamicValue::Read(ValueType type) const {
    // The class writes through a bare address, so T must have room for what it stores under this
    // type.
    T payload{};
    if (Type() != type || Failed(value_class::nReadStored(Impl(), &payload))) return {};
    return payload;
}

std::optional<int32_t> CDynamicValue::AsInteger() const {
    const bool integer = Type() == ValueType::Boolean || Type() == ValueType::UInt32 || Type() == ValueType::Int32;
    return integer ? Read<int32_t>(Type()) : std::nullopt;
}

std::optional<int32_t> CDynamicValue::nGetInt32() const {
    // Any flag makes the word differ from the bare type. The payload may then be an address and
    // not the number, so it must not be loaded directly.
    if (impl.typeWord != static_cast<uint16_t>(Type())) return {};
    switch (Type()) {
        case ValueType::Boolean:
        case ValueType::Int32: return impl.Load<int32_t>();
        case ValueType::UInt8: return impl.Load<uint8_t>();
        case ValueType::UInt16: return impl.Load<uint16_t>();
        case ValueType::Int8: return impl.Load<int8_t>();
        case ValueType::Int16: return impl.Load<int16_t>();
        default: return {};
    }
}

std::optional<double> CDynamicValue::AsReal() const { return Read<double>(ValueType::Real); }
std::optional<int64_t> CDynamicValue::AsDuration() const { return Read<int64_t>(ValueType::Duration); }

std::optional<CXDateTime> CDynamicValue::AsDateTime() const {
    switch (Type()) {
        // Dates and times are held as digits and are parsed here without the host: the time
        // "093000000" gives 34200000 milliseconds.
        case ValueType::Date: return CXDateTime{.date = nParseDateYYYYMMDD(TextView().value_or(L""))};
        case ValueType::Time: return CXDateTime{.milliseconds = nParseTimeHHMMSS(TextView().value_or(L""))};
        default: return Read<CXDateTime>(ValueType::DateTime);
    }
}

template <class T>
std::optional<T> CDynamicValue::ReadConverted(ValueType target) const {
    if (Type() == target) return Read<T>(target);
    // Converting replaces the contents, so it is done on a copy. If it fails, the copy keeps its
    // old type and the Read below answers nothing.
    CDynamicValue copy(*this);
    ConvertOrThrow(copy, target);
    return copy.Read<T>(target);
}

std::optional<bool> CDynamicValue::ToBool() const {
    const auto truth = ReadConverted<Bool>(ValueType::Boolean);
    return truth ? std::optional(*truth != 0) : std::nullopt;
}

std::optional<int32_t> CDynamicValue::ToInteger() const { return ReadConverted<int32_t>(ValueType::Int32); }
std::optional<double> CDynamicValue::ToReal() const { return ReadConverted<double>(ValueType::Real); }
std::optional<CXDateTime> CDynamicValue::ToDateTime() const { return ReadConverted<CXDateTime>(ValueType::DateTime); }
std::optional<int64_t> CDynamicValue::ToDuration() const { return ReadConverted<int64_t>(ValueType::Duration); }

std::optional<std::wstring> CDynamicValue::ToText() const {
    if (IsHostString(Type()) || Type() == ValueType::HeapText) return std::wstring(TextView().value_or(L""));
    CDynamicValue copy(*this);
    if (!ConvertOrThrow(copy, ValueType::HeapText)) return {};
    // The copy is HeapText by now, so this second call returns at its first line.
    return copy.ToText();
}

ERuntimeStatus CDynamicValue::nConvert(ValueType target) {
    if (Type() == target) return ERuntimeStatus::Ok;
    if (!HasValueClass(target)) return ERuntimeStatus::NoConversion;

    ConversionResult result;
    const ERuntimeStatus status = Convert(Payload(), Type(), result, target, true);
    if (Failed(status)) return status;
    // A successful conversion is ended on every way out from here, including an exception and the
    // NoMemory return.
    const ScopeExit end([&] { conversions.end(&result, static_cast<uint32_t>(target)); });

    // Built aside, because the result may point into the old payload and memory may be refused.
    CDynamicValue converted;
    const char* text = PointerIn<const char*>(result);
    // For heap text the result holds a pointer to the characters, and the class wants that
    // pointer. Other types are read from the result bytes themselves.
    converted.Set(target, IsHeapText(target) ? static_cast<const void*>(text) : result.bytes);
    // There was a text, yet the new value holds a null pointer: its copy could not be allocated.
    if (IsHeapText(target) && text && !converted.impl.Load<void*>()) return ERuntimeStatus::NoMemory;

    // Set has cleared the flags, so they are carried over from the old value.
    converted.impl.typeWord |= impl.typeWord & kValueFlags;
    // The old payload passes to `converted`, whose destructor releases it. Until this line the
    // value is untouched.
    std::swap(impl, converted.impl);
    return status;
}

ERuntimeStatus CDynamicValue::nGetText(CHostString& out) const {
    if (IsHostString(Type())) return value_class::nReadStored(Impl(), &out);
    // The value's own text comes before the host, so such a value needs no bound conversions.
    if (const auto text = TextView()) return out.nAssign(*text);

    ConversionResult result;
    const ERuntimeStatus status = Convert(Payload(), Type(), result, ValueType::Text, false);
    // The string passes to `out`, and this path does not call `conversions.end`.
    if (Succeeded(status)) out = CHostString::Adopt(PointerIn<wchar_t*>(result));
    return status;
}

bool BindConversions(void* hostModule, int32_t version, int32_t level) {
    // A refused version leaves an earlier binding in place, whereas a module that lacks either
    // function clears it below.
    if (version < kConversionVersion || level > kConversionVersion) return false;
    const auto module = static_cast<HMODULE>(hostModule);
    const Conversions found = {FindExport(module, exports::Convert), FindExport(module, exports::EndConversion)};
    const bool complete = found.convert && found.end;
    conversions = complete ? found : Conversions();
    return complete;
}

const CDynamicValue& pclGetOverflowPlaceholder() {
    if (!overflowPlaceholder) {
        // If SetText throws, the value is freed and the pointer stays null, so the next call tries
        // again.
        auto made = std::make_unique<CDynamicValue>();
        made->SetText(kOverflowText, ValueType::HeapText);
        overflowPlaceholder = made.release();
    }
    return *overflowPlaceholder;
}

// The pointer is cleared as well, so a second call does nothing and a later use makes a new value.
// References handed out earlier are no longer valid.
void vFreeOverflowPlaceholder() { std::unique_ptr<CDynamicValue>(std::exchange(overflowPlaceholder, nullptr)).reset(); }

}  // namespace qelmar
