// The values whose payload owns nothing: numbers, moments and runs of bytes.

#include <algorithm>
#include <cmath>

#include "runtime/values/currency.h"
#include "runtime/values/value_class.h"

namespace qelmar {
namespace {

// The payload bytes are the whole value, so copying them is enough and there is nothing to
// release.
template <size_t Size>
class FixedClass : public ValueClass {
public:
    Bytes Stored(const Value& self) const override { return ByteView{self.payload, Size}; }

    void SetFromValue(Value& self, const void* value) const override {
        // Null leaves the value as it is. The source may overlap the payload, hence memmove.
        if (value) std::memmove(self.payload, value, Size);
    }
};

template <size_t Size>
class ExactClass : public FixedClass<Size> {
public:
    void SetFromBytes(CValueImpl& self, const void* data, int32_t count) const override {
        // Any other count is ignored and the old value stays.
        if (count == Size) this->SetFromValue(self, data);
    }
};

class BooleanClass : public FixedClass<sizeof(Bool)> {
public:
    void SetFromBytes(Value& self, const void* data, int32_t count) const override {
        // Starting from zero makes null data or a count of 0 or less false, and clears the bytes
        // that a short count does not fill.
        Bool truth = 0;
        if (data) std::memcpy(&truth, data, std::clamp<int32_t>(count, 0, sizeof truth));
        self.Store(truth);
    }
};

// How Step reports a result: when it leaves the number's range, when its highest bit is set, or
// not at all.
enum class Overflow { OutOfRange, TopBit, Never };

template <class Number, Overflow Rule = Overflow::OutOfRange>
class NumberClass : public FixedClass<sizeof(Number)> {
public:
    bool IsNonNegative(const CValueImpl& self) const override {
        // Unsigned numbers need no comparison. A real that is not a number compares false and so
        // does not count as non-negative.
        return std::is_unsigned_v<Number> || static_cast<double>(self.Load<Number>()) >= 0;
    }

    // The new number is stored whether or not overflow is reported.
    std::optional<bool> Step(CValueImpl& self, int delta) const override {
        Number number = self.Load<Number>();
        bool overflow;
        if constexpr (std::is_floating_point_v<Number>) {
            number += static_cast<Number>(delta);
            // A real does not wrap; past its largest value it becomes infinite.
            overflow = std::isinf(number);
        } else {
            // On overflow the builtin stores the wrapped number: for uint8_t, 255 + 1 leaves 0 and
            // 0 - 1 leaves 255, both reported.
            overflow = __builtin_add_overflow(number, delta, &number);
        }
        self.Store(number);
        // Reads the same eight bytes as signed, so the report comes at 2^63 instead of 2^64.
        // Stepping down from 0 sets the bit as well.
        if (Rule == Overflow::TopBit) return self.Load<int64_t>() < 0;
        return overflow && Rule == Overflow::OutOfRange;
    }
};

class CurrencyClass : public FixedClass<sizeof(CXCurrency)> {
public:
    bool IsNonNegative(const Value& self) const override { return !self.Load<CXCurrency>().IsNegative(); }

    std::optional<bool> Step(Value& self, int delta) const override {
        // The step is in whole units, not millionths: 1.5 becomes 2.5. Unlike the other numbers,
        // an amount that would not fit keeps its old value.
        const auto amount = bCurrencyFromDouble(dCurrencyToDouble(self.Load<CXCurrency>()) + delta);
        if (amount) self.Store(*amount);
        return !amount;
    }
};

// Holds an address and a length but does not own the bytes, which must outlive the value. A copy
// refers to the same bytes.
class ByteViewClass : public FixedClass<sizeof(ByteView)> {
public:
    void CopyPayload(Value& self, Value& target) const override { target.Store(self.Load<ByteView>()); }
    Bytes Data(const Value& self) const override { return self.Load<ByteView>(); }
    // No length comes with a plain address, so the view is given length 0.
    void SetFromValue(Value& self, const void* data) const override { SetFromBytes(self, data, 0); }

    void SetFromBytes(Value& self, const void* data, int32_t count) const override {
        // A null address or a negative count gives length 0.
        self.Store(ByteView{data, static_cast<uint64_t>(data ? std::max(count, 0) : 0)});
    }
};

}  // namespace

// The type alone selects the class, and with it the overflow rule: Int32 reports leaving its
// range, while Int64 wraps without a report. DateTime and Duration are plain runs of eight bytes
// here. Null means that the type is not a plain one.
const ValueClass* FindPlainClass(ValueType type) {
    switch (type) {
        case ValueType::Boolean: return &kThe<BooleanClass>;
        case ValueType::UInt8: return &kThe<NumberClass<uint8_t>>;
        case ValueType::UInt16: return &kThe<NumberClass<uint16_t>>;
        case ValueType::UInt32: return &kThe<NumberClass<uint32_t>>;
        case ValueType::UInt63: return &kThe<NumberClass<uint64_t, Overflow::TopBit>>;
        case ValueType::UInt64: return &kThe<NumberClass<uint64_t, Overflow::Never>>;
        case ValueType::Int8: return &kThe<NumberClass<int8_t>>;
        case ValueType::Int16: return &kThe<NumberClass<int16_t>>;
        case ValueType::Int32: return &kThe<NumberClass<int32_t>>;
        case ValueType::Int64:
        case ValueType::SystemInt: return &kThe<NumberClass<int64_t, Overflow::Never>>;
        case ValueType::Real32: return &kThe<NumberClass<float>>;
        case ValueType::Real: return &kThe<NumberClass<double, Overflow::Never>>;
        case ValueType::Currency: return &kThe<CurrencyClass>;
        case ValueType::DateTime:
        case ValueType::Duration:
        case ValueType::Bytes8: return &kThe<FixedClass<8>>;
        case ValueType::Bytes16: return &kThe<FixedClass<16>>;
        case ValueType::ExactBytes16: return &kThe<ExactClass<16>>;
        case ValueType::ByteView: return &kThe<ByteViewClass>;
        default: return nullptr;
    }
}

}  // namespace qelmar
