// Series and category lists as the host sees them: called by slot number, and stored as descriptions.
#include <map>
#include <set>

#include "model/series/description.h"
#include "qelmar/table.h"
#include "runtime/errors/error.h"
#include "tests/model/series_fixture.h"
#include "tests/support/call_slot.h"

namespace qelmar {
namespace {

using devhost::Value;
using Text = const wchar_t*;

class SeriesFaces : public SeriesFixture {
protected:
    const HostRef<CSeries> free = CSeries::NewFreeSeries();
    IDataHandle* const series = free->Handle();
    IDataObject* const object = ObjectFaceOf(series);
    IDataHandle* const categories = list.Categories().Handle();
};

TEST_F(SeriesFaces, ASeriesKeepsItsSettingsAndACategoryListAnswersDefaults) {
    // Each setter sits one slot after its getter. The third number is what a category list answers
    // even after it was written to.
    const struct {
        size_t getter;
        int32_t ofNewSeries, ofCategories;
    } cases[] = {{23, 2, 1},   {25, -1, 0},  {27, -1, -1}, {29, 0, 0}, {42, -1, -1}, {44, -1, 255}, {49, -1, -1},
                 {51, -1, -1}, {53, -1, -1}, {55, 0, 0},   {59, 0, 0}, {63, 6, 6},   {65, 6, 6},    {67, 6, 6}};
    for (const auto& [getter, ofNewSeries, ofCategories] : cases) {
        EXPECT_EQ(CallSlot(series, getter), ofNewSeries) << getter;
        // The getter's own slot number is the value written, so the values all differ and the last
        // loop can show two settings sharing one field.
        for (IDataHandle* each : {series, categories}) CallSlot<void>(each, getter + 1, static_cast<int32_t>(getter));
        EXPECT_EQ(CallSlot(categories, getter), ofCategories) << getter;
    }
    for (const auto& each : cases) EXPECT_EQ(CallSlot<uint32_t>(series, each.getter), each.getter);

    CallSlot<void>(series, 24, 0);
    EXPECT_EQ(CallSlot(series, 23), 1);
    for (const int32_t kind : {3, 7, -1}) {
        CallSlot<void>(series, 58, kind, 1);
        EXPECT_EQ(CallSlot(series, 57, kind), kind == 3 ? 1 : -1);
    }
    CallSlot<void>(series, 14, Text{L"Sales"});
    EXPECT_STREQ(CallSlot<Text>(object, 4), L"Sales");
    EXPECT_EQ(CallSlot<IColourScale*>(series, 61), &free->colourScale);
}

TEST_F(SeriesFaces, AllThreeFacesShareOneCount) {
    EXPECT_EQ(CSeries::FromHandle(series), free);
    EXPECT_EQ(CSeries::FromHandle(categories), nullptr);

    auto* type = CallSlot<IDataType*>(object, 26);
    // This 4 is a constant of the slot and has nothing to do with the count, which is 2 here: one
    // for `free` and one brought by the type face.
    EXPECT_EQ(CallSlot(type, 6), 4);
    EXPECT_EQ(CallSlot<void*>(type, 10), object);
    // Slots 6 and 8 each add one, so the count climbs from 2 through 3 to 4. The three calls after
    // that release through three different faces and answer 3, 2 and 1, which shows one shared
    // count and leaves only the fixture's reference.
    CallSlot<void>(series, 6);
    EXPECT_EQ(CallSlot(series, 8), 4);
    EXPECT_EQ(CallSlot(type, 1), 3);
    EXPECT_EQ(CallSlot(object, 2), 2);
    EXPECT_EQ(CallSlot(series, 7), 1);
}

TEST_F(SeriesFaces, TheirOtherOperationsAnswerConstants) {
    const auto type = Adopt(CallSlot<IDataType*>(object, 26));
    const struct {
        Interface* face;
        size_t slots;
        std::map<size_t, int32_t> answers;  // 0 where none is given
        std::set<size_t> working;
    } faces[] = {
        {series, 10, {{0, 8}, {1, 1}, {2, 6}, {9, 1}}, {6, 7, 8}},
        {object, 70, {{20, 3}, {21, 1}, {42, 1}, {44, 31}, {45, 1}}, {1, 2, 3, 4, 5, 23, 26, 54}},
        {type, 91, {{3, 1}, {6, 4}, {25, 50}}, {0, 1, 2, 10}},
    };
    // Copied by value because operator[] adds a 0 for a slot without an answer, which a const map
    // does not allow.
    for (auto [face, slots, answers, working] : faces) {
        for (size_t slot = 0; slot < slots; ++slot) {
            // These slots have effects or need arguments. Calling the release slots here, for one,
            // would upset the count.
            if (working.contains(slot)) continue;
            EXPECT_EQ(CallSlot(face, slot), answers[slot]) << slot << " of " << slots;
        }
    }
    for (const size_t slot : {70, 71, 72, 73})
        EXPECT_FALSE(CallSlot(ObjectFaceOf(categories), slot, 0, nullptr, nullptr));
}

TEST_F(SeriesFaces, ValuesTellAGapFromTheOutside) {
    CXError error;
    EXPECT_TRUE(CallSlot(object, 73, 3, 2.5, &error));
    EXPECT_FALSE(CallSlot(object, 73, INT32_MAX, 2.5, &error));
    EXPECT_EQ(error.id, 60004u);
    EXPECT_EQ(CallSlot(series, 37), 3);

    // Point 3 holds 2.5, point 2 is a gap below it, -3 was never written, and 4 lies past the
    // highest number. Only that last one answers 0 instead of the missing value.
    for (const auto& [point, expected] : {std::pair{3, 2.5}, {2, kMissingValue}, {-3, kMissingValue}, {4, 0.0}}) {
        double value = 1;
        Value boxed;
        EXPECT_TRUE(CallSlot(object, 72, point, &value) && CallSlot(series, 38, point, &boxed));
        // Compares bit patterns, since == would not tell 0.0 from -0.0 and never holds for a NaN.
        EXPECT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(expected)) << point;
        EXPECT_EQ(boxed.impl.Load<uint64_t>(), std::bit_cast<uint64_t>(expected)) << point;
    }
}

TEST_F(SeriesFaces, ACategoryListAnswersLabelsTimesAndCells) {
    SetLabel(1, Value::Date(L"20240115"));
    list.Categories().bSetColour(1, 0x11);
    list.Categories().bSetCategoryAttribute(1, 2);
    list.Categories().bSetPointColour2(3, 1, 0x22);
    list.Categories().bSetPointText(3, 1, L"note");

    Value label, moment;
    ASSERT_TRUE(CallSlot(categories, 38, 1, &label) && CallSlot(categories, 74, 1, &moment));
    EXPECT_EQ(label.Type(), ValueType::HeapText);
    EXPECT_EQ(label.AsText(), L"15/01/2024");
    EXPECT_EQ(moment.AsDateTime(), (CXDateTime{{15, 1, 2024}}));
    EXPECT_FALSE(CallSlot(categories, 38, 2, &label));

    EXPECT_EQ(CallSlot(categories, 39, 1), 0x11);
    EXPECT_EQ(CallSlot(categories, 40, 1), 2);
    EXPECT_EQ(CallSlot(categories, 41), 26);
    EXPECT_EQ(CallSlot(categories, 69, 3, 1), -2);
    EXPECT_EQ(CallSlot(categories, 70, 3, 1), -1);
    // No cell is set for series 4, so the answer falls back on the category's colour, 0x11.
    EXPECT_EQ(CallSlot(categories, 71, 4, 1), 0x11);
    EXPECT_EQ(CallSlot(categories, 72, 3, 1), 0x22);
    EXPECT_STREQ(CallSlot<Text>(categories, 73, 3, 1), L"note");
    EXPECT_EQ(CallSlot<Text>(series, 73, 3, 1), nullptr);
}

TEST_F(SeriesFaces, ASourceIsAnnouncedAndThenSet) {
    CallSlot<void>(series, 16, 2);
    ASSERT_TRUE(CallSlot(series, 20, Text{L"Orders"}, Text{L"Total"}, Text{}));
    // Passes back pointers that the series has just given out. Setting the source must therefore
    // read the new texts before it lets go of the old ones.
    ASSERT_TRUE(CallSlot(series, 20, CallSlot<Text>(series, 17), CallSlot<Text>(series, 18), Text{L"Key"}));
    EXPECT_STREQ(CallSlot<Text>(series, 18), L"Total");
    EXPECT_STREQ(CallSlot<Text>(series, 19), L"Key");

    CallSlot<void>(series, 16, 7);
    EXPECT_STREQ(CallSlot<Text>(series, 18), L"");
    ASSERT_TRUE(CallSlot(series, 46, -102, 3.0));
    EXPECT_EQ(CallSlot(series, 47), -102);
    EXPECT_EQ(CallSlot<double>(series, 48), 3);
    EXPECT_EQ(CallSlot(series, 49), 1);
}

// One value, for a property to be read into or written from.
struct Box : IValueReader, IValueWriter {
    // Each base has a table pointer of its own, so both are set by qualified name. The static
    // tables can serve several boxes because a handler is given its Box as an argument.
    explicit Box(Value given = {}) : value(given) {
        static const auto kReader = Table<Box, 3>().Add(value_reader::bRead, [](Box& self, auto, auto, auto* out) {
            self.value.CopyTo(out);
            return true;
        });
        static const auto kWriter = Table<Box, 3>().Add(value_writer::bWrite, [](Box& self, auto* written) {
            self.value = Value(*written);
            return true;
        });
        IValueReader::table = kReader.Slots();
        IValueWriter::table = kWriter.Slots();
    }

