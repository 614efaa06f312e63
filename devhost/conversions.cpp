/*
 * Converts a value from one type to another by way of Readings. Read finds what the payload is
 * worth as a number, a moment and text; Write takes the form that the target needs and fails when
 * it is absent. This way a new type needs one case on each side, not one for each pair. Text
 * results may own a string block, so a finished result goes to FinConversion with the same target
 * type that it was made for.
 */
#include "devhost/conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "devhost/allocator.h"
#include "devhost/ledger.h"
#include "devhost/value_layout.h"
#include "qelmar/barrier.h"
#include "qelmar/currency.h"
#include "qelmar/dates.h"

namespace qelmar::devhost {
namespace {

constexpr size_t kDateDigits = 8;
constexpr size_t kTimeDigits = 9;

// Holds every 64-bit integer exactly.
using Number = long double;

// What a value is worth in each of the forms that it can take.
struct Readings {
    // An empty member means that the value has no such form, which is how Write learns that a
    // conversion is impossible.
    std::optional<Number> number;
    std::optional<CXDateTime> moment;
    std::optional<std::wstring> text;
};

template <class... Args>
std::wstring Printed(const char* format, Args... args) {
    char buffer[64];
    // snprintf answers the length it wanted to write, so a format must stay below 64 characters.
    // Each char is widened singly, which is enough for digits and a minus sign.
    return {buffer, buffer + std::snprintf(buffer, sizeof buffer, format, args...)};
}

std::wstring DateDigits(CXDate date) { return Printed("%04d%02d%02d", date.year, date.month, date.day); }

std::wstring TimeDigits(int64_t time) {
    // 45,296,789 ms gives 123456789, that is 12:34:56.789.
    return Printed("%02lld%02lld%02lld%03lld", time / kMsPerHour, time / kMsPerMinute % 60, time / kMsPerSecond % 60,
                   time % kMsPerSecond);
}

std::optional<Number> ParseNumber(std::wstring_view text) {
    std::string bytes = Narrowed(text);
    // Spaces go wherever they stand, so "1 234.5" reads as 1234.5.
    std::erase(bytes, ' ');
    double number;
    const char* end = bytes.data() + bytes.size();
    // from_chars takes no leading plus, so it is skipped here.
    const auto parsed = std::from_chars(bytes.data() + bytes.starts_with('+'), end, number);
    // The whole text must be used up, so "12abc" is no number, and neither is empty text.
    // from_chars also accepts "inf" and "nan", which the last test turns away.
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(number)) return {};
    return number;
}

// YYYYMMDD and as much as there is of HHMMSSCCC.
std::optional<CXDateTime> ParseMoment(std::wstring digits) {
    if (digits.size() < kDateDigits || digits.find_first_not_of(L"0123456789") != digits.npos) return {};
    // Fills up missing time digits with zeros and cuts off surplus ones. After the date, 1230
    // becomes 123000000, which is 45,000,000 ms; a date alone means midnight.
    digits.resize(kDateDigits + kTimeDigits, L'0');
    const auto field = [&](size_t start, size_t count) { return std::stoi(digits.substr(start, count)); };
    const int64_t time =
        field(8, 2) * kMsPerHour + field(10, 2) * kMsPerMinute + field(12, 2) * kMsPerSecond + field(14, 3);
    return CXDateTime{
        {static_cast<uint8_t>(field(6, 2)), static_cast<uint8_t>(field(4, 2)), static_cast<uint16_t>(field(0, 4))},
        static_cast<uint32_t>(time)};
}

template <class T>
Readings OfNumber(T number) {
    char buffer[32];
    // to_chars gives the shortest text that reads back as the same value of type T. So T must be
    // the payload's own type: a float prints as 0.1, where its double would show many more digits.
    return {.number = number, .text = std::wstring(buffer, std::to_chars(buffer, std::end(buffer), number).ptr)};
}

Readings OfCurrency(CXCurrency amount) {
    // The words run from lowest to highest, and the top one carries the sign. 1.5 is 1,500,000
    // millionths: 22 in words[1] and 58,208 in words[0], as 22 * 65,536 + 58,208.
    Number millionths = static_cast<int16_t>(amount.words[4]);
    for (int word = 3; word >= 0; --word) millionths = millionths * 0x10000 + amount.words[word];
    return OfNumber(static_cast<double>(millionths / 1'000'000));
}

Readings OfDuration(int64_t duration) {
    // The sign is printed by itself, because a duration between -1 day and 0 has 0 days and would
    // lose it. -90,000,000 ms is "-1" followed by "010000000".
    const std::wstring days = Printed(duration < 0 ? "-%lld" : "%lld", std::abs(duration / kMsPerDay));
    return {.number = duration, .text = days + TimeDigits(std::abs(duration % kMsPerDay))};
}

Readings OfMoment(CXDateTime moment) {
    // There is no number here, so a DateTime does not convert to a numeric type.
    return {.moment = moment, .text = DateDigits(moment.date) + TimeDigits(moment.milliseconds)};
}

Readings Read(const void* payload, ValueType type) {
    const auto text = TextOfPayload(type, payload);
    switch (type) {
        // Converts to empty text, but not to a number or a moment.
        case ValueType::None: return {.text = L""};
        // A Boolean is read as a four-byte integer, so its text is a digit.
        case ValueType::Boolean:
        case ValueType::Int32: return OfNumber(LoadFrom<int32_t>(payload));
        case ValueType::UInt8: return OfNumber(LoadFrom<uint8_t>(payload));
        case ValueType::UInt16: return OfNumber(LoadFrom<uint16_t>(payload));
        case ValueType::UInt32: return OfNumber(LoadFrom<uint32_t>(payload));
        case ValueType::UInt63:
        case ValueType::UInt64: return OfNumber(LoadFrom<uint64_t>(payload));
        case ValueType::Int8: return OfNumber(LoadFrom<int8_t>(payload));
        case ValueType::Int16: return OfNumber(LoadFrom<int16_t>(payload));
        case ValueType::Int64: return OfNumber(LoadFrom<int64_t>(payload));
        case ValueType::Real32: return OfNumber(LoadFrom<float>(payload));
        case ValueType::Real: return OfNumber(LoadFrom<double>(payload));
        case ValueType::Currency: return OfCurrency(LoadFrom<CXCurrency>(payload));
        case ValueType::Duration: return OfDuration(LoadFrom<int64_t>(payload));
        case ValueType::DateTime: return OfMoment(LoadFrom<CXDateTime>(payload));
        case ValueType::Date:
        // Malformed digits leave the text but no moment: such a date still converts to text, but
        // not to another date.
        case ValueType::DateA: return {.moment = ParseMoment(*text), .text = text};
        case ValueType::Time:
        // DateDigits({}) puts eight zeros in front to reach the length that ParseMoment asks for.
        // ParseMoment must therefore go on accepting month 0 and day 0. Empty time text reads as
        // midnight.
        case ValueType::TimeA: return {.moment = ParseMoment(DateDigits({}) + *text), .text = text};
        // Text can have all three forms at once: eight digits are a number and a date, and the
        // target decides which counts. A type without text gets empty Readings, so every
        // conversion from it fails.
        default: return text ? Readings{ParseNumber(*text), ParseMoment(*text), text} : Readings();
    }
}

template <class T>
bool Put(ConversionResult& result, const T& payload) {
    // Writes just the payload's own bytes; the rest of the result keeps what it held.
    std::memcpy(result.bytes, &payload, sizeof payload);
    return true;
}

template <class T>
bool PutNumber(ConversionResult& result, std::optional<Number> number) {
    if (!number) return false;
    using Limits = std::numeric_limits<T>;
    // The range is checked on the truncated value, because the cast drops the fraction too: 255.9
    // goes into a uint8_t as 255, while 256 fails. The check must precede the cast, which is
    // undefined for an integer target when the value is out of range.
    const Number whole = std::trunc(*number);
    const bool fits = whole >= Limits::lowest() && whole <= Limits::max();
    // Infinity and NaN never fit, but a floating-point target can hold them and takes them. A
    // finite number too large for a float is refused.
    return (fits || (!Limits::is_integer && !std::isfinite(whole))) && Put(result, static_cast<T>(*number));
}

bool PutText(ConversionResult& result, ValueType type, const std::wstring& text) {
    const ValueLayout& layout = LayoutOf(type);
    const std::string narrow = Narrowed(text);
    const void* units = layout.unitBytes == 1 ? static_cast<const void*>(narrow.data()) : text.data();
    // Counted from the wide text for both widths, so Narrowed has to give one byte for each
    // character.
    const size_t bytes = text.size() * layout.unitBytes;
    // The result then holds a pointer to the new block, not the characters.
    if (layout.holding != Holding::Digits) return Put(result, NewStringBlock(units, bytes));
    // Digits are stored in the result itself. Clearing it first leaves zeros after a short text,
    // and a long one is cut at storedBytes.
    result = {};
    std::memcpy(result.bytes, units, std::min<size_t>(bytes, layout.storedBytes));
    return true;
}

bool Write(const Readings& value, ConversionResult& result, ValueType type) {
    switch (type) {
        // Compared with zero, not truncated, so 0.5 is true.
        case ValueType::Boolean: return value.number && Put<Bool>(result, *value.number != 0);
        case ValueType::UInt8: return PutNumber<uint8_t>(result, value.number);
        case ValueType::UInt16: return PutNumber<uint16_t>(result, value.number);
        case ValueType::UInt32: return PutNumber<uint32_t>(result, value.number);
        case ValueType::UInt63:
        case ValueType::UInt64: return PutNumber<uint64_t>(result, value.number);
        case ValueType::Int8: return PutNumber<int8_t>(result, value.number);
        case ValueType::Int16: return PutNumber<int16_t>(result, value.number);
        case ValueType::Int32: return PutNumber<int32_t>(result, value.number);
        case ValueType::Int64:
        case ValueType::Duration: return PutNumber<int64_t>(result, value.number);
        case ValueType::Real32: return PutNumber<float>(result, value.number);
        case ValueType::Real: return PutNumber<double>(result, value.number);
        case ValueType::DateTime: return value.moment && Put(result, *value.moment);
        case ValueType::Date:
        // Dates and times are written anew from the moment, so a date taken from a DateTime drops
        // its time of day.
        case ValueType::DateA: return value.moment && PutText(result, type, DateDigits(value.moment->date));
        case ValueType::Time:
        case ValueType::TimeA: return value.moment && PutText(result, type, TimeDigits(value.moment->milliseconds));
        // A unitBytes of 0 marks a type that has no characters, and nothing can be written to it
        // here.
        default: return LayoutOf(type).unitBytes > 0 && value.text && PutText(result, type, *value.text);
    }
}

}  // namespace

