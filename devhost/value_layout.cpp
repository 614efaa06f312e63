/*
 * Maps each type of dynamic value to the way its payload is stored, and reads text through that
 * map. TextAddress uses the holding to tell characters inside the payload from a pointer to them,
 * and TextOfPayload uses the unit size to choose between wide and 8-bit text. Narrowed goes the
 * other way, from wide text to bytes.
 */
#include "devhost/value_layout.h"

#include <algorithm>

namespace qelmar::devhost {
namespace {

// None must stay first, because LayoutOf answers the first row for a type that is not listed.
constexpr ValueLayout kLayouts[] = {
    {ValueType::None, Holding::Plain, 0},         {ValueType::Boolean, Holding::Plain, 4},
    {ValueType::UInt8, Holding::Plain, 1},        {ValueType::UInt16, Holding::Plain, 2},
    {ValueType::UInt32, Holding::Plain, 4},       {ValueType::UInt63, Holding::Plain, 8},
    {ValueType::UInt64, Holding::Plain, 8},       {ValueType::Int8, Holding::Plain, 1},
    {ValueType::Int16, Holding::Plain, 2},        {ValueType::Int32, Holding::Plain, 4},
    {ValueType::Int64, Holding::Plain, 8},        {ValueType::Currency, Holding::Plain, 10},
    {ValueType::Real32, Holding::Plain, 4},       {ValueType::Real, Holding::Plain, 8},
    {ValueType::DateTime, Holding::Plain, 8},     {ValueType::Duration, Holding::Plain, 8},
    {ValueType::Date, Holding::Digits, 16, 2},    {ValueType::Time, Holding::Digits, 18, 2},
    {ValueType::DateA, Holding::Digits, 8, 1},    {ValueType::TimeA, Holding::Digits, 9, 1},
    {ValueType::Text, Holding::Counted, 8, 2},    {ValueType::TextA, Holding::Counted, 8, 1},
    {ValueType::Text148, Holding::Counted, 8, 2}, {ValueType::HeapText, Holding::OwnBlock, 8, 2},
    {ValueType::Text149, Holding::Counted, 8, 2}, {ValueType::HeapTextA, Holding::OwnBlock, 8, 1},
    {ValueType::Object, Holding::Object, 8},      {ValueType::Object124, Holding::Object, 8},
};

}  // namespace

const ValueLayout& LayoutOf(ValueType type) {
    const auto found = std::ranges::find(kLayouts, type, &ValueLayout::type);
    return found != std::end(kLayouts) ? *found : kLayouts[0];
}

const void* TextAddress(ValueType type, const void* payload) {
    if (LayoutOf(type).holding == Holding::Digits) return payload;
    // A null pointer stands for empty text. The wide literal also serves 8-bit types, since its
    // first byte is already zero.
    const void* text = LoadFrom<const void*>(payload);
    return text ? text : L"";
}

std::optional<std::wstring> TextOfPayload(ValueType type, const void* payload) {
    const uint32_t unitBytes = LayoutOf(type).unitBytes;
    // Values without text stop here; TextAddress would read a whole pointer from a payload that
    // may hold a single byte.
    if (unitBytes == 0) return {};
    const void* text = TextAddress(type, payload);
    if (unitBytes == sizeof(wchar_t)) return static_cast<const wchar_t*>(text);
    const auto* bytes = static_cast<const unsigned char*>(text);
    // Widening from unsigned bytes turns 0xE9 into U+00E9 and not into a sign-extended unit.
    return std::wstring(bytes, bytes + std::strlen(static_cast<const char*>(text)));
}

std::string Narrowed(std::wstring_view text) {
    std::string bytes;
    for (wchar_t unit : text) bytes += unit <= 0xFF ? static_cast<char>(unit) : '?';
    return bytes;
}

}  // namespace qelmar::devhost
