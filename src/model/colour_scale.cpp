/*
 * Keeps colour stops sorted by value and turns a value into a colour by finding the first stop
 * that is not below it. The mode then picks that stop, the one before it or a blend of both. The
 * host reads copies of the stops through the table of operations.
 */
#include "model/colour_scale.h"

#include <algorithm>

#include "qelmar/table.h"
#include "runtime/numeric.h"

namespace qelmar {
namespace {

Colour Interpolate(const CScaleStop& lower, const CScaleStop& upper, double value) {
    const double share = (value - lower.value) / (upper.value - lower.value);
    Colour blend = 0;
    for (const int shift : {0, 8, 16}) {
        // Each channel is blended by itself. A quarter of the way from 0 to 255 gives 63.75, which
        // is then cut to a byte.
        const double channel = (lower.colour >> shift & 0xFF) * (1 - share) + (upper.colour >> shift & 0xFF) * share;
        blend |= Colour{Truncate<uint8_t>(channel)} << shift;
    }
    return blend;
}

}  // namespace

CColorScale::CColorScale() {
    static const auto kTable =
        Table<CColorScale, colour_scale::kOperationCount>()
            .Add(colour_scale::nGetCount, [](CColorScale& self) { return static_cast<int32_t>(self.stops_.size()); })
            .Add(colour_scale::GetStop, Method<&CColorScale::GetStop>)
            .Add(colour_scale::nGetMode, [](CColorScale& self) { return self.mode; });
    table = kTable.Slots();
}

void CColorScale::vAddStop(double value, Colour colour) {
    if (std::isnan(value)) return;
    // The upper bound puts a stop behind those of equal value, so the earliest added comes first.
    stops_.insert(std::ranges::upper_bound(stops_, value, {}, &CScaleStop::value), {value, colour});
}

void CColorScale::vRemoveStop(double value) {
    const auto found = std::ranges::find(stops_, value, &CScaleStop::value);
    if (found != stops_.end()) stops_.erase(found);
}

void CColorScale::RescaleStops(double factor, double offset) {
    // Nothing is sorted again, so the order that the lookup needs holds for a positive factor.
    for (CScaleStop& stop : stops_) stop.value = (stop.value + offset) * factor;
}

std::optional<Colour> CColorScale::bGetColour(double value) const {
    if (stops_.empty()) return std::nullopt;
    const auto upper = std::ranges::find_if(stops_, [&](const CScaleStop& stop) { return value <= stop.value; });
    if (upper == stops_.end()) return stops_.back().colour;
    if (upper == stops_.begin() || upper->value == value || mode == ColourScaleMode::UpperStop) return upper->colour;
    // Here the lower stop lies strictly below `value` and the upper one strictly above, so the
    // blend never divides by zero.
    const CScaleStop& lower = *std::prev(upper);
    return mode == ColourScaleMode::LowerStop ? lower.colour : Interpolate(lower, *upper, value);
}

CScaleStop* CColorScale::GetStop(int32_t index, CScaleStop* out) const {
    if (!out || static_cast<size_t>(index) >= stops_.size()) return nullptr;
    *out = stops_[index];
    return out;
}

}  // namespace qelmar
