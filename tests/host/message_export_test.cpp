/*
 * Requests the library's own messages through its exported component command, and checks that the
 * advice given for a warning really ends it. In the first part, Ask builds a request around a
 * marked buffer and returns both the answer and the text, so the tests can compare languages, cut
 * texts and texts supplied by the host. The language is read from the host's locale services at
 * the time of the request, which lets a test change it between two calls. In the second part, each
 * row of a table draws a chart that warns, runs the advice as a script and draws again.
 */
#include "devhost/files.h"
#include "devhost/message_source.h"
#include "runtime/errors/message_texts.h"
#include "runtime/text/code_pages.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

constexpr uint32_t kWednesday = 28206;
// An id without a message: requests for it answer 0 and its flags are -1.
constexpr uint32_t kUnknownId = 1326;

class MessageExportTest : public HostTest {
protected:
    // The answer to a request for a message, and what the buffer holds up to its terminator.
    std::pair<intptr_t, std::wstring> Ask(uint32_t messageId, int32_t bufferUnits = 400) {
        // The buffer is one unit longer than the request says and filled with '#', so a write past
        // the end changes the last unit. A negative size counts as 0 here, which still leaves that
        // one unit.
        std::wstring buffer(std::max(bufferUnits, 0) + 1, L'#');
        // The length starts at -1 so that the check below fails if the command leaves it unset,
        // even where the answer is 0.
        MessageRequest request{
            .messageId = messageId, .buffer = buffer.data(), .bufferUnits = bufferUnits, .length = -1};
        const intptr_t answer = command(ComponentCommand::CopyMessage, reinterpret_cast<intptr_t>(&request));
        EXPECT_EQ(request.length, answer);
        EXPECT_EQ(buffer.back(), L'#');
        // Going through c_str() cuts the text at the first terminator. If nothing was written, the
        // '#' units come back instead.
        return {answer, buffer.c_str()};
    }

    ComponentCommandFunction command = host->library[exports::CommandeComposante];
};

TEST_F(MessageExportTest, EveryMessageComesBackInEveryLanguage) {
    constexpr uint32_t kGerman = 7;
    // Pointers to members choose the expected column. German has no column of its own and is
    // expected to fall back to English.
    const std::pair<uint32_t, std::string_view MessageTexts::*> columns[] = {
        {language::kFrench, &MessageTexts::french},
        {language::kEnglish, &MessageTexts::english},
        {language::kSpanish, &MessageTexts::spanish},
        {kGerman, &MessageTexts::english},
    };
    for (const auto& [language, column] : columns) {
        host->services.locale.language = {language, 1};
        for (const MessageTexts& texts : kMessageTexts) {
            const std::wstring text = MultiByteToWide(texts.*column, code_page::kUtf8);
            // The answer counts units without the terminator, so a text must stay below the
            // default 400 units or it comes back cut and fails here.
            EXPECT_EQ(Ask(texts.id), std::pair(std::ssize(text), text)) << texts.id << " in " << language;
        }
    }
}

TEST_F(MessageExportTest, WritesOnlyWhatFits) {
    // One unit goes to the terminator: 10 units hold the 9 letters of "Wednesday", 4 hold "Wed",
    // and 1 holds the terminator alone. With 0 or -1 units, or an unknown id, not even a
    // terminator is written, so 2 units plus the guard read "###".
    const struct {
        uint32_t id;
        int32_t bufferUnits;
        intptr_t answer;
        std::wstring text;
    } cases[] = {
        {kWednesday, 10, 9, L"Wednesday"}, {kWednesday, 4, 3, L"Wed"}, {kWednesday, 1, 0, L""},
        {kWednesday, 0, 0, L"#"},          {kWednesday, -1, 0, L"#"},  {kUnknownId, 2, 0, L"###"},
    };
    for (const auto& row : cases) EXPECT_EQ(Ask(row.id, row.bufferUnits), std::pair(row.answer, row.text));

    // A request without a buffer and a missing request both answer 0.
    MessageRequest noBuffer{.messageId = kWednesday, .bufferUnits = 10};
    EXPECT_EQ(command(ComponentCommand::CopyMessage, reinterpret_cast<intptr_t>(&noBuffer)), 0);
    EXPECT_EQ(command(ComponentCommand::CopyMessage, 0), 0);
}

