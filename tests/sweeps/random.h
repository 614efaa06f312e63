#pragma once

#include <cstdint>
#include <iterator>
#include <string>

namespace qelmar::sweeps {

// SplitMix64. The standard distributions differ between libraries, and a seed must mean the same everywhere.
// Draw at most once among the arguments of a call: their order of evaluation is the compiler's choice.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    size_t Below(size_t count) { return Next() % count; }
    // Both ends are included.
    int32_t Between(int32_t low, int32_t high) { return static_cast<int32_t>(low + Below(int64_t{high} - low + 1)); }
    // From 0 up to 1.
    double Fraction() { return static_cast<double>(Next() >> 11) * 0x1p-53; }
    bool OneIn(size_t count) { return Below(count) == 0; }

    const auto& Pick(const auto& choices) { return *std::next(std::begin(choices), Below(std::size(choices))); }

    std::string Bytes(size_t count) {
        std::string bytes(count, '\0');
        for (char& byte : bytes) byte = static_cast<char>(Next());
        return bytes;
    }

private:
    uint64_t state_;
};

}  // namespace qelmar::sweeps
