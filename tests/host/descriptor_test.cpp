// The descriptor is read here by raw offset, as a host built without our headers reads it.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "devhost/library.h"
#include "qelmar/descriptor.h"

namespace qelmar {
namespace {

using Address = int64_t;
using Codes = std::vector<uint32_t>;

// Reads the module's descriptor as plain memory, at fixed offsets from the addresses the module
// hands out. Info asks for one field or table by selector; Function, Overload and Constant turn
// ids into record addresses from there, and Read copies a value out of a record. Signatures
// follows a function's record to its overloads and their lists of codes. The tests then compare
// all this with literal numbers, so any change to the layout or the tables shows up here.
template <class T>
T Read(Address address) {
    T value;
    // Copying the bytes works at any offset, aligned for T or not, but T must be trivially
    // copyable and the address readable.
    std::memcpy(&value, reinterpret_cast<const void*>(address), sizeof value);
    return value;
}

// Takes the address of the slot holding the pointer, not of the text itself; the pointer must not
// be null.
std::wstring TextAt(Address slot) { return Read<const wchar_t*>(slot); }

// The module is never started: a host reads the descriptor first.
class Descriptor : public testing::Test {
protected:
    // The selector is a plain number so that tests can also pass ones that have no answer, such as
    // -1 or 34.
    Address Info(int32_t selector, int32_t index = 0) const {
        return library[exports::InfoComposante](static_cast<Selector>(selector), index);
    }

    Address Function(int id) const { return Info(21) + 48 * (id - 1); }
    // Ids count from 1 but overloads from 0, and the overloads lie in a table of their own, whose
    // address is at offset 40 of the function's record.
    Address Overload(int id, int index) const { return Read<Address>(Function(id) + 40) + 32 * index; }
    // Constants carry on the numbering after the 133 functions, so id 134 is the first record.
    Address Constant(int id) const { return Info(13) + 48 * (id - 134); }

    // The result's code and then the parameters', for each overload.
    std::vector<Codes> Signatures(int id) const {
        std::vector<Codes> signatures;
        for (int i = 0; i < Read<uint8_t>(Function(id) + 35); ++i) {
            const auto* codes = Read<const uint32_t*>(Overload(id, i) + 16);
            // The low seven bits hold the number of parameters; bit 0x80 is a separate flag,
            // tested in FunctionRecords.
            const size_t count = Read<uint64_t>(Overload(id, i) + 24) & 0x7F;
            // A 0 closes the list, but a result's code may be 0 as well, so the length has to come
            // from the count. With two parameters the closing 0 is codes[3].
            EXPECT_EQ(codes[count + 1], 0u) << id;
            signatures.emplace_back(codes, codes + count + 1);
        }
        return signatures;
    }

