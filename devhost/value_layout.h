// How the stand-in holds each type of dynamic value: shared by its classes and its conversions.
#pragma once

#include <cstring>
#include <optional>
#include <string>

#include "qelmar/dynamic_value.h"

namespace qelmar::devhost {

enum class Holding {
    Plain,     // in the payload
    Digits,    // terminated text in the payload
    Counted,   // a reference to a string block
    OwnBlock,  // a pointer to a text that only this value uses
    Object,    // a reference to an ICountedObject
};

struct ValueLayout {
    ValueType type;
    Holding holding;
    uint32_t storedBytes;
    uint32_t unitBytes = 0;  // of a text
};

// A type that the stand-in does not know has no payload.
const ValueLayout& LayoutOf(ValueType type);

template <class T>
T LoadFrom(const void* payload) {
    T value;
    std::memcpy(static_cast<void*>(&value), payload, sizeof value);
    return value;
}

// The first unit of the text that a payload holds: never null for a text type.
const void* TextAddress(ValueType type, const void* payload);

// 8-bit text is read and written as Latin-1.
std::optional<std::wstring> TextOfPayload(ValueType type, const void* payload);
std::string Narrowed(std::wstring_view text);

}  // namespace qelmar::devhost
