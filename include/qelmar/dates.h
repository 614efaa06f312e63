// Dates and times as the host stores them. A duration is a signed 64-bit count of milliseconds.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>

namespace qelmar {

inline constexpr int64_t kMsPerSecond = 1'000;
inline constexpr int64_t kMsPerMinute = 60 * kMsPerSecond;
inline constexpr int64_t kMsPerHour = 60 * kMsPerMinute;
inline constexpr int64_t kMsPerDay = 24 * kMsPerHour;

// All zero means no date.
struct CXDate {
    uint8_t day = 0;
    uint8_t month = 0;
    uint16_t year = 0;

    // The record read as one number, which sorts in calendar order.
    constexpr uint32_t Packed() const { return uint32_t{year} << 16 | uint32_t{month} << 8 | day; }
    constexpr bool IsEmpty() const { return Packed() == 0; }

    constexpr bool operator==(const CXDate&) const = default;
    constexpr std::strong_ordering operator<=>(const CXDate& other) const { return Packed() <=> other.Packed(); }
};
static_assert(sizeof(CXDate) == 4 && offsetof(CXDate, month) == 1 && offsetof(CXDate, year) == 2);

// With an empty date it is a time of day alone.
struct CXDateTime {
    CXDate date;
    uint32_t milliseconds = 0;  // since midnight

    constexpr std::strong_ordering operator<=>(const CXDateTime&) const = default;
};
static_assert(sizeof(CXDateTime) == 8 && offsetof(CXDateTime, milliseconds) == 4);

}  // namespace qelmar
