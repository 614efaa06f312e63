/*
 * Writes dates, times and durations as runs of digits and reads them back. Durations are added up
 * in 128 bits and only then held to, or checked against, the 64-bit range. A masked text is
 * consumed from the right together with its mask, which lets the day count have a varying width.
 * Fields of fixed width are read by nParseDigitField, which answers 0 beyond the end of the text.
 */
#include "runtime/values/date_text.h"

#include <algorithm>

#include "runtime/errors/messages.h"
#include "runtime/numeric.h"
#include "runtime/text/number_text.h"
#include "runtime/text/scanning.h"
#include "runtime/values/calendar.h"

namespace qelmar {
namespace {

// INT64_MAX has nineteen digits. Digits of a masked text beyond that many stay in the text for the
// rest of the mask.
constexpr size_t kMaxDayDigits = 19;

// Wide enough for any count of days that a text can hold, in milliseconds.
__extension__ typedef __int128 WideDuration;

// `width` digits; a value that does not fit is held to the nearest that does.
std::wstring Field(int32_t value, int32_t width) {
    // Holding the value keeps each field at its width, so that the fields after it stay at their
    // offsets: with width 2, 123 becomes "99" and -5 becomes "00".
    return IntegerText(std::clamp(value, 0, Truncate(PowerOfTen(width)) - 1), width);
}

// Stops growing once no duration could hold it.
WideDuration DaysToMilliseconds(std::wstring_view digits) {
    WideDuration days = 0;
    // The cap is applied after each digit, so neither the next step nor the product below can
    // overflow 128 bits, however long the text is.
    for (wchar_t digit : digits) days = std::min<WideDuration>(days * 10 + (digit - L'0'), INT64_MAX);
    return days * kMsPerDay;
}

int64_t Saturated(WideDuration duration) {
    return static_cast<int64_t>(std::clamp<WideDuration>(duration, INT64_MIN, INT64_MAX));
}

int64_t TimeDigitsToMilliseconds(std::wstring_view text) {
    // Hours, minutes and seconds count only when both digits are there, while a short fraction is
    // scaled: "1230455" is 12:30:45 and 500 milliseconds, but "12304" is 12:30:00. Ranges are not
    // checked.
    return nParseDigitField(text, 0, 2) * kMsPerHour + nParseDigitField(text, 2, 2) * kMsPerMinute +
           nParseDigitField(text, 4, 2) * kMsPerSecond + nParseDigitField(text, 6, 3, Scale::Yes);
}

// Only the first character of the message counts.
wchar_t UnitLetter(uint32_t messageId, wchar_t fallback) {
    const std::wstring text = MessageText(messageId);
    return text.empty() ? fallback : text.front();
}

// Walks a text and its mask together, from their ends.
class MaskedDurationReader {
public:
    // Both views refer to the caller's characters, which must outlive the reader.
    MaskedDurationReader(std::wstring_view text, std::wstring_view mask) : text_(text), mask_(mask) {}

    int64_t Read() {
        while (!mask_.empty()) {
            // Each turn shortens the mask by at least one character, which is what ends the loop.
            // With the default letters, "-3 04:05" under "+J HH:MM" gives the minutes, drops the
            // colon, gives the hours, drops the blank, then takes 3 days and the minus:
            // -273900000.
            const bool tookTime = TakeTimeFields();
            if (mask_.ends_with(dayLetter_)) {
                TakeDays();
            } else if (mask_.ends_with(L'+')) {
                negative_ |= text_.ends_with(L'-');
                // Only a minus is taken from the text. Where there is none, the mask moves on
                // alone.
                Step(1, text_.ends_with(L'-'));
            } else if (!tookTime) {
                Step(1, 1);
            }
        }
        // days_ stands first, so the whole sum is made in 128 bits.
        const WideDuration total = days_ + hours_ + minutes_ + seconds_ + milliseconds_;
        return Saturated(negative_ ? -total : total);
    }

private:
    void Step(size_t inMask, size_t inText) {
        mask_.remove_suffix(inMask);
        // The mask may be longer than the text, and removing more than a view holds is undefined.
        text_.remove_suffix(std::min(inText, text_.size()));
    }

    bool Take(wchar_t letter, size_t width, int64_t unit, int64_t& field) {
        // A field is taken whole or not at all; on false neither view has moved.
        if (text_.size() < width || !mask_.ends_with(std::wstring(width, letter))) return false;
        field = nParseDigitField(text_, text_.size() - width, width) * unit;
        Step(width, width);
        return true;
    }

    bool TakeTimeFields() {
        const size_t before = mask_.size();
        // The longest run is tried first, and the unit makes up for missing decimals: "5" under a
        // single letter is 500 milliseconds.
        Take(millisecondLetter_, 3, 1, milliseconds_);
        Take(millisecondLetter_, 2, 10, milliseconds_);
        Take(millisecondLetter_, 1, 100, milliseconds_);
        Take(secondLetter_, 2, kMsPerSecond, seconds_);
        Take(minuteLetter_, 2, kMsPerMinute, minutes_);
        Take(hourLetter_, 2, kMsPerHour, hours_);
        return mask_.size() != before;
    }

