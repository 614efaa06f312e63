#pragma once

#include <optional>

#include "model/series/signed_array.h"
#include "runtime/numeric.h"

namespace qelmar {

struct CPointValue {
    double value = kMissingValue;
};

// A gap that was written reads as one that never was.
inline bool IsUnsetSlot(const CPointValue& slot) { return IsMissing(slot.value); }

// The values of one series by point number. Reading is inline: fetch the object once, outside a loop over points.
struct CPointValues : CSignedArray<CPointValue> {
    std::optional<double> At(int32_t point) const {
        const CPointValue* slot = pFind(point);
        if (!slot || IsMissing(slot->value)) return std::nullopt;
        return slot->value;
    }
};

extern const CPointValues kNoValues;

}  // namespace qelmar
