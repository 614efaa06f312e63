/*
 * Checks a value that carries its type at run time: a type word with flags and a payload that is a
 * number, characters, or a pointer to a string, buffer or object. The tests build values with Own
 * or Zero, act on them through the engine's functions, and compare either typed answers or the raw
 * bytes from DataOf. They cover sizes, counting, text conversion, sharing and reference counts.
 * The last ones view the host's own values as dynamic values and convert them through functions
 * bound from the host, including what happens when that binding or an allocation fails.
 */
#include "runtime/values/dynamic_value.h"

#include <windows.h>

#include "devhost/library.h"
#include "devhost/value.h"
#include "runtime/values/currency.h"
#include "tests/support/engine_test.h"

namespace qelmar {
namespace {

using namespace std::literals;
using namespace value_class;
using devhost::TheLedger;
using devhost::Value;
using enum ValueType;

using DynamicValue = EngineTest;

// Set receives only an address, so the payload's C++ type must have the width that the value type
// stores. Nothing here checks it, which is why callers write Own<int8_t>(Int8, 127).
template <class Payload>
CDynamicValue Own(ValueType type, Payload payload) {
    CDynamicValue value;
    value.Set(type, &payload);
    return value;
}

// Gives the zero or empty value of a type, though the type may differ from the one asked for:
// Decimal ends as None and SystemInt as Int64.
CDynamicValue Zero(ValueType type) {
    CDynamicValue value;
    value.vSetType(type);
    return value;
}

// Asks for the size first, because nReadData gets a bare pointer and the buffer must already be
// large enough. For texts the bytes include the terminator.
std::string DataOf(CDynamicValue& value) {
    uint32_t size = 0;
    nGetDataSize(&value.impl, &size);
    std::string bytes(size, '?');
    nReadData(&value.impl, bytes.data());
    return bytes;
}

TEST_F(DynamicValue, StartsOverOnlyForAnotherTypeWord) {
    CDynamicValue value = CDynamicValue::FromInteger(5);
    // The type word is unchanged, so the 5 is kept.
    value.vSetType(Int32);
    EXPECT_EQ(value.nGetInt32(), 5);
    // The flag makes the type word differ although the type is still Int32: reading is refused,
    // and setting the type starts again from 0.
    value.impl.typeWord |= kValueIsReference;
    EXPECT_EQ(value.nGetInt32(), std::nullopt);
    value.vSetType(Int32);
    EXPECT_EQ(value.nGetInt32(), 0);

    EXPECT_EQ(Zero(Decimal).Type(), None);
    EXPECT_EQ(Zero(SystemInt).Type(), Int64);
}

// Stored is the room in the value itself, data what reading yields. An empty Text stores an 8-byte
// pointer and yields a 2-byte terminator; a Date stores eight wide characters, 16 bytes, and
// yields 18.
TEST_F(DynamicValue, EachTypeHasItsSizes) {
    const struct {
        ValueType type;
        uint32_t stored, data;
    } cases[] = {
        {None, 0, 0},     {Boolean, 4, 4},  {Int16, 2, 2},     {Currency, 10, 10},   {Text, 8, 2},
        {HeapText, 8, 2}, {TextA, 8, 1},    {Char, 2, 2},      {Date, 16, 18},       {Time, 18, 20},
        {DateA, 8, 9},    {TimeA, 9, 10},   {Buffer, 8, 0},    {Buffer32, 8, 32},    {ValueType::ByteView, 16, 0},
        {Object, 8, 8},   {DateTime, 8, 8}, {Bytes16, 16, 16}, {FactoryObject, 8, 0}};
    for (const auto& [type, stored, data] : cases) {
        CDynamicValue value = Zero(type);
        // Starts at 99 so that None, whose call fails, must still write its 0.
        uint32_t size = 99;
        EXPECT_EQ(Succeeded(nGetStoredSize(&value.impl, &size)), type != None);
        EXPECT_EQ(size, stored) << int(type);
        EXPECT_EQ(DataOf(value).size(), data) << int(type);
    }
}

// A reported overflow answers 1 and the value wraps, as Int8 goes from 127 to -128. Int64 wraps
// with the answer 0, and a Boolean answers 105 and is left alone.
TEST_F(DynamicValue, CountingReportsOverflow) {
    const auto amount = [](const wchar_t* text) { return Own(Currency, pCurrencyFromText(text).value()); };
    struct {
        CDynamicValue value;
        bool upward;
        uint32_t answer;
        CDynamicValue after;
    } cases[] = {
        {Own<int8_t>(Int8, 127), true, 1, Own<int8_t>(Int8, -128)},
        {Own<uint8_t>(UInt8, 255), true, 1, Zero(UInt8)},
        {Zero(UInt32), false, 1, Own(UInt32, UINT32_MAX)},
        {Zero(Int32), false, 0, Own(Int32, -1)},
        {Own(UInt63, INT64_MAX), true, 1, Own(UInt63, INT64_MIN)},
        {Own(Int64, INT64_MAX), true, 0, Own(Int64, INT64_MIN)},
        {Own(Real32, 1.5f), true, 0, Own(Real32, 2.5f)},
        {amount(L"0.25"), false, 0, amount(L"-0.75")},
        {Zero(Boolean), true, 105, Zero(Boolean)},
    };
    // Bound by reference, since the checks after the loop read the counted values: row 0 is now
    // -128 and row 7 is -0.75. Row 4 has its top bit set, yet its type has no negative values.
    for (auto& [value, upward, answer, after] : cases) {
        EXPECT_EQ(upward ? bIncrement(&value.impl) : bDecrement(&value.impl), answer) << int(value.Type());
        EXPECT_EQ(DataOf(value), DataOf(after)) << int(value.Type());
    }
    EXPECT_FALSE(bIsNonNegative(&cases[0].value.impl));
    EXPECT_TRUE(bIsNonNegative(&cases[4].value.impl));
    EXPECT_FALSE(bIsNonNegative(&cases[7].value.impl));
}

TEST_F(DynamicValue, ACopySharesAHostStringAndKeepsTheFlags) {
    CDynamicValue text = CDynamicValue::FromText(L"North", Text148);
    text.impl.typeWord |= kValueIsMarked;
    const CDynamicValue copy = text;
    // The copy turns Text148 into Text but keeps the mark, and both values point to one string
    // with two references.
    EXPECT_EQ(copy.impl.typeWord, uint16_t(Text) | kValueIsMarked);
    EXPECT_EQ(HeaderOf(copy.impl.Load<void*>()).references, 2u);

    CDynamicValue heap = CDynamicValue::FromText(L"South", HeapText);
    const CDynamicValue heapCopy = heap;
    // The new text lies inside the block being replaced, so it must be read before that block is
    // given up. The copy has a block of its own and keeps "South".
    vSetText(&heap.impl, heap.impl.Load<wchar_t*>() + 2);
    EXPECT_EQ(heap.ToText(), L"uth");
    EXPECT_EQ(heapCopy.ToText(), L"South");
    EXPECT_EQ(pclGetOverflowPlaceholder().ToText(), L"+++++");
}

// Times are filled or cut to nine digits, so .6 becomes 600 and .67891 becomes 678. Dates end
// after eight digits.
TEST_F(DynamicValue, DatesAndTimesLoseTheirSeparators) {
    const struct {
        ValueType type;
        std::wstring given, held;
    } cases[] = {{Time, L"12:30", L"123000000"},          {Time, L"12:30:45", L"123045000"},
                 {Time, L"12:30:45.67891", L"123045678"}, {Time, L"12:30:45.6", L"123045600"},
                 {Date, L"2024-01-15", L"20240115"},      {Date, L"202401159999", L"20240115"},
                 {DateA, L"2024-01-15", L"20240115"}};
    for (const auto& [type, given, held] : cases) {
        CDynamicValue value = Zero(type);
        vSetFromCTextW(&value.impl, given.c_str());
        EXPECT_EQ(value.ToText(), held);
    }
    EXPECT_EQ(CDynamicValue::FromText(L"12:30", Time).AsDateTime(), (CXDateTime{{}, 45'000'000}));
    EXPECT_EQ(Zero(Time).ToText(), L"000000000");
}

TEST_F(DynamicValue, TextsCrossCodePages) {
    CDynamicValue text = Zero(Text);
    // Length 2 leaves out the "!". In code page 1251 the bytes are U+0414 and U+0430, stored low
    // byte first; the s suffix keeps the zero bytes in the expected string.
    vSetFromTextACp(&text.impl, 1251, "\xC4\xE0!", 2);
    EXPECT_EQ(DataOf(text), "\x14\x04\x30\x04\0\0"s);
    vSetFromCTextACp(&text.impl, 1252, "\x80");
    // Six bytes are expected for one character: the euro sign, U+20AC, followed by two zero
    // characters.
    EXPECT_EQ(DataOf(text), "\xAC\x20\0\0\0\0"s);

    CDynamicValue character = Zero(CharA);
    vSetFromCTextW(&character.impl, L"€");
    EXPECT_EQ(DataOf(character), "\x80");

    CDynamicValue heap = Zero(HeapTextA);
    // The length of 200 goes far beyond the literal, so only the flag keeps the read within it.
    vSetFromTextFlags(&heap.impl, "ab", 200, kStopAtTerminator);
    EXPECT_EQ(DataOf(heap), "ab\0"s);
}

// Four bytes are two wide characters, so "abc" gives "ab" whether the target is wide or narrow. A
// single character is taken whole even at a count of 1. The 22 bytes of the date are its ten
// characters and the terminator.
TEST_F(DynamicValue, AWideTextIsCountedInBytes) {
    const struct {
        ValueType type;
        const wchar_t* given;
        int32_t bytes;
        std::string data;
    } cases[] = {
        {Text, L"abc", 4, "a\0b\0\0\0"s}, {HeapText, L"abc", 4, "a\0b\0\0\0"s},
        {TextA, L"abc", 4, "ab\0"s},      {Char, L"a", 1, "a\0"s},
        {CharA, L"€", 1, "\x80"},         {DateA, L"2024-01-15", 22, "20240115\0"s},
    };
    for (const auto& [type, given, bytes, data] : cases) {
        CDynamicValue value = Zero(type);
        vSetFromTextW(&value.impl, given, bytes);
        EXPECT_EQ(DataOf(value), data) << int(type);
    }
}

TEST_F(DynamicValue, WritesIntoItsOwnBlockUnlessItIsShared) {
    for (const ValueType type : {Text, TextA, Buffer}) {
        CDynamicValue value = Zero(type);
        vSetFromBytes(&value.impl, "abcd", 4);
        const void* block = value.impl.Load<void*>();
        HeaderOf(block).flags = HostStringHeader::kHostMark | HostStringHeader::kCacheFlags;
        vSetFromBytes(&value.impl, "ef", 2);
        // Has to stop the test: if the value had moved to another block, the next line would read
        // the header of one it no longer holds.
        ASSERT_EQ(value.impl.Load<void*>(), block);
        // New text clears the cache flags and leaves the host mark, while a Buffer keeps both.
        EXPECT_EQ(HeaderOf(block).flags, type == Buffer ? 0x1Du : 0x01u);

        CDynamicValue sharer = value;
        // The block now has two holders, so this write must go elsewhere or the sharer would
        // change too.
        vSetFromBytes(&value.impl, "gh", 2);
        EXPECT_TRUE(DataOf(value).starts_with("gh") && DataOf(sharer).starts_with("ef")) << int(type);
    }
}

TEST_F(DynamicValue, FixedBuffersTakeOnlyTheirOwnLength) {
    for (const auto& [type, size] : {std::pair(Buffer32, 32), std::pair(ExactBytes16, 16)}) {
        CDynamicValue value = Zero(type);
        const std::string bytes(size, 'x');
        // One byte short is refused as a whole, leaving zeros instead of a partly filled buffer.
        vSetFromBytes(&value.impl, bytes.data(), size - 1);
        EXPECT_EQ(DataOf(value), std::string(size, '\0'));
        vSetFromBytes(&value.impl, bytes.data(), size);
        EXPECT_EQ(DataOf(value), bytes);
    }
}

// Counts in place and through operations 0 to 2, so that it can play every kind of object.
struct CountingObject : IModuleObject {
    // Puts the two counting functions where the tested type looks for them; the unary + turns each
    // lambda into a plain function pointer. If both slots are the same, the release function
    // replaces the other, so the count can rise only in place. The table points into this object,
    // so a copied object would still use the original's slots.
    explicit CountingObject(size_t addRefSlot, size_t releaseSlot) {
        slots[addRefSlot] = reinterpret_cast<Slot>(+[](CountingObject* self) { ++self->references; });
        slots[releaseSlot] = reinterpret_cast<Slot>(+[](CountingObject* self) { --self->references; });
        table = slots;
    }
    Slot slots[3] = {};
};

TEST_F(DynamicValue, HoldsAReferenceOnItsObject) {
    const struct {
        ValueType type;
        size_t addRefSlot, releaseSlot;
        bool copiesFlags;
    } cases[] = {{Object, 0, 1, true},
                 {Object135, 0, 1, false},
                 {QueriedObject, 1, 2, true},
                 {ModuleObject50, 2, 1, true},
                 {ModuleObject167, 2, 2, true}};
    for (const auto& [type, addRefSlot, releaseSlot, copiesFlags] : cases) {
        CountingObject object(addRefSlot, releaseSlot);
        {
            CDynamicValue value = Own(type, &object);
            value.impl.typeWord |= kValueIsMarked;
            const CDynamicValue copy = value;
            // One reference from the start, one for the value and one for its copy; leaving the
            // block must give back the last two.
            EXPECT_EQ(object.references, 3u);
            EXPECT_EQ(copy.impl.typeWord, uint16_t(type) | (copiesFlags ? kValueIsMarked : 0));
        }
        EXPECT_EQ(object.references, 1u);
    }
    CDynamicValue made = Zero(FactoryObject);
    EXPECT_EQ(nReadData(&made.impl, nullptr), ERuntimeStatus::WrongType);
    // Setting the FactoryObject type made an object, which the value holds until it ends.
    EXPECT_EQ(TheLedger().Outstanding("value object"), 1);
}

TEST_F(DynamicValue, ReadsTheHostsValues) {
    // Returns a view of the host's value, not a copy, so it is used only while that value lives.
    const auto read = [](const Value& value) -> const CDynamicValue& { return CDynamicValue::Of(value); };
    EXPECT_EQ(read(Value::Of(Int8, int8_t{-5})).nGetInt32(), -5);
    EXPECT_EQ(read(Value::Of(UInt16, uint16_t{65535})).nGetInt32(), 65535);
    // The readers differ in strictness: nGetInt32 refuses the UInt32 type even for 7, AsInteger
    // accepts it but refuses 2.5, and ToInteger converts 2.5 to 2.
    EXPECT_EQ(read(Value::Of(UInt32, 7u)).nGetInt32(), std::nullopt);
    EXPECT_EQ(read(Value::Of(UInt32, 7u)).AsInteger(), 7);
    EXPECT_EQ(read(2.5).AsInteger(), std::nullopt);
    EXPECT_EQ(read(2.5).ToInteger(), 2);
    EXPECT_EQ(read(2.5).ToText(), L"2.5");
    EXPECT_EQ(read(L"-1e3").ToReal(), -1000);
    EXPECT_EQ(read(L"North").ToReal(), std::nullopt);
    EXPECT_EQ(read(0).ToBool(), false);
    EXPECT_EQ(read(Value::Duration(-7)).AsDuration(), -7);
    EXPECT_EQ(read(Value::Date(L"20240115")).AsDateTime(), (CXDateTime{{15, 1, 2024}, 0}));
    EXPECT_EQ(read(Value(L"000001002", TimeA)).ToDateTime(), (CXDateTime{{}, 1002}));

    CHostString text(L"old");
    for (const Value& value : {Value(L"12"), Value(L"12", HeapText), Value(12)}) {
        EXPECT_EQ(read(value).nGetText(text), ERuntimeStatus::Ok);
        EXPECT_EQ(text.Text(), L"12");
        // Puts the old text back so that the next pass cannot succeed on the answer of this one.
        text = CHostString(L"old");
    }
}

TEST_F(DynamicValue, ConvertsAHostValueInPlace) {
    Value hostValue = L"12";
    CDynamicValue& value = CDynamicValue::Of(hostValue);
    value.impl.typeWord |= kValueIsMarked;
    // Each conversion starts from the result of the one before, so the text "12" has to survive
    // four types in the host's own storage, with the mark kept.
    for (ValueType target : {Int32, HeapText, Real, Text}) {
        EXPECT_EQ(value.nConvert(target), ERuntimeStatus::Ok);
        EXPECT_EQ(value.impl.typeWord, uint16_t(target) | kValueIsMarked);
        EXPECT_EQ(hostValue.AsText(), L"12");
    }
}

TEST_F(DynamicValue, AFailedConversionChangesNothing) {
    CDynamicValue value = CDynamicValue::FromInteger(300);
    EXPECT_EQ(value.nConvert(Decimal), ERuntimeStatus::NoConversion);
    // 300 is beyond the 127 that Int8 can hold.
    EXPECT_EQ(value.nConvert(Int8), ERuntimeStatus::NoConversion);
    // Makes the next allocation fail, so this conversion to Real ends with NoMemory.
    TheLedger().FailAttempt(1);
    EXPECT_EQ(value.nConvert(Real), ERuntimeStatus::NoMemory);

    // A failed binding leaves no conversions bound, so Real is now refused with another status.
    // Converting to the type already held still succeeds, as it needs none.
    EXPECT_FALSE(BindConversions(GetModuleHandleW(L"kernel32"), 2, 2));
    CHostString text(L"old");
    EXPECT_EQ(value.nConvert(Real), ERuntimeStatus::NoConversion);
    EXPECT_EQ(value.nGetText(text), ERuntimeStatus::NoConversion);
    EXPECT_EQ(value.nConvert(Int32), ERuntimeStatus::Ok);
    EXPECT_EQ(text.Text(), L"old");
    EXPECT_EQ(value.AsInteger(), 300);
}

TEST(ConversionExport, BindsOnlyAHostOfItsVersion) {
    const devhost::Library library;
    const auto bind = library[exports::bInitZLConvFromVM];
    // A null name gives the module of the running program, which acts as the host here.
    const HMODULE host = GetModuleHandleW(nullptr);
    EXPECT_FALSE(bind(host, 1, 2));
    EXPECT_FALSE(bind(host, 2, 3));
    // The numbers accepted for the host do not help a module that is not one.
    EXPECT_FALSE(bind(GetModuleHandleW(L"kernel32"), 2, 2));
    EXPECT_TRUE(bind(host, 2, 2));
    EXPECT_TRUE(bind(host, 3, -1));
}

}  // namespace
}  // namespace qelmar
