#pragma once

#include <optional>
#include <span>
#include <vector>

#include "qelmar/colour_scale.h"

namespace qelmar {

// Maps values to colours. Beyond its first and its last stop, their colours go on.
class CColorScale : public IColourScale {
public:
    CColorScale();

    ColourScaleMode mode = ColourScaleMode::Interpolate;

    // A NaN has no place in the order, and is ignored.
    void vAddStop(double value, Colour colour);
    // The first stop with exactly that value, if any.
    void vRemoveStop(double value);
    void vClear() { stops_.clear(); }
    // Each stop's value becomes (value + offset) * factor.
    void RescaleStops(double factor, double offset);

    bool bHasStops() const { return !stops_.empty(); }
    std::span<const CScaleStop> Stops() const { return stops_; }
    // None without stops.
    std::optional<Colour> bGetColour(double value) const;

private:
    CScaleStop* GetStop(int32_t index, CScaleStop* out) const;

    std::vector<CScaleStop> stops_;
};

}  // namespace qelmar
