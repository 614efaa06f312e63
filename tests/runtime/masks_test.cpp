#include <map>
#include <random>

#include "devhost/format_object.h"
#include "devhost/value.h"
#include "runtime/masks/date_mask.h"
#include "runtime/masks/duration_mask.h"
#include "runtime/masks/number_mask.h"
#include "runtime/masks/regional_settings.h"
#include "runtime/text/code_pages.h"
#include "runtime/values/dynamic_value.h"
#include "tests/support/engine_test.h"

namespace qelmar {
namespace {

using Kind = CDateMask::Kind;
using Profile = std::map<std::wstring, std::wstring>;

struct Case {
    std::wstring mask;
    std::wstring value;
    std::wstring shown;
};

// Starts from a profile without any key: a decimal comma, a space between groups, euros.
class Masks : public EngineTest {
protected:
    Masks() { SetProfile({}); }
    ~Masks() override { SetProfileReader(nullptr); }

    static void SetProfile(Profile keys) {
        profile = std::move(keys);
        SetProfileReader([](const wchar_t* key, const wchar_t* fallback) {
            return profile.contains(key) ? profile[key] : std::wstring(fallback);
        });
    }

    template <class Mask, class... Args>
    static void Check(std::initializer_list<Case> cases, IFormatObject* context = nullptr, Args... args) {
        for (const auto& [text, value, shown] : cases) {
            Mask mask(text, args...);
            if (context) mask.AttachContext(context, code_page::kWestern);
            EXPECT_EQ(mask.Format(value), shown) << text << " with " << value;
        }
    }

