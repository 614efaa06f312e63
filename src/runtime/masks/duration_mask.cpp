/*
 * Writes a duration in milliseconds by a mask. Format first turns its text into milliseconds; a
 * DurationWriter then splits the duration, reads the mask into tokens and folds the excess into
 * the largest field. Writing goes through the tokens from left to right, and what has been shown
 * so far decides whether the next field, its text and a final unit appear. That state is never
 * reset, so a writer serves for one text and the mask class makes a new one for each.
 */
#include "runtime/masks/duration_mask.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/text/locale_text.h"
#include "runtime/text/number_text.h"
#include "runtime/text/scanning.h"
#include "runtime/text/text_helpers.h"
#include "runtime/values/calendar.h"
#include "runtime/values/date_text.h"

namespace qelmar {
namespace {

constexpr std::wstring_view kProjectKeyword = L"DureeProjetMask";
constexpr std::wstring_view kPickerKeyword = L"UseDatePickerDurationMask";
constexpr std::wstring_view kProjectTemplate = L"+2J j HH h MM m SS s CC";
constexpr std::wstring_view kBareMilliseconds = L"00C";  // also hides leading zero seconds
constexpr int32_t kDefaultFieldLimit = 5;
constexpr size_t kShortestValue = 10;

enum class Unit { None, Days, Hours, Minutes, Seconds, Hundredths, Milliseconds };

struct Token {
    std::wstring_view text;
    Unit unit = Unit::None;
    size_t digits = 1;
    std::wstring_view unitName;
};

// A token stands before those that it starts with.
constexpr Token kTokens[] = {
    {L"J", Unit::Days},
    {L"D", Unit::Days},
    {L"HH", Unit::Hours, 2, L" h"},
    {L"H", Unit::Hours, 1, L" h"},
    {L"MM", Unit::Minutes, 2, L" m"},
    {L"M", Unit::Minutes, 1, L" m"},
    {L"SS", Unit::Seconds, 2, L" s"},
    {L"S", Unit::Seconds, 1, L" s"},
    {L"CCC", Unit::Milliseconds, 3, L" ms"},
    {kBareMilliseconds, Unit::Milliseconds, 1, L" ms"},
    {L"CC", Unit::Hundredths, 2, L" cs"},
};

// A backslash makes the next character a literal.
std::vector<Token> ReadTokens(std::wstring_view mask) {
    std::vector<Token> tokens;
    // A lone backslash at the end has nothing to escape and is dropped.
    while (!mask.empty() && mask != L"\\") {
        // The search comes before the backslash is removed: at "\H" nothing in the table matches,
        // so the "H" becomes a literal.
        const auto known =
            std::ranges::find_if(kTokens, [&](const Token& token) { return mask.starts_with(token.text); });
        if (mask.starts_with(L'\\')) mask.remove_prefix(1);
        tokens.push_back(known != std::end(kTokens) ? *known : Token{mask.substr(0, 1)});
        mask.remove_prefix(tokens.back().text.size());
    }
    return tokens;
}

class DurationWriter {
public:
    DurationWriter(std::wstring_view mask, int64_t duration) {
        const DurationParts parts = SplitDuration(duration);
        parts_ = {parts.days, parts.hours, parts.minutes, parts.seconds, parts.milliseconds};
        if (mask.starts_with(L'+')) mask.remove_prefix(1);
        // No number, or 0, leaves the limit at five fields.
        if (const int32_t limit = ParseInteger(TakeDigits(mask)); limit > 0) fieldLimit_ = limit;
        tokens_ = ReadTokens(mask);

        // This and the folding look at the tokens, so the mask must have been read by now.
        hidesZeroSeconds_ = std::ranges::count(tokens_, kBareMilliseconds, &Token::text) > 0;
        FoldIntoLargestField(duration);
        if (duration < 0) out_ = L"-";
    }

