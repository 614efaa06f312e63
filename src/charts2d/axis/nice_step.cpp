/*
 * Picks a step from the pixels that a unit gets; an axis' range and length are first reduced to
 * that.
 */
#include "charts2d/axis/nice_step.h"

#include "runtime/masks/number_mask.h"
#include "runtime/numeric.h"
#include "runtime/text/number_text.h"

namespace qelmar {
namespace {

bool IsPositive(double value) { return std::isfinite(value) && value > 0; }

}  // namespace

double dGetNiceStep(double pixelsPerUnit, double spacing, const StepRules& rules) {
    if (!IsPositive(pixelsPerUnit) || !IsPositive(spacing)) return 1;
    // Five times this base fills at least the spacing. At 2 pixels a unit and a spacing of 25 the
    // base is 10: a step of 10 gives 20 pixels, 20 gives 40 and is taken.
    const double base = PowerOfTen(Truncate(std::ceil(std::log10(spacing / (5 * pixelsPerUnit)))));
    const auto isWide = [&](int multiple) { return multiple * base * pixelsPerUnit > spacing; };
    const double step = base * (isWide(1) ? 1 : isWide(2) ? 2 : isWide(5) || !rules.allowTen ? 5 : 10);
    if (!IsPositive(step)) return 1;

    // Rounding up turns steps below 1 into 1; the others are whole already.
    const bool whole = rules.whole || (!rules.mask.empty() && CNumMask(rules.mask).nGetDecimals() == 0);
    return whole ? std::ceil(step) : step;
}

double dGetAutoStep(double range, int32_t spacing, int32_t length, const StepRules& rules) {
    // A small zoom can leave no spacing, and long labels no length. Neither may bring the finest step.
    return range == 0 ? 1 : dGetNiceStep(std::max(length, 1) / range, std::max(spacing, 1), rules);
}

}  // namespace qelmar
