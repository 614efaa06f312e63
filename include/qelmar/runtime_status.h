// The answer of operations on strings and values, the host's as well as the engine's.
#pragma once

#include <cstdint>

namespace qelmar {

// Below 100 is success. The host may answer values that have no name here; they are passed on unchanged.
enum class ERuntimeStatus : uint32_t {
    Ok = 0,
    NoConversion = 102,
    WrongType = 105,
    NoMemory = 108,  // also: too long
    InvalidDate = 110,
    InvalidDuration = 112,
};

constexpr bool Succeeded(ERuntimeStatus status) { return static_cast<uint32_t>(status) < 100; }
constexpr bool Failed(ERuntimeStatus status) { return !Succeeded(status); }

}  // namespace qelmar
