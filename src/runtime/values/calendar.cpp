/*
 * Converts dates to running day numbers and back, and builds date and time arithmetic on them.
 * Dates before 15 October 1582 follow the Julian calendar, later ones the Gregorian. CountDays
 * defines the numbering, and bDayNumberToDate inverts it by estimating a date and correcting it
 * with CountDays, so a change to one affects the other. The functions that set or advance a year
 * or month pull the day back to the month's end. Times are milliseconds within a day, and whole
 * days carry over into the date.
 */
#include "runtime/values/calendar.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "runtime/numeric.h"

namespace qelmar {
namespace {

constexpr int32_t kMonths = 12;
constexpr int32_t kLongestMonth = 31;
constexpr int32_t kLastYear = 9999;
constexpr int32_t kReferenceYear = 2017;
constexpr int32_t kReformYear = 1582;

constexpr int64_t kFirstDay = -657'072;  // 1 January 1
constexpr int64_t kLastDay = 2'994'989;  // 1 January 10000

// The thirteenth entry lets December's length be a difference too: 365 - 334 = 31.
constexpr int32_t kDaysBeforeMonth[kMonths + 1] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

bool IsMonth(int32_t month) { return month >= 1 && month <= kMonths; }

// The month must be 1 to 12, since it indexes the table unchecked; callers test the date first or
// pass a known month.
int64_t CountDays(int32_t day, int32_t month, int32_t year) {
    const int64_t pastYears = int64_t{year} - 1;
    const int64_t dayOfYear = kDaysBeforeMonth[month - 1] + (month > 2 && bIsLeapYear(year)) + day;
    const int64_t julian = kFirstDay - 1 + 365 * pastYears + pastYears / 4 + dayOfYear;
    if (std::tuple(year, month, day) < std::tuple(kReformYear, 10, 15)) return julian;
    // Drops the leap days that the Gregorian rule omits. For 1582 this is -15 + 3 + 2 = -10, so 15
    // October gets -79335, right after 4 October with -79336.
    return julian - pastYears / 100 + pastYears / 400 + 2;
}

bool DayExists(int32_t day, int32_t month, int32_t year) { return day >= 1 && day <= nDaysInMonth(month, year); }

void ClampDay(CXDate& date) { date.day = static_cast<uint8_t>(nClampDayToMonth(date.day, date.month, date.year)); }

// Removes the whole `unit`s that the time of day holds within `nextUnit`.
void ClearComponent(CXDateTime& moment, int64_t unit, int64_t nextUnit) {
    // Clearing the minutes of 12:34:56 takes off 34 whole minutes and leaves 12:00:56.
    moment.milliseconds -= static_cast<uint32_t>(moment.milliseconds % nextUnit / unit * unit);
}

int64_t SinceDayZero(CXDateTime moment) {
    // A date that does not exist counts as day 0, so only its time of day matters.
    return bDateToDayNumber(moment.date, Validate::No).value_or(0) * kMsPerDay + moment.milliseconds;
}

}  // namespace

bool bIsLeapYear(int32_t year) { return year % 4 == 0 && (year <= kReformYear || year % 100 != 0 || year % 400 == 0); }

int32_t nDaysInMonth(int32_t month, int32_t year) {
    if (!IsMonth(month)) return 0;
    return kDaysBeforeMonth[month] - kDaysBeforeMonth[month - 1] + (month == 2 && bIsLeapYear(year));
}

int32_t nClampDayToMonth(int32_t day, int32_t month, int32_t year) {
    return year == 0 || !IsMonth(month) ? day : std::min(day, nDaysInMonth(month, year));
}

std::optional<int32_t> bDateToDayNumber(CXDate date, Validate validate) {
    if (validate == Validate::Yes && (date.year < 1 || date.year > kLastYear)) return {};
    // This holds without validation too, and keeps a bad month away from the table in CountDays.
    if (!DayExists(date.day, date.month, date.year)) return {};
    return Saturate(CountDays(date.day, date.month, date.year));
}

std::optional<int32_t> bDayNumberOfDate(int32_t day, int32_t month, int32_t year) {
    if (year < 1 || !DayExists(day, month, year)) return {};
    return Saturate(CountDays(day, month, year));
}

std::optional<CXDate> bDayNumberToDate(int64_t dayNumber) {
    if (dayNumber < kFirstDay || dayNumber > kLastDay) return {};

    // No year has fewer than 365 days but that of the reform, which the leap days before it more than make up for.
    auto year = static_cast<int32_t>((dayNumber - kFirstDay) / 365 + 1);
    while (CountDays(1, 1, year) > dayNumber) --year;
    // Stops at January at the latest, because the year found above begins on or before this day.
    int32_t month = kMonths;
    while (CountDays(1, month, year) > dayNumber) --month;

    // Counted back from the month's end when the reform took ten days out of its middle.
    const int32_t last = nDaysInMonth(month, year);
    const bool afterGap = year == kReformYear && month == 10 && dayNumber >= CountDays(15, month, year);
    const int32_t anchor = afterGap ? last : 1;
    // For -79335, counting from 1 October would give day 5; counting back from the 31st gives 31 -
    // 16 = 15.
    const int64_t day = anchor + dayNumber - CountDays(anchor, month, year);
    return CXDate{static_cast<uint8_t>(day), static_cast<uint8_t>(month), static_cast<uint16_t>(year)};
}

// Day 0, 31 December 1799, was a Tuesday, hence the 2 with Sunday as 0. The added 7 keeps days
// before it from giving a negative result.
int32_t DayOfWeek(int32_t dayNumber) { return (dayNumber % 7 + 7 + 2) % 7; }

void vSetReferenceYear(CXDate& date) {
    // Not a leap year, so 29 February becomes the 28th.
    date.year = kReferenceYear;
    ClampDay(date);
}

void vNextYear(CXDate& date) {
    if (date.year < 1 || date.year > kLastYear) return;
    ++date.year;
    ClampDay(date);
}

void vSetMonth(CXDate& date, int32_t month) {
    if (!IsMonth(month)) return;
    date.month = static_cast<uint8_t>(month);
    ClampDay(date);
}

void vNextMonth(CXDate& date) {
    if (!IsMonth(date.month)) return;
    if (date.month == kMonths) vNextYear(date);
    // December wraps to 1, after vNextYear has moved the year. 31 January becomes the last day of
    // February.
    vSetMonth(date, date.month % kMonths + 1);
}

void vSetDay(CXDate& date, int32_t day) {
    if (day < 1 || day > kLongestMonth) return;
    date.day = static_cast<uint8_t>(day);
    ClampDay(date);
}

bool bAddDays(CXDate& date, int64_t days) {
    if (date.IsEmpty()) return true;
    const auto start = bDateToDayNumber(date);
    // The sum is taken in 64 bits, so it cannot overflow before the range check. On failure the
    // date stays as it was.
    const auto moved = start ? bDayNumberToDate(int64_t{*start} + Saturate(days)) : std::nullopt;
    date = moved.value_or(date);
    return moved.has_value();
}

bool bAddMilliseconds(CXDateTime& moment, int64_t milliseconds) {
    // One day is lent so that the sum is never negative.
    const int64_t time = kMsPerDay + moment.milliseconds + milliseconds % kMsPerDay;
    // Takes the lent day back. Adding -1 to midnight gives a time of 86,399,999 and -1 day.
    const int64_t days = milliseconds / kMsPerDay + time / kMsPerDay - 1;
    moment.milliseconds = static_cast<uint32_t>(time % kMsPerDay);
    // Without a change of day the date is not looked at, so even one that does not exist gives
    // true.
    return days == 0 || bAddDays(moment.date, days);
}

void bClearHours(CXDateTime& moment) { moment.milliseconds %= kMsPerHour; }
void bClearMinutes(CXDateTime& moment) { ClearComponent(moment, kMsPerMinute, kMsPerHour); }
void bClearSeconds(CXDateTime& moment) { ClearComponent(moment, kMsPerSecond, kMsPerMinute); }
void bClearMilliseconds(CXDateTime& moment) { ClearComponent(moment, 1, kMsPerSecond); }

std::optional<int64_t> nDifference(CXDateTime a, CXDateTime b) {
    if (!bDateToDayNumber(a.date) || !bDateToDayNumber(b.date)) return {};
    return nDifferenceEx(a, b);
}

int64_t nDifferenceEx(CXDateTime a, CXDateTime b) { return SinceDayZero(a) - SinceDayZero(b); }

DurationParts SplitDuration(int64_t milliseconds) {
    const auto time = static_cast<int32_t>(std::abs(milliseconds % kMsPerDay));
    // The sign is dropped after dividing, since the lowest int64_t has no positive counterpart.
    // Both 90,061,001 and its negative give 1 day, 1 hour, 1 minute, 1 second and 1 millisecond.
    return {.days = std::abs(milliseconds / kMsPerDay),
            .hours = time / kMsPerHour,
            .minutes = static_cast<int32_t>(time % kMsPerHour / kMsPerMinute),
            .seconds = static_cast<int32_t>(time % kMsPerMinute / kMsPerSecond),
            .milliseconds = static_cast<int32_t>(time % kMsPerSecond)};
}

}  // namespace qelmar
