/*
 * Answers the engine's questions about locale, comparison and case through one shared table.
 * Comparison and mapping both go through MapUnit, one UTF-16 unit at a time, so a mapped text is
 * as long as its source. The locale that a caller passes is ignored: case mapping uses the
 * invariant locale, and the other answers come from the fields of LocaleServices.
 */
#include "devhost/locale_services.h"

#include <windows.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

using namespace locale_services;

constexpr wchar_t kLastAscii = 0x7F;
constexpr wchar_t kFirstAccent = 0x300;
constexpr wchar_t kLastAccent = 0x36F;

wchar_t MapCase(DWORD toCase, wchar_t unit) {
    // Stays the unit itself if Windows cannot map it.
    wchar_t mapped = unit;
    LCMapStringW(LOCALE_INVARIANT, toCase, &unit, 1, &mapped, 1);
    return mapped;
}

wchar_t WithoutAccents(wchar_t unit) {
    wchar_t parts[4] = {};
    const int count = FoldStringW(MAP_COMPOSITE, &unit, 1, parts, std::size(parts));
    // U+00E9 comes apart into e and U+0301, so e is returned. A unit that does not come apart, or
    // whose second part is no accent in this range, is returned whole.
    return count > 1 && parts[1] >= kFirstAccent && parts[1] <= kLastAccent ? parts[0] : unit;
}

// Every call by chart name comes through here, so plain letters stay away from Windows.
wchar_t Fold(wchar_t unit) {
    // For example, q becomes Q here, while digits and signs pass unchanged.
    if (unit <= kLastAscii) return unit >= L'a' && unit <= L'z' ? unit - L'a' + L'A' : unit;
    return MapCase(LCMAP_UPPERCASE, WithoutAccents(unit));
}

wchar_t MapUnit(uint32_t mode, wchar_t unit) {
    switch (mode) {
        case kFoldCaseAndAccents: return Fold(unit);
        case kUpperCase: return MapCase(LCMAP_UPPERCASE, unit);
        case kLowerCase: return MapCase(LCMAP_LOWERCASE, unit);
        default: return unit;
    }
}

std::wstring_view TextOf(const wchar_t* text, int32_t length) {
    if (!text) return {};
    // A negative length means that the text ends at its zero.
    return length < 0 ? std::wstring_view(text) : std::wstring_view(text, length);
}

int32_t Compare(uint32_t flags, std::wstring_view a, std::wstring_view b) {
    // Both sides are mapped before they are compared, so in folding mode "Été" equals "ETE". Order
    // goes by the value of the mapped units, and a text comes before a longer one that starts with
    // it.
    const auto order = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(),
        [=](wchar_t x, wchar_t y) { return MapUnit(flags, x) <=> MapUnit(flags, y); });
    return order < 0 ? -1 : order > 0;
}

int32_t Map(uint32_t mode, wchar_t* destination, int32_t room, std::wstring_view source) {
    // cmp_less keeps a negative room negative; a plain comparison would turn it into a huge
    // unsigned number and let the copy run. When the room is too small, nothing is written.
    if (std::cmp_less(room, source.size())) return 0;
    std::ranges::transform(source, destination, [=](wchar_t unit) { return MapUnit(mode, unit); });
    // The count leaves out a terminator, and none is written unless the source includes one.
    return static_cast<int32_t>(source.size());
}

using Self = LocaleServices;
using Text = const wchar_t*;

// Needs no state of its own, so all instances share it; the operations reach their instance
// through self.
const auto kTable =
    Table<Self, kOperationCount>()
        .Add(nGetVersion, [](Self& self) { return self.version; })
        .Add(nGetLocaleId, [](Self& self) { return self.characterSet; })
        .Add(nGetCodePageOfText, [](Self& self, const char*, int32_t) { return self.codePage; })
        .Add(nGetMappingLocale, Answer<kUserLocale>)
        .Add(nCompare, [](Self&, uint32_t, uint32_t flags, Text a, int32_t lengthA, Text b,
                          int32_t lengthB) { return Compare(flags, TextOf(a, lengthA), TextOf(b, lengthB)); })
        .Add(nMapInCurrentLocale, [](Self&, uint32_t mode, wchar_t* out, int32_t room, Text source,
                                     int32_t length) { return Map(mode, out, room, TextOf(source, length)); })
        .Add(nMap, [](Self&, uint32_t, uint32_t mode, wchar_t* out, int32_t room, Text source,
                      int32_t length) { return Map(mode, out, room, TextOf(source, length)); })
        .Add(pGetComparer, [](Self& self, Text, uint32_t, Text) { return &self; })
        .Add(nGetMessageLanguage, [](Self& self) { return self.language.language; })
        .Add(pGetMessageLanguagePair, [](Self& self, CLanguagePair* out) { return &(*out = self.language); });

}  // namespace

LocaleServices::LocaleServices() { table = kTable.Slots(); }

}  // namespace qelmar::devhost
