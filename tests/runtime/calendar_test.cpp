/*
 * Checks date and time arithmetic, its text forms and a fixed-point currency against worked
 * values. Dates are turned into day numbers and back, stepped by unit and moved by milliseconds,
 * with a time of day held as milliseconds since midnight. Most cases are tables whose rows pair an
 * input with its expected result, and many rows sit on a limit: the calendar reform, the first and
 * last year, an empty date or the ends of a 64-bit integer. Results are often compared as text, so
 * those checks also lean on the text functions tested further down.
 */
#include "runtime/values/calendar.h"

#include <cmath>

#include "runtime/values/currency.h"
#include "runtime/values/date_text.h"
#include "tests/support/engine_test.h"

namespace qelmar {
namespace {

// Gives milliseconds since midnight: At(12, 30) is 45'000'000.
constexpr uint32_t At(int hours, int minutes = 0) { return hours * kMsPerHour + minutes * kMsPerMinute; }

// Day 1 is 1 January 1800. 4 and 15 October 1582 get neighbouring numbers, -79'336 and -79'335,
// because the ten dates between them do not exist. Impossible dates, the year 10'000 and the empty
// date have no number.
TEST(DayNumber, CrossesTheCalendarReform) {
    const struct {
        CXDate date;
        std::optional<int32_t> number;
    } cases[] = {
        {{1, 1, 1800}, 1},           {{1, 1, 1970}, 62'092},
        {{31, 12, 9999}, 2'994'988}, {{15, 10, 1582}, -79'335},
        {{1, 1, 1}, -657'072},       {{4, 10, 1582}, -79'336},
        {{29, 2, 1900}, {}},         {{1, 13, 2000}, {}},
        {{1, 1, 10'000}, {}},        {{}, {}},
    };
    for (const auto& [date, number] : cases) EXPECT_EQ(bDateToDayNumber(date), number) << vDateToText(date);
    // Before the reform each fourth year is a leap year, so 1500 has a 29 February while 1900
    // above has none.
    EXPECT_TRUE(bDateToDayNumber({29, 2, 1500}));
    // Weekdays count from Monday as 1: 1 January 1800 was a Wednesday, and 4 October 1582 a
    // Thursday.
    EXPECT_EQ(DayOfWeek(1), 3);
    EXPECT_EQ(DayOfWeek(-79'336), 4);
}

TEST(DayNumber, IsTheInverseOfEveryDate) {
    // The number of 1 January of year 1; it rises by one for each date that exists.
    int32_t number = -657'072;
    for (uint16_t year = 1; year <= 9999; ++year) {
        for (uint8_t month = 1; month <= 12; ++month) {
            for (uint8_t day = 1; day <= nDaysInMonth(month, year); ++day, ++number) {
                // Jumps over 5 to 14 October 1582 without touching the number, so the 15th takes
                // the number right after the 4th.
                if (year == 1582 && month == 10 && day == 5) day = 15;
                const CXDate date = {day, month, year};
                // FAIL leaves the test at the first mismatch, since one slip would otherwise be
                // reported for each later date too.
                if (bDateToDayNumber(date) != number || bDayNumberToDate(number) != date) FAIL() << vDateToText(date);
            }
        }
    }
    // The number is now 2'994'989, one past 31 December 9999. It still converts to a date,
    // although that date has no number in the other direction; the next number is refused.
    EXPECT_EQ(bDayNumberToDate(number), (CXDate{1, 1, 10'000}));
    EXPECT_FALSE(bDayNumberToDate(number + 1));
    EXPECT_FALSE(bDayNumberToDate(-657'073));
}

// A step that lands on a shorter month lowers the day to its last: 31 March set to February 2019
// gives the 28th. Month 13 changes nothing, month 99 puts no limit on the day, and the year stops
// at 10'000.
TEST(Calendar, StepsKeepTheDayWithinItsMonth) {
    const struct {
        CXDate before;
        void (*step)(CXDate&);
        CXDate after;
    } cases[] = {
        {{31, 3, 2019}, [](CXDate& date) { vSetMonth(date, 2); }, {28, 2, 2019}},
        {{31, 3, 2019}, [](CXDate& date) { vSetMonth(date, 13); }, {31, 3, 2019}},
        {{1, 4, 2019}, [](CXDate& date) { vSetDay(date, 31); }, {30, 4, 2019}},
        {{1, 99, 2019}, [](CXDate& date) { vSetDay(date, 31); }, {31, 99, 2019}},
        {{31, 1, 2020}, vNextMonth, {29, 2, 2020}},
        {{15, 12, 2020}, vNextMonth, {15, 1, 2021}},
        {{29, 2, 2016}, vSetReferenceYear, {28, 2, 2017}},
        {{31, 99, 9999}, vNextYear, {31, 99, 10'000}},
        {{1, 1, 10'000}, vNextYear, {1, 1, 10'000}},
    };
    // Copies each row, because the step changes its date in place.
    for (auto [date, step, after] : cases) {
        step(date);
        EXPECT_EQ(vDateToText(date), vDateToText(after));
        EXPECT_EQ(date.year, after.year);
    }
}

// A sum past midnight carries into the date: 23:00 plus two hours is 01:00 the next day. With an
// empty date only the time wraps, and the call succeeds. When the date cannot follow, the call
// fails and the date stays, yet the time may have moved, as the row with 2^32 days and one hour
// shows.
TEST(Calendar, AddsMillisecondsOrSaysThatItCannot) {
    const struct {
        CXDateTime before;
        int64_t added;
        bool succeeds;
        CXDateTime after;
    } cases[] = {
        {{{31, 12, 2020}, At(23)}, At(2), true, {{1, 1, 2021}, At(1)}},
        {{{1, 3, 2020}, At(0, 30)}, -25 * kMsPerHour, true, {{28, 2, 2020}, At(23, 30)}},
        {{{}, At(23)}, At(2), true, {{}, At(1)}},
        {{{1, 1, 2000}, 0}, (kMsPerDay << 32) + At(1), false, {{1, 1, 2000}, At(1)}},
        {{{1, 1, 1}, 0}, -kMsPerDay, false, {{1, 1, 1}, 0}},
    };
    for (auto [moment, added, succeeds, after] : cases) {
        EXPECT_EQ(bAddMilliseconds(moment, added), succeeds);
        EXPECT_EQ(DateTimeToText(moment), DateTimeToText(after));
    }
}

TEST(Calendar, SubtractsMomentsAndClearsOneUnit) {
    EXPECT_EQ(nDifference({{2, 1, 2000}, 0}, {{1, 1, 2000}, kMsPerDay - 1}), 1);
    // An empty date makes this difference fail, whereas nDifferenceEx counts it as day 0: from
    // 06:00 on day 0 to midnight of day 1 is 18 hours.
    EXPECT_FALSE(nDifference({{2, 1, 2000}, 0}, {}));
    EXPECT_EQ(nDifferenceEx({{1, 1, 1800}, 0}, {{}, At(6)}), At(18));

    const std::pair<void (*)(CXDateTime&), std::wstring> cases[] = {{bClearHours, L"000509007"},
                                                                    {bClearMinutes, L"130009007"},
                                                                    {bClearSeconds, L"130500007"},
                                                                    {bClearMilliseconds, L"130509000"}};
    for (const auto& [clear, left] : cases) {
        CXDateTime moment = {{}, nParseTimeHHMMSS(L"130509007")};
        clear(moment);
        EXPECT_EQ(vTimeToText(moment.milliseconds), left);
    }
}

using DateText = EngineTest;

TEST_F(DateText, ReadsAndWritesDatesAndTimes) {
    EXPECT_EQ(vDateToText({7, 3, 987}), L"09870307");
    // Each part is limited to what its digits can show, not to a valid time: 500 minutes become
    // 99, -1 becomes 00 and 1500 becomes 999.
    EXPECT_EQ(vTimeToText(13, 500, -1, 1500), L"139900999");
    // The year fills the upper 16 bits, then month and day take a byte each: 0x07E8 is 2024, 0x02
    // February and 0x1D the 29th.
    EXPECT_EQ(nParseDateYYYYMMDD(L"20240229").Packed(), 0x07E8021Du);
    // A lone last digit does not make a day; the day stays 0 while year and month are kept.
    EXPECT_EQ(nParseDateYYYYMMDD(L"2024022"), (CXDate{0, 2, 2024}));
    // Digits after the seconds are a decimal fraction, so "5" means 500 ms and "05" means 50 ms.
    EXPECT_EQ(nParseTimeHHMMSS(L"1230455"), At(12, 30) + 45'500);
    EXPECT_EQ(nParseTimeHHMMSS(L"12304505"), At(12, 30) + 45'050);
}

// The last nine digits are hours, minutes, seconds and milliseconds, and what stands before them
// is days. The smallest integer is a case of its own, as its magnitude has no positive counterpart
// in 64 bits.
TEST_F(DateText, CarriesEveryDuration) {
    const std::pair<int64_t, std::wstring> cases[] = {
        {0, L"0000000000"},
        {-1, L"-0000000001"},
        {At(1, 30), L"0013000000"},
        {-(kMsPerDay + At(1, 1) + 1001), L"-1010101001"},
        {INT64_MIN, L"-106751991167071255808"},
    };
    for (const auto& [duration, text] : cases) {
        EXPECT_EQ(vDurationToText(duration), text);
        EXPECT_EQ(nDurationFromText(text), duration);
    }
    // A full-width minus sign counts as a sign; nine digits are too few, and a positive 2^63 does
    // not fit.
    EXPECT_EQ(nDurationFromText(L"\uFF0D1000000000"), -kMsPerDay);
    EXPECT_FALSE(nDurationFromText(L"123456789"));
    EXPECT_FALSE(nDurationFromText(L"106751991167071255808"));
}

TEST_F(DateText, ReadsADurationByItsMaskFromTheRight) {
    EXPECT_EQ(vDurationFromMaskedText(L"-12 03:04:05.6", L"+J HH:MM:SS.L"), -(12 * kMsPerDay + At(3, 4) + 5600));
    // Matching from the right gives "30" to the minutes, not to the days the mask begins with.
    EXPECT_EQ(vDurationFromMaskedText(L"30", L"+J HH:MM"), At(0, 30));
    // Too many days end at the largest duration instead of wrapping.
    EXPECT_EQ(vDurationFromMaskedText(L"9999999999999999999", L"J"), INT64_MAX);
}

// Decimals past the sixth are cut, not rounded: 12.3456789 becomes 12.345678. Reading stops at a
// foreign character, and an empty text is 0. The largest value is 2^79 - 1 millionths.
TEST(Currency, KeepsSixDecimalsExactly) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"12.3456789", L"12.345678"},
        {L" -0.5", L"-0.5"},
        {L"\uFF0D5", L"-5"},
        {L"100", L"100"},
        {L"", L"0"},
        {L"-.000123x", L"-0.000123"},
        {L"604462909807314587.353087", L"604462909807314587.353087"},
    };
    for (const auto& [read, written] : cases) EXPECT_EQ(pszCurrencyToText(pCurrencyFromText(read).value()), written);
    // Amounts are millionths in two's complement over five 16-bit words, lowest first: -1 sets all
    // bits, and 0.1 is 100'000 = 1 * 65'536 + 34'464.
    EXPECT_EQ(pCurrencyFromText(L"-0.000001"), (CXCurrency{{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}}));
    EXPECT_EQ(bCurrencyFromDouble(0.1), (CXCurrency{{100'000 % 0x10000, 1}}));
    EXPECT_EQ(dCurrencyToDouble(bCurrencyFromDouble(-2.5).value()), -2.5);
}

TEST(Currency, RefusesWhatDoesNotFit) {
    // One millionth more than the largest amount.
    EXPECT_FALSE(pCurrencyFromText(L"604462909807314587.353088"));
    for (double value : {1e18, -1e300, HUGE_VAL, std::nan("")}) EXPECT_FALSE(bCurrencyFromDouble(value)) << value;
}

}  // namespace
}  // namespace qelmar
