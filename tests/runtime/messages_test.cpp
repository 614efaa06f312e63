#include "runtime/errors/messages.h"

#include <algorithm>
#include <regex>
#include <set>

#include "devhost/message_source.h"
#include "host/constants.h"
#include "host/functions/function_table.h"
#include "runtime/errors/message_packing.h"
#include "runtime/errors/message_texts.h"
#include "runtime/text/code_pages.h"
#include "tests/support/engine_test.h"

namespace qelmar {
namespace {

using MessagesTest = EngineTest;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kUnknownId = 1326;

TEST_F(MessagesTest, EveryLanguageHasTheSameInserts) {
    const auto insertsOf = [](std::string_view format) {
        const std::wstring text = FillInserts(MultiByteToWide(format, code_page::kUtf8), {L"\1", L"\2"});
        std::wstring marks;
        std::ranges::copy_if(text, std::back_inserter(marks), [](wchar_t unit) { return unit <= 2 || unit == L'%'; });
        return marks;
    };
    for (const MessageTexts& texts : kMessageTexts) {
        EXPECT_EQ(insertsOf(texts.french), insertsOf(texts.english)) << texts.id;
        EXPECT_EQ(insertsOf(texts.spanish), insertsOf(texts.english)) << texts.id;
    }
}

// The words with a capital inside, as the names of the language have.
std::set<std::string> NamesIn(std::string_view text) {
    const std::regex name("[A-Z]+[a-z]+[A-Z0-9][A-Za-z0-9]*|XYZ[A-Za-z]+");
    return {std::cregex_token_iterator(text.begin(), text.end(), name), {}};
}

TEST_F(MessagesTest, AdviceNamesWhatTheLanguageHas) {
    std::set<std::string, std::less<>> known = {"Direct3D", "MainPnt"};
    for (const auto& function : functions::FunctionTable()) known.emplace(function.name);
    for (const auto& constant : IntegerConstants()) known.emplace(constant.name);

    for (const MessageTexts& texts : kMessageTexts) {
        if (!texts.english.ends_with('.')) continue;
        const auto names = NamesIn(texts.english);
        for (const std::string& name : names) EXPECT_TRUE(known.contains(name)) << name << " in " << texts.id;
        EXPECT_EQ(NamesIn(texts.french), names) << texts.id;
        EXPECT_EQ(NamesIn(texts.spanish), names) << texts.id;
    }
}

TEST_F(MessagesTest, FollowTheHostsLanguageUnlessOneIsAskedFor) {
    Rebind({.language = {language::kFrench, 2}});
    EXPECT_EQ(MessageText(message::kRangeTooltip, {L"A = "}), L"A = de [%DEBUT%] à [%FIN%]");
    EXPECT_EQ(bLoadMessage(message::kSunday, {language::kSpanish, 1}), L"Domingo");
    EXPECT_EQ(bLoadMessage(kUnknownId), std::nullopt);
    Rebind({.language = {language::kFrench, 2}, .localeVersion = 0});
    EXPECT_EQ(MessageText(message::kSampleSeriesName, {3}), L"Series 3");
}

TEST_F(MessagesTest, ComeFromTheHostFirstWhateverTheirLength) {
    devhost::MessageSource host(RunComponentCommand);
    for (const size_t length : {1, 255, 256, 257, 300}) {
        host.texts[message::kMonday] = std::wstring(length, L'm');
        EXPECT_EQ(MessageText(message::kMonday), host.texts[message::kMonday]);
    }
    host.texts[message::kMonday] = L"100% Monday";
    EXPECT_EQ(MessageText(message::kMonday), L"100% Monday");
    for (const int32_t answer : {0, -1}) {
        host.answerWithoutText = answer;
        EXPECT_EQ(MessageText(message::kSunday), L"Sunday");
    }
}

TEST_F(MessagesTest, ComeFromACallersSourceBeforeTheTable) {
    static const std::wstring kText(700, L's');
    const auto source = [](ComponentCommand, intptr_t data) -> intptr_t {
        const auto& request = *reinterpret_cast<MessageRequest*>(data);
        return request.messageId == message::kMonday ? kText.copy(request.buffer, request.bufferUnits - 1) : 0;
    };
    EXPECT_EQ(bLoadMessage(message::kMonday, {}, kModuleIdentity, source), kText);
    EXPECT_EQ(bLoadMessage(message::kSunday, {}, kModuleIdentity, source), L"Sunday");
}

// The two bytes of three digits.
Bytes Pair(uint32_t first, uint32_t second, uint32_t third, const Bytes& rest = {}) {
    const uint32_t value = first * 1600 + second * 40 + third;
    Bytes bytes = {static_cast<uint8_t>(value / 255 + 1), static_cast<uint8_t>(value % 255 + 1)};
    for (const uint8_t byte : rest) bytes.push_back(byte);
    return bytes;
}

TEST(MessagePacking, ReadsShiftsLocksAndEscapesAndRefusesWhatIsMalformed) {
    const struct {
        Bytes packed;
        std::optional<std::wstring> text;
    } cases[] = {
        {Pair(1, 9, 9), L"Ba"},
        {Pair(5, 8, 9, {11}), L"ABC"},
        {Pair(3, 38, 9, {'~', 10}), L"~a"},
        {Pair(9, 7, 39, {2, '~', '|'}), L"a~|"},
        {Pair(9, 3, 38), std::nullopt},
        {Pair(9, 3, 39, {3, '~', '|'}), std::nullopt},
        {{1, 0}, std::nullopt},
        {{255, 255}, std::nullopt},
        {{0}, std::nullopt},
    };
    for (const auto& row : cases) EXPECT_EQ(UnpackMessage(row.packed, MessageEncoding::Utf8), row.text);
    EXPECT_EQ(UnpackMessage(Pair(3, 39, 0, {2, 0xAC, 0x20}), MessageEncoding::Utf16), L"€");
    EXPECT_EQ(UnpackMessage(Pair(9, 9, 9), MessageEncoding::Unknown), std::nullopt);
}

}  // namespace
}  // namespace qelmar
