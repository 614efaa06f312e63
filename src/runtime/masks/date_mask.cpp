/*
 * Turns the stored text of a date or time into the text shown to the user. The value is parsed by
 * its value mask into optional fields, then the display mask is read token by token and each token
 * is replaced by its field's text. A display mask may also be a keyword, which is resolved to the
 * format object's own mask or to one built from the regional settings. The free formatting
 * functions first write their value as text and then take the same path.
 */
#include "runtime/masks/date_mask.h"

#include <algorithm>

#include "runtime/masks/date_parser.h"
#include "runtime/masks/regional_settings.h"
#include "runtime/text/code_pages.h"
#include "runtime/text/locale_text.h"
#include "runtime/text/number_text.h"
#include "runtime/text/text_helpers.h"
#include "runtime/values/calendar.h"
#include "runtime/values/date_text.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

constexpr std::wstring_view kSystemKeyword = L"UseSystemMask";
constexpr std::wstring_view kSystemTimeKeyword = L"UseDatePickerTimeMask";
// These follow the kind of the mask they are used in, not their own wording: in a time mask, each
// gives the default time mask.
constexpr std::wstring_view kKeywordsOfOwnKind[] = {kSystemKeyword, L"UseDatePickerDateMask",
                                                    L"UseDatePickerDateTimeMask"};

// Value masks that hold both a date and a time. The comparison is exact, since upper and lower
// case tell months from minutes here.
constexpr std::wstring_view kTimestampMasks[] = {L"YYYYMMDDHHmmSS",  L"YYYYMMDDHHmmSSCC", L"YYYYMMDDHHmmSSCCC",
                                                 L"AAAAMMDDHHmmSS",  L"AAAAMMJJHHmmSS",   L"AAAAMMJJHHmmSSCC",
                                                 kTimestampValueMask};

using Field = DateFields::Field;

// The changes run in order, each on the result of the one before. M to m, then Am to AM, turns
// "H:MM:SS AM" into "H:mm:SS Am" and then "H:mm:SS AM"; in the opposite order the marker would
// stay "Am".
std::wstring Rewritten(std::wstring text, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> changes) {
    for (const auto& [from, to] : changes) ReplaceAll(text, from, to);
    return text;
}

// A missing value keeps its place as underscores, such as "____" for a year.
std::wstring Digits(Field value, size_t width) {
    return value ? IntegerText(*value, width) : std::wstring(width, L'_');
}

// A day, a month or a part of a time: with as many digits as its token has letters.
std::wstring SmallNumber(Field value, const DateToken& token) {
    // An empty field compares less than any number, so it passes through here and becomes
    // underscores in Digits.
    if (!token.IsUnpadded() && value > 100) value = 99;
    return Digits(value, token.text.size());
}

// Hours on a twelve-hour clock: 0 becomes 12, 12 stays and 15 becomes 3.
Field ClockHour(Field hour, bool twelveHours) {
    if (!hour || !twelveHours) return hour;
    if (*hour == 0) return kNoon;
    return *hour > kNoon ? *hour - kNoon : *hour;
}

