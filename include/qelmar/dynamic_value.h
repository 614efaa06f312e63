// The host's dynamic value: a type code, a payload, and a class that knows the payload.
//
// Either side may rebuild the other's value in place by destroying the payload through the old class and writing its
// own class and code. So the payload of each type is the same on both sides.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "qelmar/interface.h"
#include "qelmar/module.h"
#include "qelmar/runtime_status.h"

namespace qelmar {

enum class ValueType : uint8_t {
    None = 0,
    Boolean = 1,  // 32 bits
    UInt8 = 2,
    UInt16 = 3,
    UInt32 = 4,
    UInt63 = 5,  // 64 bits, of which the top one means overflow
    Int8 = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    Currency = 10,  // CXCurrency
    Real32 = 11,
    Real = 12,
    Decimal = 13,  // the host's alone: the engine has no class for it
    UInt64 = 14,
    SystemInt = 15,  // stored as Int64
    Text = 16,       // a host string
    CharA = 17,
    HeapTextA = 18,  // a pointer to 8-bit text that the value's class allocated
    TextA = 19,      // an 8-bit host string
    Date = 24,       // wide digits YYYYMMDD and a terminator
    Time = 25,       // wide digits HHMMSSCCC and a terminator
    DateTime = 26,   // CXDateTime
    Duration = 27,   // signed 64-bit milliseconds
    Buffer = 28,     // a host buffer
    ByteView = 29,   // ByteView
    Char = 81,
    HeapText = 110,  // a pointer to wide text that the value's class allocated
    DateA = 128,
    TimeA = 129,
    Text148 = 148,  // two more codes of a host string; a copy has the type Text
    Text149 = 149,
    Bytes8 = 150,
    Bytes16 = 151,
    ExactBytes16 = 154,
    Buffer32 = 155,       // a host buffer of 32 bytes
    FactoryObject = 160,  // IValueObject

    // Pointers to IModuleObject.
    ModuleObject30 = 30,
    ModuleObject50 = 50,
    ModuleObject65 = 65,
    ModuleObject167 = 167,

    QueriedObject = 83,  // a pointer to IQueriedObject

    // Pointers to ICountedObject.
    Object = 111,
    Object108 = 108,
    Object124 = 124,
    Object135 = 135,
    Object136 = 136,
    Object141 = 141,
    Object142 = 142,
    Object143 = 143,
    Object166 = 166,
};

// Flags of the type word. Only the host sets them; the engine carries them across copies and conversions.
inline constexpr uint16_t kValueIsReference = 0x100;  // the payload must be read through the class
inline constexpr uint16_t kValueIsMarked = 0x400;
inline constexpr uint16_t kValueFlags = kValueIsReference | kValueIsMarked;

struct ByteView {
    const void* data = nullptr;
    uint64_t size = 0;
};

struct ICountedObject : CountedInterface<0, 1> {};
struct IQueriedObject : CountedInterface<1, 2> {};

// Has no operation that adds a reference: the count is raised in place. Operation 0 deletes, operation 1 releases.
struct IModuleObject : Interface {
    uint32_t references = 1;
};
inline constexpr Operation<IModuleObject, 0, void(uint32_t freeMemory)> DeleteModuleObject;
inline constexpr Operation<IModuleObject, 1, void()> ReleaseModuleObject;

#pragma pack(push, 2)

// The part of a value that the operations receive. It is aligned for wide text and for nothing larger.
struct CValueImpl {
    const Slot* table = nullptr;
    uint16_t typeWord = 0;
    unsigned char payload[22] = {};

    ValueType Type() const { return static_cast<ValueType>(typeWord & 0xFF); }

    template <class T>
    T Load() const {
        static_assert(sizeof(T) <= sizeof payload);
        T value;
        std::memcpy(static_cast<void*>(&value), payload, sizeof value);
        return value;
    }

