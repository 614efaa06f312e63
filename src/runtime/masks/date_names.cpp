/*
 * Spells the names of days, months and half days, and finds a month from its spelling. A day or
 * month name comes from the system if the format object asks for that, else from the format
 * object's own list, else from the messages; it is then cut to length and put in the wanted case.
 * The search spells the months by the same method as the output does, so a change to cutting or
 * casing also changes what is recognised.
 */
#include "runtime/masks/date_names.h"

#include <windows.h>

#include "runtime/errors/messages.h"
#include "runtime/text/code_pages.h"
#include "runtime/text/locale_text.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {
namespace {

constexpr int32_t kDaysPerWeek = 7;
constexpr int32_t kMonths = 12;
constexpr size_t kMaxNameLength = 31;
constexpr size_t kShortLength = 3;

std::wstring SystemDateText(int32_t year, int32_t month, int32_t day, const wchar_t* format) {
    const SYSTEMTIME date = {
        .wYear = static_cast<WORD>(year), .wMonth = static_cast<WORD>(month), .wDay = static_cast<WORD>(day)};
    wchar_t text[128] = {};
    // The buffer starts zeroed, so a call that writes nothing gives an empty string. The weekday
    // is not filled in, because GetDateFormatW works it out from the date.
    GetDateFormatW(LOCALE_USER_DEFAULT, 0, &date, format, text, static_cast<int>(std::size(text)));
    return text;
}

std::wstring SystemDayName(int32_t dayOfWeek) {
    // 3 October 2010 was a Sunday, so 0 asks for that day and 6 for Saturday the 9th.
    constexpr int32_t kSundayInOctober2010 = 3;
    return SystemDateText(2010, 10, kSundayInOctober2010 + dayOfWeek, L"dddd");
}

// Asked with a day in front, so that languages that decline the month give the form used in dates.
std::wstring SystemMonthName(int32_t month, bool abbreviated) {
    // For March the text is "01" with the name behind it, and erase removes the two digits. An
    // empty text stays empty.
    return SystemDateText(2000, month, 1, abbreviated ? L"ddMMM" : L"ddMMMM").erase(0, 2);
}

// Chinese and Arabic day names all start with the same two characters.
bool HasCommonDayPrefix(uint32_t codePage, std::wstring_view name) {
    constexpr uint32_t kSimplifiedChinese = 936, kTraditionalChinese = 950, kArabic = 1256;
    return (codePage == kSimplifiedChinese || codePage == kTraditionalChinese || codePage == kArabic) &&
           name.size() >= kShortLength && !bIsCp1252Text(name);
}

std::wstring InCase(std::wstring name, NameCase nameCase) {
    if (name.empty()) return name;
    switch (nameCase) {
        case NameCase::AsGiven: break;
        case NameCase::FirstUpper: name[0] = MapChar(locale_services::kUpperCase, name[0]); break;
        case NameCase::FirstLower: name[0] = MapChar(locale_services::kLowerCase, name[0]); break;
        case NameCase::Upper: vMapCharsInPlace(name); break;
    }
    return name;
}

}  // namespace

bool DateNames::UsesSystemNames() const { return context_ && format_object::bUsesSystemDate(context_); }

std::wstring DateNames::ListedName(const wchar_t* DateSettings::*list, int32_t index, uint32_t firstMessage) const {
    const DateSettings* settings = context_ ? format_object::pGetDateSettings(context_) : nullptr;
    // A list that is not empty decides alone: an index it has no name for gives an empty name, not
    // the message. The messages must be numbered in list order, from Monday or January.
    const std::wstring_view names = TextOrEmpty(settings ? settings->*list : nullptr);
    return names.empty() ? MessageText(firstMessage + index)
                         : std::wstring(FindField(names, index, L";").value_or(L""));
}

std::wstring DateNames::vGetDayName(int32_t dayOfWeek, Length length, NameCase nameCase) const {
    if (dayOfWeek < 0 || dayOfWeek >= kDaysPerWeek) return {};
    // The week starts on Sunday here but on Monday in the lists: Sunday 0 becomes (0 + 6) % 7 = 6,
    // and Monday 1 becomes 0.
    const int32_t sinceMonday = (dayOfWeek + kDaysPerWeek - 1) % kDaysPerWeek;
    std::wstring name = UsesSystemNames() ? SystemDayName(dayOfWeek)
                                          : ListedName(&DateSettings::dayNames, sinceMonday, message::kMonday);
    name = name.substr(0, length == Length::Full ? kMaxNameLength : kShortLength);
    // This follows the cut, so a short name of three characters keeps just its last one.
    if (nameCase == NameCase::FirstUpper && HasCommonDayPrefix(codePage_, name)) name.erase(0, 2);
    return InCase(name, nameCase);
}

std::wstring DateNames::vGetMonthName(int32_t month, Length length, NameCase nameCase) const {
    if (month < 1 || month > kMonths) return {};
    const bool system = UsesSystemNames();
    const bool fitted = length == Length::Fitted;
    const std::wstring name =
        system ? SystemMonthName(month, fitted) : ListedName(&DateSettings::monthNames, month - 1, message::kJanuary);
    if (length == Length::Full || (system && fitted)) return InCase(name.substr(0, kMaxNameLength), nameCase);

    // Three letters would not tell "juin" from "juillet".
    const bool fourLetters =
        (fitted && name.size() == kShortLength + 1) || bEqualsNoCase(name.substr(0, kShortLength), L"jui");
    // The bool counts as 1. A listed "mars" stays whole when fitted and is "mar" when short, while
    // "juillet" gives "juil" for both.
    return InCase(name.substr(0, kShortLength + fourLetters), nameCase);
}

std::wstring DateNames::vGetAmPmText(bool morning) const {
    const TimeSettings* settings = context_ ? format_object::pGetTimeSettings(context_) : nullptr;
    const std::wstring_view own = settings ? TextOrEmpty(morning ? settings->morning : settings->afternoon) : L"";
    if (!own.empty()) return std::wstring(own);
    return morning ? L"AM" : L"PM";
}

std::optional<int32_t> DateNames::nFindMonthByName(std::wstring_view name, const DateToken& token) const {
    const auto find = [&](Length length, bool anyCase) -> std::optional<int32_t> {
        for (int32_t month = 1; month <= kMonths; ++month) {
            const std::wstring spelling = vGetMonthName(month, length, token.nameCase);
            if (anyCase ? bEqualsNoCase(spelling, name) : spelling == name) return month;
        }
        return {};
    };
    // The token's own length and case are tried first, and the looser passes serve abbreviations
    // alone. A full name must match exactly, including its case.
    auto month = find(LengthOf(token), false);
    if (!month && token.IsAbbreviated()) month = find(Length::Fitted, false);
    if (!month && token.IsAbbreviated()) month = find(Length::Short, true);
    return month;
}

}  // namespace qelmar
