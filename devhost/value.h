#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qelmar/dates.h"
#include "qelmar/dynamic_value.h"

namespace qelmar::devhost {

// A dynamic value of the host's own classes. Pass its address to the engine.
//
//     Value label = L"North";
//     Value day = Value::Date(L"20240115");
//     Value small = Value::Of(ValueType::Int8, int8_t{-5});
class Value : public DynamicValueRecord {
public:
    Value();
    Value(bool value);
    Value(int32_t value);
    Value(double value);
    Value(std::wstring_view text, ValueType type = ValueType::Text);  // or HeapText, Date, Time and their 8-bit forms
    Value(const std::wstring& text) : Value(std::wstring_view(text)) {}
    Value(const wchar_t* text) : Value(std::wstring_view(text)) {}
    Value(CXDateTime moment);
    Value(const void*) = delete;

    // A copy of anybody's value. It has the host's class, so it may outlive the engine.
    explicit Value(const DynamicValueRecord& other);
    Value(const Value& other) : Value(static_cast<const DynamicValueRecord&>(other)) {}
    Value& operator=(const Value& other);
    ~Value();

    static Value Date(std::wstring_view yyyymmdd) { return {yyyymmdd, ValueType::Date}; }
    static Value Time(std::wstring_view hhmmssccc) { return {hhmmssccc, ValueType::Time}; }
    static Value Duration(int64_t milliseconds) { return Of(ValueType::Duration, milliseconds); }

    // Any type from its payload; an object gets a reference added.
    template <class Payload>
    static Value Of(ValueType type, const Payload& payload) {
        Value value;
        value.Set(type, &payload);
        return value;
    }

    ValueType Type() const { return impl.Type(); }

    // Rebuilds anybody's value as a copy of this one.
    void CopyTo(DynamicValueRecord* target) const { value_class::vCopyTo(const_cast<CValueImpl*>(&impl), target); }

    // The value after the host's conversion; 0 or empty when there is none.
    bool AsBool() const;
    int32_t AsInteger() const;
    double AsReal() const;
    std::wstring AsText() const;
    CXDateTime AsDateTime() const;
    int64_t AsDuration() const;

private:
    void Set(ValueType type, const void* payload);
};

}  // namespace qelmar::devhost
