/*
 * Turns a packed message back into wide text. Unpacker reads the bytes from the front, splits each
 * pair into three digits, and lets each digit switch the code table or emit an entry. The bytes
 * are decoded only at the end, because one character may be spread over several entries. A
 * malformed step ends the work without a result. MessagePacker uses the same tables and constants,
 * so a change to the format concerns both.
 */
#include "runtime/errors/message_packing.h"

#include <utility>

#include "runtime/text/code_pages.h"

namespace qelmar {
namespace {

using namespace packing;

// Digits 8 to 39 are entries, so the first three tables need 32 each. The last has 30, as its
// digits 38 and 39 are the escapes. ReadEntry indexes the tables on the strength of this.
static_assert(kCodeTables[0].size() == kBase - kFirstEntry && kCodeTables[1].size() == kBase - kFirstEntry &&
              kCodeTables[2].size() == kBase - kFirstEntry && kCodeTables[3].size() == kEscapeByte - kFirstEntry);

// Good for one message: reading uses up the input, and Unpack moves the result out.
class Unpacker {
public:
    explicit Unpacker(std::span<const uint8_t> packed) : rest_(packed) {}

    std::optional<std::string> Unpack() {
        while (rest_.size() >= 2) {
            if (ReadPair() == Step::Malformed) return std::nullopt;
        }
        // A byte left alone is one digit plus one: 9 is digit 8, a space in the first table. A
        // zero byte wraps round to a huge number, which ReadEntry turns down. An escape here is
        // malformed too, since nothing follows it.
        if (!rest_.empty() && ReadDigit(TakeByte() - 1u) == Step::Malformed) return std::nullopt;
        return std::move(bytes_);
    }

private:
    // PairEnded is no failure. It comes from an escape, whose raw bytes start right behind the
    // pair, so the digits left in the pair are skipped.
    enum class Step { GoOn, PairEnded, Malformed };

    // The input must not be empty; the callers check its size first.
    uint8_t TakeByte() { return std::exchange(rest_, rest_.subspan(1)).front(); }

    Step ReadPair() {
        const uint32_t high = TakeByte();
        const uint32_t low = TakeByte();
        if (high == 0 || low == 0) return Step::Malformed;
        // Bytes 9 and 178 give 8 * 255 + 177 = 2217, which is 1 * 1600 + 15 * 40 + 17. Digit 1
        // shifts to the second table, 15 is its "H", and 17 is "i" in the first.
        const uint32_t value = (high - 1) * kByteBase + low - 1;
        for (const uint32_t digit : {value / (kBase * kBase), value / kBase % kBase, value % kBase}) {
            // Stops after an escape as well: what remains of the pair is the padding from
            // FinishPair, and the bytes behind it have already been taken.
            if (const Step step = ReadDigit(digit); step != Step::GoOn) return step;
        }
        return Step::GoOn;
    }

    Step ReadDigit(uint32_t digit) {
        if (digit < kFirstLock) {
            table_ = digit;
        } else if (digit < kFirstEntry) {
            // A lock also applies to the next entry, so it overrides a shift that is still
            // pending.
            table_ = lockedTable_ = digit - kFirstLock;
        } else {
            // Puts the locked table back in force while the entry is read from the current one, so
            // a shift lasts for one entry.
            return ReadEntry(std::exchange(table_, lockedTable_), digit);
        }
        return Step::GoOn;
    }

    Step ReadEntry(uint32_t table, uint32_t digit) {
        if (table == kEscapeTable && digit == kEscapeByte) return CopyBytes(1);
        if (table == kEscapeTable && digit > kEscapeByte)
            return rest_.empty() ? Step::Malformed : CopyBytes(TakeByte());
        // Pair values from 64000 up, or an odd last byte above 40, give digits for which no table
        // has an entry. Without this check the index would run past the end of the table.
        if (digit >= kBase) return Step::Malformed;
        bytes_ += kCodeTables[table][digit - kFirstEntry];
        return Step::GoOn;
    }

    Step CopyBytes(size_t count) {
        // Checked before the first byte is taken, so a run that is longer than the input adds
        // nothing. A count of 0 is accepted.
        if (count > rest_.size()) return Step::Malformed;
        while (count-- > 0) bytes_ += static_cast<char>(TakeByte());
        return Step::PairEnded;
    }

    std::span<const uint8_t> rest_;
    // Packing starts from the first table too, so lower-case letters need no table digit in front.
    uint32_t lockedTable_ = 0;
    uint32_t table_ = 0;  // for the next entry
    // Bytes in the encoding of the message, not yet characters.
    std::string bytes_;
};

}  // namespace

std::optional<std::wstring> UnpackMessage(std::span<const uint8_t> packed, MessageEncoding encoding) {
    if (encoding != MessageEncoding::Utf8 && encoding != MessageEncoding::Utf16) return std::nullopt;
    const auto bytes = Unpacker(packed).Unpack();
    if (!bytes) return std::nullopt;
    return MultiByteToWide(*bytes, encoding == MessageEncoding::Utf8 ? code_page::kUtf8 : code_page::kUtf16);
}

}  // namespace qelmar
