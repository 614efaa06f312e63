// The functions that qelmar64.def exports.

#include <cstdint>

extern "C" int32_t CheckVersion() noexcept { return 30; }
