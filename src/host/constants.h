#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qelmar {

struct NamedInteger {
    template <class Number>
    constexpr NamedInteger(std::string_view name, Number value) : name(name), value(static_cast<int32_t>(value)) {}

    std::string_view name;
    int32_t value;
};

// The integer constants that the module adds to the host's language. Their names and their order are ours.
std::span<const NamedInteger> IntegerConstants();

}  // namespace qelmar
