/*
 * Turns a host value into the text of a category and, for dates, times and durations, its place on
 * a time axis. MakeCategoryLabel chooses by the type asked for, formats with the matching mask,
 * and falls back on plain text when there is no format object or the value does not convert.
 * ParseDateOrTime prepares values that arrive as digits.
 */
#include "model/series/category_label.h"

#include "model/graph.h"
#include "runtime/masks/date_mask.h"
#include "runtime/masks/duration_mask.h"
#include "runtime/text/code_pages.h"
#include "runtime/values/date_text.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

std::wstring MomentText(CXDateTime moment, ValueType type, const CLabelFormat& format) {
    IFormatObject* host = format.host;
    if (IsDateType(type)) {
        return FormatDate(moment.date, format.dateMask.empty() ? DefaultDateMask(host) : format.dateMask, host);
    }
    if (IsTimeType(type)) {
        return FormatTime(moment.milliseconds, format.timeMask.empty() ? DefaultTimeMask(host) : format.timeMask, host);
    }
    return FormatDateTime(moment, format.dateTimeMask.empty() ? kTimestampValueMask : format.dateTimeMask, host);
}

std::wstring DurationText(int64_t duration, const CLabelFormat& format) {
    CDurationMask mask(format.durationMask.empty() ? DefaultDurationMask(format.host) : format.durationMask);
    mask.AttachContext(format.host, code_page::kSystem);
    return mask.nFormatValue(duration);
}

}  // namespace

CLabelFormat CLabelFormat::Of(const CGraph& graph) {
    const std::wstring& mask = graph.working.Text(TextKind::CategoryMask);
    // One mask serves dates and times alike; date-times and durations are left with an empty one
    // and so get their defaults.
    return {.host = graph.pGetHostFormat(), .dateMask = mask, .timeMask = mask};
}

CCategoryLabel MakeCategoryLabel(const CDynamicValue& value, ValueType type, const CLabelFormat& format) {
    if (value.Type() == ValueType::None) return {};
    if (type == ValueType::None) type = value.Type();

    if (format.host && (IsDateType(type) || IsTimeType(type) || type == ValueType::DateTime)) {
        // A date-time asked for as a date shows only its date, yet the label keeps the whole
        // moment for the axis.
        if (const auto moment = value.ToDateTime()) return {MomentText(*moment, type, format), *moment};
    }
    if (format.host && type == ValueType::Duration) {
        if (const auto duration = value.ToDuration()) return {DurationText(*duration, format), *duration};
    }
    return {value.ToText().value_or(L"")};
}

CDynamicValue ParseDateOrTime(std::wstring_view digits, ValueType type) {
    // Any type but a date is read as a time, so callers must sort out other types first.
    return CDynamicValue::FromDateTime(IsDateType(type) ? CXDateTime{.date = nParseDateYYYYMMDD(digits)}
                                                        : CXDateTime{.milliseconds = nParseTimeHHMMSS(digits)});
}

}  // namespace qelmar
