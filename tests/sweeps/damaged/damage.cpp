/*
 * Makes a few random changes to a copy of a sound input and returns the copy. Each pass draws a
 * place, then a kind of change: bytes get flipped bits, new bytes or altered 32-bit words, texts
 * get words or single characters, and Reshape cuts or repeats pieces of either. The result can
 * equal the input, since some changes do nothing to a short one and two can cancel out.
 */
#include "tests/sweeps/damaged/damage.h"

#include <cstring>

namespace qelmar::sweeps {
namespace {

constexpr int32_t kMostChanges = 4;
constexpr size_t kLongestPiece = 24;
constexpr size_t kMostRepeats = 300;

// The end is a place too: fit for inserting, not for indexing.
size_t PlaceIn(const auto& input, Random& random) { return random.Below(input.size() + 1); }

template <class Text>
void Reshape(Text& input, Random& random) {
    const size_t place = PlaceIn(input, random);
    // substr() clips the piece at the end of the input, where it can be empty.
    const Text piece = input.substr(place, 1 + random.Below(kLongestPiece));
    if (random.OneIn(6)) {
        input.resize(place);
    } else if (random.OneIn(2)) {
        input.erase(place, piece.size());
    } else if (random.OneIn(3)) {
        // At most 299 copies of 24 characters, so one change adds no more than 7'176.
        for (size_t left = random.Below(kMostRepeats); left > 0; --left) input.insert(place, piece);
    } else {
        input.insert(PlaceIn(input, random), piece);
    }
}

// Lengths, counts and codes are 32 bits wide, and lie anywhere.
void ReplaceWord(std::string& bytes, Random& random) {
    uint32_t word = 0;
    if (bytes.size() < sizeof word) return;
    // With 10 bytes the last place is 6, which still has four bytes to overwrite.
    char* place = &bytes[random.Below(bytes.size() - sizeof word + 1)];
    std::memcpy(&word, place, sizeof word);
    const auto size = static_cast<uint32_t>(bytes.size());
    const auto small = static_cast<uint32_t>(random.Between(0, 50));
    // Unsigned, so these wrap: a small of 3 becomes 0xFFFFFFFD when negated, and a word of 0 less
    // 1 becomes 0xFFFFFFFF.
    const uint32_t choices[] = {0, small, -small, word + 1, word - 1, size, 0xFFFF, INT32_MAX, 0x80000000, 0x7FF80000};
    std::memcpy(place, &random.Pick(choices), sizeof word);
}

}  // namespace

std::string Damaged(std::string bytes, Random& random) {
    for (int32_t left = random.Between(1, kMostChanges); left > 0; --left) {
        const size_t place = PlaceIn(bytes, random);
        switch (random.Below(6)) {
            case 0: Reshape(bytes, random); break;
            // At the end there is nothing to replace, so this appends.
            case 1: bytes.replace(place, 1, random.Bytes(random.OneIn(4) ? kLongestPiece : 1)); break;
            case 2:
            case 3: ReplaceWord(bytes, random); break;
            default:
                if (place < bytes.size()) bytes[place] ^= static_cast<char>(1 << random.Below(8));
        }
    }
    return bytes;
}

std::wstring Damaged(std::wstring text, std::span<const std::wstring_view> words, Random& random) {
    for (int32_t left = random.Between(1, kMostChanges); left > 0; --left) {
        const size_t place = PlaceIn(text, random);
        // With 0 the new text is inserted, with 1 it takes the place of a character.
        const size_t replaced = random.Below(2);
        switch (random.Below(5)) {
            case 0: Reshape(text, random); break;
            case 1:
                // Keeps 16 down to 7 of the 64 bits: a shift by 57 stays below 128, one by 48
                // reaches 0xFFFF and can give half a surrogate pair.
                text.replace(place, replaced, 1, static_cast<wchar_t>(random.Next() >> random.Between(48, 57)));
                break;
            default: text.replace(place, replaced, random.Pick(words));
        }
    }
    return text;
}

std::string Hexadecimal(std::string_view bytes) {
    constexpr size_t kMostShown = 256;
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // The byte is unsigned because a negative char would index before the digits. 0x9C gives 9 and
    // 12, hence 9C.
    for (const uint8_t byte : bytes.substr(0, kMostShown)) text += {kDigits[byte >> 4], kDigits[byte & 15]};
    return text;
}

}  // namespace qelmar::sweeps
