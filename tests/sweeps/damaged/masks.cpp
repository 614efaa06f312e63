/*
 * Formats values with damaged masks for numbers, dates, times and durations, then has the date
 * parser read what came out. A table gives each kind its sound masks, its sample values and a
 * function that makes the mask object; ReadMask draws one kind, damages its texts and passes them
 * through. The results are dropped, so nothing here judges whether a text was formatted well.
 */
#include "devhost/format_object.h"
#include "devhost/script/line.h"
#include "runtime/masks/date_mask.h"
#include "runtime/masks/date_parser.h"
#include "runtime/masks/duration_mask.h"
#include "runtime/masks/number_mask.h"
#include "tests/sweeps/damaged/damage.h"
#include "tests/sweeps/damaged/readers.h"

namespace qelmar::sweeps {
namespace {

using Texts = std::vector<std::wstring_view>;

// One language of masks. Its masks also serve as the words with which they are damaged.
struct MaskKind {
    Texts masks;
    Texts values;
    // Takes both texts for every kind, though the function for numbers ignores valueMask.
    std::unique_ptr<CMaskBase> (*make)(std::wstring_view mask, std::wstring_view valueMask);
    std::wstring_view valueMask;
};

// With the kind as a template argument, each instance fits the plain function pointer in MaskKind.
template <CDateMask::Kind kKind>
std::unique_ptr<CMaskBase> NewDateMask(std::wstring_view mask, std::wstring_view valueMask) {
    return std::make_unique<CDateMask>(mask, kKind, valueMask);
}

// The values mix well-formed ones with others out of range, such as 20241332, with month 13 and
// day 32. The kind for dates with times is also made with Kind::Date, and is told apart by its
// value mask.
const MaskKind kKinds[] = {
    {{L"+9 999,99 $", L"0 000", L"99,99 %", L"+9 999;[red](9 999);zero", L"(9,99)", L"999 \\% -", L"NumSystemMask",
      L"MoneySystemMask$", L"Bitcoin$", L"Exposant", L"DiskSize", L";", L",", L"[", L"\\", L"(", L"9", L"0", L"$"},
     {L"0", L"-1234.5", L"0.001", L"2305843009213693952", L"1E+308", L"-inf", L"nan", L"", L"-", L"."},
     [](std::wstring_view mask, auto) -> std::unique_ptr<CMaskBase> { return std::make_unique<CNumMask>(mask); }},
    {{L"JJ/MM/AAAA", L"Jjjj J Mmmm AA", L"JJJ J MMM", L"D/M/YY", L"Le L", L"UseSystemMask", L"\\", L"M", L"J"},
     {L"20240115", L"00000000", L"99991231", L"202_0115", L"20241332", L""},
     NewDateMask<CDateMask::Kind::Date>,
     kDateValueMask},
    {{L"HH:MM:SS", L"H:MM AM", L"SS.CCC", L"h:mm:ss tt", L"UseSystemMask", L"\\", L"C", L"H"},
     {L"093005", L"235959999", L"0930", L"996060", L"__", L""},
     NewDateMask<CDateMask::Kind::Time>,
     kPreciseTimeValueMask},
    {{L"JJ MMM AAAA HH:mm:SS.CCC", L"Jjj H:mm AM", L"mm", L"MM"},
     {L"20240229235959999", L"20240115", L"99999999999999999"},
     NewDateMask<CDateMask::Kind::Date>,
     kTimestampValueMask},
    {{L"HH:MM:SS", L"+2J j HH h MM m", L"3J", L"S s 00C", L"S\\S\\", L"DureeProjetMask", L"99999999999", L"L", L"J"},
     {L"0010203000", L"-13000000", L"9999999999999999999999", L"", L"-"},
     [](std::wstring_view mask, std::wstring_view valueMask) -> std::unique_ptr<CMaskBase> {
         return std::make_unique<CDurationMask>(mask, valueMask);
     },
     L"JHHMMSSLLL"},
};

// The casts pick out the questions that only one class of mask answers; a date mask is asked for
// its edit mask alone.
void AskTheRest(const CMaskBase& mask, Random& random) {
    mask.GetEditMask();
    if (const auto* number = dynamic_cast<const CNumMask*>(&mask)) number->nGetDecimals();
    if (const auto* duration = dynamic_cast<const CDurationMask*>(&mask)) {
        // INT64_MIN is the one value here that cannot be negated in 64 bits.
        duration->nFormatValue(random.Pick(std::array<int64_t, 5>{0, -1, 90'061'001, INT64_MIN, INT64_MAX}));
    }
}

}  // namespace

void ReadMask(Round& round, Random& random) {
    const MaskKind& kind = random.Pick(kKinds);
    // Leaves about two texts in three as they are, so a damaged mask often meets a sound value.
    const auto sometimesDamaged = [&](std::wstring_view text, const Texts& words) {
        return random.OneIn(3) ? Damaged(std::wstring(text), words, random) : std::wstring(text);
    };
    const std::wstring text = Damaged(std::wstring(random.Pick(kind.masks)), kind.masks, random);
    const std::wstring valueMask = sometimesDamaged(kind.valueMask, kind.masks);
    const std::wstring value = sometimesDamaged(random.Pick(kind.values), kind.values);
    round.Step("the mask " + devhost::Literal(text) + " with " + devhost::Literal(value) + " as " +
               devhost::Literal(valueMask));

    // Half of the masks get no format object, and DateNames() below is then given null.
    const auto format = random.OneIn(2) ? MakeCounted<devhost::FormatObject>() : nullptr;
    // The mask is made from views of text and valueMask, which are declared earlier and so outlive
    // it.
    const auto mask = kind.make(text, valueMask);
    if (format) mask->AttachContext(format, 0);
    const std::wstring shown = mask->Format(value);
    AskTheRest(*mask, random);
    // The date parser gets the output of every kind, numbers and durations included, with the
    // damaged mask as its pattern.
    bParseFields(sometimesDamaged(shown, kind.values), text, DateLetters::Both, DateNames(format, 0));
}

}  // namespace qelmar::sweeps