    template <class T>
    void Store(const T& value) {
        static_assert(sizeof(T) <= sizeof payload);
        std::memcpy(payload, &value, sizeof value);
    }
};

struct DynamicValueRecord {
    uint32_t reserved = 0;
    CValueImpl impl;
};

#pragma pack(pop)

static_assert(sizeof(DynamicValueRecord) == 36 && offsetof(DynamicValueRecord, impl) == 4);
static_assert(offsetof(CValueImpl, typeWord) == 8 && offsetof(CValueImpl, payload) == 10);

// The stored form is the payload. The data form is what a pointer or a text stands for, a text with its terminator;
// the bare form is the data without it. A `length` is in units.
namespace value_class {
template <size_t N, class Signature>
using Op = Operation<CValueImpl, N, Signature>;

inline constexpr Op<0, void(uint32_t flag)> vDestroy;
inline constexpr Op<1, void(DynamicValueRecord* target)> vCopyTo;
inline constexpr Op<2, ERuntimeStatus(uint32_t* bytes)> nGetStoredSize;
inline constexpr Op<3, ERuntimeStatus(const void** address)> nGetStoredAddress;
inline constexpr Op<4, ERuntimeStatus(void* out)> nReadStored;  // a host string or buffer is shared into a holder
inline constexpr Op<5, ERuntimeStatus(uint32_t* bytes)> nGetDataSize;
inline constexpr Op<6, ERuntimeStatus(const void** address)> nGetDataAddress;
inline constexpr Op<7, ERuntimeStatus(void* out)> nReadData;
inline constexpr Op<8, void(const void* data, int32_t bytes)> vSetFromBytes;
inline constexpr Op<9, void(const void* value)> vSetFromValue;  // a payload; for the heap texts, the text itself
inline constexpr Op<10, ERuntimeStatus(const char** text)> nGetTextA;
inline constexpr Op<11, ERuntimeStatus(const wchar_t** text)> nGetTextW;
inline constexpr Op<12, ERuntimeStatus(uint32_t* characters)> nGetTextLength;
inline constexpr Op<13, Bool()> bIsNonNegative;
inline constexpr Op<14, ERuntimeStatus(uint32_t* bytes)> nGetBareSize;
inline constexpr Op<15, ERuntimeStatus(void* out)> nReadBare;
inline constexpr Op<16, uint32_t()> bIncrement;  // 0, 1 on overflow, or the status of a type that does not count
inline constexpr Op<17, uint32_t()> bDecrement;
inline constexpr Op<18, void(const char* text, int32_t length)> vSetFromTextA;
inline constexpr Op<19, void(const char* text)> vSetFromCTextA;
inline constexpr Op<20, void(const wchar_t* text, int32_t bytes)> vSetFromTextW;
inline constexpr Op<21, void(const wchar_t* text)> vSetFromCTextW;
inline constexpr Op<22, void(uint32_t codePage, const char* text, int32_t length)> vSetFromTextACp;
inline constexpr Op<23, void(uint32_t codePage, const char* text)> vSetFromCTextACp;
inline constexpr Op<24, void(uint32_t codePage, const wchar_t* text, int32_t bytes)> vSetFromTextWCp;
inline constexpr Op<25, void(uint32_t codePage, const wchar_t* text)> vSetFromCTextWCp;
inline constexpr Op<26, void(const void* text, int32_t length, uint32_t flags)> vSetFromTextFlags;

// The two heap texts only.
inline constexpr Op<27, void(const void* text, int32_t length)> vSetTextN;
inline constexpr Op<28, void(const void* text)> vSetText;
inline constexpr Op<29, void()> vFreeText;

inline constexpr size_t kOperationCount = 30;
inline constexpr int32_t kToTerminator = -1;
inline constexpr uint32_t kStopAtTerminator = 1;  // a flag of vSetFromTextFlags: the text may be shorter than `length`
}  // namespace value_class

// Conversions are the host's: it exports these two functions. Convert reads a payload of `sourceType` and fills the
// result with a payload of `targetType`, both types without their flags; it answers a status below 100, or 102 when
// there is no such conversion. The result holds the payload itself, except that for Decimal and the two heap texts it
// holds a pointer to data that the host has allocated, and for Text a host string with one reference. `reserved` is
// always 0. With `inPlace` the engine copies the result and then calls EndConversion, which frees what Convert put
// there; without it (a value read as Text) it takes over the string's reference, and calls nothing.
struct alignas(8) ConversionResult {
    unsigned char bytes[32] = {};
};
using ConvertFunction = ERuntimeStatus(const void* payload, uint32_t sourceType, ConversionResult* result,
                                       uint32_t targetType, Bool inPlace, uint32_t reserved);
using EndConversionFunction = void(ConversionResult* result, uint32_t targetType);

namespace exports {
inline constexpr Export<ConvertFunction> Convert{"nConversionDepassementExt"};
inline constexpr Export<EndConversionFunction> EndConversion{"FinConversion"};
}  // namespace exports

}  // namespace qelmar