    Value value;
};

TEST_F(SeriesFaces, PropertiesAreReadAndWrittenByCode) {
    Bind(2, {.kind = SourceKind::DataFile, .texts = {L"Orders", L"Total"}, .designTime = 1});
    Fill(2, {4, -1});
    IDataObject* bound = list.pGetSeriesAt(1);
    CXError error;
    const auto read = [&](IDataObject* target, int32_t code) {
        Box box;
        // The faces are named from the series' side: to read a property, the series writes into
        // the box, and to write one it reads from the box.
        CallSlot(target, 70, code, static_cast<IValueWriter*>(&box), &error);
        return box.value;
    };
    const auto write = [&](int32_t code, Value value) {
        Box box(value);
        return CallSlot(bound, 71, code, static_cast<IValueReader*>(&box), &error);
    };

    EXPECT_TRUE(write(1, L"Sales") && write(2, 3) && write(3, false) && write(9, true));
    EXPECT_EQ(read(bound, 1).AsText(), L"Sales");
    EXPECT_EQ(read(bound, 8).AsText(), L"Orders.Total");
    for (const auto& [code, expected] : {std::pair{2, 3}, {3, 0}, {4, -1}, {5, 4}, {7, 2}, {9, 1}}) {
        EXPECT_EQ(read(bound, code).AsInteger(), expected) << code;
    }
    Fill(3, {1});
    IDataObject* automatic = list.pGetSeriesAt(2);
    EXPECT_EQ(read(automatic, 0).AsInteger(), 0x35ABFD);
    // Moves the automatic series from number 3 to 2. Its colour goes with its place, so it changes
    // from 0x35ABFD to 0x663399 after the refresh.
    list.nRemoveSeries(1);
    Refresh();
    EXPECT_EQ(read(automatic, 0).AsInteger(), 0x663399) << "the colour that it is now drawn in";
    // The free series holds no values and answers 0 without an error, so the 60024 below can only
    // come from the refused write.
    EXPECT_EQ(read(object, 4).AsReal(), 0);
    EXPECT_FALSE(error.bIsSet());

    EXPECT_FALSE(write(4, 1.0));
    EXPECT_EQ(error.id, 60024u);
}

// ---- Descriptions

struct Block {
    // Stores the low 32 bits, lowest byte first: 0x112233 becomes 33 22 11 00 and -1 becomes four
    // FF bytes. int64_t lets both negative numbers and 0xF188CEFF stand in one list without
    // narrowing.
    Block& Words(std::initializer_list<int64_t> words) {
        for (const int64_t word : words) {
            for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(word >> shift));
        }
        return *this;
    }

