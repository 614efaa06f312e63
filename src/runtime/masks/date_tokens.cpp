/*
 * Splits a date or time mask into tokens, one from the front at a time. The tables are searched in
 * order and the first match wins, so a longer token must stand before its own beginnings. A
 * character that fits no token becomes a literal, so each call shortens the mask and a loop over
 * it ends.
 */
#include "runtime/masks/date_tokens.h"

#include <span>

#include "runtime/text/scanning.h"

namespace qelmar {
namespace {

using enum DateField;
using enum NameCase;

// A token stands before those that it starts with.
// clang-format off
constexpr DateToken kDateTokens[] = {
    {L"AAAA", Year, 4}, {L"AA", ShortYear, 2}, {L"YYYY", Year, 4}, {L"YY", ShortYear, 2},

    {L"MMMM", MonthName, 2}, {L"Mmmm", MonthName, 2, FirstUpper}, {L"mmmm", MonthName, 2, FirstLower},
    {L"MMMm", MonthName, 2, Upper},
    {L"MMM", MonthName, 2}, {L"Mmm", MonthName, 2, FirstUpper}, {L"mmm", MonthName, 2, FirstLower},
    {L"MMm", MonthName, 2, Upper},
    {L"MM", Month, 2}, {L"M", Month, 2},

    {L"JJJJ", DayName, 0}, {L"Jjjj", DayName, 0, FirstUpper}, {L"jjjj", DayName, 0, FirstLower},
    {L"JJJj", DayName, 0, Upper},
    {L"JJJ", DayName, 0}, {L"Jjj", DayName, 0, FirstUpper}, {L"jjj", DayName, 0, FirstLower},
    {L"JJj", DayName, 0, Upper},
    {L"JJ", Day, 2}, {L"J", Day, 2},

    {L"DDDD", DayName, 0}, {L"Dddd", DayName, 0, FirstUpper}, {L"dddd", DayName, 0, FirstLower},
    {L"DDDd", DayName, 0, Upper},
    {L"DDD", DayName, 0}, {L"Ddd", DayName, 0, FirstUpper}, {L"ddd", DayName, 0, FirstLower},
    {L"DDd", DayName, 0, Upper},
    {L"DD", Day, 2}, {L"D", Day, 2},

    {L"L", DayInitial, 1, FirstUpper},
};

// "MM" and "mm" are both minutes here. When both sets of letters are known, the date table is
// asked first and claims "MM" for the month, but it has no "mm", which therefore still reaches
// this table.
constexpr DateToken kTimeTokens[] = {
    {L"HH", Hour, 2}, {L"H", Hour, 2}, {L"MM", Minute, 2}, {L"mm", Minute, 2}, {L"SS", Second, 2},
    {L"CCC", Milliseconds, 3}, {L"CC", Hundredths, 2},
    {L"AM", HalfDay, 2}, {L"AP", HalfDay, 2}, {L"PM", HalfDay, 2},
};
// clang-format on

const DateToken* Match(std::wstring_view mask, std::span<const DateToken> tokens) {
    // An "L" within a word is a letter.
    const bool standsAlone = mask.size() == 1 || mask[1] == L' ' || mask[1] == L'|';
    for (const DateToken& token : tokens) {
        if (token.text.front() != mask.front()) continue;  // far cheaper than starts_with
        if (mask.starts_with(token.text) && (token.field != DayInitial || standsAlone)) return &token;
    }
    return nullptr;
}

}  // namespace

DateToken nReadMaskToken(std::wstring_view& mask, DateLetters letters) {
    const DateToken* known = letters != DateLetters::Time ? Match(mask, kDateTokens) : nullptr;
    if (!known && letters != DateLetters::Date) known = Match(mask, kTimeTokens);
    // The text of a literal is a view into the caller's mask, so such a token must not outlive it.
    const DateToken token = known ? *known : DateToken{mask.substr(0, 1)};
    mask.remove_prefix(token.text.size());
    return token;
}

// In "HH:MM AM" the "AM" is found at 6 and "AMM" nowhere, so the positions differ. In "AAAAMM"
// both are at 3, and in a mask with neither both are npos, so equality means no "AM" was found.
bool bMaskHasAmPm(std::wstring_view mask) {
    // In "AAAAMM" the year merely meets the month.
    return mask.find(L"AM") != mask.find(L"AMM") || Contains(mask, L"AP") || Contains(mask, L"PM");
}

}  // namespace qelmar
