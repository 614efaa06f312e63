/*
 * Reads a date or time by walking the mask and the text side by side. Each token taken off the
 * mask decides how many characters to cut from the text, and the piece is then stored in its
 * field. Reading stops at the first piece that makes no sense or does not fit, and the fields
 * found so far are returned. Complete fills the gaps only when the whole mask was read, so a text
 * that breaks off early gets no current month or year.
 */
#include "runtime/masks/date_parser.h"

#include <windows.h>

#include "runtime/text/locale_text.h"
#include "runtime/text/number_text.h"
#include "runtime/text/scanning.h"

namespace qelmar {
namespace {

bool IsName(const DateToken& token) { return token.field == DateField::DayName || token.field == DateField::MonthName; }

// Whether a token of one letter may stand for two digits.
bool IsUnpaddedNumber(const DateToken& token) {
    return token.IsUnpadded() &&
           (token.field == DateField::Day || token.field == DateField::Month || token.field == DateField::Hour);
}

bool HasPlainMonthName(std::wstring_view mask, DateLetters letters) {
    while (!mask.empty()) {
        const DateToken token = nReadMaskToken(mask, letters);
        if (token.field == DateField::MonthName && token.nameCase == NameCase::AsGiven) return true;
    }
    return false;
}

class DateParser {
public:
    DateParser(std::wstring_view text, std::wstring_view mask, DateLetters letters, const DateNames& names)
        : text_(text),
          mask_(mask),
          wholeMask_(mask),
          letters_(letters),
          names_(names),
          sameLength_(text.size() == mask.size()),
          hasHalfDay_(bMaskHasAmPm(mask)) {}

    DateFields Parse() {
        while (!mask_.empty()) {
            if (!ReadField(nReadMaskToken(mask_, letters_))) return fields_;
        }
        Complete();
        return fields_;
    }

private:
    bool ReadField(const DateToken& token) {
        const std::optional<size_t> nameWidth = IsName(token) ? MeasureName() : std::nullopt;
        const size_t width = nameWidth ? *nameWidth : MeasureNumber(token);
        if (width > text_.size()) {
            // The text "12:30" read by "HH:MM:SS" runs out at the second colon, and its seconds
            // become 0. Complete is then skipped, so the milliseconds stay empty.
            if (fields_.hour && fields_.minute && !fields_.second) fields_.second = 0;
            return false;
        }

        std::wstring piece(text_.substr(0, width));
        text_.remove_prefix(width);
        if (piece.starts_with(L'_') || piece.empty() || token.field == DateField::Literal) return true;
        // A year typed as far as its third digit, such as "202_", becomes 2020. A Year token is 4
        // wide, so both indexes exist.
        if (token.field == DateField::Year && piece[2] != L'_' && piece[3] == L'_') piece[3] = L'0';

        const int32_t number = ParseInteger(piece);
        // A result of 0 counts as a number only if the piece starts with "0", which tells "00"
        // from letters. Other text passes only as a name or a half day.
        const bool isNumber = number != 0 || piece.starts_with(L'0');
        if (!isNumber && !nameWidth && !IsHalfDay(piece, true) && !IsHalfDay(piece, false)) return false;
        Store(token, piece, static_cast<uint16_t>(number));
        return true;
    }

    // A name runs up to what follows it in the mask, or else to the next digit.
    std::optional<size_t> MeasureName() const {
        // The token itself is already off mask_, so the front is what follows the name. For
        // "15mars2024" and "JJMMMMAAAA" the text holds no "A", so the name ends at the first
        // digit.
        size_t end = mask_.empty() ? text_.size() : text_.find(mask_.front());
        if (end == text_.npos) end = text_.find_first_of(kDigits, 1);
        return end == text_.npos ? std::nullopt : std::optional(end);
    }

    size_t MeasureNumber(const DateToken& token) const {
        if (!IsUnpaddedNumber(token)) return token.width;
        const bool isDay = token.field == DateField::Day;
        if (text_.size() < 2) return isDay ? 1 : token.width;
        if (!IsDigit(text_[1])) return 1;
        if (token.field == DateField::Hour ||
            (isDay && mask_.starts_with(L' ') && HasPlainMonthName(wholeMask_, letters_)))
            return token.width;
        if (!IsDigit(text_[0])) return 1;

        // Nothing separates the day from the next field, and the text has no room for a second digit.
        const bool runsOn = isDay && sameLength_ && !mask_.empty() && IsCharAlphaW(mask_.front());
        // With "JMMAAAA", the text "5012024" is as long as the mask, so the day is 5 and "01" is
        // left for the month. "15012024" is longer and gives day 15.
        return runsOn ? 1 : token.width;
    }

    bool IsHalfDay(std::wstring_view piece, bool morning) const {
        return hasHalfDay_ && bEqualsNoCase(piece, names_.vGetAmPmText(morning));
    }

    void Store(const DateToken& token, std::wstring_view piece, int32_t number) {
        switch (token.field) {
            case DateField::Year: fields_.year = number; break;
            // With the century at 20, "24" gives 2024 and "99" gives 2099.
            case DateField::ShortYear: fields_.year = nDefaultCentury() * 100 + number; break;
            case DateField::Month: fields_.month = number; break;
            // A number may stand where the mask has a name: "03" matches no spelling and gives
            // month 3.
            case DateField::MonthName: fields_.month = names_.nFindMonthByName(piece, token).value_or(number); break;
            case DateField::Day: fields_.day = number; break;
            case DateField::Hour: StoreHour(number); break;
            case DateField::Minute: fields_.minute = number; break;
            case DateField::Second: fields_.second = number; break;
            case DateField::Hundredths: fields_.milliseconds = number * 10; break;
            case DateField::Milliseconds: fields_.milliseconds = number; break;
            case DateField::HalfDay: StoreHalfDay(piece); break;
            default: break;
        }
    }

    // "PM" may have come first.
    void StoreHour(int32_t hour) {
        fields_.hour = static_cast<uint16_t>(hour + (hasHalfDay_ ? fields_.hour.value_or(0) : 0));
    }

    void StoreHalfDay(std::wstring_view piece) {
        // When the hour came first, "03" with PM becomes 15 and "12" stays 12, while "12" with AM
        // becomes 0.
        if (IsHalfDay(piece, false)) {
            if (fields_.hour != kNoon) fields_.hour = fields_.hour.value_or(0) + kNoon;
        } else if (IsHalfDay(piece, true) && fields_.hour == kNoon) {
            fields_.hour = 0;
        }
    }

    void Complete() {
        // These names are bound by position, so they must follow the member order of DateFields.
        auto& [year, month, dayOfWeek, day, hour, minute, second, milliseconds] = fields_;
        // A zero counts as not given. It must be cleared before the next test, or a day of 0 would
        // bring in the current year.
        if (day == 0) day.reset();
        if (month == 0) month.reset();
        if (day && !year) {
            SYSTEMTIME today;
            GetSystemTime(&today);
            year = today.wYear;
            month = month.value_or(today.wMonth);
        }
        if (hour) {
            minute = minute.value_or(0);
            second = second.value_or(0);
        }
        if (minute && second) milliseconds = milliseconds.value_or(0);
    }

    std::wstring_view text_;
    std::wstring_view mask_;
    const std::wstring_view wholeMask_;
    const DateLetters letters_;
    const DateNames& names_;
    const bool sameLength_;
    const bool hasHalfDay_;
    DateFields fields_;
};

}  // namespace

DateFields bParseFields(std::wstring_view text, std::wstring_view mask, DateLetters letters, const DateNames& names) {
    return DateParser(text, mask, letters, names).Parse();
}

}  // namespace qelmar