    // A framed text is a marker, a length, the bytes, a zero and an end marker. The length covers
    // the whole frame, hence 13 more than the text (4 + 4 + 1 + 4): "Umsatz" gives 19. An empty
    // framed text is a single zero byte. The unframed form starts with a word of 0 or 1 and adds
    // the bytes and a zero only for 1.
    Block& Text(std::string_view text, bool framed = true) {
        if (!framed) Words({!text.empty()});
        if (framed && !text.empty()) Words({0xF188CEFF, std::ssize(text) + 13});
        bytes.insert(bytes.end(), text.begin(), text.end());
        if (framed || !text.empty()) bytes.push_back(0);
        if (framed && !text.empty()) Words({0xE198EDFE});
        return *this;
    }

    std::vector<uint8_t> bytes;
};

class Descriptions : public SeriesFaces {
protected:
    static constexpr uint32_t kCyrillic = 1251;

    static std::vector<uint8_t> Describe(IDataHandle* handle) {
        uint8_t* block = nullptr;
        const uint32_t size = CallSlot<uint32_t>(handle, 11, &block);
        // Copied before slot 12 takes the block back, after which it must not be read.
        const std::vector<uint8_t> bytes(block, block + size);
        CallSlot<void>(handle, 12, block);
        return bytes;
    }

    HostRef<CDataSequence> Read(std::span<const uint8_t> bytes, Described what = Described::Series) {
        return pReadSeriesDescription(bytes.data(), bytes.size(), nullptr, &graph, what, kCyrillic);
    }