    devhost::Library library;
};

TEST_F(Descriptor, EachSelectorAnswersItsField) {
    const Address record = Info(33);
    const struct {
        int selector, offset, value;
    } numbers[] = {{1, 120, 6},    {32, 124, 2}, {2, 128, 297},   {3, 132, 1}, {22, 136, 133},
                   {14, 140, 204}, {16, 144, 0}, {24, 148, 9},    {6, 152, 3}, {26, 156, 3},
                   {20, 160, 1},   {18, 164, 1}, {29, 168, 8704}, {0, 176, 18}};
    // Each number must be the same whether asked for by selector or read from the record.
    for (const auto [selector, offset, value] : numbers) {
        EXPECT_EQ(Info(selector), value) << selector;
        EXPECT_EQ(Read<int32_t>(record + offset), value) << offset;
    }
    const std::map<int, int> tables = {{21, 32}, {13, 40}, {15, 48}, {23, 56}, {5, 64},
                                       {25, 72}, {19, 80}, {17, 88}, {28, 96}};
    for (const auto& [selector, offset] : tables) EXPECT_EQ(Info(selector), Read<Address>(record + offset)) << selector;
    // Selector 15 is also among the tables above, so the pointer at offset 48 must be 0 too.
    for (const int selector : {-1, 7, 12, 15, 30, 31, 34}) EXPECT_EQ(Info(selector), 0) << selector;

    EXPECT_EQ(Read<uint64_t>(record), 208u);
    EXPECT_EQ(TextAt(record + 200), L"ZORAD");
    EXPECT_EQ(TextAt(Info(19)), L"+:061:0:PNT:Image");
    // One step more than the line before: the table's first entry is the address of a record,
    // whose text slot is at offset 24.
    EXPECT_EQ(TextAt(Read<Address>(Info(17)) + 24), L"+:006:0:ZIV:DonnéeGraphe");
}

TEST_F(Descriptor, NameTablesRefuseAnIndexOutsideThem) {
    // Index 2 still answers with a text, while 3 and -1 answer with address 0, so each table has
    // three entries.
    for (const int selector : {4, 27}) {
        EXPECT_STREQ(reinterpret_cast<const wchar_t*>(Info(selector, 2)), L"");
        EXPECT_EQ(Info(selector, 3), 0);
        EXPECT_EQ(Info(selector, -1), 0);
    }
}

TEST_F(Descriptor, FunctionRecords) {
    size_t overloads = 0;
    std::map<uint32_t, int> results;
    for (int id = 1; id <= 133; ++id) {
        EXPECT_EQ(Read<int32_t>(Function(id)), id);
        EXPECT_EQ(Read<uint16_t>(Function(id) + 32), id - 1);
        EXPECT_EQ(Read<uint8_t>(Function(id) + 34), 6);
        EXPECT_EQ((Read<uint64_t>(Overload(id, 0) + 24) & 0x80) != 0, id == 58 || id == 61) << id;
        // Counts every overload and tallies them by result code, the first in each signature.
        for (const Codes& signature : Signatures(id)) ++overloads, ++results[signature[0]];
    }
    EXPECT_EQ(overloads, 380u);
    EXPECT_EQ(results[0x13], 2);
    EXPECT_EQ(results[0x79], 4);
    EXPECT_EQ(results[0x1F], 14);
    EXPECT_EQ(results[0x1006F], 4);

    // The flag word, and above it the class word.
    EXPECT_EQ(Read<uint64_t>(Function(1) + 24), 0x00000081'C1028000u);
    // Read as one little-endian number, the word at offset 24 is the lower half and the one at 28
    // the upper.
    EXPECT_EQ(Read<uint64_t>(Function(52) + 24), 0x00048081'C302A004u);
    EXPECT_EQ(Read<uint64_t>(Function(122) + 24), 0x0004A081'C103A418u);
    EXPECT_EQ(Read<uint64_t>(Function(130) + 24), 0x00001081'C1038400u);
}

TEST_F(Descriptor, OverloadsGoByNameFirstAndThenByParameterCount) {
    // In 73, the overloads taking 0x79 come first, with two and then three parameters, and those
    // taking 0x2007C start again at two. The lists are complete, so an extra overload fails as
    // well.
    const std::map<int, std::vector<Codes>> expected = {
        {1, {{0, 0x807A, 0x8008}, {0, 0x807A, 0x8008, 0x1}}},
        {10, {{0x1F, 0x807A, 0x8008}, {0, 0x807A, 0x8008, 0x1F}, {0x1F, 0x2007C, 0x8008}, {0, 0x2007C, 0x8008, 0x1F}}},
        {31, {{0, 0x8008, 0x8008, 0x8008, 0x807A}, {0, 0x8008, 0x8008, 0x8008, 0x807A, 0x8008}}},
        {34, {{0, 0x807A, 0x8008}, {0, 0x807A, 0x41}, {0, 0x2007C, 0x8008}}},
        {63, {{0xC, 0x807A, 0x8}}},
        {73, {{0, 0x79, 0x1}, {0, 0x79, 0x1, 0x8}, {0, 0x2007C, 0x1}, {0, 0x2007C, 0x1, 0x8}}},
        {126, {{0, 0x2007C, 0x1F, 0x21F, 0x8008}}},
        {133, {{0, 0x83, 0xC}, {0, 0x2007C, 0xC}}},
    };
    for (const auto& [id, signatures] : expected) EXPECT_EQ(Signatures(id), signatures) << id;
}

TEST_F(Descriptor, ConstantsMembersAndVersions) {
    for (int id = 134; id <= 337; ++id) {
        EXPECT_EQ(Read<int32_t>(Constant(id)), id);
        // The limit is the number that selector 29 answers.
        EXPECT_LT(Read<uint32_t>(Constant(id) + 8), 8704u);
        EXPECT_EQ(Read<uint8_t>(Constant(id) + 41), id == 191 ? 12 : id == 264 ? 0x7A : 8);
    }
    // The slot at offset 32 holds a pointer to the double, not the double itself; for 264 it
    // points to text.
    EXPECT_EQ(*Read<const double*>(Constant(191) + 32), -2000000.0);
    EXPECT_EQ(TextAt(Constant(264) + 32), L"__grHMCouleurValeursVide__");
    EXPECT_EQ(Read<uint32_t>(Constant(337) + 28), 0x48085u);

    // Records here are 40 bytes long, and this is the ninth: its id 346 is 337, the last constant,
    // plus 9.
    const Address lastMember = Info(23) + 8 * 40;
    EXPECT_EQ(Read<uint32_t>(lastMember), 346u);
    EXPECT_EQ(Read<uint64_t>(lastMember + 32), 0x0006'0009'00000001u);
    EXPECT_EQ(Read<uint16_t>(Info(5) + 4 * 6 + 2), 4);
    // The table's second pointer leads to a number with 2 in its upper 16 bits and 2093 in its
    // lower.
    EXPECT_EQ(Read<uint32_t>(Read<Address>(Info(25) + 8)), 2u << 16 | 2093);
}

}  // namespace
}  // namespace qelmar
