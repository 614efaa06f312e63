#pragma once

#include <string>

#include "devhost/ledger.h"
#include "qelmar/format_object.h"

namespace qelmar::devhost {

// An application's formats. Make it with MakeCounted, then change what you need: the texts in the records are not
// owned, so give literals. As made, it has English formats of its own and no number mask.
class FormatObject : public IFormatObject, public CountedObject<FormatObject> {
public:
    FormatObject();

    // Without a number mask, the application leaves numbers to the system's settings.
    std::wstring numberMask;

    bool usesSystemCurrency = true;
    bool usesSystemTime = false;
    bool usesSystemDate = false;
    bool rightToLeft = false;
    const wchar_t* diskUnits = nullptr;  // null: the engine's own

    NumberSettings numbers = {.decimals = 2, .decimalSeparator = L".", .thousandsSeparator = L","};
    CurrencySettings currency = {
        .decimals = 2, .decimalSeparator = L".", .thousandsSeparator = L",", .negativeForm = 1, .symbol = L"$"};
    TimeSettings time = {.morning = L"AM", .afternoon = L"PM", .mask = L"HH:MM:SS"};
    DateSettings date = {.mask = L"DD/MM/YYYY"};
    DurationSettings duration = {.mask = L"+2J d HH h MM m SS s"};
};

}  // namespace qelmar::devhost
