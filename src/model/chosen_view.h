// Which parts of the 3D camera the program or the end user chose.
#pragma once

#include <cstdint>

#include "qelmar/settings.h"

namespace qelmar {

// A chart of another class comes with a camera of its own, which suits its type: it takes from the old chart only
// the parts that somebody chose.
class ChosenView {
public:
    enum Part : uint8_t {
        kRotation = 1 << 0,
        kElevation = 1 << 1,
        kDistance = 1 << 2,
        kLightX = 1 << 3,
        kLightY = 1 << 4,
        kEveryPart = (1 << 5) - 1,
    };

    void Choose(uint8_t parts) { parts_ |= parts; }
    // Of `parts`, those that differ between the two views.
    void ChooseChanges(const CViewRecord& before, const CViewRecord& after, uint8_t parts = kEveryPart);
    void CarryOver(const CViewRecord& from, CViewRecord& to) const;

private:
    uint8_t parts_ = 0;
};

}  // namespace qelmar
