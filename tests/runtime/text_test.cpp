/*
 * Checks the engine's text helpers: strings that edit themselves, filled formats, numbers to and
 * from text, code pages and comparison by locale. Several tests walk a table whose rows hold an
 * input and what it must give. The locale test alone runs in the EngineTest fixture, bound to a
 * host's services; the others call the helpers directly.
 */
#include <cmath>

#include "runtime/text/code_pages.h"
#include "runtime/text/locale_text.h"
#include "runtime/text/number_text.h"
#include "runtime/text/placeholders.h"
#include "runtime/text/xstring.h"
#include "tests/support/engine_test.h"

namespace qelmar {
namespace {

using namespace std::literals;

TEST(XString, ForgivesIndexesOutsideTheText) {
    CXString text(L"abcd");
    EXPECT_EQ(text.nGetAt(9), L'\0');
    text.vDelete(5, 1);
    text.vTruncate(7);
    EXPECT_EQ(text.Text(), L"abcd");
    text.vDelete(1, 10);
    // The view of 3 takes in the literal's terminator, which must not count: the fill to 5 still
    // adds two stars to abc.
    text.vAppend({L"bc", 3});
    text.vSetLengthFill(5, L'*');
    EXPECT_EQ(text.Text(), L"abc**");
}

TEST(XString, ReadsItselfBeforeItChanges) {
    CXString text(L"a text long enough for the heap");
    // The source points into the string's own buffer, so it has to be copied before that buffer is
    // overwritten or freed.
    text.vAssign(text.pszGet() + 23);
    EXPECT_EQ(text.Text(), L"the heap");
    text.vFormat(L"%10.3s|%s|%S|%d", text.pszGet(), text.pszGet(), "narrow", -4);
    EXPECT_EQ(text.Text(), L"       the|the heap|narrow|-4");
    text.vAssign(L"aaa");
    // Each of the three letters becomes the old aaa, which gives nine: letters just put in are not
    // searched again.
    text.vReplace(L"a", text);
    EXPECT_EQ(text.Text(), L"aaaaaaaaa");
}

TEST(XString, ExtractsFields) {
    const CXString fields(L"a;;c");
    CXString field;
    EXPECT_TRUE(fields.bExtractField(1, L";", field));
    EXPECT_EQ(field.Text(), L"");
    EXPECT_TRUE(fields.bExtractField(2, L";", field));
    EXPECT_FALSE(fields.bExtractField(3, L";", field));
    EXPECT_FALSE(CXString().bExtractField(0, L";", field));
    // The two failed calls left the field as it was, with the c of field 2.
    EXPECT_EQ(field.Text(), L"c");
}

TEST(Inserts, AreFilledByNumberWhateverTheFormatSaysTheyAre) {
    const struct {
        std::wstring_view format, text;
    } cases[] = {
        {L"%2 %1 %2!d!", L"-42 50%1 -42"},
        {L"%1!d! %2!s!", L"50%1 -42"},
        {L"[%3!s!%99]", L"[]"},
        {L"Kind %3!d! is unknown", L"Kind is unknown"},
        {L"%2!05d!|%1!-4.2s!|%2!5d!|%2!X!", L"-0042|50  |  -42|FFFFFFD6"},
        {L"100%% [%%MIN%%]%n%t%!%0 unseen", L"100% [%MIN%]\r\n\t!"},
        {L"%1! 5%", L"50%1! 5%"},
    };
    // Inserted text is not scanned again, so the %1 within 50%1 stays. The value's own type
    // decides, not the format's: -42 prints under !s! too, and under !X! as its 32 bits, FFFFFFD6.
    // A number without an insert gives nothing, and a ! that is never closed is plain text.
    for (const auto& row : cases) EXPECT_EQ(FillInserts(row.format, {L"50%1", -42}), row.text);
}

TEST(Placeholders, AreFilledInBothSpellings) {
    const auto mask = L"[%SERIE%]/[%SERIES%]: [%VALUE%] ([%%%]) [%X%]";
    // The brackets go with a placeholder that is filled, even by an empty text; one that is not in
    // the list keeps them.
    EXPECT_EQ(FillPlaceholders(
                  mask, {{placeholder::kSeries, L"S"}, {placeholder::kValue, L""}, {placeholder::kPercent, L"5%"}}),
              L"S/S:  (5%) [%X%]");
    EXPECT_TRUE(HasPlaceholder(mask, placeholder::kValue));
    EXPECT_FALSE(HasPlaceholder(mask, placeholder::kY));
}

TEST(NumberText, RoundsOnlyExactTiesAwayFromZero) {
    const struct {
        double value;
        int32_t decimals;
        std::wstring_view fixed, exponent;
    } cases[] = {
        {2.5, 0, L"3", L"3E+00"},
        {-0.125, 2, L"-0,13", L"-1,25E-01"},
        {0.125, 1, L"0,1", L"1,3E-01"},
        {1.005, 2, L"1,00", L"1,00E+00"},  // the double lies below the tie
        {99.96875, 1, L"100,0", L"1,0E+02"},
        {0, 2, L"0,00", L"0,00E+00"},
        {-1e-300, 1, L"-0,0", L"-1,0E-300"},
        {-INFINITY, 2, L"-inf", L"-inf"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(FixedText(row.value, row.decimals, L','), row.fixed);
        // A tie depends on the form: 0.125 with one decimal is below it as 0,1, but 1,25E-01 is
        // one and becomes 1,3E-01. For 99.96875 the carry also raises the exponent, from 1 to 2.
        EXPECT_EQ(ExponentText(row.value, row.decimals, L','), row.exponent);
    }
    // 1.7e308 has 309 digits before its point, and the decimals asked for are cut to kMaxDecimals.
    EXPECT_EQ(FixedText(1.7e308, INT32_MAX).size(), 309u + 1 + kMaxDecimals);
    EXPECT_EQ(IntegerText(INT64_MIN), L"-9223372036854775808");
    EXPECT_EQ(IntegerText(-7, 3), L"-007");
}

TEST(NumberText, PowersOfTenAreTheNearestDoubles) {
    EXPECT_EQ(PowerOfTen(-307), 1e-307);
    EXPECT_EQ(PowerOfTen(-5), 1e-5);
    // 10 to the 23rd has no exact double, so a product of rounded powers could miss the nearest
    // one.
    EXPECT_EQ(PowerOfTen(23), 1e23);
    EXPECT_EQ(PowerOfTen(308), 1e308);
    EXPECT_EQ(PowerOfTen(INT32_MIN), 0);
    EXPECT_EQ(PowerOfTen(309), INFINITY);
}

TEST(NumberText, ReadsTheNumberAtTheStart) {
    const struct {
        std::wstring_view text;
        double value;
        size_t length;
    } cases[] = {
        {L"  -2d2", -200, 6}, {L"+1.5D3x", 1500, 6}, {L".5", 0.5, 2},           {L"1,5", 1, 1},
        {L"12 days", 12, 2},  {L"3e", 3, 1},         {L"0x10", 0, 0},           {L"inf", 0, 0},
        {L"--1", 0, 0},       {L"", 0, 0},           {L"-1e999", -INFINITY, 6}, {L"1e-999", 0, 6},
    };
    for (const auto& row : cases) {
        // Preset to a wrong length, so that a call that leaves it alone fails.
        size_t length = 99;
        // The length counts leading blanks and tells a 0 that was read from no number: 1e-999
        // gives 6, inf gives 0.
        EXPECT_EQ(dWcsToDouble(row.text, &length), row.value);
        EXPECT_EQ(length, row.length);
    }
    EXPECT_EQ(ParseInteger(L" -12.9"), -12);
    EXPECT_EQ(ParseInteger(L"99999999999999999999999"), INT32_MAX);
}

TEST(CodePages, ConvertToUtf16) {
    const struct {
        uint32_t charset;
        std::string_view bytes;
        std::wstring_view text;
    } cases[] = {
        {0, "\x80\x81\x9F\xFF", L"\u20AC\x81\u0178\u00FF"},
        {204, "\xC0", L"\u0410"},
        {65001, "\xC3\xA9", L"é"},
        {10, "A\0B"sv, L"A"},
        {1201, "\0A"sv, L"A"},
        {12000, "\0\xF6\x01\0\xFF\xFF\0\0"sv, L"\xD83D\xDE00\xFFFF"},
        {12001, "\0\x11\0\0"sv, L"\uFFFD"},
    };
    // A\0B ends at its null, while the bytes 00 41 in page 1201 are one A. Page 12000 reads 00 F6
    // 01 00 as 1F600, which takes two UTF-16 units; 110000 lies past the last code point and
    // becomes FFFD.
    for (const auto& row : cases) EXPECT_EQ(MultiByteToWide(row.bytes, nCharsetToCodePage(row.charset)), row.text);
    EXPECT_EQ(nCharsetToCodePage(3), 0u);
    EXPECT_EQ(MultiByteToWide("text", 54321), L"");
}

TEST(CodePages, WesternAgreesWithWindowsBothWays) {
    for (int code = 1; code < 256; ++code) {
        const auto byte = static_cast<char>(code);
        const wchar_t unit = nCp1252ToWide(byte);
        // Code page 1252 has no character for these five bytes: WideToMultiByte still gives the
        // byte back, but nWideToCp1252 answers none.
        const bool unassigned = "\x81\x8D\x8F\x90\x9D"sv.find(byte) != std::string_view::npos;
        EXPECT_EQ(WideToMultiByte({&unit, 1}, code_page::kWestern), std::string(1, byte)) << code;
        EXPECT_EQ(nWideToCp1252(unit), unassigned ? std::nullopt : std::optional(byte)) << code;
    }
    EXPECT_FALSE(bIsCp1252Text(L"a\u0410"));
}

using LocaleTextTest = EngineTest;

TEST_F(LocaleTextTest, FoldsCaseAndAccentsWithAndWithoutTheHostsServices) {
    for (const int32_t version : {5, 4, 0}) {
        SCOPED_TRACE(version);
        Rebind({.localeVersion = version});
        EXPECT_TRUE(bEqualsNoCase(L"Été", L"eTE"));
        EXPECT_LT(nCompareNoCase(L"a", L"B"), 0);
        EXPECT_GT(nCompareNoCase(L"a", {}), 0);
        // Three letters count, folded: both texts hash as ete.
        EXPECT_EQ(nHashStringNoCase3(L"Étés"), nHashStringNoCase3(L"eternel"));
        EXPECT_NE(nHashStringNoCase3(L"eta"), nHashStringNoCase3(L"ete"));
        EXPECT_EQ(MapChar(locale_services::kLowerCase | kMapInCharacterLocale, L'É'), L'é');

        std::wstring month = L"août";
        vMapCharsInPlace(month);
        EXPECT_EQ(month, L"AOÛT");

        EXPECT_EQ(nCompareWithOverflowText(L" +++++ "), 0);
        EXPECT_LT(nCompareWithOverflowText(L"++++"), 0);
        EXPECT_GT(nCompareWithOverflowText(L"+++", 2), 0);
        EXPECT_NE(nCompareWithOverflowText(L"++1++"), 0);
    }
}

}  // namespace
}  // namespace qelmar
