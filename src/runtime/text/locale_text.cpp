#include "runtime/text/locale_text.h"

#include <windows.h>

#include <algorithm>
#include <numeric>

#include "runtime/host_services.h"
#include "runtime/numeric.h"
#include "runtime/text/code_pages.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {
namespace {

using namespace locale_services;

constexpr size_t kHashedCharacters = 3;

// The host is not given the null pointer of an empty view.
const wchar_t* Units(std::wstring_view text) { return text.empty() ? L"" : text.data(); }

int32_t Compare(ILocaleServices* services, std::wstring_view a, std::wstring_view b) {
    const int32_t lengthA = Saturate(a.size());
    const int32_t lengthB = Saturate(b.size());
    if (services) return nCompare(services, kUserLocale, kFoldCaseAndAccents, Units(a), lengthA, Units(b), lengthB);

    const int order = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE | NORM_IGNORENONSPACE, Units(a), lengthA,
                                     Units(b), lengthB);
    return order == 0 ? a.compare(b) : order - CSTR_EQUAL;
}

wchar_t WithoutAccent(wchar_t character) {
    wchar_t decomposed[8];
    return FoldStringW(MAP_COMPOSITE, &character, 1, decomposed, std::size(decomposed)) > 0 ? decomposed[0] : character;
}

wchar_t MapThroughWindows(uint32_t mode, wchar_t character) {
    if (mode == kFoldCaseAndAccents) character = WithoutAccent(character);
    if (mode == kLowerCase) {
        CharLowerBuffW(&character, 1);
    } else {
        CharUpperBuffW(&character, 1);
    }
    return character;
}

}  // namespace

uint32_t nGetLocaleId() {
    const uint32_t id = Host().locale ? locale_services::nGetLocaleId(Host().locale) : kInvariantLocale;
    return id == kInvariantLocale ? 0 : id;
}

uint32_t nGetCodePageOfText(std::string_view text) {
    if (!Host().locale) return code_page::kSystem;
    return locale_services::nGetCodePageOfText(Host().locale, text.empty() ? "" : text.data(), Saturate(text.size()));
}

int32_t nCompareNoCase(std::wstring_view a, std::wstring_view b) { return Compare(Host().locale, a, b); }

std::wstring FoldText(std::wstring_view text) {
    std::wstring folded(text);
    if (!Host().locale) {
        for (wchar_t& unit : folded) unit = MapThroughWindows(kFoldCaseAndAccents, unit);
    } else if (const int32_t length = Saturate(text.size()); length > 0) {
        const int32_t written =
            nMap(Host().locale, kFrenchLocale, kFoldCaseAndAccents, folded.data(), length, text.data(), length);
        folded.resize(std::clamp(written, 0, length));
    }
    return folded;
}

uint32_t nHashStringSum(std::wstring_view text) { return std::accumulate(text.begin(), text.end(), 0u); }

uint32_t nHashStringNoCase3(std::wstring_view text) {
    return nHashStringSum(FoldText(text.substr(0, kHashedCharacters)));
}

wchar_t MapChar(uint32_t mode, wchar_t character) {
    const bool inOwnLocale = mode & kMapInCharacterLocale;
    mode &= ~kMapInCharacterLocale;
    ILocaleServices* services = Host().locale;
    if (!services) return MapThroughWindows(mode, character);

    wchar_t mapped[2] = {character};
    const uint32_t locale = inOwnLocale ? nGetMappingLocale(services, mapped, character) : kFrenchLocale;
    return nMap(services, locale, mode, mapped, std::size(mapped), &character, 1) > 0 ? mapped[0] : character;
}

void vMapCharsInPlace(std::wstring& text) {
    for (wchar_t& unit : text) {
        wchar_t mapped[2] = {unit};
        if (Host().locale) {
            nMapInCurrentLocale(Host().locale, kUpperCase, mapped, std::size(mapped), &unit, 1);
        } else {
            mapped[0] = MapThroughWindows(kUpperCase, unit);
        }
        unit = mapped[0];
    }
}

int32_t nCompareWithOverflowText(std::wstring_view text, size_t count) {
    const std::wstring a(Trimmed(text));
    const std::wstring b(kOverflowText.substr(0, count));
    ILocaleServices* comparer =
        Host().locale ? pGetComparer(Host().locale, a.c_str(), kFoldCaseAndAccents, b.c_str()) : nullptr;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (const int32_t order = Compare(comparer, {&a[i], 1}, {&b[i], 1})) return order;
    }
    return (a.size() > b.size()) - (a.size() < b.size());
}

}  // namespace qelmar