    // Column 2 of an array, named with a Cyrillic letter, and with every later field set.
    static std::vector<uint8_t> OfVersion(int32_t version) {
        const bool framed = version >= 5;
        Block block;
        // Framed texts are UTF-8. Unframed, the byte C6 must be read in two ways: as U+0416 in the
        // series name, by code page 1251, but as U+00C6 in the array name that follows.
        block.Words({version, 3}).Text(framed ? "\xD0\x96" : "\xC6", framed).Words({0x112233, 4});
        block.Text(framed ? "\xC3\x86" : "\xC6", framed).Text("2", framed).Text("", framed);
        if (version >= 1) block.Words({0});
        if (version >= 2) block.Words({5});
        if (version >= 3) block.Words({1});
        if (version >= 4) block.Text("bar.png", framed).Words({9, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2});
        if (version >= 6) block.Words({24, -100, 0, 0, 128});
        if (version >= 7) block.Words({1, 8, 2, 3});
        return block.bytes;
    }
};

TEST_F(Descriptions, OfANewSeriesIsByteForByteTheStoredFormat) {
    free->style.name = L"Umsatz";
    Block expected;
    expected.Words({7, 0}).Text("Umsatz").Words({-1, 2}).Text("").Text("").Text("").Words({0, -1, 0}).Text("");
    expected.Words({0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}).Words({-1, -100, 0, 0, -1, -1, -1, -1, 0});
    EXPECT_EQ(Describe(series), expected.bytes);
}

TEST_F(Descriptions, OfEveryVersionAreReadAndEveryPrefixIsRefused) {
    data.arrays[L"\u00C6"] = {.kind = ArrayKind::TwoDimensional, .rows = {{1, 2}, {3, 4}}};
    graph.stored.chart.type = ChartType::Radar;
    // Version 8 has the same fields as 7 here, so a newer number alone is no ground for refusal.
    for (int32_t version = 0; version <= 8; ++version) {
        SCOPED_TRACE(version);
        const std::vector<uint8_t> bytes = OfVersion(version);
        const auto read = Read(bytes);
        ASSERT_TRUE(read);
        const CSeriesStyle& style = read->pAsSeries()->style;
        EXPECT_EQ(style.name, L"\u0416");
        EXPECT_EQ(style.colour, 0x112233u);
        EXPECT_EQ(data_handle::bGetSourceRefresh(read), version < 1);
        EXPECT_EQ(style.markerShape, version >= 2 ? 5 : -1);
        EXPECT_EQ(style.axis, version >= 3);
        EXPECT_EQ(style.image, version >= 4 ? L"bar.png" : L"");
        EXPECT_EQ(read->pAsSeries()->imageRecord.margins[0], version >= 4 ? 9 : 0);
        EXPECT_EQ(style.type, version >= 6 ? ChartType::Area : ChartType::Radar);
        EXPECT_EQ(style.alpha, version >= 6 ? 128 : -1);
        EXPECT_EQ(style.pointSize, version >= 7 ? 8 : -1);

        // Fetching the values shows that the source was read correctly too: column 2 of the rows
        // {1, 2} and {3, 4} is 2, 4.
        list.bSetSeriesObject(0, read->pAsSeries());
        Refresh();
        EXPECT_EQ(ValuesOf(1), (Values{2, 4}));
        // Cuts the block at each length from 0 up, so a missing length check on a field would
        // show.
        for (size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(Read({bytes.data(), size})) << size;
    }
}

TEST_F(Descriptions, RoundTrip) {
    EXPECT_EQ(Describe(Read(OfVersion(7))), OfVersion(7));

    Bind(1, {.kind = SourceKind::Computed, .code = Formula::Parabola, .value = 2});
    const auto computed = Read(Describe(list.pGetSeries(1)));
    EXPECT_EQ(data_handle::nGetSourceCode(computed), Formula::Parabola);
    EXPECT_EQ(data_handle::dGetSourceValue(computed), 2);

    Bind(kCategoryList, SourceKind::ValueList, L"a;b");
    // The HostRef from Read ends with this statement, so the list has to hold a count of its own.
    list.SetCategoryList(Read(Describe(categories), Described::CategoryList)->pAsCategoryList());
    Refresh();
    EXPECT_EQ(AllLabels(), (Labels{L"a", L"b"}));
}

TEST_F(Descriptions, ThatAreCorruptAreRefused) {
    // Offsets into a version 7 block. The name's frame starts at 8, its length word takes 12 to
    // 15, its two bytes 16 and 17, the zero 18. Byte 15 is the top of the length, so 0x7F there
    // claims far more than the block holds.
    constexpr size_t kKind = 4, kStartMarker = 8, kFrameLength = 15, kEndMarker = 19;
    for (const size_t offset : {kKind, kStartMarker, kFrameLength, kEndMarker}) {
        std::vector<uint8_t> bytes = OfVersion(7);
        bytes[offset] = 0x7F;
        EXPECT_FALSE(Read(bytes)) << offset;
    }
}

}  // namespace
}  // namespace qelmar
