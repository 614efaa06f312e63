/*
 * Divides the range of a colour scale into rounded steps, one legend box each, and gives back the
 * value of any box.
 */
#include "charts2d/renderers/coordinates/scale_legend.h"

#include "runtime/text/number_text.h"
#include "runtime/ticks.h"

namespace qelmar {
namespace {

// A box in a column is about this much taller than wide, for its text.
constexpr double kRowHeight = 1.5;

int32_t BoxesThatFit(bool atSide, Size room, int32_t boxSize) {
    boxSize = std::max(boxSize, 1);
    return std::min(kMaxTicks, atSide ? Truncate(room.height / 2 / (boxSize * kRowHeight)) : room.width / 2 / boxSize);
}

}  // namespace

ScaleLegend::ScaleLegend(const Range& values, bool atSide, Size room, int32_t boxSize)
    : values_(values), atSide_(atSide) {
    const int32_t boxes = BoxesThatFit(atSide, room, boxSize);
    const double leastStep = boxes > 0 ? values.Span() / boxes : 0;
    // No room, or a range without a span, leaves the count at 0 and the legend empty.
    if (!std::isnormal(leastStep)) return;

    // For 0 to 100 and 15 boxes the least step 6.67 becomes 7. That gives 14 boxes, the last at
    // 91, so one more is added for 100.
    const double unit = PowerOfTen(Truncate(std::log10(leastStep)));
    step_ = std::ceil(leastStep / unit) * unit;
    count_ = Truncate(values.Span() / step_);
    if (values.maximum > values.minimum + (count_ - 1) * step_) ++count_;
}

double ScaleLegend::Value(int32_t entry) const {
    const double stepsUp = atSide_ ? 1.0 * count_ - entry : entry - 1.0;
    return stepsUp == count_ - 1 ? values_.maximum : values_.minimum + stepsUp * step_;
}

}  // namespace qelmar
