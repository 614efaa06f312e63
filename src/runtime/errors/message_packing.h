// The packed form in which a module keeps its messages.
//
// Two non-zero bytes hold three digits of base 40; an odd byte at the end holds one. A digit picks one of four code
// tables, for the next entry or until further notice, or emits an entry of the table in force. The last two entries of
// the last table are escapes, which end their pair: the byte, or the counted run of bytes, behind it stands as it is.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "qelmar/error_record.h"

namespace qelmar {

namespace packing {
inline constexpr uint32_t kBase = 40;
inline constexpr uint32_t kDigitsPerPair = 3;
inline constexpr uint32_t kByteBase = 255;  // a byte of a pair is its digit of this base, plus one

inline constexpr uint32_t kFirstLock = 4;  // the digits below it are the shifts
inline constexpr uint32_t kFirstEntry = 8;
inline constexpr uint32_t kEscapeTable = 3;
inline constexpr uint32_t kEscapeByte = 38;

// Chosen for UTF-8 text in the three languages: an accented letter is 0xC3 and a byte of the last table.
inline constexpr std::array<std::string_view, 4> kCodeTables = {
    " abcdefghijklmnopqrstuvwxyz.,'\xC3\xA9",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ&%[]:!",
    "0123456789\"()-/;=?\r\n<>+*_#@\t$\\{}",
    "\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xAA\xAB\xAC\xAD\xAE\xAF\xB0\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xBB\xBC"
    "\xBF\xC2",
};

// An entry of the table is a byte of flags, a 16-bit length and the packed bytes.
inline constexpr size_t kEntryHeaderSize = 3;
inline constexpr uint8_t kPropertyFlags = 0x03;
inline constexpr uint8_t kUtf16Flag = 0x40;
}  // namespace packing

// Packs UTF-8 text at compile time. `emit` takes each packed byte.
template <class Emit>
class MessagePacker {
public:
    constexpr explicit MessagePacker(Emit emit) : emit_(emit) {}

    constexpr void Pack(std::string_view text) {
        for (const char byte : text) PackByte(byte);
        FinishPair();
    }

private:
    constexpr void PackByte(char byte) {
        for (uint32_t table = 0; table < packing::kCodeTables.size(); ++table) {
            const std::string_view entries = packing::kCodeTables[table];
            for (uint32_t entry = 0; entry < entries.size(); ++entry) {
                if (entries[entry] != byte) continue;
                if (table > 0) PackDigit(table);
                return PackDigit(packing::kFirstEntry + entry);
            }
        }
        PackDigit(packing::kEscapeTable);
        PackDigit(packing::kEscapeByte);
        FinishPair();
        emit_(static_cast<uint8_t>(byte));
    }

    constexpr void PackDigit(uint32_t digit) {
        pair_ = pair_ * packing::kBase + digit;
        if (++digits_ < packing::kDigitsPerPair) return;
        emit_(static_cast<uint8_t>(pair_ / packing::kByteBase + 1));
        emit_(static_cast<uint8_t>(pair_ % packing::kByteBase + 1));
        pair_ = digits_ = 0;
    }

    // The first table is always the locked one, so locking it again serves as padding.
    constexpr void FinishPair() {
        while (digits_ > 0) PackDigit(packing::kFirstLock);
    }

    Emit emit_;
    uint32_t pair_ = 0;
    uint32_t digits_ = 0;
};

// Nothing for bytes that are not well formed, or for an unknown encoding.
std::optional<std::wstring> UnpackMessage(std::span<const uint8_t> packed, MessageEncoding encoding);

}  // namespace qelmar