std::wstring FieldText(const DateToken& token, const DateFields& fields, const DateNames& names, bool twelveHours) {
    // The names bind by position, so they must keep the order in which DateFields declares its
    // members.
    const auto& [year, month, dayOfWeek, day, hour, minute, second, milliseconds] = fields;
    switch (token.field) {
        case DateField::Year: return Digits(year, 4);
        case DateField::ShortYear: return Digits(year ? Field(*year % 100) : year, 2);
        case DateField::Month: return SmallNumber(month, token);
        case DateField::MonthName:
            return month ? names.vGetMonthName(*month, DateNames::LengthOf(token), token.nameCase) : L"__";
        case DateField::Day: return SmallNumber(day, token);
        case DateField::DayName:
            // Unlike a month's name, a missing weekday leaves no placeholder.
            return dayOfWeek ? names.vGetDayName(*dayOfWeek, DateNames::LengthOf(token), token.nameCase) : L"";
        case DateField::DayInitial:
            return dayOfWeek ? names.vGetDayName(*dayOfWeek, DateNames::Length::Short, token.nameCase).substr(0, 1)
                             : L"";
        case DateField::Hour: return SmallNumber(ClockHour(hour, twelveHours), token);
        case DateField::Minute: return SmallNumber(minute, token);
        case DateField::Second: return SmallNumber(second, token);
        // Cut, not rounded: 987 milliseconds show as 98.
        case DateField::Hundredths: return SmallNumber(milliseconds ? Field(*milliseconds / 10) : milliseconds, token);
        case DateField::Milliseconds: return Digits(milliseconds, 3);
        // Uses the hour of the 24-hour clock; after ClockHour, morning and afternoon could not be
        // told apart.
        case DateField::HalfDay: return hour ? names.vGetAmPmText(*hour < kNoon) : L"__";
        case DateField::Literal: break;
    }
    return std::wstring(token.text);
}

std::wstring vFormatFields(std::wstring_view mask, const DateFields& fields, DateLetters letters,
                           const DateNames& names) {
    // Looked up in the whole mask before the loop consumes it, because the marker usually follows
    // the hour it affects, as in "H:MM AM".
    const bool twelveHours = bMaskHasAmPm(mask);
    std::wstring text;
    while (!mask.empty()) text += FieldText(nReadMaskToken(mask, letters), fields, names, twelveHours);
    return text;
}

Field DayOfWeekOf(const DateFields& fields) {
    const auto number = bDayNumberOfDate(fields.day.value_or(0), fields.month.value_or(0), fields.year.value_or(0));
    return number ? Field(DayOfWeek(*number)) : std::nullopt;
}

// No year comes back for an empty value or one that has no text; SetYearRange then keeps the bound
// it had.
Field YearOf(const CDynamicValue& date) {
    CHostString text;
    if (date.Type() == ValueType::None || Failed(date.nGetText(text))) return {};
    return bParseFields(text, kDateValueMask, DateLetters::Date, DateNames(nullptr, 0)).year;
}

// The mask is a copy, so attaching the context affects this call alone. It has to precede Format,
// which takes the names from the context.
std::wstring FormatOnce(CDateMask mask, std::wstring_view value, IFormatObject* context) {
    if (context) mask.AttachContext(context, nCharsetToCodePage(nGetLocaleId()));
    return mask.Format(value);
}

}  // namespace

CDateMask::CDateMask(std::wstring_view display, Kind kind, std::wstring_view valueMask)
    : kind_(kind), valueMask_(valueMask) {
    // Set before the display mask, because resolving a keyword depends on the value mask through
    // IsTimestamp.
    if (valueMask_.empty()) valueMask_ = kind == Kind::Date ? kDateValueMask : kTimeValueMask;
    SetDisplayMask(display);
}

std::wstring CDateMask::Format(std::wstring_view value) const {
    const DateLetters ownLetters = kind_ == Kind::Date ? DateLetters::Date : DateLetters::Time;
    // The letters apply to the value mask and the display mask alike. With Both, "MM" is the month
    // and "mm" the minutes; in a mask for time alone, "MM" is the minutes.
    const DateLetters letters = IsTimestamp() ? DateLetters::Both : ownLetters;
    const DateNames names(context_, codePage_);

    DateFields fields = bParseFields(value, valueMask_, letters, names);
    // A year of 0 with neither day nor month is a blank date, so the year shows as underscores
    // rather than zeros.
    if (!fields.day && !fields.month && fields.year == 0) fields.year.reset();
    // Computed from the date itself, replacing any weekday the parser may have read.
    if (kind_ == Kind::Date) fields.dayOfWeek = DayOfWeekOf(fields);
    return vFormatFields(pszGetMask(), fields, letters, names);
}

