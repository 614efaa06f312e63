#include <numeric>
#include <random>

#include "devhost/ledger.h"
#include "runtime/stream/codec.h"
#include "runtime/stream/keyed_stage.h"
#include "runtime/stream/xbuffer.h"
#include "runtime/text/code_pages.h"
#include "tests/support/engine_test.h"

namespace qelmar {
namespace {

using Bytes = std::vector<uint8_t>;
using StreamTest = EngineTest;

Bytes Copy(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

Bytes RandomBytes(size_t count, unsigned alphabet = 256) {
    std::mt19937 random(7);
    Bytes bytes(count);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random() % alphabet);
    return bytes;
}

const Bytes kFramedE = {0xFF, 0xCE, 0x88, 0xF1, 15, 0, 0, 0, 0xC3, 0xA9, 0, 0xFE, 0xED, 0x98, 0xE1};
const Bytes kTwentyAs = {4, 8, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0x62, 0x04, 0x0E, 0x24, 0x58, 0xB0, 0x60, 0x40};

Bytes Changed(Bytes bytes, size_t at, uint8_t to) {
    bytes[at] = to;
    return bytes;
}

TEST_F(StreamTest, GrowsByStepsAndShrinksOnlyWhenItPays) {
    CXBuffer stream;
    stream.pclWriteUInt32(1);
    EXPECT_EQ(stream.Capacity(), 65'536u);
    const std::pair<size_t, size_t> sizesAndCapacities[] = {
        {65'537, 131'072},      {100'000, 131'072}, {90'000, 131'072},
        {131'073, 196'608},     {196'609, 294'912}, {4'194'304, 4'194'304},
        {4'194'305, 5'242'880}, {10, 10},           {0, 0},
    };
    for (const auto& [size, capacity] : sizesAndCapacities) {
        stream.vSetSize(size);
        EXPECT_EQ(stream.Capacity(), capacity) << size;
    }
    EXPECT_EQ(stream.Position(), 0u);
}

TEST_F(StreamTest, WritesFieldsAndFrames) {
    CXBuffer stream;
    stream.vWriteFramedString(L"\u00E9");
    stream.vWriteFramedString(L"");
    stream.pclWriteUInt32(0x01020304).vWriteDouble(1);
    Bytes expected = kFramedE;
    expected.insert(expected.end(), {0, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F});
    EXPECT_EQ(Copy(stream.Bytes()), expected);

    stream.vRewind();
    wchar_t text[2];
    EXPECT_EQ(stream.nReadString(nullptr, -1, StringMode::Framed, 0), 2);
    EXPECT_EQ(stream.nReadString(text, 2, StringMode::Framed, 0), 2);
    EXPECT_STREQ(text, L"\u00E9");
    EXPECT_TRUE(stream.bSkipString(StringMode::Framed));
    EXPECT_EQ(stream.nReadUInt32(), 0x01020304u);
    EXPECT_EQ(stream.dReadDouble(), 1);
    EXPECT_FALSE(stream.bHasFailed());
}

TEST_F(StreamTest, ReadsStringsByMode) {
    using enum StringMode;
    const Bytes emptyFrame = {0xFF, 0xCE, 0x88, 0xF1, 13, 0, 0, 0, 0, 0xFE, 0xED, 0x98, 0xE1};
    const struct {
        Bytes bytes;
        StringMode mode;
        const wchar_t* text;  // null: refused
    } cases[] = {
        {{0}, Framed, L""},
        {{0}, FrameOnly, nullptr},
        {emptyFrame, FrameOnly, L""},
        {emptyFrame, Framed, nullptr},
        {kFramedE, FramedOrPlain, L"\u00E9"},
        {Changed(kFramedE, 4, 16), Framed, nullptr},
        {Changed(kFramedE, 14, 0), Framed, nullptr},
        {Changed(kFramedE, 8, 0), Framed, nullptr},
        {{0x80, 0}, FramedOrPlain, L"\u20AC"},
        {{0x80, 0}, CodePage, L"\u20AC"},
        {{0xC3, 0xA9, 0}, Utf8, L"\u00E9"},
        {{'A', 'B'}, Utf8, nullptr},
        {{}, CodePage, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        CXBuffer stream(c.bytes);
        std::wstring text = L"kept";
        EXPECT_EQ(stream.bReadString(text, c.mode, code_page::kWestern), c.text != nullptr);
        EXPECT_EQ(text, c.text ? c.text : L"kept");
        EXPECT_EQ(stream.Position(), c.text ? c.bytes.size() : 0);
        EXPECT_EQ(stream.bHasFailed(), !c.text);
    }
}

TEST_F(StreamTest, AShortReadFailsForGood) {
    CXBuffer stream(Bytes{1, 2, 3});
    EXPECT_EQ(stream.nReadUInt32(), 0u);
    uint8_t first = 0;
    EXPECT_TRUE(stream.vRead(&first, 1));
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(stream.bHasFailed());
}

TEST_F(StreamTest, CopiesItsOwnBytesWhileGrowing) {
    const Bytes half = RandomBytes(65'536);
    CXBuffer stream;
    stream.vWrite(half.data(), half.size());
    stream.vWrite(stream.Bytes().data(), half.size());
    EXPECT_EQ(Copy(stream.Bytes().subspan(half.size())), half);
}

TEST_F(StreamTest, KeepsItsDataWhenTheHostRefusesMemory) {
    CXBuffer stream(kFramedE);
    devhost::TheLedger().FailAttempt(1);
    EXPECT_THROW(stream.vSetSize(1'000'000), std::bad_alloc);
    EXPECT_EQ(Copy(stream.Bytes()), kFramedE);
}

TEST_F(StreamTest, DecodesItsTailOnFirstAccess) {
    const Bytes plain = RandomBytes(4'000, 4);
    for (const TailEncoding encoding : {TailEncoding{4, true, false}, {4, false, true}, {4, true, true}}) {
        CXBuffer written(plain);
        written.EncodeTail(encoding);
        const Bytes encoded = Copy(written.Bytes());
        EXPECT_NE(encoded, plain);
        EXPECT_EQ(encoded.size() < plain.size(), encoding.compressed);

        CXBuffer read(encoded);
        read.MarkTailEncoded(encoding);
        read.nReadUInt32();
        EXPECT_EQ(Copy(read.Bytes()), encoded);
        read.nReadUInt32();
        EXPECT_EQ(Copy(read.Bytes()), plain);
    }
}

TEST_F(StreamTest, ACorruptTailStaysAsItWas) {
    Bytes tail = Changed(kTwentyAs, 0, 2);
    CXKeyedStage::ForStreams().vForwardTransform(tail);
    CXBuffer stream(tail);
    stream.MarkTailEncoded({0, true, true});
    EXPECT_EQ(stream.nReadUInt32(), 0u);
    stream.pclWriteUInt32(1);
    EXPECT_TRUE(stream.bHasFailed());
    EXPECT_EQ(Copy(stream.Bytes()), tail);
}

TEST(Codec, PacksOnlyWhatGains) {
    EXPECT_EQ(codec::Compress(Bytes(20, 'a')), kTwentyAs);
    EXPECT_EQ(codec::Decompress(kTwentyAs), Bytes(20, 'a'));

    const std::string_view different = "0123456789abcdefghij";
    for (const Bytes& plain :
         {Bytes(), Bytes(19, 'a'), Bytes(different.begin(), different.end()), RandomBytes(1'000)}) {
        Bytes stored = {0, static_cast<uint8_t>(plain.size()), static_cast<uint8_t>(plain.size() >> 8), 0, 0};
        stored.insert(stored.end(), plain.begin(), plain.end());
        EXPECT_EQ(codec::Compress(plain), stored);
        EXPECT_EQ(codec::Decompress(stored), plain);
    }
}

// A run of one byte is coded as strings of 1, 2, 3... bytes, so that the number of codes is known.
TEST(Codec, WidensWithThe256thCode) {
    const auto packedLength = [](size_t codes) { return codec::Compress(Bytes(codes * (codes + 1) / 2)).size() - 11; };
    EXPECT_EQ(packedLength(254), (255 * 9 + 7) / 8u);
    EXPECT_EQ(packedLength(255), (255 * 9 + 10 + 7) / 8u);
    EXPECT_EQ(packedLength(300), (255 * 9 + 46 * 10 + 7) / 8u);
}

TEST(Codec, RestartsAFullDictionaryThatNoLongerFits) {
    Bytes plain = RandomBytes(2'000'000, 4);
    for (size_t i = plain.size() / 2; i < plain.size(); ++i) plain[i] += 100;
    const Bytes block = codec::Compress(plain);
    // Both figures come from an independent coder of the format, which restarts once.
    EXPECT_EQ(block.size(), 544'155u);
    EXPECT_EQ(
        std::accumulate(block.begin(), block.end(), 0u, [](uint32_t sum, uint8_t byte) { return sum * 31 + byte; }),
        0x8FE832DEu);
    EXPECT_TRUE(codec::Decompress(block) == plain);
}

TEST(Codec, RefusesDamagedBlocks) {
    const struct {
        const char* fault;
        Bytes block;
    } cases[] = {
        {"no coder", Changed(kTwentyAs, 0, 2)},
        {"unknown method", Changed(kTwentyAs, 0, 3)},
        {"codes run out", Changed(kTwentyAs, 1, 4)},
        {"early end", Changed(kTwentyAs, 5, 21)},
        {"string does not fit", Changed(kTwentyAs, 5, 19)},
        {"starts with a restart", Changed(kTwentyAs, 11, 0)},
        {"code not yet made", Changed(kTwentyAs, 12, 0x08)},
        {"stored bytes missing", {0, 3, 0, 0, 0, 'a', 'b'}},
    };
    for (const auto& c : cases) EXPECT_FALSE(codec::Decompress(c.block)) << c.fault;
    for (size_t length = 0; length < kTwentyAs.size(); ++length) {
        EXPECT_FALSE(codec::Decompress(std::span(kTwentyAs).first(length))) << length;
    }
}

TEST(KeyedStage, ChainsBytesFromBothEnds) {
    CXKeyedStage stage;
    stage.bSetKeyBytes(Bytes{0x10, 0x20, 0x40});
    Bytes bytes = {1, 2, 3, 4};
    stage.vForwardTransform(bytes);
    EXPECT_EQ(bytes, (Bytes{0x7F, 0x1B, 0x31, 0x3A}));

    stage.bSetKeyBytes(RandomBytes(20));
    EXPECT_EQ(Copy(stage.pGetKey()), RandomBytes(16));
}

TEST(KeyedStage, InverseUndoesForward) {
    const CXKeyedStage stage(CXKeyedStage::nDeriveKeyFromText(L"a key"));
    for (const size_t length : {1, 2, 3, 16, 17, 1'000}) {
        Bytes bytes = RandomBytes(length);
        stage.vForwardTransform(bytes);
        EXPECT_NE(bytes, RandomBytes(length));
        stage.vInverseTransform(bytes);
        EXPECT_EQ(bytes, RandomBytes(length));
    }
}

// Stored blocks depend on these keys.
TEST(KeyedStage, DerivesTheSameKeysInEveryBuild) {
    const std::pair<std::string_view, CXKeyedStage::Key> cases[] = {
        {"", {0x6B, 0x1E, 0xD4, 0x37, 0x92, 0xA9, 0x05, 0xFC, 0x48, 0xE3, 0x7A, 0xB1, 0x2D, 0xC6, 0x5F, 0x80}},
        {"\x80", {0x18, 0xDE, 0x11, 0xBC, 0xE3, 0xAF, 0x96, 0x32, 0x5D, 0xE4, 0x0B, 0x97, 0x00, 0x89, 0x9A, 0xE2}},
        {"nineteen characters",
         {0x7D, 0x2A, 0x43, 0x1C, 0x8A, 0xA6, 0xFF, 0x27, 0x92, 0x88, 0xF3, 0xAC, 0x8C, 0xCD, 0xD5, 0x77}},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(CXKeyedStage::nDeriveKeyFromText(text), key) << text;
}

TEST(KeyedStage, DerivesFromTheNarrowestFormOfAText) {
    EXPECT_EQ(CXKeyedStage::nDeriveKeyFromText(L"\u20ACa"), CXKeyedStage::vDeriveKey(Bytes{0x80, 'a'}));
    EXPECT_EQ(CXKeyedStage::nDeriveKeyFromText(L"\u4E2Da"), CXKeyedStage::vDeriveKey(Bytes{0x2D, 0x4E, 'a', 0}));
    EXPECT_NE(CXKeyedStage::nDeriveKeyFromText(L"ab"), CXKeyedStage::nDeriveKeyFromText(L"ac"));
}

}  // namespace
}  // namespace qelmar
