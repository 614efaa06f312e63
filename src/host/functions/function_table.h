#pragma once

#include <span>
#include <string_view>

#include "qelmar/descriptor.h"

namespace qelmar::functions {

struct FunctionRow {
    uint32_t id;
    std::string_view name;
    std::span<const COverloadEntry> overloads;
    // These two mean something to the host alone.
    uint32_t flagWord = 0xC1028000;
    uint32_t classWord = 0x81;
};

inline constexpr size_t kFunctionCount = 133;

std::span<const FunctionRow, kFunctionCount> FunctionTable();

}  // namespace qelmar::functions
