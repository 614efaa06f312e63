/*
 * Answers the engine's questions about formats from the object's public fields. All instances
 * share one static table, whose operations read the fields at each call, so a field changed after
 * construction counts from the next call on. The settings are handed out as pointers into the
 * object, which must outlive their use.
 */
#include "devhost/format_object.h"

#include "qelmar/table.h"

namespace qelmar::devhost {

FormatObject::FormatObject() : CountedObject("format object") {
    using namespace format_object;
    using Self = FormatObject;
    // Two answers are derived rather than stored: numbers are the system's while numberMask is
    // empty, and disk units while diskUnits is null.
    static const auto kTable = Table<Self, kOperationCount>()
                                   .AddCounting<IFormatObject>()
                                   .Add(bIsRightToLeft, [](Self& self) { return self.rightToLeft; })
                                   .Add(pGetNumberSettings, [](Self& self) { return &self.numbers; })
                                   .Add(pGetCurrencySettings, [](Self& self) { return &self.currency; })
                                   .Add(pGetTimeSettings, [](Self& self) { return &self.time; })
                                   .Add(pGetDateSettings, [](Self& self) { return &self.date; })
                                   .Add(pGetDurationSettings, [](Self& self) { return &self.duration; })
                                   .Add(bUsesSystemNumbers, [](Self& self) { return self.numberMask.empty(); })
                                   .Add(bUsesSystemCurrency, [](Self& self) { return self.usesSystemCurrency; })
                                   .Add(bUsesSystemTime, [](Self& self) { return self.usesSystemTime; })
                                   .Add(bUsesSystemDate, [](Self& self) { return self.usesSystemDate; })
                                   .Add(bUsesSystemDiskUnits, [](Self& self) { return self.diskUnits == nullptr; })
                                   .Add(pszGetDiskUnits, [](Self& self) { return self.diskUnits; })
                                   .Add(GetNumberMask, [](Self& self, wchar_t* buffer, uint32_t maxLength) {
                                       // copy() answers how many characters it wrote, at most
                                       // maxLength, and the terminator goes right after them. A
                                       // mask of 5 characters with a maxLength of 3 puts it at
                                       // buffer[3], so the buffer needs room for maxLength + 1.
                                       buffer[self.numberMask.copy(buffer, maxLength)] = L'\0';
                                   });
    table = kTable.Slots();
}

}  // namespace qelmar::devhost