bool ConvertPayload(const void* payload, ValueType source, ConversionResult& result, ValueType target) {
    // Through another format, the missing value would lose its exact bits.
    if (source == ValueType::Real && target == source) return Put(result, LoadFrom<uint64_t>(payload));
    return Write(Read(payload, source), result, target);
}

ERuntimeStatus nConversionDepassementExt(const void* payload, uint32_t sourceType, ConversionResult* result,
                                         uint32_t targetType, Bool, uint32_t) {
    return Guarded(
        [&] {
            // Asked before any work, so a failure here leaves the result untouched.
            if (TheLedger().Fails()) return ERuntimeStatus::NoMemory;
            const bool converted = ConvertPayload(payload, static_cast<ValueType>(sourceType), *result,
                                                  static_cast<ValueType>(targetType));
            // After NoConversion the result still holds what it held before: the failing paths in
            // Write end before anything is stored.
            return converted ? ERuntimeStatus::Ok : ERuntimeStatus::NoConversion;
        },
        [] { return ERuntimeStatus::NoMemory; });
}

void FinConversion(ConversionResult* result, uint32_t targetType) {
    const Holding holding = LayoutOf(static_cast<ValueType>(targetType)).holding;
    // For these two holdings the result's bytes are a pointer to a string block. With a different
    // target type than the conversion had, plain data could be released as a pointer, or a block
    // be kept.
    if (holding == Holding::Counted || holding == Holding::OwnBlock) ReleaseStringBlock(LoadFrom<void*>(result->bytes));
}

}  // namespace qelmar::devhost