    std::wstring Write() {
        for (const Token& token : tokens_) {
            // In "JJ" the first letter gives the number and the second stands for itself: 3 days
            // are written "3J".
            const bool repeatsDays = token.unit == Unit::Days && lastField_.unit == Unit::Days;
            if (token.unit == Unit::None || repeatsDays) {
                WriteLiteral(token.text.front());
            } else {
                WriteField(token);
            }
        }
        // By "H:MM:SS", 4,215,000 ms gives "1:10:15 s", since colons are no unit text. 15,000 ms
        // gives "15 s", without the empty hours and minutes or their colons.
        return hasUnitText_ ? out_ : out_.append(lastField_.unitName);
    }

    std::wstring WriteAllFields() {
        showsLeadingZeros_ = true;
        return Write();
    }

private:
    // A mask without hours shows 70 minutes as 70, not as 10: what its largest field leaves out goes into that field.
    void FoldIntoLargestField(int64_t duration) {
        const auto has = [&](Unit unit) { return std::ranges::count(tokens_, unit, &Token::unit) > 0; };
        if (has(Unit::Days)) return;
        // Negated as unsigned, because the lowest int64_t has no positive counterpart. The cap in
        // fold is there for the same value.
        const uint64_t total = duration < 0 ? 0 - static_cast<uint64_t>(duration) : static_cast<uint64_t>(duration);
        const auto fold = [&](int64_t length) {
            return static_cast<int64_t>(std::min<uint64_t>(total / static_cast<uint64_t>(length), INT64_MAX));
        };
        parts_.days = 0;
        if (has(Unit::Hours)) {
            parts_.hours = fold(kMsPerHour);
        } else if (has(Unit::Minutes)) {
            parts_.hours = 0;
            // By "MM:SS", 4,215,000 ms has 70 minutes here, and the seconds keep their 15.
            parts_.minutes = fold(kMsPerMinute);
        } else if (has(Unit::Seconds)) {
            parts_.hours = parts_.minutes = 0;
            parts_.seconds = fold(kMsPerSecond);
        } else if (has(Unit::Hundredths) || has(Unit::Milliseconds)) {
            parts_.hours = parts_.minutes = parts_.seconds = 0;
            parts_.milliseconds = fold(1);
            millisecondsFolded_ = true;
        }
    }

    void WriteLiteral(wchar_t character) {
        const bool separator = character == L'\'' || character == L'.' || character == L':';
        // Text belongs to the field before it and is left out with it. A separator behind the last
        // field allowed goes too: "2H:MM:SS" writes 4,215,000 ms as "1:10 m".
        if (!previousShown_ || (separator && fieldsShown_ >= fieldLimit_)) return;
        out_ += character;
        hasUnitText_ |= !separator;
    }

    void WriteField(const Token& token) {
        previousShown_ = IsShown(token.unit);
        if (!previousShown_) return;
        out_ += IntegerText(ValueOf(token.unit), token.digits);
        // Text written earlier does not name the unit of days or hours, but it is enough for the
        // smaller fields: "H h MM" gives "1 h 10" with no unit added.
        if (token.unit == Unit::Days || token.unit == Unit::Hours) hasUnitText_ = false;
        secondsShown_ |= token.unit == Unit::Seconds;
        lastField_ = token;
        ++fieldsShown_;
    }

    bool IsShown(Unit unit) const {
        if (showsLeadingZeros_) return fieldsShown_ < fieldLimit_;
        if (unit == Unit::Days) return parts_.days > 0;
        if (fieldsShown_ >= fieldLimit_) return false;
        // A zero below a larger value is shown, so 1 hour and 5 seconds keeps its 0 minutes.
        const bool anHourOrMore = parts_.days > 0 || parts_.hours > 0;
        switch (unit) {
            case Unit::Hours: return anHourOrMore;
            case Unit::Minutes: return anHourOrMore || parts_.minutes > 0;
            // With the "00C" token, 450 ms shows no seconds; without it their zero is shown.
            case Unit::Seconds: return !hidesZeroSeconds_ || anHourOrMore || parts_.minutes > 0 || parts_.seconds > 0;
            default: return true;
        }
    }

