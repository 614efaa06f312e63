#pragma once

#include <cstddef>

#include "qelmar/colour.h"
#include "qelmar/interface.h"

namespace qelmar {

struct CScaleStop {
    double value = 0;
    Colour colour = kBlack;
};
static_assert(sizeof(CScaleStop) == 16 && offsetof(CScaleStop, colour) == 8);

// The colour of a value that lies between two stops.
enum class ColourScaleMode : uint32_t { Interpolate, UpperStop, LowerStop };

// Colours by value, as stops in ascending order. Not counted: it lives as long as its series or its chart's class.
struct IColourScale : Interface {};

// Operations 0 and 1 do nothing and answer 0.
namespace colour_scale {
template <size_t N, class Signature>
using Op = Operation<IColourScale, N, Signature>;

inline constexpr Op<2, int32_t()> nGetCount;
// Answers `out`; null for an index that has no stop.
inline constexpr Op<3, CScaleStop*(int32_t index, CScaleStop* out)> GetStop;
inline constexpr Op<4, ColourScaleMode()> nGetMode;

inline constexpr size_t kOperationCount = 5;
}  // namespace colour_scale

}  // namespace qelmar
