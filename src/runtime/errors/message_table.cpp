// The compiler packs message_texts.h; only the packed form is in the module.

#include "runtime/errors/message_table.h"

#include <algorithm>

#include "runtime/errors/message_packing.h"
#include "runtime/errors/message_texts.h"

namespace qelmar {
namespace {

using Column = std::string_view MessageTexts::*;

// Sizes the ids and the offsets of each block alike, so one index serves them all.
constexpr size_t kMessageCount = std::size(kMessageTexts);

// Keeps the ids apart from the texts, so that a lookup searches one small array. The position of
// an id here is also its index in each Block.
constexpr auto kIds = [] {
    std::array<uint32_t, kMessageCount> ids{};
    std::ranges::transform(kMessageTexts, ids.begin(), &MessageTexts::id);
    return ids;
}();
// greater_equal also catches an id that appears twice. The binary search in bGetMessageText relies
// on the order.
static_assert(std::ranges::adjacent_find(kIds, std::greater_equal()) == kIds.end(), "keep the messages in order of id");

// A trial run of the packer that counts the bytes and drops them. It has to be the packer that
// Block uses, since the block is sized by this count.
constexpr size_t PackedLength(std::string_view text) {
    size_t length = 0;
    MessagePacker([&](uint8_t) { ++length; }).Pack(text);
    return length;
}

// An empty text still takes the three bytes of its header.
constexpr size_t BlockSize(Column column) {
    size_t size = 0;
    for (const MessageTexts& texts : kMessageTexts) size += packing::kEntryHeaderSize + PackedLength(texts.*column);
    return size;
}

// The entries of one language. Its two variants have the same texts.
template <Column Language>
struct Block {
    // Entries differ in length, so the start of each one in `bytes` has to be kept.
    std::array<uint32_t, kMessageCount> offsets{};
    // Sized to the byte by the trial run. If the constructor wrote more than that, the
    // compile-time evaluation would fail and with it the build.
    std::array<uint8_t, BlockSize(Language)> bytes{};

    // Writes each entry behind the last one: the packed bytes first, then the length in the
    // header, which is known only afterwards. The flags byte keeps its zero, which means UTF-8 and
    // no property flags.
    constexpr Block() {
        uint32_t end = 0;
        for (size_t index = 0; index < kMessageCount; ++index) {
            const uint32_t start = offsets[index] = end;
            end += packing::kEntryHeaderSize;
            MessagePacker([&](uint8_t byte) { bytes[end++] = byte; }).Pack(kMessageTexts[index].*Language);
            const size_t length = end - start - packing::kEntryHeaderSize;
            // Low byte first, as bGetMessageText reads it: a length of 300 is stored as 44 and 1.
            // Two bytes hold no more than 65535.
            bytes[start + 1] = static_cast<uint8_t>(length);
            bytes[start + 2] = static_cast<uint8_t>(length >> 8);
        }
    }

    const uint8_t* Entry(size_t index) const { return &bytes[offsets[index]]; }
};

constexpr Block<&MessageTexts::french> kFrenchBlock;
constexpr Block<&MessageTexts::english> kEnglishBlock;
constexpr Block<&MessageTexts::spanish> kSpanishBlock;

// `index` is a position in kIds. It means the same message in all three blocks, though its offset
// differs from block to block.
const uint8_t* EntryIn(uint32_t language, size_t index) {
    switch (language) {
        case language::kFrench: return kFrenchBlock.Entry(index);
        case language::kSpanish: return kSpanishBlock.Entry(index);
        default: return kEnglishBlock.Entry(index);
    }
}

}  // namespace

// Hands out the packed bytes and their encoding, which are what UnpackMessage takes, and not a
// finished text. When the id is unknown, the lookup is left as it was.
Bool bGetMessageText(MessageLookup* lookup) {
    const auto found = std::ranges::lower_bound(kIds, lookup->messageId);
    // The search finds the first id that is not below the one asked for: 1326 lands on 1327, so
    // the ids still have to be compared.
    if (found == kIds.end() || *found != lookup->messageId) return false;

    const uint8_t* entry = EntryIn(lookup->language.language, found - kIds.begin());
    lookup->flags = entry[0] & packing::kPropertyFlags;
    lookup->encoding = entry[0] & packing::kUtf16Flag ? MessageEncoding::Utf16 : MessageEncoding::Utf8;
    // The shift binds tighter than the |, so 44 and 1 give 44 + 256 = 300.
    lookup->packedLength = entry[1] | entry[2] << 8;
    // Points into the module's constant data, so nobody frees it, and it is good only while the
    // module is loaded.
    lookup->packed = entry + packing::kEntryHeaderSize;
    return true;
}

}  // namespace qelmar
