/*
 * Draws random arguments for calls in two manners: ordinary values while IsHostile() is false, and
 * edges, huge texts or raw bits when it is true. Some methods make single values of one type; Word
 * widens what Integer gives, and Pixel, Dynamic and Scribble are put together from the others.
 * Shown gives values a short printed form, which Scribble uses to tell what it wrote.
 */
#include "tests/sweeps/hostile/arguments.h"

#include <bit>
#include <cmath>
#include <limits>

#include "devhost/script/line.h"
#include "tests/sweeps/round.h"

namespace qelmar::sweeps {
namespace {

using devhost::Value;
using Limits = std::numeric_limits<double>;

constexpr int32_t kEdgeIntegers[] = {0,
                                     -1,
                                     -2,
                                     -3,
                                     100,
                                     101,
                                     255,
                                     360,
                                     -360,

                                     INT32_MIN,
                                     INT32_MIN + 1,
                                     INT32_MAX,
                                     INT32_MAX - 1,
                                     1 << 30,
                                     -(1 << 30),
                                     int32_t(kColourNotSet)};
// Taken for the number of a point, these make thousands of categories.
constexpr int32_t kAxisCodes[] = {kAtMinimum, kAtMaximum, kXAxisCode, kYAxisCode, kZAxisCode};
// 46'341 is the least number whose square, 2'147'488'281, no longer fits in 32 signed bits.
constexpr int32_t kMiddlingIntegers[] = {1000,      32'767,   32'768,      46'341,  65'536,
                                         1'000'000, 0xFFFFFF, 100'000'000, -65'536, int32_t(kTransparent)};
constexpr int32_t kLongestText = 1 << 20;
// The sizes pass several limits: 2'147'483'648 is one more than INT32_MAX, 1e19 is more than
// INT64_MAX, and 1e300 becomes infinite when squared.
constexpr double kEdgeReals[] = {0,
                                 -0.0,
                                 1e-300,
                                 Limits::denorm_min(),
                                 1e-9,
                                 1 + Limits::epsilon(),
                                 1e9,
                                 2'147'483'648.0,
                                 1e15,
                                 1e19,
                                 1e38,
                                 1e154,
                                 1e300,
                                 Limits::max(),
                                 Limits::infinity(),
                                 Limits::quiet_NaN(),
                                 kAutomaticStep};
constexpr int64_t kEdgeDurations[] = {0, 1, -1, INT32_MAX, int64_t{1} << 32, int64_t{1} << 53, INT64_MAX, INT64_MIN};

constexpr const wchar_t* kPlainTexts[] = {
    L"North",    L"Two words", L"two\nlines", L"a\tb",       L"a\tb\tc",    L"a\td",
    L"12.5",     L"3;1;4;1;5", L"20240131",   L"999 999,99", L"DD/MM/YYYY", L"[%VALUE%] [%CATEGORY%] [%PERCENT%]",
    kSourceName, kItemName,    kOtherChart};
constexpr std::wstring_view kTextPieces[] = {
    L"W",         L" ",    L"\t",     L"\r\n",   L";",      L"9",       L"0",    L",",    L"%s%n%1", L"[%",
    L"[%VALUE%]", L"<&\"", L"\xD800", L"\xFFFF", L"\x05D0", L"-1e300;", L"nan;", L"MMMM", L"+2J",    L"."};
constexpr size_t kLongText = 20'000;

constexpr const wchar_t* kFileNames[] = {L"chart.bmp",          L"chart.emf", L"chart.wmf",
                                         L"new\\folder\\chart", L"",          L"a*?<b"};

// Puts the value at a multiple of its own size and answers the offset with the value. In a record
// of 40 bytes, a double with index 13 goes to slot 13 % 5 = 3, at offset 24. The record must have
// room for at least one such value, or the remainder is taken by zero.
template <class Field>
std::string Write(std::span<std::byte> record, size_t index, Field value) {
    const size_t offset = index % (record.size() / sizeof value) * sizeof value;
    std::memcpy(&record[offset], &value, sizeof value);
    return ' ' + std::to_string(offset) + '=' + Shown(value);
}

}  // namespace

int32_t Arguments::Integer() {
    // The upper end is kChartTypeCount itself, one past the last type that Type() ordinarily
    // draws.
    if (!IsHostile()) return OneIn(4) ? Between(0, kChartTypeCount) : Between(0, 4);
    if (OneIn(32)) return Pick(kAxisCodes);
    // A number of any size as often as an edge: a point or a series may be numbered anywhere up to the largest.
    switch (Below(3)) {
        case 0: return Pick(kEdgeIntegers);
        case 1: return Pick(kMiddlingIntegers);
        default: {
            // One of 31 powers of two, then that power or one less: 256 gives 256 or 255. The
            // largest is 1 << 30, so neither the sum nor its negative overflows.
            const uint32_t power = uint32_t{1} << Below(31);
            const auto magnitude = static_cast<int32_t>(power - 1 + Below(2));
            return OneIn(4) ? -magnitude : magnitude;
        }
    }
}

// A hostile word is Integer() half of the time, a middling number in a quarter of the draws, and
// any 32 bits in the last quarter.
int32_t Arguments::Word() {
    if (!IsHostile() || OneIn(2)) return Integer();
    return OneIn(2) ? Pick(kMiddlingIntegers) : static_cast<int32_t>(Next());
}

double Arguments::Real() {
    // Either whole numbers from -2 to 12, or hundredths from -20 to 200.
    if (!IsHostile()) return OneIn(2) ? Between(-2, 12) : Between(-2'000, 20'000) / 100.0;
    // Any 64 bits, so NaNs, infinities and denormals can come up here too.
    if (OneIn(8)) return std::bit_cast<double>(Next());
    const double edge = Pick(kEdgeReals);
    return OneIn(3) ? -edge : edge;
}

int64_t Arguments::Duration() {
    if (IsHostile()) return Pick(kEdgeDurations);
    // The unit has 64 bits before the shift, so even 20 times 1 << 31 fits.
    const int64_t unit = int64_t{1} << Below(32);
    return unit * Between(-2, 20);
}

std::wstring Arguments::Text() {
    if (!IsHostile()) return Pick(kPlainTexts);
    std::wstring text;
    // Up to five pieces and possibly none, so the text can be empty.
    for (size_t pieces = Below(6); pieces > 0; --pieces) text += Pick(kTextPieces);
    // Of every size up to a megabyte, each as likely as the next power of two: masks and labels too.
    if (!text.empty() && OneIn(4)) {
        // The exponent is 0 to 20, so lengths run from 1 to 1'048'576. For a length of 16, a text
        // of 6 doubles to 12 and 24 and is then cut; a length below the text's own only cuts it.
        // An empty text would double forever, hence the test above.
        const size_t length = size_t{1} << Below(std::bit_width(size_t{kLongestText}));
        while (text.size() < length) text += text;
        text.resize(length);
    }
    return text;
}

std::wstring Arguments::FileName() {
    const std::wstring folder = ScratchFolder().native() + L'\\';
    // Either no path at all, or one far longer than MAX_PATH that still lies in the scratch
    // folder.
    if (IsHostile()) return OneIn(2) ? L"" : folder + std::wstring(kLongText, L'x');
    // The empty name leaves just the folder, and the last one has characters that Windows does not
    // allow in file names.
    return folder + Pick(kFileNames);
}

CXDateTime Arguments::Moment() {
    if (IsHostile() && OneIn(2)) {
        CXDateTime moment;
        // Overwrites what the constructor has set, so the moment need not be a real date.
        std::memcpy(static_cast<void*>(&moment), Bytes(sizeof moment).data(), sizeof moment);
        return moment;
    }
    const int32_t year = IsHostile() ? Between(1, 9999) : 2024;
    const int32_t month = Between(1, 9);
    // Adding 10'000 and dropping the first digit pads the year to four: 7 becomes 10007, then
    // 0007. The month follows a fixed zero, so it must stay below ten. March 2024 gives
    // 20240315143005250.
    return Value(std::to_wstring(10'000 + year).substr(1) + L'0' + std::to_wstring(month) + L"15143005250")
        .AsDateTime();
}

Value Arguments::Dynamic() {
    static constexpr const wchar_t* kDays[] = {L"20240131", L"20240229", L"00010101", L"99991231", L"20241399", L""};
    static constexpr const wchar_t* kTimes[] = {L"143005250", L"000000", L"235959999", L"996199", L""};
    // Nine cases in sixteen are numbers. The lists of days and times are used in both manners, so
    // an ordinary value can also be an impossible day such as 20241399.
    switch (Below(16)) {
        case 0: return OneIn(2);
        case 1: return Text();
        case 2: return Value::Date(Pick(kDays));
        case 3: return Value::Time(Pick(kTimes));
        case 4: return Moment();
        case 5: return Value::Duration(Duration());
        case 6: return OneIn(2) ? Value() : Value::Of(ValueType::Int64, Duration());
        default: return OneIn(2) ? Value(Word()) : Value(Real());
    }
}

ChartType Arguments::Type() {
    // A hostile type can be an integer that no enumerator matches.
    return static_cast<ChartType>(IsHostile() && OneIn(8) ? Integer() : Between(0, kChartTypeCount - 1));
}

Point Arguments::Pixel(Size within) {
    if (IsHostile()) return {Word(), Word()};
    // Both ends are included, so a point can lie one past the last pixel.
    return {Between(0, within.width), Between(0, within.height)};
}

std::string Arguments::Scribble(std::span<std::byte> record) {
    if (IsHostile() && OneIn(16)) {
        // This replaces the whole record, so no single fields are named.
        std::memcpy(record.data(), Bytes(record.size()).data(), record.size());
        return " random bytes";
    }
    std::string written;
    for (int32_t fields = Between(1, 3); fields > 0; --fields) {
        // Drawn in a statement of its own, since the order in which the arguments of Write() are
        // evaluated is not fixed.
        const size_t index = Next();
        // Fields can overlap: a word at offset 12 replaces half of a real at 8, and the answer
        // still names both.
        written += OneIn(4) ? Write(record, index, Real()) : Write(record, index, Word());
    }
    return written;
}

std::string Shown(const Value& value) {
    constexpr size_t kLongest = 80;
    if (value.Type() == ValueType::Object124) return "(handle)";
    const std::string literal = devhost::Literal(value);
    if (literal.size() <= kLongest) return literal;
    // The size is that of the whole literal: one of 300 bytes shows its first 80, then the number
    // 300.
    return literal.substr(0, kLongest) + "... (" + std::to_string(literal.size()) + " bytes)";
}

}  // namespace qelmar::sweeps
