// Calendar arithmetic: Julian up to 4 October 1582, Gregorian from the next day, 15 October.
// Day 1 is 1 January 1800. Dates compare with the usual operators.
#pragma once

#include <cstdint>
#include <optional>

#include "qelmar/dates.h"

namespace qelmar {

bool bIsLeapYear(int32_t year);
int32_t nDaysInMonth(int32_t month, int32_t year);  // 0 for a month that does not exist

// Unchanged when the year is 0 or the month does not exist.
int32_t nClampDayToMonth(int32_t day, int32_t month, int32_t year);

// With validation the year must be 1 to 9999. The day and the month must exist either way.
enum class Validate : bool { No, Yes };
std::optional<int32_t> bDateToDayNumber(CXDate date, Validate validate = Validate::Yes);
std::optional<int32_t> bDayNumberOfDate(int32_t day, int32_t month, int32_t year);  // any year from 1

// From 1 January 1 to 1 January 10000.
std::optional<CXDate> bDayNumberToDate(int64_t dayNumber);

// 0 is Sunday.
int32_t DayOfWeek(int32_t dayNumber);

// These keep the day within the month, and ignore a month or a day that does not exist.
void vSetReferenceYear(CXDate& date);
void vNextYear(CXDate& date);
void vSetMonth(CXDate& date, int32_t month);
void vNextMonth(CXDate& date);
void vSetDay(CXDate& date, int32_t day);

// False, and no change, for an invalid date or a result out of range. An empty date stays empty.
bool bAddDays(CXDate& date, int64_t days);

// A time of day alone wraps around midnight. When the date cannot follow (false), the time has still moved.
bool bAddMilliseconds(CXDateTime& moment, int64_t milliseconds);

// Each removes that one component of the time of day.
void bClearHours(CXDateTime& moment);
void bClearMinutes(CXDateTime& moment);
void bClearSeconds(CXDateTime& moment);
void bClearMilliseconds(CXDateTime& moment);

// a - b in milliseconds. The first fails on an invalid date; the second takes such a date as day 0.
std::optional<int64_t> nDifference(CXDateTime a, CXDateTime b);
int64_t nDifferenceEx(CXDateTime a, CXDateTime b);

// The magnitude of a duration or a time of day, unit by unit.
struct DurationParts {
    int64_t days = 0;
    int64_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    int32_t milliseconds = 0;
};
DurationParts SplitDuration(int64_t milliseconds);

}  // namespace qelmar
