#include "runtime/text/host_string.h"

#include <functional>

#include "qelmar/barrier.h"
#include "runtime/text/code_pages.h"
#include "tests/support/engine_test.h"

namespace qelmar {
namespace {

using namespace std::literals;
using HostStringTest = EngineTest;

const struct {
    const char* name;
    std::wstring_view before;
    std::function<void(CHostString&)> edit;
    std::wstring_view after;
} kEdits[] = {
    {"assign", L"ab", [](CHostString& s) { ThrowIfFailed(s.nAssign(L"a text that needs a larger block")); },
     L"a text that needs a larger block"},
    {"assign nothing", L"ab", [](CHostString& s) { s.nAssign(L""); }, L""},
    {"assign itself", L"ab", [](CHostString& s) { s = std::as_const(s); }, L"ab"},
    {"own tail", L"abcdef", [](CHostString& s) { ThrowIfFailed(s.nMid(s, 2)); }, L"cdef"},
    {"tail past the end", L"ab", [](CHostString& s) { s.nMid(s, 3); }, L""},
    {"append itself", L"abcdefghij", [](CHostString& s) { ThrowIfFailed(s.nAppendString(s)); },
     L"abcdefghijabcdefghij"},
    {"prepend own tail", L"abcd", [](CHostString& s) { ThrowIfFailed(s.nPrepend(s.Text().substr(1))); }, L"bcdabcd"},
    {"prepend to nothing", L"", [](CHostString& s) { ThrowIfFailed(s.nPrependChar(L'-')); }, L"-"},
    {"repeat", L"ab", [](CHostString& s) { ThrowIfFailed(s.nAssignRepeated(L'*', 3)); }, L"***"},
    {"format itself", L"abcdef", [](CHostString& s) { ThrowIfFailed(s.nFormat(L"%10.3s", s.pszGet())); },
     L"       abc"},
    {"append formatted", L"ab", [](CHostString& s) { ThrowIfFailed(s.nAppendFormat(L"%s%d", s.pszGet(), 7)); },
     L"abab7"},
    {"truncate", L"abcd", [](CHostString& s) { s.vTruncate(1); }, L"a"},
    {"truncate beyond", L"abcd", [](CHostString& s) { s.vTruncate(5); }, L"abcd"},
    {"trim", L"  a b\t  ", [](CHostString& s) { s.vTrimRight(); }, L"  a b\t"},
    {"trim both ends", L" a ", [](CHostString& s) { s.vTrim(); }, L"a"},
    {"trim blanks", L"   ", [](CHostString& s) { s.vTrim(); }, L""},
    {"replace without overlap", L"aaa", [](CHostString& s) { s.vReplaceAll(L"aa", L"b"); }, L"ba"},
    {"replace by nothing", L"$$", [](CHostString& s) { s.vReplaceAll(L"$", L""); }, L""},
    {"replace units", L"1.2.3",
     [](CHostString& s) {
         if (s.nReplaceChar(L'.', L',') != 2) throw std::bad_alloc();
     },
     L"1,2,3"},
};

TEST_F(HostStringTest, EditsItsOwnTextAndNeverThatOfASharer) {
    for (const auto& row : kEdits) {
        for (const bool shared : {false, true}) {
            SCOPED_TRACE(row.name);
            CHostString text(row.before);
            const CHostString sharer = shared ? text : CHostString(row.before);
            row.edit(text);
            EXPECT_EQ(text.Text(), row.after);
            EXPECT_EQ(text.pszGet(), row.after);
            EXPECT_EQ(text.Get() == nullptr, row.after.empty());
            EXPECT_EQ(sharer.Text(), row.before);
        }
    }
}

TEST_F(HostStringTest, KeepsItsTextWhenTheAllocatorRefuses) {
    for (const auto& row : kEdits) {
        for (const bool shared : {false, true}) {
            SCOPED_TRACE(row.name);
            CHostString text(row.before);
            const CHostString sharer = shared ? text : CHostString();
            devhost::TheLedger().FailAttempt(1);
            const bool done = Guarded([&] { return row.edit(text), true; });
            EXPECT_NE(done, devhost::TheLedger().HasFailed());
            devhost::TheLedger().FailAttempt(0);
            EXPECT_EQ(text.Text(), done ? row.after : row.before);
        }
    }
}

TEST_F(HostStringTest, RefusesAnOverlongTextWithoutAskingTheAllocator) {
    CHostString text(L"kept");
    devhost::TheLedger().FailAttempt(1);
    EXPECT_EQ(text.nReserve(0x7FFFFF00), ERuntimeStatus::NoMemory);
    EXPECT_FALSE(devhost::TheLedger().HasFailed());
    EXPECT_EQ(text.Text(), L"kept");
}

TEST_F(HostStringTest, ClearsWhatTheHostCachedAndFollowsItsMark) {
    CHostString text(L"abc");
    HostStringHeader& header = HeaderOf(text.Get());
    header.firstCache = header.secondCache = 7;
    header.flags = 0xFF;
    text.nAssign(L"de");
    EXPECT_EQ(&HeaderOf(text.Get()), &header);
    EXPECT_EQ(header.flags, 0xE3u);
    EXPECT_EQ(header.firstCache + header.secondCache, 0u);

    const CHostString marked = text;
    text.nAppend(L"f");
    EXPECT_EQ(HeaderOf(text.Get()).flags, 0xE2u);
    text.nAppendString(marked);
    EXPECT_EQ(HeaderOf(text.Get()).flags, 0xE3u);
    text.vTruncate(1);
    EXPECT_EQ(HeaderOf(text.Get()).flags, 0xE2u);

    CHostString empty;
    empty.nAppendString(marked);
    EXPECT_EQ(empty.Get(), marked.Get());
}

TEST_F(HostStringTest, CountsBytesInTheNarrowForms) {
    CHostStringA narrow("abcde");
    narrow.vTruncate(3);
    EXPECT_EQ(std::string_view(narrow.Get(), 5), "abc\0\0"sv);
    EXPECT_EQ(HeaderOf(CHostBuffer(u8"a\0b"sv).Get()).lengthBytes, 3u);
}

TEST_F(HostStringTest, IsLeftEmptyByAConversionThatGivesNothing) {
    CHostString text(L"old");
    EXPECT_EQ(nHostStrFromAnsi(text, "caf\xE9", code_page::kWestern), ERuntimeStatus::Ok);
    EXPECT_EQ(text.Text(), L"café");
    EXPECT_EQ(nHostStrFromAnsi(text, "x", code_page::kUtf16), ERuntimeStatus::WrongType);
    EXPECT_EQ(text.Get(), nullptr);
    EXPECT_EQ(nHostStrFromAnsi(text, "", code_page::kUtf8), ERuntimeStatus::Ok);
}

}  // namespace
}  // namespace qelmar
