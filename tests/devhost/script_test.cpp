/*
 * Feeds script text to a host and compares what comes back: typed values, printed lines, exit
 * statuses and the host's settings and requests. Runs within one test share the host, so a chart
 * made by one run is there for the next. The last two tests provoke leaks and heap misuse on
 * purpose.
 */
#include "devhost/script/script.h"

#include <algorithm>

#include "devhost/files.h"
#include "devhost/painter/image_file.h"
#include "devhost/script/line.h"
#include "runtime/host_services.h"
#include "tests/support/host_test.h"

namespace qelmar::devhost {
namespace {

class ScriptDriver : public HostTest {
protected:
    Value Read(const std::string& literal) { return ReadLine("F " + literal, Program().language).arguments.at(0); }

    ExitStatus Run(std::string_view text) {
        lines.clear();
        return Script(*host, [&](const std::string& line) { lines.push_back(line); }).RunText(text, "file");
    }

    std::vector<std::string> lines;
};

TEST_F(ScriptDriver, ReadsEachKindOfLiteral) {
    // These are compared as printed. 0xFF000001 is 4278190081, too large for a signed 32-bit
    // integer, so it comes out 2^32 lower, as -16777215. A # ends the number in 42.5#note but is
    // kept inside quotes.
    const std::pair<const char*, const char*> plain[] = {
        {"-12", "-12"},
        {"0xFF000001", "-16777215"},
        {"42.5#note", "42.5"},
        {"-2e9", "-2e+09"},
        {"true", "true"},
        {"TypeDonut", "23"},
        {"AtMaximum", "-20002"},
        {R"("")", R"("")"},
        {R"("é # \u00e9\t\"\\")", R"("é # é\t\"\\")"},
    };
    for (const auto& [written, printed] : plain) EXPECT_EQ(Literal(Read(written)), printed);

    EXPECT_EQ(Read("2024-02-29").Type(), ValueType::Date);
    EXPECT_EQ(Read("14:30").Type(), ValueType::Time);
    EXPECT_EQ(Read("00:01:02.250").AsDateTime().milliseconds, 62'250u);
    EXPECT_EQ(Read("2024-02-29T01:00").AsDateTime(), (CXDateTime{{29, 2, 2024}, 3'600'000}));
    // 86,400,000 ms for the day, 60,000 for the minute and 5 more. Units may be skipped but not
    // reversed: 1s1h is refused below.
    EXPECT_EQ(Read("1d1m5ms").AsDuration(), 86'460'005);
    EXPECT_EQ(Read("-90s").AsDuration(), -90'000);

    for (const char* bad :
         {"2023-02-29", "24:00", "1s1h", "-", "0x", "Nothing", R"("open)", R"("\q")", R"("\)", R"(@"none.png")"}) {
        EXPECT_THROW(Read(bad), BadCall) << bad;
    }
}

TEST_F(ScriptDriver, PrintsResultsAndGoesOnAfterAnError) {
    EXPECT_EQ(Run("# a comment\r\n\r\nCreateChart \"s\" 1\r\nSeriesValue \"s\" 1 42.5\nValueAt \"s\" 1 1"),
              ExitStatus::Success);
    EXPECT_EQ(lines, std::vector<std::string>{"= 42.5"});

    // The failed call sets the status, yet the next line still runs and gives both a result and a
    // ~ line.
    EXPECT_EQ(Run("ValueAt \"none\" 1 1\nValueAtCategoryValue \"s\" 1 \"text\" 2"), ExitStatus::CallFailed);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("! 60006 "));
    EXPECT_EQ(lines[1], "= 0");
    EXPECT_TRUE(lines[2].starts_with("~ 60113 "));
}

TEST_F(ScriptDriver, StopsAtALineThatItCannotUse) {
    for (const std::string bad : {"Frobnicate", "ValueAt \"s\" 1", "ValueAt \"s\" 1 1.5", ":frobnicate", ":save 3"}) {
        // The leading newline makes the bad line the second, hence file:2. A single printed line
        // shows that ChartExists did not run.
        EXPECT_EQ(Run("\n" + bad + "\nChartExists \"s\""), ExitStatus::Unreadable) << bad;
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].starts_with("file:2: ")) << lines[0];
    }
}

TEST_F(ScriptDriver, StartsTheEngineAgainForOtherHostFlags) {
    EXPECT_EQ(Run("CreateChart \"s\" 1\n:hostflags 512\nChartExists \"s\""), ExitStatus::Success);
    EXPECT_EQ(lines, std::vector<std::string>{"= false"});
    EXPECT_EQ(host->services.settings.flags, host_flag::kAlwaysSimplified);
    EXPECT_EQ(std::ranges::count(host->services.requests, HostService::Flags), 2);
}

TEST_F(ScriptDriver, SavesAPictureAndPassesOneOn) {
    const TemporaryFile file;
    // Written as a literal so that backslashes in the path are escaped; the reader would otherwise
    // take them for escapes.
    const std::string path = Literal(file.Path());
    RunScript("CreateChart \"s\" 2\nSeriesValue \"s\" 1 1\nChartRectangle \"s\" 0 0 90 70\n:save \"s\" " + path +
              "\nFillImage \"s\" @" + path);
    EXPECT_TRUE(ReadWholeFile(file.Path())->starts_with("\x89PNG"));
    EXPECT_EQ(ReadImageFile(file.Path())->size, (Size{90, 70}));

    // The engine would take it for a chart, a font or an image control.
    for (const std::string call : {"DrawChart @", "TitleFont \"s\" @", "DisplayInImageControl \"s\" @"}) {
        EXPECT_EQ(Run(call + path), ExitStatus::Unreadable) << call;
    }
}

// The other tests rest on these checks, so they must be able to fail.
TEST(Ledger, TellsOfWhatTheEngineStillHolds) {
    // Drops what earlier tests left behind, so that the reports below speak of this test alone.
    TheLedger().Settle();
    {
        Host host;
        host.library[exports::pQueryProxy](Proxy::Component);
    }
    EXPECT_NE(TheLedger().Settle().find("blocks not freed"), std::string::npos);

    std::optional<LedgerEntry> entry("thing");
    EXPECT_EQ(TheLedger().Settle(), "thing: 1 not given back\n");
    entry.reset();
    TheLedger().Settle();
}

TEST(CheckedHeap, RefusesHugeBlocksAndTrapsOnMisuse) {
    // Through volatile, so that the compiler neither sees the faults nor removes them.
    char* volatile block = static_cast<char*>(operator new(8));
    // The throw comes before the assignment, so block still points to its 8 bytes for the lines
    // below.
    EXPECT_THROW(block = static_cast<char*>(operator new(300 << 20)), std::bad_alloc);
    // Each death test runs its statement in a child process, so the block stays allocated here
    // until the final delete.
    EXPECT_DEATH((block[8] = 0, operator delete(block)), "written past");
    EXPECT_DEATH((operator delete(block), operator delete(block)), "freed twice");
    EXPECT_DEATH((operator delete(block), block[0] = 0, operator delete(operator new(32 << 20))),
                 "freed block was written");
    operator delete(block);
}

}  // namespace
}  // namespace qelmar::devhost
