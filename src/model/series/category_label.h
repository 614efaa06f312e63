// From a value of the host to the label of a category.
#pragma once

#include <string>
#include <variant>

#include "qelmar/dates.h"
#include "qelmar/dynamic_value.h"
#include "qelmar/format_object.h"
#include "qelmar/host_ref.h"

namespace qelmar {

class CDynamicValue;
class CGraph;

struct CCategoryLabel {
    std::wstring text;
    // Where a time axis puts the category: nowhere, at a date and time, or at a duration in milliseconds.
    std::variant<std::monostate, CXDateTime, int64_t> time;
};

// An empty mask stands for the host's default.
struct CLabelFormat {
    HostRef<IFormatObject> host;  // without one, every value is taken as plain text
    std::wstring dateMask;
    std::wstring timeMask;
    std::wstring dateTimeMask;
    std::wstring durationMask;

    // The chart's format object, and its category mask for dates and for times.
    static CLabelFormat Of(const CGraph& graph);
};

constexpr bool IsDateType(ValueType type) { return type == ValueType::Date || type == ValueType::DateA; }
constexpr bool IsTimeType(ValueType type) { return type == ValueType::Time || type == ValueType::TimeA; }

// `type` is what the value stands for: a date or a time may arrive as a date-time.
CCategoryLabel MakeCategoryLabel(const CDynamicValue& value, ValueType type, const CLabelFormat& format);

// The date-time for the digits of a date (YYYYMMDD) or of a time (HHMMSS and a fraction).
CDynamicValue ParseDateOrTime(std::wstring_view digits, ValueType type);

}  // namespace qelmar
