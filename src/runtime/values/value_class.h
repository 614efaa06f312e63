// The engine's classes of dynamic values. All share one table of operations, which finds the class by the type code.
#pragma once

#include <optional>
#include <string_view>

#include "qelmar/dynamic_value.h"

namespace qelmar {

// Has no state but its constants: the payload is in the value. The defaults are those of a value without payload.
class ValueClass {
public:
    using Value = CValueImpl;
    using Bytes = std::optional<ByteView>;
    using CodePage = std::optional<uint32_t>;

    // The payload has been zeroed.
    virtual void Initialise(Value&) const {}
    virtual void Destroy(Value&) const {}

    // `target` has the type CopyType() already.
    virtual void CopyPayload(Value& self, Value& target) const;
    virtual ValueType CopyType(const Value& self) const { return self.Type(); }
    virtual bool CopiesFlags() const { return true; }

    virtual Bytes Stored(const Value&) const { return {}; }
    virtual Bytes Data(const Value& self) const { return Stored(self); }
    virtual Bytes Bare(const Value& self) const { return Data(self); }
    // What the host is answered when it asks for a form that the class lacks.
    virtual ERuntimeStatus NoSuchForm() const { return ERuntimeStatus::NoConversion; }
    virtual ERuntimeStatus ReadStored(const Value& self, void* out) const;

    virtual std::optional<std::string_view> TextA(const Value&) const { return {}; }
    virtual std::optional<std::wstring_view> TextW(const Value&) const { return {}; }

    virtual bool IsNonNegative(const Value&) const { return true; }
    // Adds 1 or -1 and answers whether that overflowed; nothing for a type that does not count.
    virtual std::optional<bool> Step(Value&, int) const { return {}; }

    virtual void SetFromValue(Value&, const void*) const {}
    virtual void SetFromBytes(Value& self, const void* data, int32_t) const { SetFromValue(self, data); }
    virtual void SetFromText(Value& self, CodePage, const char* text, int32_t length) const;
    virtual void SetFromText(Value& self, CodePage, const wchar_t* text, int32_t bytes) const;
    virtual void SetFromCText(Value& self, CodePage, const char* text) const { SetFromValue(self, text); }
    virtual void SetFromCText(Value& self, CodePage, const wchar_t* text) const { SetFromValue(self, text); }
    virtual void SetFromTextFlags(Value& self, const void* text, int32_t length, uint32_t flags) const;

    // The heap texts only.
    virtual void SetOwnText(Value&, const void*, int32_t) const {}
    virtual void FreeOwnText(Value&) const {}
};

// The one object of a class.
template <class Class>
inline constexpr Class kThe{};

// Each family answers null for a type that is not one of its own.
const ValueClass* FindPlainClass(ValueType type);
const ValueClass* FindTextClass(ValueType type);
const ValueClass* FindObjectClass(ValueType type);

bool HasValueClass(ValueType type);

// Makes `value` the zero of that type, without looking at what it held. A type without a class gives None.
void InstallValueClass(CValueImpl& value, ValueType type);

}  // namespace qelmar