    int64_t ValueOf(Unit unit) const {
        switch (unit) {
            case Unit::Days: return parts_.days;
            case Unit::Hours: return parts_.hours;
            case Unit::Minutes: return parts_.minutes;
            case Unit::Seconds: return parts_.seconds;
            // Behind the seconds, a hundred hundredths would read as a tenth.
            case Unit::Hundredths:
                // Rounded without adding, since the whole duration may be folded in.
                if (millisecondsFolded_) return parts_.milliseconds / 10 + (parts_.milliseconds % 10 >= 5);
                // 995 ms rounds to (995 + 5) / 10 = 100, which becomes 99 once the seconds have
                // been written.
                return std::min<int64_t>((parts_.milliseconds + 5) / 10, secondsShown_ ? 99 : 100);
            default: return parts_.milliseconds;
        }
    }

    // Each below its unit, except where FoldIntoLargestField has put more into one.
    struct Parts {
        int64_t days, hours, minutes, seconds, milliseconds;
    } parts_;
    // Literal tokens are views into the mask, so the mask's text must outlive the writer.
    std::vector<Token> tokens_;
    int32_t fieldLimit_ = kDefaultFieldLimit;
    bool hidesZeroSeconds_ = false;
    bool showsLeadingZeros_ = false;
    bool millisecondsFolded_ = false;

    std::wstring out_;
    // The last field shown, not the last one met. Until there is one it has no unit and no unit
    // name.
    Token lastField_;
    int32_t fieldsShown_ = 0;
    bool previousShown_ = false;
    bool secondsShown_ = false;
    bool hasUnitText_ = false;
};

std::wstring ResolveKeyword(std::wstring_view mask) {
    const bool keyword = bEqualsNoCase(mask, kProjectKeyword) || bEqualsNoCase(mask, kPickerKeyword);
    return std::wstring(keyword ? kProjectTemplate : mask);
}

std::wstring Padded(std::wstring_view value) {
    if (value.empty() || value.size() >= kShortestValue) return std::wstring(value);
    // "-1500" becomes "-0000001500": the sign does not count towards the ten digits. A value that
    // gets here is shorter than ten characters, so the subtraction cannot wrap.
    const std::wstring digits = Without(std::wstring(value), L"-");
    return (value.starts_with(L'-') ? L"-" : L"") + std::wstring(kShortestValue - digits.size(), L'0') + digits;
}

}  // namespace

CDurationMask::CDurationMask(std::wstring_view display, std::wstring_view valueMask) : valueMask_(valueMask) {
    SetDisplayMask(display);
}

std::wstring CDurationMask::Format(std::wstring_view value) const { return nFormatValue(ReadValue(value)); }

std::wstring CDurationMask::nFormatValue(int64_t milliseconds) const {
    return DurationWriter(pszGetMask(), milliseconds).Write();
}

std::wstring CDurationMask::FormatZero() const { return DurationWriter(pszGetMask(), 0).WriteAllFields(); }

std::wstring CDurationMask::Resolve(std::wstring_view mask) const { return ResolveKeyword(mask); }

void CDurationMask::OnContextAttached(CurrencyMode) {
    for (MaskText* mask : {&display_, &edit_}) {
        // The test is on the mask as requested, because Resolve replaces the keyword by the
        // template. The picker keyword is not looked for and keeps the fixed template.
        if (bEqualsNoCase(mask->requested, kProjectKeyword)) mask->resolved = DefaultDurationMask(context_);
    }
}

int64_t CDurationMask::ReadValue(std::wstring_view value) const {
    const std::wstring text = Padded(value);
    // A text that cannot be read counts as a duration of 0.
    if (valueMask_.empty()) return nDurationFromText(text).value_or(0);

    std::wstring mask = valueMask_;
    if (mask.starts_with(L'D')) std::ranges::replace(mask, L'D', L'J');
    // A negative text has its sign before the digits, so the mask gets a "+" in the same place
    // unless it has one.
    if (text.starts_with(L'-') && !mask.starts_with(L'+')) mask.insert(0, 1, L'+');
    return vDurationFromMaskedText(text, mask);
}

std::wstring DefaultDurationMask(IFormatObject* context) {
    const DurationSettings* own = context ? format_object::pGetDurationSettings(context) : nullptr;
    // The format object's mask may itself be a keyword, so it is resolved like any other.
    return ResolveKeyword(own && !TextOrEmpty(own->mask).empty() ? own->mask : kProjectTemplate);
}

}  // namespace qelmar