TEST_F(MessageExportTest, PrefersTheHostsText) {
    devhost::MessageSource source(command);
    // A host that answers -1 for a text it lacks must not suppress the library's own text.
    source.answerWithoutText = -1;
    EXPECT_EQ(Ask(kWednesday).second, L"Wednesday");
    source.texts[kWednesday] = L"Mittwoch";
    EXPECT_EQ(Ask(kWednesday).second, L"Mittwoch");
}

TEST_F(MessageExportTest, TellsWhichIdsItKnows) {
    // This command takes the id itself in the argument where CopyMessage takes the address of a
    // request.
    EXPECT_EQ(command(ComponentCommand::GetMessageFlags, kWednesday), 0);
    EXPECT_EQ(command(ComponentCommand::GetMessageFlags, kUnknownId), -1);
    EXPECT_EQ(command(ComponentCommand{7}, kWednesday), 0);
}

using WarningTest = HostTest;

TEST_F(WarningTest, EndsWhenItsAdviceIsFollowed) {
    // An empty cause means that the chart type with its defaults is enough to raise the warning.
    // Some warnings have two rows, because either piece of advice must end them.
    const struct {
        Status warning;
        std::string chart, cause, advice;
    } cases[] = {
        {Status::AutomaticCategoryStep, "TypeLine", "", "ChartParameter \"c\" ParameterAutomaticXStep true"},
        {Status::AutomaticCategoryStep, "TypeLine", "", "AxisStep \"c\" 1 AxisCategory"},
        {Status::AutomaticValueStep, "TypeLine", "", "ChartParameter \"c\" ParameterAutomaticYStep true"},
        {Status::AutomaticValueStep, "TypeLine", "", "AxisStep \"c\" 1 AxisValue"},
        {Status::NegativeValue, "TypeRing", "SeriesValue \"c\" 1 3 -1", "SeriesValue \"c\" 1 3 1"},
        {Status::AntialiasingOff, "TypePie", "", "ChartParameter \"c\" ParameterAntialiasing true"},
        {Status::AutomaticOutlineOff, "TypePie", "", "ChartColour \"c\" ColourOutline 0xFF000001"},
        {Status::RankColouringOn, "TypePie", "ChartParameter \"c\" ParameterColoursByRank true",
         "ChartParameter \"c\" ParameterColoursByRank false"},
        {Status::GradientOn, "TypeGroupedBar", "", "Gradient \"c\" false"},
        {Status::ReliefOn, "TypeGroupedBar", "ReliefDepth \"c\" 10", "ReliefDepth \"c\" 0"},
    };
    const devhost::TemporaryFile file;
    for (const auto& [warning, chart, cause, advice] : cases) {
        SCOPED_TRACE(advice);
        // The cause runs after the values 2 and 5 are in place; the row for negative values adds
        // -1 as a third, and its advice replaces that same third value by 1.
        RunScript("CreateChart \"c\" " + chart + "\nSeriesValue \"c\" 1 2\nSeriesValue \"c\" 1 5\n" + cause);
        Do("ChartRectangle", "c", 0, 0, 300, 200);
        // The chart gets its size and its destination before the first draw that is examined.
        Do("DisplayToBMPFile", "c", file.Path());
        EXPECT_TRUE(Call("DrawChart", "c").Warned(warning));
        RunScript(advice);
        // Nothing but the advice has run since the warning draw, so a warning that is gone now was
        // ended by it.
        EXPECT_FALSE(Call("DrawChart", "c").Warned(warning));
    }
}

}  // namespace
}  // namespace qelmar
