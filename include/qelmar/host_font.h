#pragma once

#include <cstddef>

#include "qelmar/colour.h"
#include "qelmar/interface.h"

namespace qelmar {

// The start of the host's font object, as the font functions receive it. The engine only reads it.
struct HostFontRecord {
    const Slot* table = nullptr;
    uint32_t references = 0;
    wchar_t faceName[32] = {};
    uint32_t style = 1;  // 2 underlined, 4 italic, 8 bold, 16 struck out
    double size = 12;    // points
    uint32_t reserved = 0;
    Colour colour = kColourDefault;
};
static_assert(sizeof(HostFontRecord) == 96 && offsetof(HostFontRecord, faceName) == 12 &&
              offsetof(HostFontRecord, size) == 80 && offsetof(HostFontRecord, colour) == 92);

}  // namespace qelmar