void CDateMask::SetYearRange(const CDynamicValue& lowest, const CDynamicValue& highest) {
    years_ = {static_cast<uint16_t>(YearOf(lowest).value_or(years_.lowest)),
              static_cast<uint16_t>(YearOf(highest).value_or(years_.highest))};
}

void CDateMask::OnContextAttached(CurrencyMode) {
    for (MaskText* mask : {&display_, &edit_}) {
        // Starts from the requested text, since the resolved one no longer holds the keyword.
        if (bEqualsNoCase(mask->requested, kSystemKeyword)) mask->resolved = Resolve(mask->requested);
    }
}

bool CDateMask::IsTimestamp() const { return std::ranges::count(kTimestampMasks, std::wstring_view(valueMask_)) > 0; }

// Text that is no keyword is itself the mask. For a timestamp, regional formats "dd/MM/yyyy" and
// "h:mm:ss tt" give "JJ/MM/AAAA H:mm:SS AM".
std::wstring CDateMask::Resolve(std::wstring_view mask) const {
    if (bEqualsNoCase(mask, kSystemTimeKeyword)) return DefaultTimeMask(context_);
    const auto isMask = [&](std::wstring_view keyword) { return bEqualsNoCase(mask, keyword); };
    if (std::ranges::none_of(kKeywordsOfOwnKind, isMask)) return std::wstring(mask);
    if (kind_ == Kind::Time) return DefaultTimeMask(context_);
    if (!IsTimestamp()) return DefaultDateMask(context_);
    // Beside a date, "MM" would be the month.
    return DefaultDateMask(context_) + L' ' + Rewritten(DefaultTimeMask(context_), {{L"M", L"m"}, {L"Am", L"AM"}});
}

std::wstring FormatDate(CXDate date, std::wstring_view mask, IFormatObject* context) {
    return FormatOnce({mask, CDateMask::Kind::Date}, vDateToText(date), context);
}

std::wstring FormatTime(uint32_t millisecondsOfDay, std::wstring_view mask, IFormatObject* context) {
    return FormatOnce({mask, CDateMask::Kind::Time, kPreciseTimeValueMask}, vTimeToText(millisecondsOfDay), context);
}

std::wstring FormatDateTime(CXDateTime moment, std::wstring_view mask, IFormatObject* context) {
    // The kind is Date, but this value mask counts as a timestamp, so the time's letters are read
    // too.
    return FormatOnce({mask, CDateMask::Kind::Date, kTimestampValueMask}, DateTimeToText(moment), context);
}

std::wstring DefaultDateMask(IFormatObject* context) {
    using namespace format_object;
    const bool system = !context || bUsesSystemDate(context);
    const DateSettings* own = system ? nullptr : pGetDateSettings(context);
    if (own && !TextOrEmpty(own->mask).empty()) return own->mask;

    std::wstring mask =
        Rewritten(vGetRegionalSetting(RegionalSetting::ShortDate), {{L"d", L"J"}, {L"yyyy", L"AAAA"}, {L"yy", L"AA"}});
    // Reverses character by character. Each part repeats one letter and so stays whole:
    // "JJ/MM/AAAA" becomes "AAAA/MM/JJ".
    if (context && system && bIsRightToLeft(context)) std::ranges::reverse(mask);
    return mask;
}

// Prefers the object's own mask unless it is empty or the object follows the system. Otherwise
// "h:mm:ss tt" becomes "H:MM:SS AM"; the "AM" alone then tells that the clock has twelve hours.
std::wstring DefaultTimeMask(IFormatObject* context) {
    using namespace format_object;
    const TimeSettings* own = !context || bUsesSystemTime(context) ? nullptr : pGetTimeSettings(context);
    if (own && !TextOrEmpty(own->mask).empty()) return own->mask;
    return Rewritten(vGetRegionalSetting(RegionalSetting::TimeFormat),
                     {{L"m", L"M"}, {L"s", L"S"}, {L"tt", L"AM"}, {L"h", L"H"}});
}

}  // namespace qelmar