    void TakeDays() {
        // When the text is all digits, npos + 1 wraps to 0 and the whole text counts. For "-12"
        // the last other character is at 0, which leaves two digits.
        const size_t count = std::min(text_.size() - (text_.find_last_not_of(kDigits) + 1), kMaxDayDigits);
        days_ = DaysToMilliseconds(text_.substr(text_.size() - count));
        Step(1, count);
    }

    std::wstring_view text_;
    std::wstring_view mask_;
    const wchar_t dayLetter_ = UnitLetter(message::kDayLetter, L'J');
    const wchar_t hourLetter_ = UnitLetter(message::kHourLetter, L'H');
    const wchar_t minuteLetter_ = UnitLetter(message::kMinuteLetter, L'M');
    const wchar_t secondLetter_ = UnitLetter(message::kSecondLetter, L'S');
    const wchar_t millisecondLetter_ = UnitLetter(message::kMillisecondLetter, L'L');

    // Each in milliseconds.
    WideDuration days_ = 0;
    int64_t hours_ = 0;
    int64_t minutes_ = 0;
    int64_t seconds_ = 0;
    int64_t milliseconds_ = 0;
    bool negative_ = false;
};

}  // namespace

std::wstring vDateToText(CXDate date) { return Field(date.year, 4) + Field(date.month, 2) + Field(date.day, 2); }

std::wstring vTimeToText(int32_t hour, int32_t minute, int32_t second, int32_t milliseconds) {
    return Field(hour, 2) + Field(minute, 2) + Field(second, 2) + Field(milliseconds, 3);
}

std::wstring vTimeToText(uint32_t millisecondsOfDay) {
    const DurationParts time = SplitDuration(millisecondsOfDay);
    // The hours come from the whole value and not from the split, so a day or more is not lost:
    // 90000000 is written as hour 25.
    return vTimeToText(Saturate(millisecondsOfDay / kMsPerHour), time.minutes, time.seconds, time.milliseconds);
}

std::wstring DateTimeToText(CXDateTime moment) { return vDateToText(moment.date) + vTimeToText(moment.milliseconds); }

std::wstring vDurationToText(int64_t duration) {
    const DurationParts parts = SplitDuration(duration);
    // The parts hold only the magnitude, so the sign is taken from the duration itself: -90061001
    // gives "-1010101001", one day, 01:01:01 and 1 millisecond.
    return (duration < 0 ? L"-" : L"") + IntegerText(parts.days) +
           vTimeToText(Saturate(parts.hours), parts.minutes, parts.seconds, parts.milliseconds);
}

CXDate nParseDateYYYYMMDD(std::wstring_view text) {
    return {.day = static_cast<uint8_t>(nParseDigitField(text, 6, 2)),
            .month = static_cast<uint8_t>(nParseDigitField(text, 4, 2)),
            .year = static_cast<uint16_t>(nParseDigitField(text, 0, 4))};
}

uint32_t nParseTimeHHMMSS(std::wstring_view text) { return static_cast<uint32_t>(TimeDigitsToMilliseconds(text)); }

std::optional<int64_t> nDurationFromText(std::wstring_view text) {
    const bool negative = TakeSign(text);
    // At least one character must stand before the nine digits of the time.
    if (text.size() <= kTimeDigits) return {};

    std::wstring_view days = text.substr(0, text.size() - kTimeDigits);
    const std::wstring_view time = text.substr(days.size());
    // For a part that is all blanks the search gives npos, which must be held to the size.
    days.remove_prefix(std::min(days.find_first_not_of(L" \t\n\v\f\r"), days.size()));
    const int dayDirection = TakeSign(days) ? -1 : 1;

    // A sign found in the days part turns the days alone: -1 day with 01:00 is -82800000. The sign
    // at the start of the text turns the whole sum.
    const WideDuration magnitude = dayDirection * DaysToMilliseconds(TakeDigits(days)) + TimeDigitsToMilliseconds(time);
    const WideDuration duration = negative ? -magnitude : magnitude;
    // The duration fits exactly when holding it to the range changes nothing.
    if (Saturated(duration) != duration) return {};
    return Saturated(duration);
}

int64_t vDurationFromMaskedText(std::wstring_view text, std::wstring_view mask) {
    return MaskedDurationReader(text, mask).Read();
}

int32_t nParseDigitField(std::wstring_view text, size_t position, size_t length, Scale scale) {
    // This also keeps substr from throwing for a position past the end.
    if (position >= text.size()) return 0;
    const std::wstring_view field = text.substr(position, length);
    const size_t missing = length - field.size();
    if (missing > 0 && scale == Scale::No) return 0;
    // "5" read with length 3 misses two digits and gives 5 * 100 = 500.
    return Truncate(ParseInteger(field) * PowerOfTen(Saturate(missing)));
}

}  // namespace qelmar