    static inline Profile profile;
    HostRef<devhost::FormatObject> format = MakeCounted<devhost::FormatObject>();
};

TEST_F(Masks, RegionalSettingsAreReadOnceUnlessEmpty) {
    SetProfile({{L"sCurrency", L"a symbol that is far too long"}, {L"sDecimal", L""}});
    EXPECT_EQ(vLoadRegionalValues().decimalSeparator, L'\0');
    profile = {{L"sCurrency", L"£"}, {L"sDecimal", L".x"}};
    EXPECT_EQ(vLoadRegionalValues().decimalSeparator, L'.');
    EXPECT_EQ(vLoadRegionalValues().currencySymbol, L"a symbol that i");
}

TEST_F(Masks, NumbersFillTheirPositions) {
    Check<CNumMask>({
        {L"9 999,99", L"1234.5", L"1 234,50"},
        {L"9 999,99", L"+12.567", L"12,56"},
        {L"0 000", L"12", L"0 012"},
        {L"9,00", L"5", L"5"},
        {L"9,00", L"5.5", L"5,5"},
        {L"9,99", L"5", L"5,00"},
        {L"9,99", L"", L"0,00"},
        // Runs of positions: the spare ones, then the digits, then those past the number's last digit.
        {L"00000", L"12", L"00012"},
        {L"99999", L"-12", L"-12"},
        {L"9,999", L"1.5", L"1,500"},
        {L"9,000", L"1.5", L"1,5"},
        {L"9,099", L"1", L"1"},
        {L"-999999", L"-1234", L"-1234"},
        {L"999 $ $$ -- %%", L"7", L"7 € $ - %"},
        {L"99,99 %", L"0.256", L"25,60 %"},
        {L"9,9%", L"-0.005", L"-0,5%"},
        {L"", L"1.5", L"1.5"},
        {L"Bitcoin$", L"150000000", L"1,50 000 000 \u20BF"},
        {L"Exposant", L"-1250", L"-1,25E+03"},
        {L"Exposant", L"0.001", L"1E-03"},
        {L"DiskSize", L"1", L"1 byte"},
        {L"DiskSize", L"1023", L"1023 bytes"},
        {L"DiskSize", L"1536", L"1,50 KB"},
        {L"DiskSize", L"2305843009213693952", L"2048,00 PB"},
    });
    SetProfile({{L"sThousand", L"."}});
    Check<CNumMask>({{L"9 999,99", L"1234.5", L"1.234,50"}});
}

TEST_F(Masks, TheSignPicksTheSection) {
    Check<CNumMask>({
        {L"999", L"-12", L"-12"},
        {L"999 -", L"-12", L"12 -"},
        {L"999 -", L"12", L"12"},
        {L"(999)", L"12", L"12"},
        {L"+9 999;[red](9 999);zero", L"-12", L"(12)"},
        {L"+9 999;(9 999);zero", L"12", L"+12"},
        {L"+9 999;(9 999);0,0 $", L"0", L"0,0 €"},
        {L"999;", L"-1.5", L"-1.5"},
        // A small negative number that was rounded away.
        {L"999", L"-0", L"0"},
        {L"(9,99)", L"-0.00", L"0,00"},
        {L"999;(999);zero", L"-0", L"zero"},
    });
}

TEST_F(Masks, WhatDoesNotFitShowsAsOverflow) {
    Check<CNumMask>({
        {L"9 999", L"12345", L"++++"},
        {L"999 999", L"1234567", L"+++++"},
        {L"9,99 %", L"0.256", L"+"},
        {L"9", L"+++++", L"+++++"},
        {L"999", L"nan", L"+++++"},
        {L"Exposant", L"-inf", L"+++++"},
        {L"DiskSize", L"inf", L"+++++"},
    });
}

TEST_F(Masks, ANumberMaskDescribesItself) {
    const CNumMask percent(L" 9 999,9 99 %;(9 999,9 %) ");
    EXPECT_EQ(percent.nGetDecimals(), 3);
    EXPECT_TRUE(percent.bIsPercent() && percent.bIsSpecialFormat());
    EXPECT_EQ(percent.GetEditMask(), L"+9 999,9");

    const CNumMask plain(L"+999 \\%");
    EXPECT_EQ(plain.nGetDecimals(), 0);
    EXPECT_FALSE(plain.bIsPercent() || plain.bIsSpecialFormat());
}

TEST_F(Masks, NumberKeywordsFollowTheProfile) {
    EXPECT_EQ(CNumMask(L"MoneySystemMask$").pszGetMask(), L"+99 999 999 999 999 999 $");
    SetProfile({{L"iNegCurr", L"0"}, {L"iCurrency", L"0"}, {L"iCurrDigits", L"2"}, {L"iDigits", L"1"}});
    Check<CNumMask>({
        {L"MoneySystemMask$", L"-1234", L"€(1 234,00)"},
        {L"MoneySystemMask", L"-1234", L"-1 234,00"},
        {L"NumSystemMask", L"1234", L"1 234,0"},
    });
}

TEST_F(Masks, NumbersFollowTheFormatObject) {
    Check<CNumMask>({{L"9 999,9", L"1234.5", L"1 234,5"}}, format);

    format->numberMask = L"9";
    format->numbers.negativeForm = 0;
    format->usesSystemCurrency = false;
    format->diskUnits = L"o;Ko";
    Check<CNumMask>({{L"NumSystemMask", L"-1234.5", L"(1,234.50)"},
                     {L"MoneySystemMask$", L"-1234.5", L"-$1,234.50"},
                     {L"DiskSize", L"1536", L"1.50 Ko"}},
                    format);

    format->currency.negativeForm = 5;
    const IExchangeRate::Symbol symbols[] = {{L"EUR"}, {L"CHF"}};
    CNumMask amounts(L"NumSystemMask");
    amounts.SetCurrencySymbol(IExchangeRate{{}, symbols, 2, 1});
    amounts.AttachContext(format, code_page::kWestern, CurrencyMode::OwnSymbol);
    EXPECT_EQ(amounts.Format(L"5"), L"CHF5.00");
    EXPECT_EQ(amounts.Format(L"-5"), L"-5.00CHF");

    format->rightToLeft = true;
    format->numbers.thousandsSeparator = L" ";
    Check<CNumMask>({{L"9 999", L"1234", L"1\uFFA0234"}}, format);
}

TEST_F(Masks, DatesShowTheirFields) {
    Check<CDateMask>(
        {
            {L"JJ/MM/AAAA", L"20240115", L"15/01/2024"},
            {L"D/M/YY HH", L"20240105", L"5/1/24 HH"},
            {L"JJ/MM/AAAA", L"2024", L"__/__/2024"},
            {L"JJJ J MMM AAAA", L"00000000", L" _ __ ____"},
            {L"AA", L"09870101", L"87"},
            {L"AA", L"00050101", L"05"},
            {L"Jjjj J mmmm", L"20240115", L"Monday 15 january"},
            {L"DDd MMm", L"20240114", L"SUN JAN"},
            {L"Le L|L", L"20240116", L"Le T|T"},
            {L"UseSystemMask", L"20240115", L"15/01/2024"},
        },
        nullptr, Kind::Date);
    Rebind({.language = {language::kFrench, 1}});
    Check<CDateMask>({{L"MMM", L"20240701", L"Juil"}, {L"MMM", L"20240801", L"Aoû"}}, nullptr, Kind::Date);
}

TEST_F(Masks, TimesShowTheirFields) {
    Check<CDateMask>({{L"HH:MM:SS JJ", L"093005", L"09:30:05 JJ"},
                      {L"H:MM AM", L"143000", L"2:30 PM"},
                      {L"H:MM AM", L"000500", L"12:05 AM"},
                      {L"HH:MM:SS", L"0930", L"09:30:00"},
                      {L"HH:MM", L"xx", L"__:__"}},
                     nullptr, Kind::Time);
    EXPECT_EQ(FormatTime(5'678, L"SS.CC SS.CCC"), L"05.67 05.678");
    EXPECT_EQ(FormatDateTime({{15, 1, 2024}, 13 * kMsPerHour + 5 * kMsPerMinute}, L"AAAAMMJJ HH:mm"),
              L"20240115 13:05");
}

TEST_F(Masks, DatesAreReadByTheirValueMask) {
    const Case cases[] = {
        {L"J/M/AA", L"5/11/24", L"2024-11-05"},
        {L"Jjjj J MMMM AAAA", L"Monday 15 January 2024", L"2024-01-15"},
        {L"JJ MMM AAAA", L"15 FEB 2024", L"2024-02-15"},
        {L"JJ MMMM AAAA", L"15 a-name-far-longer-than-any-month 2024", L"2024-__-15"},
        {L"AAAAMMJJ", L"202_0115", L"2020-01-15"},
    };
    for (const auto& [valueMask, value, shown] : cases) {
        EXPECT_EQ(CDateMask(L"AAAA-MM-JJ", Kind::Date, valueMask).Format(value), shown) << value;
    }
    Check<CDateMask>({{L"HH:MM", L"2:30 pm", L"14:30"}, {L"HH:MM", L"12:30 AM", L"00:30"}}, nullptr, Kind::Time,
                     L"H:MM AM");

    CDateMask mask(L"AAAA", Kind::Date);
    mask.SetYearRange(CDynamicValue::Of(devhost::Value::Date(L"19500101")), CDynamicValue());
    EXPECT_EQ(mask.GetYearRange().lowest, 1950);
    EXPECT_EQ(mask.GetYearRange().highest, 2999);
}

TEST_F(Masks, DatesFollowTheFormatObject) {
    format->date = {.mask = L"Jjj J Mmmm", .dayNames = L"ma;di;wo;do;vr;za;zondag", .monthNames = L"januari"};
    format->time = {.afternoon = L"nm", .mask = L"H.MM AM"};
    EXPECT_EQ(FormatDateTime({{14, 1, 2024}, 13 * kMsPerHour}, L"usesystemmask", format), L"Zon 14 Januari 1.00 nm");

    format->usesSystemDate = format->usesSystemTime = format->rightToLeft = true;
    SetProfile({{L"sShortDate", L"yy-MM-dd"}, {L"sTimeFormat", L"h:mm:ss tt"}});
    EXPECT_EQ(DefaultDateMask(format), L"JJ-MM-AA");
    EXPECT_EQ(DefaultTimeMask(format), L"H:MM:SS AM");
    EXPECT_EQ(FormatDate({14, 1, 2024}, L"JJJJ MMM", format), L"Sunday Jan");
}

TEST_F(Masks, DurationsShowTheFieldsThatMatter) {
    Check<CDurationMask>({
        {L"DureeProjetMask", L"1020300000", L"1 j 02 h "},
        {L"UseDatePickerDurationMask", L"30500000", L"03 h 05 m "},
        {L"HH:MM:SS", L"0010203000", L"01:02:03 s"},
        {L"2HH:MM:SS", L"0010203000", L"01:02 m"},
        {L"about HH", L"2010000000", L"49 h"},
        {L"MM:SS", L"0011000000", L"70:00 s"},
        {L"SS", L"1000130000", L"86490 s"},
        {L"CC", L"0000001500", L"150 cs"},
        {L"H:MM", L"-13000000", L"-1:30 m"},
        {L"JJ", L"3000000000", L"3J"},
        {L"S s 00C", L"7", L"7 ms"},
        {L"S\\S\\", L"5000", L"5S"},
        {L"CC", L"999", L"100 cs"},
        {L"SS.CC", L"1999", L"01.99 cs"},
    });
    Check<CDurationMask>({{L"H:MM", L"-1 02:30:00", L"-26:30 m"}}, nullptr, L"D HH:MM:SS");
    Check<CDurationMask>({{L"DureeProjetMask", L"1020300000", L"1 d 02 h "}}, format);
}

// A mask of hundredths alone takes the whole duration into them, which must hold at the ends of the range too.
TEST_F(Masks, HundredthsAloneHoldTheLongestDurations) {
    const CDurationMask hundredths(L"CC");
    EXPECT_EQ(hundredths.nFormatValue(INT64_MAX), L"922337203685477581 cs");
    EXPECT_EQ(hundredths.nFormatValue(INT64_MIN), L"-922337203685477581 cs");
    EXPECT_EQ(hundredths.nFormatValue(-15), L"-02 cs");
}

TEST_F(Masks, NoMaskOrValueIsTooOdd) {
    std::mt19937 random(7);
    const auto randomText = [&](std::wstring_view alphabet) {
        std::wstring text(random() % 24, L' ');
        for (wchar_t& unit : text) unit = alphabet[random() % alphabet.size()];
        return text;
    };
    for (int round = 0; round < 5000; ++round) {
        const std::wstring value = randomText(L"00199-.");
        EXPECT_LE(CNumMask(randomText(L"0099 ,.;+-$%()[]\\")).Format(value).size(), 48u);

        const std::wstring display = randomText(L"AAMMmJJjHSCLP \\:");
        const std::wstring valueMask = randomText(L"AAMMJJHSCL+ ");
        const Kind kind = round % 2 ? Kind::Date : Kind::Time;
        EXPECT_LE(CDateMask(display, kind, valueMask).Format(randomText(L"0199_- PM")).size(), 24u * 6);
        EXPECT_LE(CDurationMask(display, valueMask).Format(value).size(), 24u * 20);
    }
}

}  // namespace
}  // namespace qelmar
