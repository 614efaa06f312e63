// Tick steps of 1, 2 or 5 times a power of ten.
#pragma once

#include <cstdint>
#include <string_view>

namespace qelmar {

// The least room between two automatic ticks of a value axis, before the zoom.
inline constexpr int32_t kValueSpacing = 25;

struct StepRules {
    bool whole = false;      // no fractions
    bool allowTen = true;    // ticks that would be exactly the spacing apart get twice the room
    std::wstring_view mask;  // of the labels: one without decimals asks for whole steps too
};

// The smallest such step whose ticks are more than `spacing` pixels apart; 1 when there is none.
double dGetNiceStep(double pixelsPerUnit, double spacing, const StepRules& rules);

// The same for an axis that is `length` pixels long and spans `range`.
double dGetAutoStep(double range, int32_t spacing, int32_t length, const StepRules& rules);

}  // namespace qelmar
