// The fixed forms in which dates, times and durations travel as text. The readers validate nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "qelmar/dates.h"

namespace qelmar {

inline constexpr size_t kDateDigits = 8;
inline constexpr size_t kTimeDigits = 9;

std::wstring vDateToText(CXDate date);                                                         // YYYYMMDD
std::wstring vTimeToText(int32_t hour, int32_t minute, int32_t second, int32_t milliseconds);  // HHMMSSCCC
std::wstring vTimeToText(uint32_t millisecondsOfDay);
std::wstring DateTimeToText(CXDateTime moment);  // YYYYMMDDHHMMSSCCC
std::wstring vDurationToText(int64_t duration);  // a sign when negative, the days, HHMMSSCCC

CXDate nParseDateYYYYMMDD(std::wstring_view text);
uint32_t nParseTimeHHMMSS(std::wstring_view text);  // with up to three digits of fraction; milliseconds of the day

// Nothing for a text that is too short or a duration that does not fit.
std::optional<int64_t> nDurationFromText(std::wstring_view text);

// Reads a text laid out by a mask such as "+J HH:MM:SS.LLL", from the right. Saturates.
int64_t vDurationFromMaskedText(std::wstring_view text, std::wstring_view mask);

// A field that the text cuts short is 0, or with `Scale::Yes` is read as if the missing digits were zeros.
enum class Scale : bool { No, Yes };
int32_t nParseDigitField(std::wstring_view text, size_t position, size_t length, Scale scale = Scale::No);

}  // namespace qelmar
