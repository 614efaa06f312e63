/*
 * Damages bytes that the engine itself has written, and checks how it reads them back. ReadStream
 * writes a random series of fields, encodes the tail, damages the result and asks for the same
 * fields in the same order. ReadCompressedBlock packs random bytes and unpacks them both sound and
 * damaged. A damaged input may be refused; reported are a bad position, a wrong length, and a
 * sound block that does not survive the round trip.
 */
#include <algorithm>

#include "runtime/stream/codec.h"
#include "runtime/stream/xbuffer.h"
#include "tests/sweeps/damaged/damage.h"
#include "tests/sweeps/damaged/readers.h"

namespace qelmar::sweeps {
namespace {

constexpr int kFields = 12;
constexpr std::wstring_view kTexts[] = {L"", L"a", L"Gr\u00F6\u00DFe \u20AC \U0001F4C8",
                                        L"to and fro and to and fro and to"};
constexpr StringMode kModes[] = {StringMode::Framed, StringMode::CodePage, StringMode::FrameOnly, StringMode::Utf8,
                                 StringMode::FramedOrPlain};
constexpr uint32_t kCodePages[] = {1252, 932, 65001, 12345};

// Each on the heap at its exact size, so that an overrun shows.
using Bytes = std::vector<uint8_t>;

Bytes DamagedBytes(std::span<const uint8_t> sound, Random& random) {
    const std::string damaged = Damaged(std::string(sound.begin(), sound.end()), random);
    return {damaged.begin(), damaged.end()};
}

std::string Describe(const Bytes& bytes) { return Hexadecimal(std::string(bytes.begin(), bytes.end())); }

// From few different bytes, which pack well, to all of them. Now and then long enough to fill the dictionary.
Bytes Packable(Random& random) {
    // One in 200 has up to 299'999 bytes; of the rest, one in five has up to 4'999 and the others
    // up to 199. It can also be empty.
    Bytes plain(random.Below(random.OneIn(200) ? 300'000 : random.OneIn(5) ? 5000 : 200));
    // A power of two from 1 to 256; with 1, all the bytes are zero.
    const size_t variety = size_t{1} << random.Between(0, 8);
    for (uint8_t& byte : plain) byte = static_cast<uint8_t>(random.Below(variety));
    return plain;
}

enum class Field { Integer, Real, Text };

void Write(CXBuffer& stream, Field field, Random& random) {
    switch (field) {
        case Field::Integer: stream.pclWriteUInt32(random.Between(0, 1000)); break;
        case Field::Real: stream.vWriteDouble(random.Fraction()); break;
        case Field::Text: stream.vWriteFramedString(random.Pick(kTexts));
    }
}

// Texts are written framed, and three reads in five use that mode: half by the first choice, and a
// fifth of the other half.
void ReadText(CXBuffer& stream, Random& random) {
    const StringMode mode = random.OneIn(2) ? StringMode::Framed : random.Pick(kModes);
    const uint32_t codePage = random.Pick(kCodePages);
    std::wstring text;
    // Holds 0 to 11 characters, too few for the longest of kTexts.
    std::vector<wchar_t> buffer(random.Below(12));
    switch (random.Below(3)) {
        case 0: stream.bReadString(text, mode, codePage); break;
        case 1: stream.bSkipString(mode); break;
        default: stream.nReadString(buffer.data(), buffer.size(), mode, codePage);
    }
}

void Read(CXBuffer& stream, Field field, Random& random) {
    switch (field) {
        case Field::Integer: stream.nReadUInt32(); break;
        case Field::Real: stream.dReadDouble(); break;
        case Field::Text: ReadText(stream, random);
    }
}

}  // namespace

void ReadStream(Round& round, Random& random) {
    std::array<Field, kFields> fields;
    CXBuffer written;
    // Each kind is stored as it is written, so that the reading loop can ask for the same ones.
    for (Field& field : fields)
        Write(written, field = random.Pick(std::array{Field::Integer, Field::Real, Field::Text}), random);
    // The tail starts inside what was written. Both streams get this same description and the
    // damage comes in between, so it can fall on encoded bytes.
    const TailEncoding tail = {random.Below(written.Bytes().size()), random.OneIn(2), random.OneIn(3)};
    written.vRewind();
    written.EncodeTail(tail);

    const Bytes damaged = DamagedBytes(written.Bytes(), random);
    round.Step("the stream " + Describe(damaged));
    CXBuffer stream(damaged);
    stream.MarkTailEncoded(tail);
    for (const Field field : fields) {
        // Reading goes on after a failure, so only the read that turns the stream from good to
        // failed is held to its starting position. If that read began at 8, the stream must not
        // stand at 12 afterwards.
        const bool failedBefore = stream.bHasFailed();
        const size_t position = stream.Position();
        Read(stream, field, random);
        if (stream.Position() > stream.Bytes().size()) round.Report("the position is past the end");
        if (!failedBefore && stream.bHasFailed() && stream.Position() > position)
            round.Report("a failed read has moved on");
    }
}

void ReadCompressedBlock(Round& round, Random& random) {
    const Bytes plain = Packable(random);
    const Bytes sound = codec::Compress(plain);
    const Bytes damaged = DamagedBytes(sound, random);
    round.Step("the block " + Describe(damaged));
    // The result can come back without bytes, and such a refusal counts as a difference too.
    if (codec::Decompress(sound) != plain) round.Report("the sound block does not give its bytes back");

    const auto unpacked = codec::Decompress(damaged);
    const auto lengths = codec::ReadLengths(damaged);
    // A refused block passes. One that unpacks needs readable lengths that agree: 180 bytes where
    // they say 200 is reported.
    if (unpacked && (!lengths || unpacked->size() != lengths->plain)) round.Report("it is not as long as it says");
}

}  // namespace qelmar::sweeps
