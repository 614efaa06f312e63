#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "qelmar/dates.h"
#include "qelmar/dynamic_value.h"
#include "runtime/text/host_string.h"

namespace qelmar {

// A dynamic value of the engine's own, or, through Of(), a view of one that the host made. Everything here goes
// through the value's class, so it works on both.
class CDynamicValue : public DynamicValueRecord {
public:
    CDynamicValue();
    CDynamicValue(const CDynamicValue& other);
    CDynamicValue& operator=(const CDynamicValue& other);
    ~CDynamicValue();

    static CDynamicValue& Of(DynamicValueRecord& record) { return static_cast<CDynamicValue&>(record); }
    static const CDynamicValue& Of(const DynamicValueRecord& record) {
        return static_cast<const CDynamicValue&>(record);
    }

    static CDynamicValue FromBool(bool value);
    static CDynamicValue FromInteger(int32_t value);
    static CDynamicValue FromReal(double value);
    static CDynamicValue FromText(std::wstring_view text, ValueType type = ValueType::Text);
    static CDynamicValue FromDateTime(CXDateTime moment);
    static CDynamicValue FromDuration(int64_t milliseconds);

    ValueType Type() const { return impl.Type(); }
    bool IsReference() const { return impl.typeWord & kValueIsReference; }

    // Starts over as the zero of that type, unless it has that type already and no flag. A type without a class in
    // the engine gives None.
    void vSetType(ValueType type);

    // Each sets the type and the payload, and clears the flags.
    void Set(ValueType type, const void* payload);
    void SetBool(bool value);
    void SetInteger(int32_t value);
    void SetReal(double value);
    void SetText(std::wstring_view text, ValueType type = ValueType::Text);  // Text, HeapText, Date or Time
    void SetDateTime(CXDateTime moment);
    void SetDuration(int64_t milliseconds);

    // Reading the value as it stands: nothing when it has another type.
    std::optional<int32_t> AsInteger() const;      // Boolean, UInt32, Int32
    std::optional<int32_t> nGetInt32() const;      // Boolean, Int32 and the 8- and 16-bit integers, without flags
    std::optional<double> AsReal() const;          // Real
    std::optional<CXDateTime> AsDateTime() const;  // DateTime, Date (at midnight), Time (without a date)
    std::optional<int64_t> AsDuration() const;     // Duration

    // Reading a copy that the host has converted: nothing when it cannot.
    std::optional<bool> ToBool() const;
    std::optional<int32_t> ToInteger() const;
    std::optional<double> ToReal() const;
    std::optional<std::wstring> ToText() const;
    std::optional<CXDateTime> ToDateTime() const;
    std::optional<int64_t> ToDuration() const;

    // Has the host convert the value in place, keeping its flags. On failure nothing changes.
    ERuntimeStatus nConvert(ValueType target);

    // The value's own text when it has one, else the host's conversion. On failure `out` is unchanged.
    ERuntimeStatus nGetText(CHostString& out) const;

private:
    // The operations that only read take the same pointer as those that write.
    CValueImpl* Impl() const { return const_cast<CValueImpl*>(&impl); }

    const void* Payload() const;
    std::optional<std::wstring_view> TextView() const;
    template <class T>
    std::optional<T> Read(ValueType type) const;
    template <class T>
    std::optional<T> ReadConverted(ValueType target) const;
};
static_assert(sizeof(CDynamicValue) == sizeof(DynamicValueRecord));

// Binds both conversion functions that `hostModule` exports, or neither.
bool BindConversions(void* hostModule, int32_t version, int32_t level);

// What a mask shows for a number that does not fit: "+++++". Made on first use.
const CDynamicValue& pclGetOverflowPlaceholder();
void vFreeOverflowPlaceholder();

}  // namespace qelmar
